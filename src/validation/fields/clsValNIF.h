#pragma once
// Spanish tax identification numbers: a natural person's NIF or a legal entity's CIF.
// Set the options, write the text (strValor, strValorNIF or strValorCIF), then read the
// verdicts, the holder's kind and, for the cause of a failure, intError:
//   1 more than 9 characters, 2 fewer than 9, 3 (CIF) first character a digit,
//   4 first character not admissible, 5 a digit position holds something else,
//   0 none (also after a control character that does not match).
#include <cstdint>
#include <string>

#include "validation/fields/clsValidacion.h"

namespace fields {

class clsValNIF {
public:
    // Person kinds, by initial (a digit counts as "0").
    bool booPFNormal() const { return personKind('0'); }
    bool booPFMenorDeEdad() const { return personKind('K'); }
    bool booPFResidenteEnExtranjero() const { return personKind('L'); }
    bool booPFExtranjeroConNie() const { return personKind('X'); }
    bool booPFExtranjeroConNieNoResidente() const { return personKind('M'); }
    bool booPFExtranjeroSinNie() const { return personKind('T'); }
    bool booPFProvisionalQvd() const { return personKind('W'); }
    // Entity kinds.
    bool booPJSociedadAnonima() const { return entityKind('A'); }
    bool booPJSociedadLimitada() const { return entityKind('B'); }
    bool booPJSociedadColectiva() const { return entityKind('C'); }
    bool booPJSociedadComanditaria() const { return entityKind('D'); }
    bool booPJComunidadDeBienes() const { return entityKind('E'); }
    bool booPJSociedadCooperativa() const { return entityKind('F'); }
    bool booPJAsociacion() const { return entityKind('G'); }
    bool booPJComunidadDePropietarios() const { return entityKind('H'); }
    bool booPJEntidadNoResidente() const { return entityKind('N'); }
    bool booPJCorporacionLocal() const { return entityKind('P'); }
    bool booPJOrganismoAutonomo() const { return entityKind('Q'); }
    bool booPJOrganoDeLaAdministracion() const { return entityKind('S'); }
    bool booPJOrganismoEstatalLocal() const {
        return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
    }
    bool booPJProvisionalQvd() const { return entityKind('W'); }

    // Accept any non-empty text as correct; changing it analyses the held text again.
    bool booDesconocido() const { return booDesconocido_; }
    void booDesconocido(bool unknown);
    // Fill texts of 1 to 8 characters with zeros; acts on later assignments.
    bool booAutoFormato() const { return booAutoFormato_; }
    void booAutoFormato(bool autoFormat) { booAutoFormato_ = autoFormat; }

    std::int16_t intError() const { return state_.intError(); }
    std::string strValor() const { return state_.strValor(); }
    bool booVal_Correcto() const { return state_.booValor_Correcto(); }
    bool booFmt_Correcto() const { return state_.booFormato_Correcto(); }

    bool booPF() const { return state_.booFormato_Correcto() && person_; }
    bool booPJ() const { return state_.booFormato_Correcto() && entity_; }
    std::string strLetra_Control() const { return state_.booFormato_Correcto() ? letter_ : std::string(); }
    std::string strDigito_Control() const { return state_.booFormato_Correcto() ? digit_ : std::string(); }

    // Analysed as either kind, as a person's NIF only, or as an entity's CIF only.
    void strValor(const std::string& text) { Asignar_Valor(text, Mode::Either); }
    void strValorNIF(const std::string& text) { Asignar_Valor(text, Mode::Nif); }
    void strValorCIF(const std::string& text) { Asignar_Valor(text, Mode::Cif); }

private:
    enum class Mode { Either, Nif, Cif };

    void Asignar_Valor(const std::string& text, Mode mode);
    bool Analizar(Mode mode);
    bool Validar(Mode mode);
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    std::string autoFormatted(const std::string& value) const;
    char initial() const;  // of the held text, a digit giving '0'
    bool personKind(char kind) const { return booPF() && initial() == kind; }
    bool entityKind(char kind) const { return booPJ() && initial() == kind; }

    clsValidacion state_;
    bool booAutoFormato_ = false;
    bool booDesconocido_ = false;
    bool person_ = false;
    bool entity_ = false;
    std::string letter_;
    std::string digit_;
};

}  // namespace fields
