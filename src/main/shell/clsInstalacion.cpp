/*
 * Copies the files listed in the installation INI to their destinations where these do not exist
 * yet. booCompletarInstalacion reads the count and the numbered sections, and strResolverFichero
 * turns each name into an absolute path, replacing a leading folder marker and refusing a path
 * outside the program and Windows folders. Existing destinations are left alone, so a repeated run
 * only adds what is absent.
 */
#include "main/shell/clsInstalacion.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/B_Utilidades_Comun.h"
#include "common/UTL_FIC.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace fs = std::filesystem;

namespace {

// The path made absolute against `base` and without "." and ".." parts.
fs::path normal(const std::string& ruta, const fs::path& base) {
    fs::path p(os::nativePath(ruta));
    if (p.is_relative()) p = base / p;
    // Works on the text alone, so the file need not exist: "sub/../b.txt" against "/a" gives
    // "/a/b.txt".
    return p.lexically_normal();
}

// Compares part by part and not as text, so "/app2/x" is not inside "/app". The folder itself
// counts as inside.
bool dentroDe(const fs::path& ruta, const fs::path& carpeta) {
    const fs::path c = fs::path(carpeta).lexically_normal();
    auto r = ruta.begin();
    for (auto it = c.begin(); it != c.end(); ++it, ++r) {
        if (it->empty()) continue;  // trailing separator
        if (r == ruta.end() || *r != *it) return false;
    }
    return true;
}

// The numbers from 1 to `n` that name a section ArchivosInstalacion<i> of the INI, in order:
// a number without its section copies nothing, so a count far beyond the entries costs nothing.
std::vector<long> entradas(const std::string& ini, long n) {
    const std::string prefijo = "ArchivosInstalacion";
    std::vector<long> numeros;
    for (const std::string& seccion : ini::sectionNames(ini)) {
        // Finds where the closing digits begin: "ArchivosInstalacion12" gives 19 and the number
        // "12". A name of digits alone gives 0 and an empty prefix, which is then refused.
        const std::size_t cifras = seccion.find_last_not_of("0123456789") + 1;
        const std::string numero = seccion.substr(cifras);
        // A leading zero is refused because the caller rebuilds the section name from the number,
        // and "01" would come back as "1".
        if (numero.empty() || numero.front() == '0' || numero.size() > 18 ||
            !vb::EqualText(seccion.substr(0, cifras), prefijo))
            continue;
        if (const long i = std::stol(numero); i <= n) numeros.push_back(i);
    }
    std::sort(numeros.begin(), numeros.end());
    // std::unique drops only neighbours, so the sort has to come first.
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

}  // namespace

clsInstalacion::clsInstalacion(std::string p_strCarpetaPrograma) : carpetaPrograma_(std::move(p_strCarpetaPrograma)) {
    // Reads the member, since the parameter has been moved from. The markers must be in capitals,
    // because names are put in capitals before the comparison.
    marcadores_ = {{"($APPPATH)", carpetaPrograma_},
                   {"($SYSPATH)", UTL_FIC::strDirectorioSystem()},
                   {"($WINPATH)", UTL_FIC::strDirectorioWindows()}};
}

bool clsInstalacion::booPermitida(const std::string& p_strRuta) const {
    const fs::path ruta = normal(p_strRuta, carpetaPrograma_);
    return dentroDe(ruta, carpetaPrograma_) || dentroDe(ruta, UTL_FIC::strDirectorioWindows());
}

// Gives back two things: the full path as the result and, in the argument, the trimmed name
// without its marker. "($apppath) datos.txt" leaves "datos.txt" and returns that file in the
// program folder.
std::string clsInstalacion::strResolverFichero(std::string& p_strFichero) {
    return ui::trapped<std::string>("Resolver Fichero", {}, [&] {
        p_strFichero = vb::Trim(p_strFichero);
        std::string resultado = p_strFichero;
        for (const auto& [marcador, carpeta] : marcadores_) {
            if (vb::UCase(vb::Left(p_strFichero, vb::Len(marcador))) != marcador) continue;
            p_strFichero = vb::Trim(vb::Mid(p_strFichero, vb::Len(marcador) + 1));
            resultado = UTL_FIC::strComponerRuta(carpeta, p_strFichero);
            break;
        }
        if (!resultado.empty() && !booPermitida(resultado)) {
            ui::msgBox("La ruta " + resultado + " queda fuera de la carpeta del programa.", ui::style::Information,
                       "Resolver Fichero");
            // The empty text makes the caller skip the entry, which the user has just been told
            // about.
            return std::string();
        }
        return normal(resultado, carpetaPrograma_).string();
    });
}

bool clsInstalacion::booCompletarInstalacion(const std::string& p_strRutaFicConfiguracion,
                                             const std::string& p_strNombFicConfiguracion) {
    return ui::trappedBool("Completar Instalación", [&] {
        const auto leer = [&](const std::string& seccion, const std::string& clave, const std::string& defecto) {
            return B_Utilidades_Comun::strLeerINI(p_strRutaFicConfiguracion, p_strNombFicConfiguracion, seccion, clave,
                                                  defecto);
        };
        const std::string cuenta = vb::Trim(leer("Configuracion", "ArchivosInstalacion", "0"));
        long n = 0;
        try {
            std::size_t usado = 0;
            n = std::stol(cuenta, &usado);
            // The whole text must be a number: for "3x" one character of two is used, which is an
            // error and not a 3.
            if (usado != cuenta.size()) throw vb::Error(vb::err::TypeMismatch);
        } catch (const vb::Error&) {
            throw;
        } catch (...) {
            // Text without a number, or one too large, raises the same error as trailing
            // characters.
            throw vb::Error(vb::err::TypeMismatch);
        }
        for (const long i : entradas(B_Utilidades_Comun::strRutaFicheroINI(p_strRutaFicConfiguracion,
                                                                            p_strNombFicConfiguracion),
                                     n)) {
            const std::string seccion = "ArchivosInstalacion" + std::to_string(i);
            std::string origen = leer(seccion, "NombreOrigen", "");
            const std::string rutaOrigen = strResolverFichero(origen);
            // Destinations are numbered from 1 and the first blank one ends the list, so a gap
            // hides those after it.
            for (int j = 1; j <= 99; ++j) {
                std::string destino = leer(seccion, "NombreDestino" + std::to_string(j), "");
                if (vb::Trim(destino).empty()) break;
                const std::string rutaDestino = strResolverFichero(destino);
                // An existing destination is never overwritten, so changes made to it since are
                // kept.
                if (rutaOrigen.empty() || rutaDestino.empty() || UTL_FIC::booExisteFichero(rutaDestino)) continue;
                std::error_code ec;
                // With the error code a failed copy does not throw, and the remaining files are
                // still copied.
                fs::copy_file(rutaOrigen, rutaDestino, ec);
                if (ec)
                    ui::msgBox("No se pudo copiar el archivo de instalación.\nOrigen: " + rutaOrigen +
                                   "\nDestino: " + rutaDestino + "\n" + ec.message(),
                               ui::style::Information, "Completar Instalación");
            }
        }
        // True even if single copies failed, as each has been told in its own box.
        return true;
    });
}
