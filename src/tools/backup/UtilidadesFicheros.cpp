#include "tools/backup/UtilidadesFicheros.h"

#include <filesystem>
#include <fstream>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"

namespace UTL_FIC {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t BloqueComparacion = 5000;

bool eliminar(const fs::path& carpeta) {
    std::vector<fs::path> carpetas, ficheros;
    for (const auto& entrada : fs::directory_iterator(carpeta)) {
        // symlink_status: a link to a folder is a link, removed without entering it.
        if (fs::is_directory(entrada.symlink_status()))
            carpetas.push_back(entrada.path());
        else
            ficheros.push_back(entrada.path());
    }
    for (const auto& sub : carpetas)
        if (!eliminar(sub)) return false;
    for (const auto& fichero : ficheros) {
        std::error_code e;
        if (!fs::is_symlink(fichero, e)) booQuitarAtributos(fichero.string());
        if (!fs::remove(fichero, e) || e) {
            ui::msgBox({"No se pudo borrar el fichero '" + fichero.string() + "'", ui::Buttons::OK, ui::Icon::Critical,
                        ui::DefaultButton::First, " "});
            return false;
        }
    }
    if (!booBorrarCarpeta(carpeta.string())) {
        ui::msgBox({"No se pudo borrar la carpeta '" + carpeta.string() + "'", ui::Buttons::OK, ui::Icon::Critical,
                    ui::DefaultButton::First, " "});
        return false;
    }
    return true;
}

}  // namespace

bool booEliminarCarpeta(const std::string& carpeta) {
    ui::BusyPointer reloj;
    return ui::trappedBool("Eliminar Carpeta (Recursivamente)", [&] {
        const fs::path ruta(os::nativePath(carpeta));
        if (fs::is_symlink(ruta)) vb::raise(vb::err::PathFileAccess, "'" + carpeta + "' no es una carpeta.");
        return eliminar(ruta);
    });
}

bool booBorrarCarpeta(const std::string& carpeta) {
    std::error_code e;
    const fs::path ruta(os::nativePath(carpeta));
    return fs::is_directory(fs::symlink_status(ruta, e)) && fs::remove(ruta, e) && !e;
}

bool booCompararFicheros(const std::string& primero, const std::string& segundo) {
    return ui::trappedBool("Comparar Ficheros", [&] {
        const fs::path a(os::nativePath(primero)), b(os::nativePath(segundo));
        std::uintmax_t quedan = fs::file_size(a);
        if (quedan != fs::file_size(b)) return false;
        std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
        if (!fa || !fb) vb::raise(vb::err::PathFileAccess);
        char ba[BloqueComparacion], bb[BloqueComparacion];
        while (quedan > 0) {
            const auto n = static_cast<std::streamsize>(std::min<std::uintmax_t>(quedan, BloqueComparacion));
            if (!fa.read(ba, n) || !fb.read(bb, n)) vb::raise(vb::err::DeviceIO);
            if (!std::equal(ba, ba + n, bb)) return false;
            quedan -= static_cast<std::uintmax_t>(n);
        }
        return true;
    });
}

}  // namespace UTL_FIC
