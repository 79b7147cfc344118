#pragma once
// Single values of INI files, read and written through the settings-file layer.
#include <string>
#include <string_view>

namespace UTL_FINI {

// The value trimmed (at most 255 characters); the default, trimmed, when the file, section
// or key is absent; the empty text for a key present with an empty value.
std::string strLeerValorINI(const std::string& fichero, std::string_view seccion, std::string_view clave,
                            std::string_view valorDefecto);

// Writes the value unchanged, creating file, section and key as needed. A write that
// fails is shown in a message box and answers false.
bool GuardarValorINI(const std::string& fichero, std::string_view seccion, std::string_view clave,
                     std::string_view valor);

// The data folder of another help program: the folder of its entry in QVD.INI (section
// "PROGRAMAS DE AYUDA", key the program code) of the machine-wide settings folder, or the
// "CarpetaRed" of its INI there when that installation is a network one; "" when unlisted.
std::string strObtenerCarpetaDatos(const std::string& p_strCodigo, const std::string& p_strFicheroINI);
// Copies [Opciones] TIPO_ORIGEN of Instal.ini in the program folder ("I" when absent) into
// [Parametros] TIPO_ORIGEN of the given file.
void GrabarMarcaOrigenPrograma(const std::string& p_strFicheroDestino);

}  // namespace UTL_FINI
