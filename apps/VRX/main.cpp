// Archives a compressed copy of the user database at every start of the main program. Its
// only argument is the program INI, which names the archive ([VRX] ArchivoVRX) and the
// database ([VRX_AGREGAR] Archivo). The exit status says what came of it (main/shell/EstadoVRX.h);
// anything but a copy in the archive has its reason on standard error, in one line, and the
// engine's own report, when it gave one, on a second line for a diagnosis.
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

#include "ArchivoVRX.h"
#include "main/shell/EstadoVRX.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

int main(int argc, char** argv) {
    try {
        if (argc != 2) {
            std::cerr << "VRX: uso: VRX <fichero INI>\n";
            return vrx::Fallida;
        }
        const std::string ini = argv[1];
        const std::string archivo = os::nativePath(ini::readString(ini, "VRX", "ArchivoVRX", "", 1023));
        const std::string base = os::nativePath(ini::readString(ini, "VRX_AGREGAR", "Archivo", "", 1023));
        if (archivo.empty() || base.empty()) {
            std::cerr << "VRX: " << ini << " no indica el archivo ([VRX] ArchivoVRX) o la base de datos "
                      << "([VRX_AGREGAR] Archivo)\n";
            return vrx::Fallida;
        }
        Resultado resultado = agregarCopia(archivo, base);
        if (resultado.estado == vrx::Hecha) return vrx::Hecha;
        // One line each, though the engine's report may take several.
        for (std::string* linea : {&resultado.motivo, &resultado.diagnostico})
            std::replace(linea->begin(), linea->end(), '\n', ' ');
        std::cerr << "VRX: " << resultado.motivo << "\n";
        if (!resultado.diagnostico.empty()) std::cerr << "VRX: " << resultado.diagnostico << "\n";
        return resultado.estado;
    } catch (const std::exception& e) {
        std::cerr << "VRX: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "VRX: error inesperado\n";
    }
    return vrx::Fallida;
}
