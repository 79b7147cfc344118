#pragma once
// Vehicle registration plates: a prefix of up to two letters or blanks (a province code,
// or E, R, C), up to six digits, a suffix of up to three letters or blanks, with optional
// separators. Write strValor (taken exactly as written), then read the verdicts, the
// format code ("11" to "15", "2N", "2C", "2R", "2E") and the parts; intError tells a
// layout fault: 1 prefix, 2 no digits, 3 suffix, 4 characters left over, 100 unexpected.
#include <cstdint>
#include <string>

#include "platform/vb/Collection.h"
#include "validation/fields/clsValidacion.h"

namespace fields {

class clsValMatricula {
public:
    clsValMatricula();

    std::string strMatriculaS() const;  // the parts joined by the separator ("-" when none)
    std::string strMatricula() const;   // the parts joined without separators
    std::int16_t intNum_Car_Prefijo() const { return ok() ? prefixCount_ : 0; }
    std::int16_t intNum_Digitos() const { return ok() ? digitCount_ : 0; }
    std::int16_t intNum_Car_Sufijo() const { return ok() ? suffixCount_ : 0; }
    // Separators accepted after the prefix (empty: any character that is not a letter,
    // blank or digit); a change analyses the held plate again.
    void strSeparadores_Validos(const std::string& separators);
    const std::string& strSeparadores_Validos() const { return separators_; }
    const std::string& strFormato() const { return format_; }
    const std::string& strProvincia() const { return province_; }
    std::string strPrefijo() const { return ok() ? prefix_ : std::string(); }
    bool booFmt_Correcto() const { return state_.booFormato_Correcto(); }
    bool booVal_Correcto() const { return state_.booValor_Correcto(); }
    bool booHay_Separador() const { return ok() && separatorFound_; }
    bool booHay_Espacio_Sufijo() const { return ok() && suffixBlank_; }
    bool booHay_Espacio_Prefijo() const { return ok() && prefixBlank_; }
    std::string strDigitos() const { return ok() ? digits_ : std::string(); }
    std::string strSeparador() const { return ok() ? separator_ : std::string(); }
    std::string strSufijo() const { return ok() ? suffix_ : std::string(); }
    void strValor(const std::string& text);
    std::string strValor() const { return state_.strValor(); }
    std::int16_t intError() const { return state_.intError(); }

private:
    bool ok() const { return state_.booFormato_Correcto(); }
    void Iniciar_Propiedades();
    bool Analizar();
    bool Analizar_Prefijo(const std::u32string& text, std::size_t& position);
    bool Analizar_Digitos(const std::u32string& text, std::size_t& position);
    bool Analizar_Sufijo(const std::u32string& text, std::size_t& position);
    bool Validar();
    bool ValidarProvincia();
    void AsignarError(std::int16_t code) { state_.intError(code); }

    clsValidacion state_;
    vb::Collection<std::string> colProvincias;
    std::string separators_ = "-";
    bool booError = false;
    std::int16_t prefixCount_ = 0, digitCount_ = 0, suffixCount_ = 0;
    std::string prefix_, digits_, suffix_;
    bool prefixBlank_ = false, suffixBlank_ = false, separatorFound_ = false;
    std::string separator_ = "0";
    std::string format_;
    std::string province_;
};

}  // namespace fields
