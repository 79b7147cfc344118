#pragma once
// The printed listing of a submission file: one line per record, its fields as columns
// presented by their viewer types, a heading wherever the format changes.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/Valores.h"

class clsVisor;

namespace ListadoVisor {

// The viewer types that change how a field is listed, in the order they are looked for.
inline const std::vector<std::string> TiposVisor = {"IMPORTE",     "NUMERO", "CODIGO_DER", "CODIGO_IZQ",
                                                    "NUMERO_CERO", "FILLER", "OCULTO"};

// The trimmed elements of a field's viewer type list (at most ten).
std::vector<std::string> ElementosTipoVisor(const std::string& p_strTipoVisor);

// Print width of a field: an amount takes room for its separators and decimal comma.
std::int32_t lngLongitudCampo(const std::string& p_strTipo, std::int32_t p_lngLongitud);

// The heading of one field (a definition row of ObtenerDatosFormato).
std::string FormateoValor(const formats::Valores& p_Definicion);
// One listing line: the headings when `p_Valores` is empty, else the presented values; each
// column followed by a space.
std::string ComponerRegistro(const formats::Valores& p_Valores, const formats::Valores& p_Definiciones);

// Spaces before the lines of a format: twice the number its name begins with.
std::int32_t lngSangria(const std::string& p_strFormato, const std::string& p_strFormatoDesconocido);

// Prints every shown record of the file (landscape, "Courier new") and ends the document.
// False when a record could not be split: the records before it stay printed.
bool booImprimirFichero(clsVisor& p_Visor, const std::string& p_strFichero, bool p_booInternet);

}  // namespace ListadoVisor
