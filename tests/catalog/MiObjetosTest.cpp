// The print module's objects (MI_OBJETOS) against the hand-over record formats they are read
// from: every field bound to an object names a property tagged with its record type and counted
// as the field, amounts are sized to their field and boxed, and every collection the module
// gathers keeps its keys apart.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Catalogo.h"

using namespace catalogo_test;

namespace {

class MiObjetos : public ::testing::Test {
protected:
    MiObjetos() : catalogo(abrir("DIVIVE06.MDB")), objetos(propiedades(*catalogo, "MI_OBJETOS")) {}

    // Keys of one gathered collection: counters (regular or alternative) and, where asked, box numbers.
    std::vector<std::pair<long, std::string>> claves(const std::vector<std::pair<std::string, bool>>& fuentes,
                                                     const std::vector<std::string>& conPartidas) {
        std::vector<std::pair<long, std::string>> out;
        for (const auto& [objeto, alternativo] : fuentes)
            for (const auto& c : contadores(objetos, {objeto}, alternativo)) out.push_back({c.numero, c.objeto + "." + c.propiedad});
        for (const auto& objeto : conPartidas)
            for (auto [campo, fila] : objetos[objeto])
                if (!fila["PARTIDA"].empty() && fila["PARTIDA"] != "0") out.push_back({std::stol(fila["PARTIDA"]), objeto + "." + campo + " (box)"});
        return out;
    }

