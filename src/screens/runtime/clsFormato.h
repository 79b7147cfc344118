#pragma once
// A field format of the screens: the generic kind of a field (date, time, amount, number,
// code, text), its length and decimals, and the flags for signs, separators, zero filling,
// letter case and the characters that may be typed. Loaded from one catalogue row.
#include <cstdint>
#include <string>

#include "platform/vb/Collection.h"

class clsFormato {
public:
    std::string strFormato;
    std::string strFormatoGenerico;
    bool booSigno = true;
    bool booSeparadoresMiles = false;
    std::int32_t lngNumeroMaximoDigitos = 0;
    bool booCerosIZQ = false;
    bool booCerosDER = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    std::string strOtrosCaracteres;
    std::string strProhibidos;
    std::int32_t lngLongitud = 0;
    std::int32_t lngDecimales = 0;
    bool booPuntoComa = false;
    bool booMostrarCero = false;
    bool booMayusculas = false;

    // Fills the format from the row's texts keyed by column name; false when a value was
    // missing or a step failed (each failure is shown and the next column still read).
    bool booCargar(const vb::Collection<std::string>& p_Valores);
};
