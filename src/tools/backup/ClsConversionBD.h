#pragma once
// Puts a restored user database in place of the current one: a file copy when both carry the
// same version, otherwise the rows of the registered tables moved into the current design.
#include <string>

#include "platform/vb/Collection.h"

namespace os {
class OpenFolder;
}

namespace copia {

class ClsConversionBD {
public:
    bool booTransferirTodas = false;  // skips the check of the destination's tables

    bool booAgregarTabla(const std::string& p_strTabla, bool p_booTraspasarDatos);
    // The greatest NUMERO of T_VERSION; 0 when it cannot be read.
    long lngVersionBD(const std::string& p_strBD);
    // The destination is replaced whole (written aside and renamed) or left untouched.
    bool booTranspasarDatos(const std::string& p_strBD_Origen, const std::string& p_strBD_Destino);
    // The same for files named in folders held open: the files are read and placed through
    // those folders, never through a link at their names.
    bool booTranspasarDatos(const os::OpenFolder& carpetaOrigen, const std::string& origen,
                            const os::OpenFolder& carpetaDestino, const std::string& destino);

private:
    struct Tabla {
        std::string TABLA;
        bool DATOS = false;
    };
    bool booComprobarTablas(const std::string& destino);
    bool booCopiarRegistrosTablas(const std::string& origen, const std::string& destino);
    vb::Collection<Tabla> colTablas;
};

// Replaces `destino` by a copy of `origen` written beside it and renamed over it, after any
// journal the destination's engine left is settled, so the destination is always whole.
bool booReemplazarBaseDatos(const std::string& origen, const std::string& destino);
bool booReemplazarBaseDatos(const os::OpenFolder& carpetaOrigen, const std::string& origen,
                            const os::OpenFolder& carpetaDestino, const std::string& destino);

}  // namespace copia
