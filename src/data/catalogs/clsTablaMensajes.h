#pragma once
// One group of messages held in memory, both languages of each number.
#include <cstdint>
#include <string>

#include "platform/vb/Collection.h"

class clsTablaMensajes {
public:
    std::string strNombre;  // the group held, trimmed and upper case; "" when empty

    // Empties the table.
    void Inicializar();
    // Stores both texts of the number as read; false (after a box for each) when the number
    // is already held, the texts stored first staying.
    bool booAgregarMensaje(std::int32_t p_lngIndice, const std::string& p_strMensaje_CAS,
                           const std::string& p_strMensaje_EUS);
    // The text of the number in the language ("E" Basque, anything else Castilian); empty
    // after the not-found box when the table lacks it.
    std::string strMensaje(std::int32_t p_lngIndice, const std::string& p_strIdioma) const;

private:
    vb::Collection<std::string> colMensajes;  // "K_000022_C", "K_000022_E"
};

// A message number as the keys write it: at least six digits, the sign in front (-000005).
std::string strNumeroSeisCifras(std::int32_t p_lngNumero);
// "E" (after trimming, any case) selects Basque; any other language code Castilian, "C".
std::string strCodigoIdioma(const std::string& p_strIdioma);
