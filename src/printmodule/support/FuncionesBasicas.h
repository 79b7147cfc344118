#pragma once
// Texts of the print modules' submission records: the host character set (capital letters,
// digits, the blank, Ñ and some punctuation), its OEM form, and the version mark printed on
// the forms. Texts are UTF-8 inside the program; the host table is defined on their
// Windows-1252 codes and never changes a text's length in characters.
#include <cstdint>
#include <string>

namespace mi {

class clsGestorParametros;

namespace FuncionesBasicas {

// Code-page conversions (the text back unchanged when it cannot convert).
std::string strOemToAnsi(const std::string& p_strTexto);
std::string strAnsiToOem(const std::string& p_strTexto);

// The text into the host set in place; with `p_booAsterisco` "*" becomes a blank, with
// `p_booCorchetes` "<" and ">" become "(" and ")". False after an error.
bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booCorchetes);
// Both options on (data-file records) and both off.
bool booConvertirRegistroHOST(std::string& p_strTexto);
bool booConvertirHOST(std::string& p_strTexto);
// Host set (both options off), then OEM; the empty text when the host conversion fails.
std::string strConvertirHOST_OEM(std::string& p_strTexto);

// "V" major "." minor ["." revision when above 0] " " ("1" with the QVD flag, else "2")
// ["-" text when not blank]. The version is the program's own.
std::string strVersionImpreso(const clsGestorParametros& p_Parametros, const std::string& p_strTexto);
std::string strVersionImpreso(bool p_booQvd, const std::string& p_strTexto, int p_intMayor, int p_intMenor,
                              int p_intRevision);

}  // namespace FuncionesBasicas
}  // namespace mi
