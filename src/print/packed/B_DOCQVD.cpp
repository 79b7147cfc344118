/*
 * Builds the paths of a forms library from its root, a code and a version, unpacks an archive into
 * its version folder and tests names for use as a single path part. Every path that starts at the
 * root goes through strRutaEnBiblioteca, so all of them follow the spelling found on disk. Code
 * and version are trimmed and upper-cased by clave before they enter a name.
 */
#include "print/packed/B_DOCQVD.h"

#include <filesystem>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "print/packed/clsGesDocQVD.h"

namespace B_DOCQVD {

namespace {

std::string clave(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

}  // namespace

std::string strRutaEnBiblioteca(const std::string& biblioteca, const std::string& relativa) {
    std::filesystem::path ruta = os::nativePath(vb::Trim(biblioteca));
    // After the first part that is not found nothing deeper can exist, so the lookups stop and the
    // rest is appended as given; the result can thus name something still to be created.
    bool enLaBiblioteca = true;
    // relative_path drops a leading root: joining an absolute part would replace the library path
    // instead of extending it.
    for (const std::filesystem::path& parte : std::filesystem::path(os::nativePath(relativa)).relative_path()) {
        if (parte.empty()) continue;
        const std::filesystem::path hallada = enLaBiblioteca ? os::findIgnoringCase(ruta, parte) : std::filesystem::path();
        enLaBiblioteca = !hallada.empty();
        ruta = enLaBiblioteca ? hallada : ruta / parte;
    }
    return ruta.string();
}

std::string strNombreComprimidoBiblioteca(const std::string& codigo, const std::string& version) {
    // Code " ab1 " and version "2" give AB1_2.QVL.
    return clave(codigo) + "_" + clave(version) + ".QVL";
}

std::string strCarpetaAplicacion(const std::string& biblioteca, const std::string& codigo) {
    return strRutaEnBiblioteca(biblioteca, clave(codigo));
}

std::string strSubCarpetaFTP(const std::string& codigo) { return clave(codigo); }

std::string strCarpetaVersion(const std::string& biblioteca, const std::string& codigo, const std::string& version) {
    return strRutaEnBiblioteca(biblioteca, UTL_FIC::strComponerRuta(clave(codigo), clave(version)));
}

std::string strRutaComprimidoBiblioteca(const std::string& biblioteca, const std::string& codigo,
                                        const std::string& version) {
    return strRutaEnBiblioteca(biblioteca,
                               UTL_FIC::strComponerRuta(clave(codigo), strNombreComprimidoBiblioteca(codigo, version)));
}

bool booGestionarComprimidoBiblioteca(bool transferido, const std::string& biblioteca, const std::string& codigo,
                                      const std::string& version, B_FUN_IMAGEN::Log& log, clsGesDocQVD& gestor) {
    if (!transferido) return true;
    try {
        return gestor.booDescomprimirCarpeta(strRutaComprimidoBiblioteca(biblioteca, codigo, version),
                                             strCarpetaVersion(biblioteca, codigo, version), log);
    } catch (...) {
        // The failure ends here as a log entry and false, so the caller sees no exception.
        B_FUN_IMAGEN::AgregarLogError(ui::describeCurrentException(), "booGestionarComprimidoBiblioteca", log, true);
        return false;
    }
}

bool booNombreSeguro(const std::string& nombre) {
    // Tests run on the trimmed text, so " .. " is refused like "..". The colon rules out drive
    // prefixes such as C:.
    const std::string texto = vb::Trim(nombre);
    if (texto.empty() || texto == "." || texto == "..") return false;
    return texto.find('/') == std::string::npos && texto.find('\\') == std::string::npos &&
           texto.find(':') == std::string::npos;
}

}  // namespace B_DOCQVD
