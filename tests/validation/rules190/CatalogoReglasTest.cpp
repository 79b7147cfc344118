// The catalogue rows the rules rely on: every property they read is defined for its object
// with the memory type they read it as, and every code they report has its row.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "TsvReader.h"

namespace {

// The path starts at the TELVO_SOURCE_DIR macro, so the tests read the catalogue under that
// directory, not a table built by the fixture.
std::filesystem::path tabla(const char* nombre) {
    return std::filesystem::path(TELVO_SOURCE_DIR) / "catalog" / "DIVIVE06" / nombre;
}

TEST(CatalogoReglas, PropertiesTheRulesReadAreDefinedWithTheirTypes) {
    std::map<std::string, std::string> tipos;  // "OBJETO.CAMPO" -> memory type
    // Column 0 is the object, column 2 the field and column 3 the type. A row without a type is
    // stored as an empty text, which matches none of STR, LNG or CUR and so fails below. A
    // repeated object and field keeps the type of its last row.
    for (const auto& fila : catalog::readTsv(tabla("OBJETOS.tsv")).rows)
        tipos[fila.cells.at(0).value() + "." + fila.cells.at(2).value()] = fila.cells.at(3).value_or("");

    // ASSERT_NE guards the read of it->second. In a lambda it returns from this call alone: the
    // remaining fields of the same call are skipped, while the later calls still run.
    auto comprobar = [&](const std::string& objeto, std::initializer_list<const char*> campos, const char* tipo) {
        for (const char* campo : campos) {
            const auto it = tipos.find(objeto + "." + campo);
            ASSERT_NE(it, tipos.end()) << objeto << "." << campo;
            EXPECT_EQ(it->second, tipo) << objeto << "." << campo;
        }
    };
    for (const char* objeto : {"PRESENTADOR", "RETENEDOR"}) {
        comprobar(objeto, {"NIF", "NOMBRE", "SIGLAS", "VIA", "PROVINCIA", "PROVINCIA_COD", "CP", "TIPO_CONTACTO",
                           "NOM_CONTACTO", "TEL_CONTACTO"}, "STR");
        comprobar(objeto, {"NUMERO"}, "LNG");
    }
    comprobar("RETENEDOR", {"LETRA", "ESCALERA", "PISO", "MANO", "MUNICIPIO", "NIFREPRESENT10T", "NOMBREREPRESENT10T"},
              "STR");
    comprobar("PERCEPTOR", {"NIF", "COD_REP", "NOMBRE", "NOMBRE_REP", "PROVINCIA", "PROVINCIA_COD", "DISCAPACIDAD",
                            "CLAVE_PER", "MARCAGASTOS", "SIGNO_PERC_INT", "SIGNO_PERC_ESP"}, "STR");
    comprobar("PERCEPTOR", {"SUBCLAVE", "CEUTAMELILLA", "EJ_DEVENGO", "TOTAL_DESCEND"}, "LNG");
    comprobar("PERCEPTOR", {"IMP_PERC_INT", "VAL_PERC_ESP", "ING_CUEN_EFEC", "ING_CUEN_REP", "CANT_NO_INTEG",
                            "RETEN_PRACT", "GAS_SEG_SOC", "PENS_COMP_CONY"}, "CUR");
    comprobar("DEC_190", {"TOTAL"}, "CUR");
    comprobar("DEC_190", {"TIPO_RESUMEN"}, "STR");
    comprobar("OTROS", {"IMP_TOT_PER_IMPORTE", "IMP_TOT_RET_ING_CUENTA"}, "CUR");
    // The month fields are taken from column 1 of the month list, so a name in that list without a
    // DEC_190 definition fails here.
    for (const auto& fila : catalog::readTsv(tabla("LISTA_MESES.tsv")).rows)
        comprobar("DEC_190", {fila.cells.at(1).value().c_str()}, "CUR");
    // The certificate's groups differ in their number of rows: n = 2 checks all of them, n = 3
    // leaves out M10T_AAD_, M10T_AIMP_ and M10T_ARET_, and n = 4 checks just the M10T_VAL_,
    // M10T_IACR_ and M10T_IACNR_ fields.
    for (int n = 1; n <= 4; ++n) {
        const std::string fila = std::to_string(n);
        if (n <= 3)
            for (const char* p : {"M10T_RI_", "M10T_CNI_", "M10T_RAI_", "M10T_RET_"})
                comprobar("DEC_10T", {(p + fila).c_str()}, "CUR");
        for (const char* p : {"M10T_VAL_", "M10T_IACR_", "M10T_IACNR_"}) comprobar("DEC_10T", {(p + fila).c_str()}, "CUR");
        if (n <= 2) {
            comprobar("DEC_10T", {("M10T_AAD_" + fila).c_str()}, "LNG");
            for (const char* p : {"M10T_AIMP_", "M10T_ARET_"}) comprobar("DEC_10T", {(p + fila).c_str()}, "CUR");
        }
    }
    for (const char* p : {"M10T_PROF_", "M10T_AGRIC_", "M10T_OTRAS_", "M10T_PR_DIN_", "M10T_PR_ESP_"})
        for (const char* s : {"IMP", "RET"}) comprobar("DEC_10T", {(std::string(p) + s).c_str()}, "CUR");
}

TEST(CatalogoReglas, EveryCodeTheRulesReportIsSerious) {
    const std::set<int> codigos = {1,  2,  3,  4,  5,  6,  7,  8,  21, 23, 24, 25, 26, 27, 28, 29, 30,  31,  32,
                                   33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 51,  53,
                                   54, 55, 56, 57, 60, 61, 62, 64, 66, 67, 68, 70, 86, 87, 88, 89, 91, 92,  93,
                                   96, 98, 99, 100, 101, 102, 103, 104, 106, 107};
    std::set<int> presentes;
    for (const auto& fila : catalog::readTsv(tabla("LISTA_ERRORES.tsv")).rows) {
        const int codigo = std::stoi(fila.cells.at(0).value());
        // Recorded before the filter, so the set holds the codes of the whole table.
        presentes.insert(codigo);
        if (!codigos.count(codigo)) continue;
        // A rule that fails makes its rule set refuse the data: the entry must be one that
        // the entities and the filing show as the reason.
        EXPECT_EQ(fila.cells.at(3).value_or(""), "GRAVE") << codigo;
        EXPECT_FALSE(fila.cells.at(1).value_or("").empty()) << codigo;
        EXPECT_FALSE(fila.cells.at(2).value_or("").empty()) << codigo;
    }
    // The loop over the rows cannot notice a code that has no row; this second pass does.
    for (int codigo : codigos) EXPECT_TRUE(presentes.count(codigo)) << codigo;
}

}  // namespace
