// Stand-in print module. Its only argument is the parameter file; it copies the file named
// by $SIMULADO_ERRORES into the error file of [Parametros] FICHEROERRORES ("BORRAR" deletes
// the error file instead), copies the data file to $SIMULADO_COPIA_DATOS when set, writes the
// permission bits of the hand-over files it was given to $SIMULADO_MODOS when set, and exits
// with $SIMULADO_ESTADO (0 by default).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string valor(const char* nombre) {
    const char* v = std::getenv(nombre);
    return v ? v : "";
}

std::string clave(const std::string& fichero, const std::string& buscada) {
    std::ifstream in(fichero);
    std::string linea;
    while (std::getline(in, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.rfind(buscada + "=", 0) == 0) return linea.substr(buscada.size() + 1);
    }
    return {};
}

}  // namespace

std::string modo(const std::string& fichero) {
    std::error_code error;
    const auto permisos = std::filesystem::status(fichero, error).permissions();
    if (error) return "-";
    char texto[8];
    std::snprintf(texto, sizeof texto, "%03o", static_cast<unsigned>(permisos) & 0777u);
    return texto;
}

int main(int argc, char** argv) {
    if (argc != 2) return 99;
    if (!valor("SIMULADO_MODOS").empty()) {
        std::ofstream modos(valor("SIMULADO_MODOS"));
        modos << "PARAMETROS " << modo(argv[1]) << "\n";
        for (const char* nombre : {"FICHERODATOS", "FICHEROERRORES", "FicheroMarcasImportacion"})
            modos << nombre << " " << modo(clave(argv[1], nombre)) << "\n";
    }
    const std::string errores = clave(argv[1], "FICHEROERRORES");
    const std::string contenido = valor("SIMULADO_ERRORES");
    if (contenido == "BORRAR") std::filesystem::remove(errores);
    else if (!contenido.empty()) std::filesystem::copy_file(contenido, errores, std::filesystem::copy_options::overwrite_existing);
    if (!valor("SIMULADO_COPIA_DATOS").empty())
        std::filesystem::copy_file(clave(argv[1], "FICHERODATOS"), valor("SIMULADO_COPIA_DATOS"),
                                   std::filesystem::copy_options::overwrite_existing);
    return std::atoi(valor("SIMULADO_ESTADO").c_str());
}
