#pragma once
// The print road of the letters: the free texts word-wrapped into the rows of their page's
// list, the rows that do not fit handed over to the list's annex page with the count of annex
// sheets in the page's totals box, the print options asked of the user, and the letter
// composed once into a print-record file that is printed once per copy.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vb/Collection.h"
#include "print/engine/DatosImpresion.h"

class ClsProcesadorImpresion;
class clsPaginaImpresion;

namespace documentos {

class clsCarta;

// Rows handed over to annex pages: by annex page code, then by list identifier.
using AnexosCarta = vb::Collection<vb::Collection<FilasLista>>;

// Appends the lines of the text wrapped at `p_lngAncho` characters, in the host character set.
void TextoAColeccion(std::vector<std::string>& p_colLineas, const std::string& p_strTexto, std::int32_t p_lngAncho);
// Annex sheets needed for the lines.
std::int16_t CalcularNumHojas(std::int16_t p_intLineas, std::int16_t p_intLineasHoja);
void ImprimirPaginaNormal(ClsProcesadorImpresion& p_objPI, const clsPaginaImpresion& p_Pagina,
                          const DatosImpresion& p_Datos, const std::string& p_strTitulo, AnexosCarta& p_colAnexos);
void ImprimirPaginaAnexo(ClsProcesadorImpresion& p_objPI, const clsPaginaImpresion& p_Pagina,
                         const DatosImpresion& p_Datos, const FilasLista& p_colFilas);
// The print options dialog; false when the user cancels.
bool booRecuperarDatosImpresion(const std::string& p_strIdioma, std::string& p_strLocalidad, std::string& p_strFecha,
                                std::string& p_strImpresora, std::int16_t& p_intCopias);
// The print command of a letter window: load, derive, validate, ask, compose once, print.
void ImprimirDocumento(clsCarta& p_Carta, const std::string& p_strIdioma, const std::string& p_strTitulo);

}  // namespace documentos
