#pragma once
// Texts of the print modules' submission records under the module's name: the host character
// set and its OEM form (the validator library's routines), and the version mark printed on the
// forms.
#include <cstdint>
#include <string>

#include "validation/fields/FuncionesBasicas.h"

namespace mi {

class clsGestorParametros;

namespace FuncionesBasicas {

// The host and code-page conversions are the validator library's.
using fields::FuncionesBasicas::booConvertir_Cadena_HOST;
using fields::FuncionesBasicas::booConvertirHOST;
using fields::FuncionesBasicas::booConvertirRegistroHOST;
using fields::FuncionesBasicas::strAnsiToOem;
using fields::FuncionesBasicas::strConvertirHOST_OEM;
using fields::FuncionesBasicas::strOemToAnsi;

// "V" major "." minor ["." revision when above 0] " " ("1" with the QVD flag, else "2")
// ["-" text when not blank]. The version is the program's own.
std::string strVersionImpreso(const clsGestorParametros& p_Parametros, const std::string& p_strTexto);
std::string strVersionImpreso(bool p_booQvd, const std::string& p_strTexto, int p_intMayor, int p_intMenor,
                              int p_intRevision);

}  // namespace FuncionesBasicas
}  // namespace mi
