/*
 * Prepares the files of a print-module run in one emptied folder and keeps the parameter file
 * pointing into it. The paths come first, from archivosModulo, and the other two functions take
 * them as given. escribirParametros builds a parameter file from nothing, while encerrarParametros
 * takes one with any content, overwrites the entries that name files, folders or copies, and reads
 * them back.
 */
#include "ModuloImpresion.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "platform/ini/IniFile.h"

namespace fuzz_support {

namespace {

constexpr const char* Seccion = "Parametros";

// A missing entry and an empty one both come back as empty text, which encerrarParametros takes as
// naming nothing.
std::string leer(const std::string& ini, std::string_view seccion, std::string_view clave) {
    return ini::readString(ini, seccion, clave, "");
}

// The extension of a file name, letters and digits only.
std::string extension(const std::string& nombre) {
    const std::size_t punto = nombre.rfind('.');
    std::string texto;
    if (punto == std::string::npos) return texto;
    // Dropping separators keeps the result from leading into another folder: "x.1/9-0" gives
    // "190". Eight characters at most are kept.
    for (const char c : nombre.substr(punto + 1))
        if (std::isalnum(static_cast<unsigned char>(c)) && texto.size() < 8) texto += c;
    return texto;
}

}  // namespace

ArchivosModulo archivosModulo(const std::string& nombre) {
    ArchivosModulo a;
    // Must come before anything is created below, since it deletes what an earlier run of the same
    // name left.
    a.carpeta = emptyFolder(nombre);
    a.parametros = (a.carpeta / "QVDPAR.TXT").string();
    a.datos = (a.carpeta / "QVDDAT.TXT").string();
    a.errores = (a.carpeta / "QVDERR.TXT").string();
    a.disco = (a.carpeta / "disco").string();
    a.internet = (a.carpeta / "declaracion").string();
    a.marcas = (a.carpeta / "marcas.txt").string();
    // Only this folder and the list of marks are created here; the parameter, data and error files
    // are just names so far.
    std::filesystem::create_directories(a.disco);
    std::ofstream(a.marcas, std::ios::binary) << "A48000001\r\nB20000002\r\n";
    return a;
}

void escribirParametros(const ArchivosModulo& a, bool internet, bool impresos) {
    // Entries left from an earlier file would otherwise survive, as the writes below set only
    // their own keys.
    std::filesystem::remove(a.parametros);
    const std::string copias = impresos ? "1" : "0";
    const std::pair<const char*, std::string> entradas[] = {
        {"FICHERODATOS", a.datos},
        {"FICHEROERRORES", a.errores},
        {"FICHEROINTERNET", internet ? a.internet + ".190" : ""},
        {"IDIOMA", "C"},
        {"COPIASINTERESADO", copias},
        {"COPIASADMINISTRACION", copias},
        {"UNIDAD", a.disco},
        {"TIPO_ORIGEN", "C"},
    };
    for (const auto& [clave, valor] : entradas) ini::writeString(a.parametros, Seccion, clave, valor);
}

bool encerrarParametros(const ArchivosModulo& a, bool impresos) {
    const std::string& ini = a.parametros;
    const std::string internet = leer(ini, Seccion, "FICHEROINTERNET");
    // An input naming "/otro/x.190" becomes the run's "declaracion.190"; a name without a dot
    // becomes "declaracion." with nothing after it.
    const std::string interno = internet.empty() ? "" : a.internet + "." + extension(internet);
    const std::string disco = leer(ini, Seccion, "UNIDAD").empty() ? "" : a.disco;
    const std::string marcas = leer(ini, "QVD", "FicheroMarcasImportacion").empty() ? "" : a.marcas;
    struct Entrada {
        const char* seccion;
        const char* clave;
        std::string valor;
    };
    std::vector<Entrada> forzadas = {
        {Seccion, "FICHERODATOS", a.datos},
        {Seccion, "FICHEROERRORES", a.errores},
        {Seccion, "FICHEROINTERNET", interno},
        {Seccion, "UNIDAD", disco},
        {"QVD", "FicheroMarcasImportacion", marcas},
    };
    for (const char* copias : {"COPIASINTERESADO", "COPIASADMINISTRACION"}) {
        // Read as the modules read it; a missing entry asks for the default, one.
        bool varias = false;
        try {
            varias = std::stol(leer(ini, Seccion, copias)) > 1;
        } catch (const std::out_of_range&) {
            // A number too large for a long counts as several copies, so it is replaced too.
            varias = true;
        } catch (const std::invalid_argument&) {
        }
        // With `impresos`, "3" becomes "1" while "0" and "1" stay as the input had them; without
        // it the entry is set to "0" whatever it held.
        if (!impresos || varias) forzadas.push_back({Seccion, copias, impresos ? "1" : "0"});
    }
    for (const Entrada& e : forzadas)
        if (!ini::writeString(ini, e.seccion, e.clave, e.valor)) return false;
    // Read back only after every write is done, so the check sees the file as the run will.
    for (const Entrada& e : forzadas)
        if (leer(ini, e.seccion, e.clave) != e.valor) return false;
    return true;
}

}  // namespace fuzz_support
