/*
 * Turns a stored amount text into its screen text by reading it as a number and formatting that,
 * under one trap.
 */
#include "filing/errortree/UTL_FOR.h"

#include "common/ui/UTL_FOR.h"
#include "platform/ui/Trap.h"

namespace UTL_FOR {

std::string strCurrencyBAS_PAN(std::string_view texto, std::string_view tipo) {
    return ui::trapped<std::string>("Funciones generales de conversión de formatos:strCurrencyBAS_PAN", {},
                                    [&] { return strCurrencyVAL_PAN(curBAS_VAL(texto, tipo), tipo); });
}

}  // namespace UTL_FOR
