#pragma once
// Names and places of the forms library (LIB/CODE/VERSION with the page images and the
// definition files, LIB/CODE/CODE_VERSION.QVL the library archive) and the unpacking of
// the archive after a transfer.
#include <string>

#include "print/engine/B_FUN_IMAGEN.h"

class clsGesDocQVD;

namespace B_DOCQVD {

// The path of `relativa` below the forms library, each part that the library already holds in
// another case (a library installed by another system) taken as it stands there.
std::string strRutaEnBiblioteca(const std::string& biblioteca, const std::string& relativa);

std::string strNombreComprimidoBiblioteca(const std::string& codigo, const std::string& version);
std::string strCarpetaAplicacion(const std::string& biblioteca, const std::string& codigo);
std::string strSubCarpetaFTP(const std::string& codigo);
std::string strCarpetaVersion(const std::string& biblioteca, const std::string& codigo, const std::string& version);
std::string strRutaComprimidoBiblioteca(const std::string& biblioteca, const std::string& codigo,
                                        const std::string& version);

// True when the archive was unpacked into the version folder or there was nothing to unpack
// (no transfer took place).
bool booGestionarComprimidoBiblioteca(bool transferido, const std::string& biblioteca, const std::string& codigo,
                                      const std::string& version, B_FUN_IMAGEN::Log& log, clsGesDocQVD& gestor);

// A code, version or file name that a file brings: one name, neither absolute, nor "..",
// nor holding a separator.
bool booNombreSeguro(const std::string& nombre);

}  // namespace B_DOCQVD
