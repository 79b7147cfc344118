/*
 * Seals a file by appending a line with its keyed digest, and later checks that line against the
 * content. Sealing computes the digest before it appends, to the file itself or to a temporary
 * copy whose path is kept for DestruirFicheroTemporal. Both operations share the stored key and
 * the last error, which strError turns into text.
 */
#include "outside/wrappers/clsQvdMD5.h"

#include <fstream>

#include "common/UTL_FIC.h"
#include "outside/wrappers/ClavesComponentes.h"
#include "outside/wrappers/clsFicTemporal.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace wrappers {

clsQvdMD5::clsQvdMD5() { strClave(strClaveSello()); }

void clsQvdMD5::strClave(const std::string& clave) {
    if (vb::Len(clave) > 64) {
        ui::msgBox("La longitud de la clave no puede ser superior a 64 caracteres.", ui::style::Information, "QVD");
        return;
    }
    // A 10-character key is stored with 54 characters of padding. An empty key stays empty, so
    // that clave() hands over a null pointer.
    strClave_ = clave.empty() ? std::string() : vb::PadRight(clave, 64);
}

bool clsQvdMD5::booProbarFichero(const std::string& fichero) {
    std::ifstream prueba(os::nativePath(fichero), std::ios::binary);
    // On some platforms a folder opens as a stream, so it is ruled out separately and reported as
    // a file not found.
    if (prueba && !UTL_FIC::booExisteCarpeta(fichero)) return true;
    intError_ = static_cast<std::int16_t>(vb::err::FileNotFound);
    return false;
}

bool clsQvdMD5::booCodificarFichero(const std::string& p_strFichero) {
    intError_ = 0;
    strFicheroCodificado_.clear();
    if (!booProbarFichero(p_strFichero)) return false;
    strMD5_ = objMD5_.DigestFileToHexStr(p_strFichero, 0, clave());
    if (!objMD5_.booProcesoOK()) {
        intError_ = objMD5_.intError();
        return false;
    }
    std::string destino = p_strFichero;
    if (booUtilizarTemporal) {
        destino = clsFicTemporal().strCrear();
        if (destino.empty() || !UTL_FIC::booCopiarFichero(p_strFichero, destino)) {
            intError_ = static_cast<std::int16_t>(vb::err::PathFileAccess);
        }
        if (destino.empty()) return false;
    }
    std::ofstream salida(os::nativePath(destino), std::ios::binary | std::ios::app);
    salida << 'Z' << strMD5_ << "\r\n";
    // Closing flushes the buffer, so a failed write may show only after it.
    salida.close();
    if (!salida) {
        intError_ = static_cast<std::int16_t>(vb::err::DeviceIO);
        return false;
    }
    strFicheroCodificado_ = destino;
    return intError_ == 0;
}

bool clsQvdMD5::booDeCodificarFichero(const std::string& p_strFichero) {
    intError_ = 0;
    if (!booProbarFichero(p_strFichero)) return false;
    // Leaves the seal out of the digest: 1 byte for Z, 32 digits and 2 for CR LF make 35.
    strMD5_ = objMD5_.DigestFileToHexStr(p_strFichero, LongitudSello, clave());
    if (!objMD5_.booProcesoOK()) {
        intError_ = objMD5_.intError();
        return false;
    }
    strMarcaFichero_ = objMD5_.strMarcaFichero();
    if (strMarcaFichero_ != strMD5_) {
        intError_ = ErrorClave;
        return false;
    }
    return true;
}

std::string clsQvdMD5::strError() const {
    if (intError_ == 0) return {};
    // Must come before the test for negative codes, since ErrorClave is -2.
    if (intError_ == ErrorClave) return "La clave del fichero no coincide con su contenido.";
    if (intError_ < 0) return {};
    return vb::runtimeErrorText(intError_);
}

void clsQvdMD5::MsgBoxError() const {
    if (intError_ != 0) ui::msgBox(strError(), ui::style::Information, "MD5");
}

void clsQvdMD5::DestruirFicheroTemporal() {
    // Without a temporary copy the recorded path is the source file itself, which must not be
    // deleted. The flag must therefore keep its value between sealing and this call.
    if (!booUtilizarTemporal || strFicheroCodificado_.empty()) return;
    if (!UTL_FIC::booBorrarFichero(strFicheroCodificado_)) {
        ui::msgBox(vb::runtimeErrorText(vb::err::PermissionDenied), ui::style::Information);
    }
}

}  // namespace wrappers
