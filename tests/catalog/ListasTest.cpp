// Code lists, error catalogue and messages of the form-190 catalogue: the codes the rules check
// are there, keys are unique as the loader needs, and every text exists in both languages.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Catalogo.h"

using namespace catalogo_test;

namespace {

// Reads the code lists, the error catalogue and the message table and checks their contents
// against the codes written out here. All code lists share one shape, a LISTA_ table with a code
// and a text per language, so lista fetches any of them by the rest of its name. codigos and
// valores build on it: the first keeps codes as exact text, the second turns them into numbers for
// lists where 01 and 1 mean the same.
class Listas : public ::testing::Test {
protected:
    Listas() : catalogo(abrir("DIVIVE06.MDB")) {}

    std::vector<Fila> lista(const std::string& nombre) {
        return filas(*catalogo, "SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA_" + nombre + " ORDER BY CODIGO");
    }
    std::set<std::string> codigos(const std::string& nombre) {
        std::set<std::string> out;
        for (auto& f : lista(nombre)) out.insert(f["CODIGO"]);
        return out;
    }
    // Meant for lists with numeric codes only: std::stol throws on a code such as A.
    std::set<long> valores(const std::string& nombre) {
        std::set<long> out;
        for (auto& f : lista(nombre)) out.insert(std::stol(f["CODIGO"]));
        return out;
    }

