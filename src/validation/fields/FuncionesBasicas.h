#pragma once
// Stateless utilities of the validator library: blank tests, paths, alignment and fill,
// rounding, settings files, splitting, replacement, collections and code pages. Widths
// and positions count characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Collection.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

namespace fields::FuncionesBasicas {

// Sleeps the calling thread.
void Parar(long p_lngMilliseconds);

// The per-user temporary folder, ending in the path separator.
std::string strGetTempPath();
// The folder of the shared settings file.
std::string strGetWindowsDirectory();
// The computer's name; empty when it cannot be read.
std::string strGetComputerName();
// The path as it is (there are no short names here); empty value for a blank path.
vb::Variant strGetShortFileName(const std::string& p_strFileName);

// True when nothing is left after removing blanks at both ends.
bool booStrVacio(std::string_view p_strString);
// The path trimmed, in the platform's separators, ending in one separator; the case is kept.
std::string strAddBS(std::string_view p_strPath);
// True for a non-blank path whose file or folder exists.
bool booExisteFile(const std::string& p_strFile);

// Signed number text aligned to `width` characters: a leading "+" or "-" stays first, the
// rest is filled with the first character of `fill` on the left (Der) or right (Izq), or
// cut to its rightmost (Der) or leftmost (Izq) characters.
std::string strAlinNumeroDer(std::string_view p_strNumero, std::int16_t p_intLong, std::string_view p_strCarRelleno = "0");
std::string strAlinNumeroIzq(std::string_view p_strNumero, std::int16_t p_intLong, std::string_view p_strCarRelleno = "0");
// Text left-aligned, centred or right-aligned to `width` characters; longer texts are cut
// (Izq and Cen keep the first characters, Der the last).
std::string strAlinCadenaIzq(std::string_view p_strCadena, std::int16_t p_longitud, std::string_view p_strCarRelleno = " ");
std::string strAlinCadenaCen(std::string_view p_strCadena, std::int16_t p_longitud, std::string_view p_strCarRelleno = " ");
std::string strAlinCadenaDer(std::string_view p_strCadena, std::int16_t p_longitud, std::string_view p_strCarRelleno = " ");

double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Rounded to `decimals` places, halves towards plus infinity; 0 on overflow.
double dblRound(double p_dblNumero, std::int16_t p_intDecimales = 0);
// Cut to `decimals` places towards minus infinity.
double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales = 0);
// dblRound in currency arithmetic; 0 on overflow.
vb::Currency curRound(vb::Currency p_curNumero, std::int16_t p_intDecimales = 0);

// Key names of a settings file's section into `p_strEntradas`; their number.
std::int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                                std::vector<std::string>& p_strEntradas);
// The key's value (at most 255 characters), or the default when absent.
std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto);
// 1 after a successful write, 0 after a failed one.
std::int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                   const std::string& p_strEntrada, const std::string& p_strValor);

// Splits the line at every occurrence of the separator into `p_strDestino` (element 0 is
// the first part; one empty element when there is none); a separator at the very end adds
// no empty part. The number of parts.
std::int16_t intTrocear(std::string_view p_strLinea, std::string_view p_strSeparador,
                        std::vector<std::string>& p_strDestino);

// Replaces up to `p_intVeces` occurrences (all of them when negative). With a positive
// count the next search starts where the replacement was put in.
std::string strSustituirString(std::string_view p_strDonde, std::string_view p_strOrigen, std::string_view p_strDestino,
                               bool p_booCaseSensitive = true, std::int16_t p_intVeces = 1);

// Code page 850 <-> Windows-1252 text; the argument back unchanged when it cannot convert.
std::string strOemToAnsi(std::string_view p_strOEM);
std::string strAnsiToOem(std::string_view p_strANSI);

// Empties the collection; the number of items it held (0 with no collection).
template <class T>
long lngClearColeccion(vb::Collection<T>& p_Col) {
    const long count = p_Col.count();
    p_Col.clear();
    return count;
}
template <class T>
long lngClearColeccion(vb::Collection<T>* p_Col) {
    return p_Col ? lngClearColeccion(*p_Col) : 0;
}
// Empties the collection and releases the caller's reference (unique_ptr or shared_ptr).
template <class CollectionPtr>
long lngBorrarColeccion(CollectionPtr& p_Col) {
    if (!p_Col) return 0;
    const long count = lngClearColeccion(*p_Col);
    p_Col.reset();
    return count;
}

// The host character set of the submission records (capital letters, digits, the blank, Ñ
// and some punctuation), defined on the Windows-1252 codes; a text's length in characters
// never changes. In place; with `p_booAsterisco` "*" becomes a blank, with `p_booCorchetes`
// "<" and ">" become "(" and ")". False after an error.
bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booCorchetes);
// Both options on (data-file and import records) and both off.
bool booConvertirRegistroHOST(std::string& p_strTexto);
bool booConvertirHOST(std::string& p_strTexto);
// Host set (both options off), then OEM; the empty text when the host conversion fails.
std::string strConvertirHOST_OEM(std::string& p_strTexto);

}  // namespace fields::FuncionesBasicas
