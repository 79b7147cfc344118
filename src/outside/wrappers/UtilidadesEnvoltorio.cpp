#include "outside/wrappers/UtilidadesEnvoltorio.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"

namespace wrappers {

namespace fs = std::filesystem;

std::string strFicheroINIComun() {
    try {
        return UTL_FIC::strComponerRuta(UTL_FIC::strDirectorioWindows(), "QVD.INI");
    } catch (...) {
        return {};
    }
}

std::string strCarpetaDiagnostico() {
    try {
        const fs::path carpeta = os::userTempFolder() / "diagnostico";
        std::error_code ec;
        fs::create_directories(carpeta, ec);
        if (::chmod(carpeta.c_str(), 0700) != 0) return {};
        return carpeta.string();
    } catch (...) {
        return {};
    }
}

bool booExtraerCadenaFichero(const std::string& origen, const std::string& destino, std::int32_t longitudCabecera,
                             std::string& cabecera) {
    return ui::trappedBool("booExtraerCadenaFichero", [&] {
        UTL_FIC::booBorrarFichero(destino);
        cabecera.clear();
        if (longitudCabecera <= 0) return UTL_FIC::booCopiarFichero(origen, destino);
        std::ifstream entrada(os::nativePath(origen), std::ios::binary);
        if (!entrada) vb::raise(vb::err::FileNotFound);
        std::ofstream salida(os::nativePath(destino), std::ios::binary | std::ios::trunc);
        if (!salida) vb::raise(vb::err::PathFileAccess);
        std::vector<char> trozo(static_cast<std::size_t>(longitudCabecera));
        bool primero = true;
        while (entrada) {
            entrada.read(trozo.data(), longitudCabecera);
            const std::streamsize leidos = entrada.gcount();
            if (leidos <= 0) break;
            if (primero && leidos == longitudCabecera) {
                cabecera.assign(trozo.data(), static_cast<std::size_t>(leidos));
            } else {
                salida.write(trozo.data(), leidos);
            }
            primero = false;
        }
        salida.close();
        if (!salida) vb::raise(vb::err::DeviceIO);
        return true;
    });
}

bool booTodoDigitos(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace wrappers
