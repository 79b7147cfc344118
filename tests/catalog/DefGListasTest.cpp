// Column definitions of the grid lists: every column a list names exists in the stored query
// it reads from the user database, keys are those the list screens identify a record by, and
// every shown column has its caption in both languages.
#include <gtest/gtest.h>

#include <set>

#include "Catalogo.h"

using namespace catalogo_test;

namespace {

// Compares the list definitions in one database with the stored queries in the other, so a column
// renamed on one side only is caught. These are the accepted values of DGTIPODATO; the lookup is
// exact, so a type in small letters is refused.
const std::set<std::string> kTiposDato = {"STR", "TXT", "TX",  "NE",  "NUM", "LNG", "CUR", "ND", "NB",
                                          "IMP", "IM",  "PR0", "PR1", "PR2", "PR3", "PR4", "FE", "BO"};

class DefGListas : public ::testing::Test {
protected:
    DefGListas() : catalogo(abrir("DIVIVE06.MDB")), usuario(abrir("RERARI06.MDB")) {}

    // Sorted by position, which lets the key test compare the order of the columns as well as
    // their names.
    std::vector<Fila> lista(const std::string& nombre) {
        return filas(*catalogo, "SELECT * FROM DefGListas WHERE dgNombre = '" + nombre + "' ORDER BY dgPosicion");
    }

    std::unique_ptr<db::Database> catalogo;
    std::unique_ptr<db::Database> usuario;
};

TEST_F(DefGListas, EveryColumnExistsInTheStoredQueryOfTheUserDatabase) {
    for (const auto& [nombre, consulta] : {std::pair{"LST01_ITEM", "LST01"}, std::pair{"LST02_ITEM", "LST02"}}) {
        const auto filasLista = lista(nombre);
        // Without this a misspelt list name would return no rows and the loop below would pass
        // without checking anything.
        ASSERT_FALSE(filasLista.empty()) << nombre;
        const auto columnasConsulta = columnas(*usuario, consulta);
        for (auto f : filasLista) {
            EXPECT_EQ(mayusculas(f["DGTABLA"]), consulta) << nombre << " " << f["DGORIGENDATO"];
            EXPECT_TRUE(columnasConsulta.count(mayusculas(f["DGORIGENDATO"])))
                << nombre << ": " << f["DGORIGENDATO"] << " is no column of " << consulta;
            EXPECT_TRUE(kTiposDato.count(f["DGTIPODATO"])) << nombre << " " << f["DGORIGENDATO"];
            // A width of 0 marks a column that is read but not shown, such as one that only
            // carries a key, so its captions may be empty.
            if (std::stol(f["DGANCHO"]) > 0) {
                EXPECT_FALSE(f["DGTEXTOCAS"].empty()) << nombre << " " << f["DGORIGENDATO"];
                EXPECT_FALSE(f["DGTEXTOEUS"].empty()) << nombre << " " << f["DGORIGENDATO"];
            }
        }
    }
}

TEST_F(DefGListas, KeysAndColumnsAreThoseTheListScreensRead) {
    // Collects the columns marked X in list order. The result is a vector and not a set because
    // the order is part of the check: NIF, COD_REP, COD_PER.
    const auto claves = [&](const std::string& nombre) {
        std::vector<std::string> out;
        for (auto f : lista(nombre))
            if (mayusculas(f["DGCLAVE"]) == "X") out.push_back(mayusculas(f["DGORIGENDATO"]));
        return out;
    };
    EXPECT_EQ(claves("LST01_ITEM"), (std::vector<std::string>{"C010_NIF"}));
    EXPECT_EQ(claves("LST02_ITEM"), (std::vector<std::string>{"NIF", "COD_REP", "COD_PER"}));

    std::set<std::string> recipientColumns;
    for (auto f : lista("LST02_ITEM")) recipientColumns.insert(mayusculas(f["DGORIGENDATO"]));
    // These columns must be present, but the list may define others.
    for (const char* leida : {"NIF", "COD_REP", "COD_PER", "NOMBRE", "MARCA"})
        EXPECT_TRUE(recipientColumns.count(leida)) << leida;
}

}  // namespace
