#pragma once
// Text helpers of the box table.
#include <string>
#include <string_view>

namespace ModuloObjetos {

// DDMMYYYY (8 characters after trimming) to YYYYMMDD; any other length gives empty.
std::string strFechaAAAAMMDD(std::string_view texto);
// The text without its first ".".
std::string strQuitarPuntoDecimal(std::string_view texto);

}  // namespace ModuloObjetos
