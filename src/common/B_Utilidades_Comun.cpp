/*
 * Reads and writes INI entries, starts other programs and puts the version into window titles. The
 * INI functions that take a folder and a file name build the path with strRutaFicheroINI, and
 * every write ends in escribir, which differs between callers only in the durability asked for.
 * The version functions all rest on leerVersion, so titles and the test-version check read the
 * same three numbers.
 */
#include "common/B_Utilidades_Comun.h"

#include <filesystem>

#include "common/UTL_FIC.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/os/SystemError.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace B_Utilidades_Comun {

namespace {

constexpr long LimiteLectura = 1023;

struct Version {
    long mayor = 0, menor = 0, revision = 0;
};

// Parts that are missing stay 0: "3" gives 3, 0, 0 and "1.2" gives 1, 2, 0.
Version leerVersion(const std::string& texto) {
    Version v;
    long* partes[] = {&v.mayor, &v.menor, &v.revision};
    std::size_t inicio = 0;
    for (long* parte : partes) {
        if (inicio > texto.size()) break;
        const std::size_t punto = texto.find('.', inicio);
        // After the last dot `punto` is npos, and the huge count makes substr take the rest. stol
        // stops at the first non-digit, so "5b" gives 5; a part that is empty, not a number or too
        // large gives 0, so "1.x.4" reads as 1, 0, 4.
        try {
            *parte = std::stol(texto.substr(inicio, punto - inicio));
        } catch (...) {
            *parte = 0;
        }
        if (punto == std::string::npos) break;
        inicio = punto + 1;
    }
    return v;
}

bool escribir(const std::string& ruta, const std::string& seccion, const std::string& clave,
              const std::string& valor, ini::Durability durabilidad = ini::Durability::Durable) {
    return ui::trappedBool("Leer INI", [&] {
        try {
            ini::writeStringOrRaise(ruta, seccion, clave, valor, durabilidad);
        } catch (const os::SystemFailure&) {
            throw;  // the writer's reason names the folder: a full disk, one that may not be written
        } catch (const vb::Error& fallo) {
            // The same error number is raised again with the path added, so that the message tells
            // which file failed.
            throw vb::Error(fallo.number(), fallo.description() + ": " + ruta);
        }
        return true;
    });
}

}  // namespace

// Empty when the folder cannot be found, which strRutaFicheroINI then turns into the current
// folder.
std::string strCarpetaWindows() {
    try {
        return os::windowsFolder().string();
    } catch (...) {
        return {};
    }
}

std::string strRutaFicheroINI(const std::string& p_strCarpeta, const std::string& p_strFichero) {
    try {
        std::string carpeta = p_strCarpeta;
        // The mark is matched whatever its case and outer spaces, but only as the whole folder:
        // "($WinDir)/x" is not replaced.
        if (vb::UCase(vb::Trim(carpeta)) == "($WINDIR)") carpeta = strCarpetaWindows();
        // Comes after the replacement, so that it also covers a Windows folder that came back
        // empty.
        if (vb::Trim(carpeta).empty()) carpeta = std::filesystem::current_path().string();
        return UTL_FIC::strComponerRuta(carpeta, p_strFichero);
    } catch (...) {
        return {};
    }
}

std::string strLeerINI(const std::string& p_strCarpeta, const std::string& p_strFichero,
                       const std::string& p_strSeccion, const std::string& p_strClave,
                       const std::string& p_strDefecto) {
    return ui::trapped<std::string>("Leer INI", {}, [&] {
        return ini::readString(strRutaFicheroINI(p_strCarpeta, p_strFichero), p_strSeccion, p_strClave, p_strDefecto,
                               LimiteLectura);
    });
}

bool EscribirINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                 const std::string& p_strClave, const std::string& p_strValor) {
    return escribir(strRutaFicheroINI(p_strCarpeta, p_strFichero), p_strSeccion, p_strClave, p_strValor);
}

bool EscribirINIRuta(const std::string& p_strRuta, const std::string& p_strSeccion, const std::string& p_strClave,
                     const std::string& p_strValor) {
    return escribir(p_strRuta, p_strSeccion, p_strClave, p_strValor);
}

// Same write as EscribirINIRuta, but with Working durability in place of the default Durable.
bool EscribirINIRutaTrabajo(const std::string& p_strRuta, const std::string& p_strSeccion,
                            const std::string& p_strClave, const std::string& p_strValor) {
    return escribir(p_strRuta, p_strSeccion, p_strClave, p_strValor, ini::Durability::Working);
}

// True means that the program was started, and has ended if waited for, not that it succeeded: an
// exit status of 3 still gives true, with 3 in `p_intEstado`. A blank program name starts nothing,
// gives true and leaves both outputs untouched.
bool booLanzarProceso(const std::string& p_strPrograma, const std::vector<std::string>& p_Argumentos,
                      bool p_booEsperar, int* p_intEstado, std::string* p_strError) {
    return ui::trappedBool("booLanzarProceso", [&] {
        const std::string programa = vb::Trim(p_strPrograma);
        if (programa.empty()) return true;
        os::ProcessResult fin;
        // Error output is captured only when the caller waits; without waiting, `p_strError` and
        // `p_intEstado` keep what they held.
        if (p_booEsperar && p_strError) {
            fin = os::runCapturingErrors(os::nativePath(programa), p_Argumentos, *p_strError);
        } else {
            const int pid = os::startProcess(os::nativePath(programa), p_Argumentos);
            if (!p_booEsperar) return true;
            fin = os::waitProcess(pid);
        }
        // A process ended by a signal has no exit code of its own, so -1 stands for it.
        if (p_intEstado) *p_intEstado = fin.signalled ? -1 : fin.exitCode;
        return true;
    });
}

std::string strTituloConVersion(const std::string& p_strTitulo, const std::string& p_strVersion) {
    const Version v = leerVersion(p_strVersion);
    // A revision of 0 is left out: "2.1.0" adds " (v2.1)", while "2.1.4" adds " (Test v2.1.4)".
    if (v.revision == 0) return p_strTitulo + " (v" + std::to_string(v.mayor) + "." + std::to_string(v.menor) + ")";
    return p_strTitulo + " (Test v" + std::to_string(v.mayor) + "." + std::to_string(v.menor) + "." +
           std::to_string(v.revision) + ")";
}

// Changes the title in place, so a second call would add the version again.
void PonerVersionEnTitulo(std::string& p_strTitulo) { p_strTitulo = strTituloConVersion(p_strTitulo, TELVO_VERSION); }

int lngRevision() { return leerVersion(TELVO_VERSION).revision; }

bool booVersionPrueba() { return lngRevision() > 0; }

}  // namespace B_Utilidades_Comun