    std::unique_ptr<db::Database> catalogo;
};

const std::vector<std::string> kListas = {"SIGLAS",     "MESES",      "PROVINCIAS", "DISCAPACIDAD", "CLAVEPERCEPCION",
                                          "SUBCLAVE_B", "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H",   "SUBCLAVE_I",
                                          "SUBCLAVE_L"};

TEST_F(Listas, EveryListHasUniqueKeysAndBothTexts) {
    for (const auto& nombre : kListas) {
        const auto filasLista = lista(nombre);
        EXPECT_FALSE(filasLista.empty()) << nombre;
        std::set<std::string> claves;
        // Province and subkey codes are compared by value, all others as text in upper case.
        const bool numerica = nombre == "PROVINCIAS" || nombre.rfind("SUBCLAVE_", 0) == 0;
        for (auto f : filasLista) {
            // With a numeric list, 01 and 1 both become 1 and are reported as repeated; as plain
            // text they would pass as two keys.
            const std::string clave = numerica ? std::to_string(std::stol(f["CODIGO"])) : mayusculas(f["CODIGO"]);
            EXPECT_TRUE(claves.insert(clave).second) << nombre << " key " << clave << " twice";
            EXPECT_FALSE(f["TXT_CAS"].empty()) << nombre << " " << f["CODIGO"];
            EXPECT_FALSE(f["TXT_EUS"].empty()) << nombre << " " << f["CODIGO"];
        }
    }
}

TEST_F(Listas, ProvincesRunFromOneWithoutGapsAndEndAbroad) {
    const auto filasLista = lista("PROVINCIAS");
    ASSERT_LE(filasLista.size(), 98u);
    std::vector<long> numeros;
    for (auto f : filasLista) numeros.push_back(std::stol(f["CODIGO"]));
    ASSERT_EQ(numeros.size(), 53u);
    // Leaves out the last entry on purpose: the first 52 codes must be 1 to 52, and the 53rd is
    // the one for abroad, 98.
    for (std::size_t i = 0; i + 1 < numeros.size(); ++i) EXPECT_EQ(numeros[i], static_cast<long>(i) + 1);
    EXPECT_EQ(numeros.back(), 98);
    for (auto f : filasLista) EXPECT_EQ(f["CODIGO"].size(), 2u) << "two-digit codes, as postal codes begin";
}

TEST_F(Listas, MonthsAreTwelveTwoDigitCodes) {
    std::set<std::string> esperados;
    // Pads to two digits, so 3 becomes 03 and 12 stays as it is. Because whole sets are compared,
    // a thirteenth code fails too.
    for (int m = 1; m <= 12; ++m) esperados.insert((m < 10 ? "0" : "") + std::to_string(m));
    EXPECT_EQ(codigos("MESES"), esperados);
}

TEST_F(Listas, ListsHoldTheCodesTheRulesCheck) {
    EXPECT_TRUE(codigos("DISCAPACIDAD").count("0")) << "an empty disability is tested as 0";
    // Exactly the keys the print module files; it refuses D and J.
    EXPECT_EQ(codigos("CLAVEPERCEPCION"),
              (std::set<std::string>{"A", "B", "C", "E", "F", "G", "H", "I", "K", "L", "M"}));
    // Subkeys are looked up as numbers, so the way the list pads them does not matter here.
    EXPECT_TRUE(valores("SUBCLAVE_B").count(1));
    for (long sub : {1L, 4L, 5L, 6L, 7L, 12L, 13L, 15L}) EXPECT_TRUE(valores("SUBCLAVE_L").count(sub)) << sub;
    for (const char* l : {"SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I"}) {
        EXPECT_FALSE(valores(l).empty()) << l;
        // A 0 in one of these lists would offer the user a way to leave the subkey out.
        EXPECT_FALSE(valores(l).count(0)) << l << ": these keys always carry a subkey";
    }
    // Disability codes fit the one-character record field and are compared as exact text.
    for (const auto& c : codigos("DISCAPACIDAD")) EXPECT_EQ(c.size(), 1u) << c;
}

// Derives from the main lists what the MI_ tables should contain and compares whole sets, so a
// code added on one side only fails in either direction.
TEST_F(Listas, ThePrintModuleTablesDescribeTheSameCombinationsAsTheMainLists) {
    std::set<std::string> provincias, esperadas;
    for (auto f : filas(*catalogo, "SELECT VALOR, TXT_CAS, TXT_EUS FROM MI_PROVINCIAS")) {
        // Code and both texts are joined into one value, so a province also fails when just one of
        // its texts differs.
        provincias.insert(f["VALOR"] + "|" + f["TXT_CAS"] + "|" + f["TXT_EUS"]);
    }
    for (auto f : lista("PROVINCIAS")) esperadas.insert(f["CODIGO"] + "|" + f["TXT_CAS"] + "|" + f["TXT_EUS"]);
    EXPECT_EQ(provincias, esperadas);

    // The module takes the keys of the main list but D and J (its rule 818).
    std::set<std::string> subclaves, discapacidades, subEsperadas, disEsperadas;
    for (auto f : filas(*catalogo, "SELECT Codigo, TXT_CAS, TXT_EUS FROM MI_SUBCLAVES")) {
        // Row keys are in upper case whatever the spelling in the query, hence CODIGO for the
        // column selected as Codigo.
        subclaves.insert(mayusculas(f["CODIGO"]));
        EXPECT_FALSE(f["TXT_CAS"].empty() || f["TXT_EUS"].empty()) << f["CODIGO"];
    }
    for (auto f : filas(*catalogo, "SELECT Codigo, TXT_CAS, TXT_EUS FROM MI_DISCAPACIDAD")) {
        discapacidades.insert(mayusculas(f["CODIGO"]));
        EXPECT_FALSE(f["TXT_CAS"].empty() || f["TXT_EUS"].empty()) << f["CODIGO"];
    }
    for (const auto& clave : codigos("CLAVEPERCEPCION")) {
        if (clave == "D" || clave == "J") continue;
        const std::string nombre = "SUBCLAVE_" + clave;
        // Whether a key has subkeys is decided by the existence of its list. Key B with subkey 1
        // gives B01.
        if (catalogo->hasTable("LISTA_" + nombre)) {
            for (long sub : valores(nombre)) subEsperadas.insert(clave + (sub < 10 ? "0" : "") + std::to_string(sub));
        } else {
            // A key without a list of subkeys still needs one entry, the key followed by 00.
            subEsperadas.insert(clave + "00");
        }
        // Four keys combine with every disability code; the others take only 0. So A gives one
        // entry for each code, but E gives E0 alone.
        const bool conGrado = clave == "A" || clave == "B" || clave == "C" || clave == "M";
        for (const auto& grado : codigos("DISCAPACIDAD"))
            if (conGrado || grado == "0") disEsperadas.insert(clave + grado);
    }
    EXPECT_EQ(subclaves, subEsperadas);
    EXPECT_EQ(discapacidades, disEsperadas);
}

// Checks every row of the catalogue for form, then looks for the codes the rules report. Codes
// beyond those are allowed.
TEST_F(Listas, ErrorCatalogueHoldsEveryCodeTheRulesReport) {
    std::map<long, Fila> errores;
    for (auto f : filas(*catalogo, "SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM LISTA_ERRORES ORDER BY ORDEN")) {
        const long codigo = std::stol(f["CODIGO"]);
        // The catalogue is keyed by number, so the same code on two rows is refused even when
        // their texts differ.
        EXPECT_TRUE(errores.emplace(codigo, f).second) << codigo;
        EXPECT_TRUE(f["TIPO"] == "GRAVE" || f["TIPO"] == "AVISO" || f["TIPO"] == "MENSAJE") << codigo << " " << f["TIPO"];
        EXPECT_FALSE(f["TXT_CAS"].empty() || f["TXT_EUS"].empty()) << codigo;
        EXPECT_TRUE(esEntero(f["ORDEN"])) << codigo;
    }
    std::set<long> reportados = {1,  2,  3,  4,  5,  6,  7,  8,  21, 23, 24, 25, 26, 27, 28,  29,  30,  31,  32,  33,
                                 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49,  50,  51,  53,  54,  55,
                                 56, 57, 60, 61, 62, 64, 66, 67, 68, 70, 86, 87, 88, 89, 91,  92,  93,  96,  98,  99,
                                 100, 101, 102, 103, 104, 106, 107};
    for (long codigo : reportados) EXPECT_TRUE(errores.count(codigo)) << "error " << codigo;
}

// Looks messages up by group and number together, since the same number occurs in several groups:
// 1 is used by CLS, VAL, NIF and others.
TEST_F(Listas, MessagesTheMainProgramAsksForOutsideItsScreensExist) {
    const std::map<std::string, std::vector<long>> pedidos = {
        {"CLS", {1, 2, 3, 4, 5, 7, 8}},
        {"VAL", {1, 3, 5, 6, 7, 8, 9, 10}},
        {"NIF", {1, 2}},
        {"GRP", {1, 2, 3, 4, 5, 7, 8}},
        {"LIS", {1, 2, 3}},
        {"IMPORTAR", {1, 2, 3, 4, 6, 8, 10, 11}},
        {"PAN", {9, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 37, 39, 40, 47, 54, 65, 66, 68, 69, 120, 121, 122, 123, 124,
                 125, 126, 127, 128}},
    };
    std::set<std::pair<std::string, long>> presentes;
    for (auto f : filas(*catalogo, "SELECT OBJETO, CODIGO FROM MENSAJES"))
        presentes.insert({mayusculas(f["OBJETO"]), std::stol(f["CODIGO"])});
    for (const auto& [grupo, numeros] : pedidos)
        for (long n : numeros) EXPECT_TRUE(presentes.count({grupo, n})) << grupo << " " << n;
}

// Covers the whole table, not just the messages listed in the test before.
TEST_F(Listas, MessagesHaveBothTextsAndUniqueNumbersInTheirGroup) {
    std::set<std::pair<std::string, long>> vistos;
    for (auto f : filas(*catalogo, "SELECT OBJETO, CODIGO, TXT_CAS, TXT_EUS FROM MENSAJES")) {
        // Asserted first because the next line converts the code and would throw on other text.
        ASSERT_TRUE(esEntero(f["CODIGO"])) << f["OBJETO"];
        // The group is put in upper case first, so the same number under two spellings of one
        // group counts as repeated.
        EXPECT_TRUE(vistos.insert({mayusculas(f["OBJETO"]), std::stol(f["CODIGO"])}).second) << f["OBJETO"] << f["CODIGO"];
        EXPECT_FALSE(f["TXT_CAS"].empty() || f["TXT_EUS"].empty()) << f["OBJETO"] << " " << f["CODIGO"];
    }
}

}  // namespace
