/*
 * Prepares the folders and the read-only catalogue for a form-190 run, carries the run out within
 * the test process and reads back what it reported. The constructor sets up what all runs of a
 * test share; each call then writes the parameter file, runs a new main object and returns the
 * codes. The data file must have been written before that call.
 */
#include "EjecucionEnProceso.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/UTL_FINI.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/clsMain.h"
#include "support/qt/QtTestApplication.h"

namespace fs = std::filesystem;

// Members are initialised in the order of their declaration, not of this list. The comma
// expression creates the Qt application first, since progreso, the last member, needs it; catalogo
// comes before base, which opens it.
EjecucionEnProceso::EjecucionEnProceso()
    : aplicacion((testing_support::qtApplication(), true)),
      catalogo(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB"),
      base(db::Database::open(catalogo, db::OpenMode::ReadOnly)) {
    fs::create_directories(dir.path() / "disco");
    fs::create_directories(dir.path() / "impresos");
    setenv("TELVO_PRINT_DIR", (dir.path() / "impresos").c_str(), 1);
}

std::vector<std::string> EjecucionEnProceso::ejecutar(const std::string& interesado, const std::string& administracion,
                                                      const std::map<std::string, std::string>& otros) {
    std::map<std::string, std::string> parametros{{"FICHERODATOS", dir.file("QVDDAT.TXT")},
                                                  {"FICHEROERRORES", dir.file("QVDERR.TXT")},
                                                  {"IDIOMA", "C"},
                                                  {"COPIASINTERESADO", interesado},
                                                  {"COPIASADMINISTRACION", administracion},
                                                  {"UNIDAD", (dir.path() / "disco").string()},
                                                  {"TIPO_ORIGEN", "C"}};
    // The given parameters are applied last, so they can replace a default as well as add a key.
    for (const auto& [clave, valor] : otros) parametros[clave] = valor;
    const std::string ini = dir.file("QVDPAR.TXT");
    for (const auto& [clave, valor] : parametros) UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    m190::clsMain run;
    run.booRealizarDeclaraciones(progreso, *base, marcas, std::string(TELVO_DATA_DIR) + "/MODIMP", ini);
    std::vector<std::string> codigos;
    std::ifstream f(dir.file("QVDERR.TXT"), std::ios::binary);
    // The same fixed columns as in the form-10T error file. If the run left no file, the loop
    // reads nothing and the list is empty, so a caller that takes back() relies on at least one
    // code.
    for (std::string linea; std::getline(f, linea);)
        if (vb::Trim(vb::Mid(linea, 26, 5)) != "-----") codigos.push_back(vb::Trim(vb::Mid(linea, 21, 4)));
    return codigos;
}

std::string EjecucionEnProceso::errores() const {
    std::ifstream f(dir.file("QVDERR.TXT"), std::ios::binary);
    std::ostringstream texto;
    texto << f.rdbuf();
    return texto.str();
}
