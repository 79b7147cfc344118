#include "outside/wrappers/ClavesComponentes.h"

#include "common/UTL_FINI.h"
#include "outside/wrappers/UtilidadesEnvoltorio.h"

namespace wrappers {

namespace {

constexpr const char* kSeccion = "CLAVES";
// Integrity constant: seals made in one place are checked in another.
constexpr const char* kClaveSelloDefecto = "Xurbeta Lanvoki Osteru";
constexpr const char* kPasswordZipVisorDefecto = "Qwelatra Sove Mipuchel";

std::string strLeerClave(const char* clave, const char* defecto) {
    const std::string valor = UTL_FINI::strLeerValorINI(strFicheroINIComun(), kSeccion, clave, "");
    return valor.empty() ? std::string(defecto) : valor;
}

}  // namespace

std::string strClaveSello() { return strLeerClave("Sello", kClaveSelloDefecto); }

std::string strPasswordZipVisor() { return strLeerClave("ZipVisor", kPasswordZipVisorDefecto); }

}  // namespace wrappers
