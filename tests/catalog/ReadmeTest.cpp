// The messages that send the user to the README can be followed on an installed copy: the
// README lies in the program folder and holds the sections they name.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Catalogo.h"

using namespace catalogo_test;

namespace {

// The headings of a Markdown text, without their "#" marks.
std::set<std::string> encabezados(const std::string& texto) {
    std::set<std::string> titulos;
    std::istringstream lineas(texto);
    for (std::string linea; std::getline(lineas, linea);) {
        if (linea.empty() || linea.front() != '#') continue;
        const std::size_t inicio = linea.find_first_not_of("# ");
        if (inicio != std::string::npos) titulos.insert(linea.substr(inicio));
    }
    return titulos;
}

TEST(Readme, TheSectionsTheMessagesNameAreInTheProgramFoldersReadme) {
    std::ifstream fichero(rutaDatos("README.md"));
    ASSERT_TRUE(fichero) << rutaDatos("README.md");
    std::stringstream texto;
    texto << fichero.rdbuf();
    const std::set<std::string> titulos = encabezados(texto.str());

    auto base = abrir("DIVIVE06.MDB");
    int citas = 0;
    for (const Fila& fila : filas(*base, "SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE TXT_CAS LIKE '%README%'")) {
        for (const char* columna : {"TXT_CAS", "TXT_EUS"}) {
            const std::string& mensaje = fila.at(columna);
            const std::size_t abre = mensaje.find("«"), cierra = mensaje.find("»");
            if (abre == std::string::npos) continue;
            ++citas;
            const std::string seccion = mensaje.substr(abre + 2, cierra - abre - 2);
            EXPECT_TRUE(titulos.count(seccion)) << seccion;
        }
    }
    EXPECT_GT(citas, 0);
    // The workstation and lock-file messages send the user to the network installation.
    EXPECT_TRUE(titulos.count("Network installation"));
}

}  // namespace
