#pragma once
// The value under validation and the verdicts about it, embedded in every value validator.
// Properties read as name() and are written as name(value).
#include <cstdint>
#include <string>

namespace fields {

class clsValidacion {
public:
    clsValidacion() { Vaciar(); }

    // Empties value, tags and flags; the error code stays.
    void Vaciar();

    std::int16_t intError() const { return intError_; }
    void intError(std::int16_t code) { intError_ = code; }
    std::int16_t intTag() const { return intTag_; }
    void intTag(std::int16_t tag) { intTag_ = tag; }
    const std::string& strTag() const { return strTag_; }
    void strTag(std::string tag) { strTag_ = std::move(tag); }

    // A new text clears the verdicts and the error code; the same text, already analysed,
    // changes nothing.
    void strValor(const std::string& value);
    std::string strValor() const { return booValor_Iniciado_ ? strValor_ : std::string(); }

    bool booValor_Iniciado() const { return booValor_Iniciado_; }
    bool booValor_Cambiado() const { return booValor_Cambiado_; }
    void booValor_Cambiado(bool changed) { booValor_Cambiado_ = changed; }

    // Writing False also clears the value verdict.
    void booFormato_Correcto(bool correct);
    bool booFormato_Correcto() const { return booValor_Iniciado_ && booFormato_Correcto_; }
    // Writing True also clears the error code.
    void booValor_Correcto(bool correct);
    bool booValor_Correcto() const { return booFormato_Correcto() && booValor_Correcto_; }
    void booProvincia_Correcto(bool correct);
    bool booProvincia_Correcto() const { return booFormato_Correcto() && booProvincia_Correcto_; }

private:
    std::string strValor_;
    bool booValor_Iniciado_ = false;
    bool booValor_Cambiado_ = false;
    bool booFormato_Correcto_ = false;
    bool booValor_Correcto_ = false;
    bool booProvincia_Correcto_ = false;
    std::int16_t intError_ = 0;
    std::int16_t intTag_ = 0;
    std::string strTag_;
};

}  // namespace fields
