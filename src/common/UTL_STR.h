#pragma once
// Text helpers shared by the whole system. Positions count characters from 1; searches are
// exact (case matters).
#include <string>
#include <string_view>

#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

namespace UTL_STR {

// Kinds and justifications of strJustificar.
inline constexpr int TipoTexto = 31;
inline constexpr int TipoNumerico = 33;  // fill "0", a cut keeps the rightmost characters
inline constexpr int JustificarDerecha = 10;
inline constexpr int JustificarIzquierda = 11;
inline constexpr int JustificarCentro = 12;

// Cuts `texto` once at the first occurrence of the separator's first character ("|" when
// empty). False only for an empty text (both parts then empty).
bool DividirCadena(std::string_view texto, std::string_view separador, std::string& parte, std::string& resto,
                   bool recortar = false);

// Empties `destino` and fills it with the pieces of `texto` (a separator at the very end adds
// no empty last piece), then with empty texts up to `minimo` items. With `conClave` each piece
// is keyed by itself; a repeated piece is shown, left out, and no empty items follow.
void DescomponerCadena(std::string_view texto, std::string_view separador, vb::Collection<std::string>& destino,
                       int minimo, bool recortar, bool conClave = false);

// The value trimmed and brought to `ancho` characters. The numeric kind drops a leading
// "+" or "-" at every width.
std::string strJustificar(std::string_view valor, int tipo, int justificacion, long ancho);
// strJustificar of the text kind, as a tagged value.
vb::Variant varJustificar(std::string_view valor, int justificacion, long ancho);

// Position of the last occurrence of the first character of `caracter`; 0 when absent or empty.
long strBurcarCaracterDesdeElFinal(std::string_view texto, std::string_view caracter);

// The text between the first `inicio` and the first `fin` after it; empty when either is
// missing or nothing lies between them.
std::string strExtraerTextoDelimitado(std::string_view texto, std::string_view inicio, std::string_view fin);

// Removes the double quotes at the start and at the end, trimming after each one.
std::string strQuitarComillas(std::string_view texto);

}  // namespace UTL_STR
