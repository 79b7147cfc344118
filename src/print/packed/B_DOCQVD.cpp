#include "print/packed/B_DOCQVD.h"

#include "common/UTL_FIC.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "print/packed/clsGesDocQVD.h"

namespace B_DOCQVD {

namespace {

std::string clave(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

}  // namespace

std::string strNombreComprimidoBiblioteca(const std::string& codigo, const std::string& version) {
    return clave(codigo) + "_" + clave(version) + ".QVL";
}

std::string strCarpetaAplicacion(const std::string& biblioteca, const std::string& codigo) {
    return UTL_FIC::strComponerRuta(biblioteca, clave(codigo));
}

std::string strSubCarpetaFTP(const std::string& codigo) { return clave(codigo); }

std::string strCarpetaVersion(const std::string& biblioteca, const std::string& codigo, const std::string& version) {
    return UTL_FIC::strComponerRuta(strCarpetaAplicacion(biblioteca, codigo), clave(version));
}

std::string strRutaComprimidoBiblioteca(const std::string& biblioteca, const std::string& codigo,
                                        const std::string& version) {
    return UTL_FIC::strComponerRuta(strCarpetaAplicacion(biblioteca, codigo),
                                    strNombreComprimidoBiblioteca(codigo, version));
}

bool booGestionarComprimidoBiblioteca(bool transferido, const std::string& biblioteca, const std::string& codigo,
                                      const std::string& version, B_FUN_IMAGEN::Log& log, clsGesDocQVD& gestor) {
    if (!transferido) return true;
    try {
        return gestor.booDescomprimirCarpeta(strRutaComprimidoBiblioteca(biblioteca, codigo, version),
                                             strCarpetaVersion(biblioteca, codigo, version), log);
    } catch (...) {
        B_FUN_IMAGEN::AgregarLogError(ui::describeCurrentException(), "booGestionarComprimidoBiblioteca", log, true);
        return false;
    }
}

bool booNombreSeguro(const std::string& nombre) {
    const std::string texto = vb::Trim(nombre);
    if (texto.empty() || texto == "." || texto == "..") return false;
    return texto.find('/') == std::string::npos && texto.find('\\') == std::string::npos &&
           texto.find(':') == std::string::npos;
}

}  // namespace B_DOCQVD
