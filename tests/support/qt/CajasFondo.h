// The boxes of a form background (SVG) and the print fields set on them.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "common/UTL_BAS.h"

namespace testing_support {

struct Caja {
    long x, y, w, h;
};

// The boxes of a background by the counter of their value.
std::map<long, Caja> cajasDeFondo(const std::filesystem::path& svg);

// Fails the test for every two boxes that overlap, or that stand less than `hueco` twips apart.
void esperarCajasSeparadas(const std::map<long, Caja>& cajas, const std::string& donde, long hueco = 0);

// Fails the test where a print field (a row of MI_DEFIMP_CAMPOS) leaves its box: values print
// 96 twips a character, a text line under the caption, from 10 above y to 171 below it.
void esperarCampoEnSuCaja(const FilaConsulta& campo, const Caja& caja, const std::string& donde);

}  // namespace testing_support