    std::unique_ptr<db::Database> catalogo;
    Propiedades objetos;
};

TEST_F(MiObjetos, EveryBoundFieldNamesAPropertyOfItsRecordCountedAsTheField) {
    std::map<std::string, std::string> vinculadas;  // OBJETO.PROPIEDAD -> record type
    for (auto campo : filas(*catalogo, "SELECT * FROM MI_FORMATO_ENTRADA ORDER BY TIPO_REG, ORDEN")) {
        if (campo["OBJETO"].empty()) continue;
        const std::string clave = campo["OBJETO"] + "." + campo["PROPIEDAD"];
        const std::string donde = "record " + campo["TIPO_REG"] + ", field " + campo["NOMBRE"];
        ASSERT_TRUE(objetos[campo["OBJETO"]].count(campo["PROPIEDAD"])) << donde << " -> " << clave;
        auto& p = objetos[campo["OBJETO"]][campo["PROPIEDAD"]];
        EXPECT_TRUE(vinculadas.emplace(clave, campo["TIPO_REG"]).second) << clave << " bound twice";
        EXPECT_EQ(p["TAG"], campo["TIPO_REG"]) << donde << ": mandatory and ceiling checks go by the record type";
        // A field without a counter is stamped by name (the seal); its property may still carry
        // the counter that puts it on a printed page.
        if (campo["CONTADOR"] != "0") EXPECT_EQ(p["CONTADOR"], campo["CONTADOR"]) << donde;
        if (p["TIPO"] == "CUR") {
            EXPECT_EQ(p["TIPO_DATO"], "IMPORTE") << donde;
            const long digitos = std::stol(campo["LONGITUD"]) - (campo["TIPO_DATO"] == "NUM+-" ? 1 : 0);
            EXPECT_EQ(std::stol(p["NUM"]), digitos) << donde << ": the ceiling is the field's digits";
        }
    }
    // The per-record names the module reads.
    for (const char* nombre : {"PRESENTADOR.NIF_PRE_0", "PRESENTADOR.NIF_PRE_6", "PRESENTADOR.EJERCICIO_0",
                               "PRESENTADOR.EJERCICIO_6", "PRESENTADOR.REF_6", "RETENEDOR.NIF_RET_1", "RETENEDOR.NIF_RET_8",
                               "RETENEDOR.EJERCICIO_1", "RETENEDOR.EJERCICIO_8", "RETENEDOR.REF_8", "DEC_190.TOT_PER",
                               "DEC_190.IMP_TOT_PER_IMPORTE", "DEC_190.IMP_TOT_RET_ING_CUENTA", "DEC_190.SELLO",
                               "PERCEPTOR.NIF_PER_2", "PERCEPTOR.NIF_REP_2", "PERCEPTOR.EJERCICIO_2"})
        EXPECT_TRUE(vinculadas.count(nombre)) << nombre;
    // The province rule reads these while it checks the record of each type; the presenter's postal
    // code is checked with the type-0 record, and the printed presenter form names its province from it.
    const std::map<std::string, std::string> porTipo = {
        {"PRESENTADOR.PROVINCIA_COD", "0"}, {"PRESENTADOR.CP", "0"}, {"PRESENTADOR.COD_PRO_6", "6"},
        {"RETENEDOR.PROVINCIA_COD", "8"},   {"PERCEPTOR.COD_PRO", "2"},
        {"DEC_190.FIRMA_DIA_8", "8"},      {"PRESENTADOR.FIRMA_DIA_6", "6"}};
    for (const auto& [nombre, tipo] : porTipo) EXPECT_EQ(vinculadas[nombre], tipo) << nombre;
}

TEST_F(MiObjetos, OnlyAmountsHaveBoxesAndEachBoxOnce) {
    std::map<long, std::string> cajas;
    for (const auto& [objeto, campos] : objetos)
        for (auto [campo, fila] : campos) {
            EXPECT_FALSE(fila["DES_CAS"].empty() || fila["DES_EUS"].empty()) << objeto << "." << campo;
            if (fila["PARTIDA"].empty() || fila["PARTIDA"] == "0") continue;
            EXPECT_EQ(fila["TIPO"], "CUR") << objeto << "." << campo;
            EXPECT_EQ(fila["TIPO_DATO"], "IMPORTE") << objeto << "." << campo;
            EXPECT_TRUE(cajas.emplace(std::stol(fila["PARTIDA"]), objeto + "." + campo).second) << objeto << "." << campo;
        }
    // Every amount read from a declaration or recipient record goes into the payload by its box.
    for (const char* objeto : {"DEC_190", "PERCEPTOR"}) {
        for (auto [campo, fila] : objetos[objeto]) {
            if (fila["TIPO"] == "CUR" && !fila["TAG"].empty()) {
                EXPECT_NE(fila["PARTIDA"], "") << objeto << "." << campo;
            }
        }
    }
}

TEST_F(MiObjetos, GatheredCollectionsKeepTheirKeysApart) {
    const std::vector<std::pair<std::string, std::vector<std::pair<long, std::string>>>> colecciones = {
        {"S01", claves({{"RETENEDOR", false}, {"DEC_190", false}, {"OTROS", false}, {"PRESENTADOR", false}}, {"DEC_190"})},
        {"S02", claves({{"PERCEPTOR", false}}, {"PERCEPTOR"})},
        {"internet presenter", claves({{"PRESENTADOR", true}, {"INTERNET", false}, {"INTERNET", true}}, {})},
        {"internet declaration",
         claves({{"PRESENTADOR", false}, {"RETENEDOR", false}, {"DEC_190", false}, {"INTERNET", false}}, {})},
    };
    for (const auto& [nombre, lista] : colecciones) {
        std::map<long, std::string> vistas;
        for (const auto& [numero, quien] : lista) {
            auto [it, nueva] = vistas.emplace(numero, quien);
            EXPECT_TRUE(nueva) << nombre << ": key K_" << numero << " of " << it->second << " and " << quien;
        }
    }
}

TEST_F(MiObjetos, ThePropertiesTheModuleWritesExist) {
    const std::map<std::string, std::vector<std::string>> nombres = {
        {"PRESENTADOR", {"PROVINCIA_COD", "PROVINCIA", "CP", "IMP_FIRMA", "IMP_TOT_PER_IMPORTE", "IMP_TOT_RET_ING_CUENTA",
                         "TOT_PERCEPTORES", "TOT_RETENEDORES", "NOMBRE_PRE", "TEL_CONTACTO"}},
        {"RETENEDOR", {"MARCA_ESTADISTICA", "COMPLEMENTARIA", "SUSTITUTIVA", "PROVINCIA_COD", "MUNICIPIO_COD", "CP"}},
        {"DEC_190", {"TOTAL", "IMP_FIRMA", "VERSION", "COL_PRESENTADOR", "COL_RETENEDOR", "EJ_ADMON", "EJ_INTERESADO",
                     "CP_IMP", "DEC_COMP", "DEC_SUST", "INDIVIDUAL", "FIRMA_LOC_8", "FIRMA_ANO_8"}},
        {"PERCEPTOR", {"CLAVE_PER", "SUBCLAVE", "DISCAPACIDAD", "EJER_DEVEN", "COD_PRO", "IMP_PERC_INT", "VAL_PER_ESP"}},
        {"OTROS", {"SELLO", "TOTAL_REGISTROS", "DIR_ETIQUETA", "DISCO_DE_DISCOS"}},
        {"INTERNET", {"XML_IDENTIFICADOR", "XML_EJERCICIO", "XML_NIF", "XML_NOMBRE", "XML_TOTAL_DEC", "XML_SELLOHOJA", "VERSION"}},
        {"PDF190", {"PDF_BMP_01", "PDF_BMP_08"}},
    };
    for (const auto& [objeto, campos] : nombres)
        for (const auto& campo : campos) EXPECT_TRUE(objetos[objeto].count(campo)) << objeto << "." << campo;
    // Whole numbers where the module reads them as such.
    for (const char* lng : {"CP", "PROVINCIA_COD", "MUNICIPIO_COD", "TEL_CONTACTO"}) EXPECT_EQ(objetos["RETENEDOR"][lng]["TIPO"], "LNG") << lng;
    for (const char* lng : {"SUBCLAVE", "DISCAPACIDAD", "EJER_DEVEN", "COD_PRO", "CEUTA_MELILLA", "TOT_DESCEN", "EJERCICIO_2"})
        EXPECT_EQ(objetos["PERCEPTOR"][lng]["TIPO"], "LNG") << lng;
    for (const char* lng : {"COD_PRO_6", "PROVINCIA_COD", "CP", "FIRMA_DIA_6", "FIRMA_ANO_6", "TOT_RETENEDORES"})
        EXPECT_EQ(objetos["PRESENTADOR"][lng]["TIPO"], "LNG") << lng;
    for (const char* lng : {"FIRMA_DIA_8", "FIRMA_ANO_8"}) EXPECT_EQ(objetos["DEC_190"][lng]["TIPO"], "LNG") << lng;
    // The months are named by the month list in both catalogues.
    for (auto mes : filas(*catalogo, "SELECT TXT_CAS FROM LISTA_MESES"))
        EXPECT_EQ(objetos["DEC_190"][mayusculas(mes["TXT_CAS"])]["TIPO"], "CUR") << mes["TXT_CAS"];
}

}  // namespace
