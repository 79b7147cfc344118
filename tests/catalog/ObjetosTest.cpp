// The object catalogue of the form-190 catalogue: readable by the loader, holding every property
// that the program and its rules name, with the memory types the code reads them with, in both
// languages; box numbers once each and typed as the certificate box records need.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Catalogo.h"

using namespace catalogo_test;

namespace {

// Gives each test the object table as nested lookups: object, then property, then column name to
// text. googletest builds a new fixture for every test, so an empty entry that objetos[...]
// creates for an unknown name in one test can't reach another.
class Objetos : public ::testing::Test {
protected:
    Objetos() : catalogo(abrir("DIVIVE06.MDB")), objetos(propiedades(*catalogo)) {}

    // Must stay declared above objetos: members are initialised in declaration order, and the
    // table is read through the database opened here.
    std::unique_ptr<db::Database> catalogo;
    Propiedades objetos;
};

// Data types that any property may carry. IMPORTE+ is not among them because EveryRowReadsCleanly
// accepts it on a separate branch, under a condition on CONTADOR.
const std::set<std::string> kTiposDato = {"IMPORTE", "ENTERO_EDIT", "FECHA",  "REAL",   "PORCENTAJE", "TEXTO",
                                          "EPIGRAFE", "MARCA",      "LOGICO", "CODIGO", "ENTERO"};

// Walks every property of every object and checks the row by itself, then against its neighbours:
// ORDEN may not repeat within an object, and a box number may not repeat anywhere in the table.
// Most checks are EXPECT, so one run reports many bad rows.
TEST_F(Objetos, EveryRowReadsCleanly) {
    const std::set<std::string> columnasLeidas = {
        "OBJETO", "ORDEN", "CAMPO", "TIPO", "TIPO_DATO", "NUM", "LON_EXT", "LON_SAL", "TIPO_EXT", "TIPO_SAL", "CONTADOR",
        "CONTADOR_ALTERNATIVO", "PARTIDA", "SUBPARTIDA", "DECIMALES", "MODALIDAD", "TAG", "OBLIGATORIO", "ADMITE_NEG",
        "DES_CAS", "DES_EUS", "VAL_DEF", "VAR_XML"};
    // Only the presence of these columns is required; additional columns in the table do not fail
    // the test.
    const auto presentes = columnas(*catalogo, "OBJETOS");
    for (const auto& c : columnasLeidas) EXPECT_TRUE(presentes.count(c)) << c;

    // Lives outside the object loop, unlike ordenes, so that a box number shared by two different
    // objects is also caught.
    std::map<long, std::string> partidas;
    for (const auto& [objeto, campos] : objetos) {
        std::set<long> ordenes;
        // The row is bound by value because fila[...] needs a map it may modify, while campos is
        // const here.
        for (auto [campo, fila] : campos) {
            const std::string donde = objeto + "." + campo;
            for (const char* numerica : {"NUM", "LON_EXT", "LON_SAL", "CONTADOR", "CONTADOR_ALTERNATIVO"})
                EXPECT_TRUE(esEntero(fila[numerica])) << donde << " " << numerica;
            // These two columns may be left empty; the ones in the loop above have no such
            // allowance.
            for (const char* opcional : {"PARTIDA", "DECIMALES"})
                EXPECT_TRUE(fila[opcional].empty() || esEntero(fila[opcional])) << donde << " " << opcional;
            // Fatal, unlike the checks around it: std::stol below throws on text that is not a
            // number.
            ASSERT_TRUE(esEntero(fila["ORDEN"])) << donde;
            // The bound is strict, so 9998 is the highest ORDEN accepted.
            EXPECT_LT(std::stol(fila["ORDEN"]), 9999) << donde;
            EXPECT_TRUE(ordenes.insert(std::stol(fila["ORDEN"])).second) << donde << ": ORDEN twice";

            const std::string tipo = fila["TIPO"], dato = fila["TIPO_DATO"];
            EXPECT_TRUE(tipo == "CUR" || tipo == "LNG" || tipo == "BOO" || tipo == "STR") << donde;
            // IMPORTE+ is allowed only on a property whose CONTADOR is 0, that is, one that is not
            // written to a file under a counter.
            if (dato == "IMPORTE+") {
                EXPECT_EQ(fila["CONTADOR"], "0") << donde << ": IMPORTE+ is no file type";
            } else {
                EXPECT_TRUE(kTiposDato.count(dato)) << donde << ": data type " << dato;
            }
            if (!fila["VAR_XML"].empty()) { EXPECT_EQ(tipo, "STR") << donde; }
            if (tipo == "CUR") { EXPECT_GE(std::stol(fila["NUM"]), 4) << donde << ": the SQL mapping keeps NUM decimals"; }
            // Applies to amounts as well: a CUR default must be written as a whole number, without
            // decimals.
            if ((tipo == "CUR" || tipo == "LNG") && !fila["VAL_DEF"].empty()) {
                EXPECT_TRUE(esEntero(fila["VAL_DEF"])) << donde;
            }
            // Compares the length of the default's text with NUM: a default of 190 has three
            // characters, so it needs NUM to be 3 or more. A minus sign would count as a character
            // too.
            if (tipo == "LNG" && !fila["VAL_DEF"].empty()) {
                EXPECT_LE(fila["VAL_DEF"].size(), std::stoul(fila["NUM"])) << donde << ": NUM cuts whole numbers";
            }

            EXPECT_FALSE(fila["DES_CAS"].empty()) << donde;
            EXPECT_FALSE(fila["DES_EUS"].empty()) << donde;

            // An empty PARTIDA and a PARTIDA of 0 both mean "no box", so any number of properties
            // may share them without clashing.
            const long partida = fila["PARTIDA"].empty() ? 0 : std::stol(fila["PARTIDA"]);
            if (partida > 0) {
                // When the number is already taken, emplace leaves the first entry in place, so
                // the message can name both the earlier property and this one.
                auto [it, nueva] = partidas.emplace(partida, donde);
                EXPECT_TRUE(nueva) << "box " << partida << " on " << it->second << " and " << donde;
            }
        }
    }
}

TEST_F(Objetos, PropertiesTheProgramNamesExistWithTheirMemoryTypes) {
    // Memory types expected in this table alone. The print module's table may differ for the same
    // name: PROVINCIA_COD of RETENEDOR is STR here, while MiObjetosTest expects LNG. Changing a
    // type in one table therefore says nothing about the other.
    const std::map<std::string, std::map<std::string, std::string>> esperadas = {
        {"PRESENTADOR",
         {{"COD_PRESENTADOR", "STR"}, {"NIF", "STR"}, {"NOMBRE", "STR"}, {"SIGLAS", "STR"}, {"VIA", "STR"},
          {"NUMERO", "LNG"}, {"PROVINCIA", "STR"}, {"PROVINCIA_COD", "STR"}, {"MUNICIPIO_COD", "LNG"}, {"CP", "STR"},
          {"TIPO_CONTACTO", "STR"}, {"NOM_CONTACTO", "STR"}, {"TEL_CONTACTO", "STR"}}},
        {"RETENEDOR",
         {{"NIF", "STR"}, {"NOMBRE", "STR"}, {"SIGLAS", "STR"}, {"VIA", "STR"}, {"NUMERO", "LNG"}, {"LETRA", "STR"},
          {"ESCALERA", "STR"}, {"PISO", "STR"}, {"MANO", "STR"}, {"PROVINCIA", "STR"}, {"MUNICIPIO", "STR"},
          {"PROVINCIA_COD", "STR"}, {"MUNICIPIO_COD", "LNG"}, {"CP", "STR"}, {"TIPO_CONTACTO", "STR"},
          {"NOM_CONTACTO", "STR"}, {"TEL_CONTACTO", "STR"}, {"TIPO", "STR"}, {"NIFREPRESENT10T", "STR"},
          {"NOMBREREPRESENT10T", "STR"}, {"TITULOREPRESENT10T", "STR"}}},
        {"DEC_190", {{"TOTAL", "CUR"}, {"TIPO_RESUMEN", "STR"}, {"EJERCICIO", "LNG"}, {"ACCESO", "STR"}, {"PERIODO", "STR"}}},
        {"PERCEPTOR",
         {{"NIF", "STR"}, {"COD_REP", "STR"}, {"COD_PER", "LNG"}, {"NOMBRE", "STR"}, {"NOMBRE_REP", "STR"},
          {"PROVINCIA", "STR"}, {"PROVINCIA_COD", "STR"}, {"DISCAPACIDAD", "STR"}, {"CLAVE_PER", "STR"},
          {"SUBCLAVE", "LNG"}, {"CEUTAMELILLA", "LNG"}, {"EJ_DEVENGO", "LNG"}, {"IMP_PERC_INT", "CUR"},
          {"VAL_PERC_ESP", "CUR"}, {"ING_CUEN_EFEC", "CUR"}, {"ING_CUEN_REP", "CUR"}, {"CANT_NO_INTEG", "CUR"},
          {"RETEN_PRACT", "CUR"}, {"GAS_SEG_SOC", "CUR"}, {"PENS_COMP_CONY", "CUR"}, {"TOTAL_DESCEND", "LNG"},
          {"MARCAGASTOS", "STR"}, {"SIGNO_PERC_INT", "STR"}, {"SIGNO_PERC_ESP", "STR"}, {"MARCA_REP", "STR"}}},
        {"REG_PERCEPTOR", {{"NIF_PER", "STR"}, {"NIF_REP", "STR"}, {"NOMBRE", "STR"}, {"PROVINCIA_COD", "STR"}}},
        {"PERSONA", {{"NIF", "STR"}, {"NOMBRE", "STR"}, {"MUNICIPIO_COD", "LNG"}}},
        {"OTROS",
         {{"MODELO", "STR"}, {"EJERCICIO", "LNG"}, {"IDIOMA", "STR"}, {"FIRMA_LOC", "STR"}, {"FIRMA_DIA", "STR"},
          {"FIRMA_MES", "STR"}, {"FIRMA_ANO", "STR"}, {"SOPORTE", "STR"}, {"TIPO_REG_0", "STR"}, {"TIPO_REG_1", "STR"},
          {"TIPO_REG_2", "STR"}, {"TIPO_REG_6", "STR"}, {"TIPO_REG_8", "STR"}, {"REF_6", "STR"}, {"REF_1", "STR"},
          {"COMPLEMENTARIA", "STR"}, {"SUSTITUTIVA", "STR"}, {"IMP_TOT_PER_SIGNO", "STR"},
          {"IMP_TOT_PER_IMPORTE", "CUR"}, {"IMP_TOT_RET_ING_CUENTA", "CUR"}, {"TOT_PER", "LNG"},
          {"TOT_RETENEDORES", "LNG"}, {"TOT_PERCEPTORES", "LNG"}, {"PIE_PAG", "STR"}}},
        {"CONSULTA_PER", {{"PRO_COD", "STR"}, {"CLAVE_PER", "STR"}, {"SUBCLAVE", "LNG"}, {"DISCAPACIDAD", "STR"}}},
    };
    for (const auto& [objeto, campos] : esperadas)
        for (const auto& [campo, tipo] : campos) {
            // Stops at the first missing property. Without it the next line would create an empty
            // row through operator[] and report a wrong type instead of a missing name.
            ASSERT_TRUE(objetos[objeto].count(campo)) << objeto << "." << campo;
            EXPECT_EQ(objetos[objeto][campo]["TIPO"], tipo) << objeto << "." << campo;
        }
    // Defaults are compared as the text stored in the table, so 190 and 0 are strings here
    // whatever the memory type of the property.
    EXPECT_EQ(objetos["PRESENTADOR"]["COD_PRESENTADOR"]["VAL_DEF"], "PRESENTADOR");
    EXPECT_EQ(objetos["OTROS"]["MODELO"]["VAL_DEF"], "190");
    EXPECT_EQ(objetos["PERCEPTOR"]["COD_REP"]["VAL_DEF"], "0");
    EXPECT_NE(objetos["PERCEPTOR"]["COD_PER"]["VAL_DEF"], "0") << "a key of 0 matches no row";
}

// Checks both ends of the copy: the PERSONA fields are limited to two data types, and each role
// that has a field of the same name must hold it with the same memory type. MUNICIPIO_COD, for
// example, is LNG in PERSONA, so it must be LNG in RETENEDOR.
TEST_F(Objetos, PersonDataCopiedBetweenRolesIsTextOrWholeNumbersOnly) {
    for (auto [campo, fila] : objetos["PERSONA"])
        EXPECT_TRUE(fila["TIPO_DATO"] == "TEXTO" || fila["TIPO_DATO"] == "ENTERO") << campo;
    // The copy reads by the person's type and assigns to the role's property, which refuses another type.
    for (const char* rol : {"PRESENTADOR", "RETENEDOR", "PERCEPTOR"})
        for (auto [campo, fila] : objetos["PERSONA"]) {
            // A role need not have every PERSONA field; those it lacks are skipped.
            if (objetos[rol].count(campo)) {
                EXPECT_EQ(objetos[rol][campo]["TIPO"], fila["TIPO"]) << rol << "." << campo;
            }
        }
}

// Ties DEC_190 to LISTA_MESES by name: the Castilian month name in capitals is itself the property
// name. Renaming a month in the list without renaming its property breaks the link.
TEST_F(Objetos, MonthPropertiesAreTheMonthListNames) {
    std::set<std::string> meses;
    for (auto& fila : filas(*catalogo, "SELECT CODIGO, TXT_CAS FROM LISTA_MESES ORDER BY CODIGO")) {
        const std::string mes = mayusculas(fila["TXT_CAS"]);
        meses.insert(mes);
        // Has to come before the reference below, since operator[] would add the missing month as
        // an empty row.
        ASSERT_TRUE(objetos["DEC_190"].count(mes)) << mes;
        auto& p = objetos["DEC_190"][mes];
        EXPECT_EQ(p["TIPO"], "CUR") << mes;
        // By the rule (NUM - 2) nines and .99, a NUM of 11 gives nine nines before the decimal
        // point.
        EXPECT_EQ(p["NUM"], "11") << mes << ": ceiling 999999999.99";
    }
    // Repeated names collapse in the set, so this asks for twelve different months and not merely
    // twelve rows.
    EXPECT_EQ(meses.size(), 12u);
}

TEST_F(Objetos, FilingTotalsHaveCeilingsTheRecordCanHold) {
    // The ceiling of a total is (NUM - 2) nines and .99: NUM digits in the record.
    for (const char* total : {"IMP_TOT_PER_IMPORTE", "IMP_TOT_RET_ING_CUENTA"}) {
        const long num = std::stol(objetos["OTROS"][total]["NUM"]);
        // At the minimum of 13 the ceiling is eleven nines and .99, or 99999999999.99, a hundred
        // times the range of a single month.
        EXPECT_GE(num, 13) << total;
        EXPECT_EQ(objetos["OTROS"][total]["DECIMALES"], "2") << total;
    }
}

// Collects the numbered boxes of two objects into one map by box number, then checks them in three
// passes: the two whole-number boxes, the amounts among 1 to 45, and the external type of every
// box found, including any above 45.
TEST_F(Objetos, CertificateBoxesAreTypedForTheirBoxRecords) {
    std::map<long, std::pair<std::string, Fila>> cajas;
    // Assignment lets a later box replace an earlier one with the same number.
    // EveryRowReadsCleanly is what reports such duplicates.
    for (const auto& objeto : {"RETENEDOR", "DEC_10T"})
        for (auto [campo, fila] : objetos[objeto])
            if (!fila["PARTIDA"].empty() && fila["PARTIDA"] != "0") cajas[std::stol(fila["PARTIDA"])] = {campo, fila};
    // The only two boxes from 1 to 45 that hold whole numbers; the loop below skips them for that
    // reason.
    for (long caja : {28L, 31L}) {
        ASSERT_TRUE(cajas.count(caja)) << caja;
        EXPECT_EQ(cajas[caja].second["TIPO"], "LNG") << caja;
        EXPECT_EQ(cajas[caja].second["TIPO_DATO"], "ENTERO") << caja;
    }
    // The range must have no gaps: a number without a property ends the test here, before
    // operator[] could invent an empty box.
    for (long caja = 1; caja <= 45; ++caja) {
        ASSERT_TRUE(cajas.count(caja)) << "box " << caja << " has no property";
        if (caja == 28 || caja == 31) continue;
        EXPECT_EQ(cajas[caja].second["TIPO"], "CUR") << caja;
        EXPECT_EQ(cajas[caja].second["TIPO_DATO"], "IMPORTE+") << caja;
        // Passes for anything but S, so an empty ADMITE_NEG also counts as not admitting
        // negatives.
        EXPECT_NE(mayusculas(cajas[caja].second["ADMITE_NEG"]), "S") << caja;
    }
    for (auto& [caja, par] : cajas) {
        auto& fila = par.second;
        // Derives the external type from the data type. The search for IMPORTE matches IMPORTE+
        // too, giving P00IM, whereas ENTERO and TEXTO must match exactly: box 28 is ENTERO and
        // gets P00FE, but an ENTERO_EDIT box would be expected to have an empty TIPO_EXT.
        const std::string esperado = fila["TIPO_DATO"].find("IMPORTE") != std::string::npos ? "P00IM"
                                     : fila["TIPO_DATO"] == "ENTERO"                      ? "P00FE"
                                     : fila["TIPO_DATO"] == "TEXTO"                       ? "P00TX"
                                                                                          : "";
        EXPECT_EQ(fila["TIPO_EXT"], esperado) << "box " << caja << " " << par.first;
    }
    // The box rows the certificate rules relate, each bound to the property the main rules use.
    EXPECT_EQ(cajas[1].first, "M10T_RI_1");
    EXPECT_EQ(cajas[2].first, "M10T_CNI_1");
    EXPECT_EQ(cajas[4].first, "M10T_RET_1");
    EXPECT_EQ(cajas[13].first, "M10T_VAL_1");
    // Boxes 13 and 22 pin the first and fourth M10T_VAL_ rows, nine numbers apart.
    EXPECT_EQ(cajas[22].first, "M10T_VAL_4");
    EXPECT_EQ(cajas[28].first, "M10T_AAD_1");
    EXPECT_EQ(cajas[35].first, "M10T_COOP");
    EXPECT_EQ(cajas[36].first, "M10T_PROF_IMP");
    EXPECT_EQ(cajas[45].first, "M10T_PR_ESP_RET");
}

// Checks names in both directions: each object in MAESTRO_OBJETOS must exist in the object table,
// and each object and field listed below must be found there. A new field reported by a rule has
// to be added to this list to be covered.
TEST_F(Objetos, ErrorsNameOnlyKnownObjectsAndFields) {
    const auto maestros = filas(*catalogo, "SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM MAESTRO_OBJETOS ORDER BY ORDEN");
    std::set<std::string> nombres;
    for (auto m : maestros) {
        // Names are put in capitals before the insert, so two rows that differ only in case count
        // as duplicates.
        EXPECT_TRUE(nombres.insert(mayusculas(m["OBJETO"])).second) << m["OBJETO"];
        EXPECT_FALSE(m["DES_CAS"].empty() || m["DES_EUS"].empty()) << m["OBJETO"];
        EXPECT_TRUE(objetos.count(mayusculas(m["OBJETO"]))) << m["OBJETO"];
    }
    // Fields the rules report, by object.
    std::map<std::string, std::vector<std::string>> informados = {
        {"PRESENTADOR", {"NIF", "NOMBRE", "SIGLAS", "VIA", "PROVINCIA", "PROVINCIA_COD", "CP", "NOM_CONTACTO", "TEL_CONTACTO"}},
        {"RETENEDOR", {"NIF", "NOMBRE", "SIGLAS", "VIA", "PROVINCIA", "MUNICIPIO", "PROVINCIA_COD", "CP", "NOM_CONTACTO",
                       "TEL_CONTACTO", "NIFREPRESENT10T", "NOMBREREPRESENT10T"}},
        {"DEC_190", {"TOTAL", "TIPO_RESUMEN"}},
        {"PERCEPTOR", {"NIF", "NOMBRE", "NOMBRE_REP", "PROVINCIA", "PROVINCIA_COD", "CLAVE_PER", "SUBCLAVE", "DISCAPACIDAD",
                       "CEUTAMELILLA", "EJ_DEVENGO", "SIGNO_PERC_ESP", "SIGNO_PERC_INT", "IMP_PERC_INT", "VAL_PERC_ESP",
                       "RETEN_PRACT", "CANT_NO_INTEG", "ING_CUEN_EFEC", "ING_CUEN_REP", "TOTAL_DESCEND", "MARCAGASTOS",
                       "GAS_SEG_SOC", "PENS_COMP_CONY"}},
        {"OTROS", {"IMP_TOT_PER_IMPORTE", "IMP_TOT_RET_ING_CUENTA"}},
        {"DEC_10T", {"M10T_PROF_RET", "M10T_AGRIC_RET", "M10T_OTRAS_RET", "M10T_PR_DIN_RET", "M10T_PR_ESP_RET"}},
    };
    // The numbered certificate fields are generated, not typed out: four prefixes by three rows
    // here, from M10T_RI_1 to M10T_RET_3, then three by four and three by two. With the five
    // listed above, DEC_10T ends up with 35 names.
    for (int n = 1; n <= 3; ++n)
        for (const char* p : {"M10T_RI_", "M10T_CNI_", "M10T_RAI_", "M10T_RET_"}) informados["DEC_10T"].push_back(p + std::to_string(n));
    for (int n = 1; n <= 4; ++n)
        for (const char* p : {"M10T_VAL_", "M10T_IACR_", "M10T_IACNR_"}) informados["DEC_10T"].push_back(p + std::to_string(n));
    for (int n = 1; n <= 2; ++n)
        for (const char* p : {"M10T_AAD_", "M10T_AIMP_", "M10T_ARET_"}) informados["DEC_10T"].push_back(p + std::to_string(n));
    for (const auto& [objeto, campos] : informados) {
        EXPECT_TRUE(nombres.count(objeto)) << objeto << " is missing from MAESTRO_OBJETOS";
        for (const auto& campo : campos) EXPECT_TRUE(objetos[objeto].count(campo)) << objeto << "." << campo;
    }
}

}  // namespace
