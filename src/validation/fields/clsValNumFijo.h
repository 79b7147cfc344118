#pragma once
// Fixed numbers of seven digits and a control letter, optionally preceded by a type
// letter. Write strValor (trimmed and upper-cased), then read the verdicts; intError:
//   1 more than 8 characters after the type letter, 2 fewer, 5 a digit position holds
//   something else, 0 none (also after a control letter that does not match).
#include <cstdint>
#include <string>

#include "validation/fields/clsValidacion.h"

namespace fields {

class clsValNumFijo {
public:
    std::int16_t intError() const { return state_.intError(); }
    std::string strValor() const { return state_.strValor(); }
    bool booValCorrecto() const { return state_.booValor_Correcto(); }
    // Fill short numbers with zeros; acts on later assignments.
    bool booAutoFormato() const { return booAutoFormato_; }
    void booAutoFormato(bool autoFormat) { booAutoFormato_ = autoFormat; }
    bool booFmtCorrecto() const { return state_.booFormato_Correcto(); }
    std::string strLetraControl() const { return state_.booFormato_Correcto() ? letter_ : std::string(); }
    void strValor(const std::string& text) { Asignar_Valor(text); }
    // The type letter of the last number analysed, whatever the verdicts.
    const std::string& strTipo() const { return type_; }

private:
    void Asignar_Valor(const std::string& text);
    bool Analizar();
    bool Validar();
    std::string autoFormatted(const std::string& value) const;

    clsValidacion state_;
    bool booAutoFormato_ = false;
    std::string letter_;
    std::string type_;
};

}  // namespace fields
