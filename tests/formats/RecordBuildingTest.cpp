// Building records from MAC, positional and object collections, defaults and groups, and
// writing one value into a record.
#include <gtest/gtest.h>

#include "CatalogoPrueba.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace formats;
using formats_test::Fila;
using formats_test::grupo;
using formats_test::identificador;

// Values keyed the way strMAC_FTO looks them up: K_2 is the value of the field whose counter is 2.
Valores mac(std::initializer_list<std::pair<std::string, std::string>> items) {
    Valores v;
    for (const auto& [clave, valor] : items) v.add(vb::Variant(valor), clave);
    return v;
}

// The rows of a group, each a collection keyed by field name. An empty list builds a table with no
// rows, which is not the same as leaving the table out: the first gives rows of defaults, the
// second fails the record.
ValoresPtr filas(std::initializer_list<std::initializer_list<std::pair<std::string, std::string>>> lista) {
    auto rows = nuevosValores();
    for (const auto& fila : lista) {
        auto r = nuevosValores();
        for (const auto& [clave, valor] : fila) r->add(vb::Variant(valor), clave);
        rows->add(comoVariant(r));
    }
    return rows;
}

// Format 1 is 1 + 9 + 8 + 1 = 19 characters long, and its fields with counter 0 take their
// default. Format 2 is 1 + 3 * (1 + 4) + 2 = 18.
std::vector<Fila> catalogo() {
    return {
        // "1": plain fields
        {.tipoReg = "1", .nombre = "TIPO_REG", .longitud = "1", .contador = "0", .valDef = "1", .defineReg = "S"},
        {.tipoReg = "1", .nombre = "NIF", .longitud = "9", .contador = "1", .obligatorio = "S", .objeto = "RETENEDOR", .propiedad = "NIF"},
        {.tipoReg = "1", .nombre = "IMPORTE", .tipoDato = "CENT+-", .longitud = "8", .contador = "2", .objeto = "RETENEDOR", .propiedad = "IMPORTE"},
        {.tipoReg = "1", .nombre = "MARCA", .longitud = "1", .contador = "0", .valDef = "X", .obligatorio = "S"},
        // "2": a group of 3 rows between plain fields
        identificador("2", "2"),
        grupo("2", "PARTIDAS", "3", "2"),
        {.tipoReg = "2", .nombre = "CLAVE", .longitud = "1", .valDef = "A"},
        {.tipoReg = "2", .nombre = "IMP", .tipoDato = "NUM", .longitud = "4"},
        {.tipoReg = "2", .nombre = "PROV", .tipoDato = "NUM", .longitud = "2", .contador = "9"},
    };
}

class RecordBuilding : public ::testing::Test {
protected:
    testing_support::ScopedScriptedDialogs dialogs_;
    std::unique_ptr<clsProcesadorFicheros> m_ = formats_test::motor(catalogo());
};

TEST_F(RecordBuilding, MacTakesValuesByCounterAndDefaultsTheRest) {
    EXPECT_EQ(m_->strMAC_FTO(" 1 ", mac({{"K_1", "B12345678"}, {"K_2", "-12.5"}})), "1B12345678-0001250X");
    // A text of other characters or with a tab: the fields after it are still written.
    EXPECT_EQ(m_->strMAC_FTO("1", mac({{"K_1", "Ñ1\t23"}, {"K_2", "-12.5"}})), "1Ñ123     -0001250X");
    // Twelve characters are cut to nine, counted as characters and not as bytes, so the amount
    // still starts at position 11.
    EXPECT_EQ(m_->strMAC_FTO("1", mac({{"K_1", "ÑÁÉÍÓÚÜ€ŽABC"}, {"K_2", "7"}})), "1ÑÁÉÍÓÚÜ€Ž+0000700X");
    // Counters in any order and case.
    EXPECT_EQ(m_->strMAC_FTO("1", mac({{"k_2", "-12.5"}, {"X", "?"}, {"K_1", "B12345678"}})), "1B12345678-0001250X");
    // A missing counter raises a message, but the record is still built with the type's zero. An
    // empty value in the obligatory NIF behaves the same way, with two messages and blanks.
    dialogs_->expectMessage("No se encuentra el contador '2' en el objeto 'RETENEDOR'.").titled("Valor Fichero");
    EXPECT_EQ(m_->strMAC_FTO("1", mac({{"K_1", "B12345678"}})), "1B12345678+0000000X");
    dialogs_->expectMessage("El campo NIFes obligatorio. No tiene valor").titled("Carga Maestro");
    dialogs_->expectMessage("No se encuentra el contador '1' en el objeto 'RETENEDOR'.");
    EXPECT_EQ(m_->strMAC_FTO("1", mac({{"K_1", ""}, {"K_2", "1"}})), "1         +0000100X");
    EXPECT_EQ(m_->strGenerarRegistro("1", mac({{"K_1", "B1"}, {"K_2", "3"}})),
              m_->strMAC_FTO("1", mac({{"K_1", "B1"}, {"K_2", "3"}})));
}

TEST_F(RecordBuilding, ARefusedValueFailsTheRecord) {
    dialogs_->expectMessage("Intenta asignar un valor incorrecto '12,50' en el campo 'IMPORTE'")
        .titled("Formatear Valor Fichero");
    // Unlike a missing value, a refused one gives an empty record, so the caller gets no partly
    // filled text.
    EXPECT_EQ(m_->strMAC_FTO("1", mac({{"K_1", "B12345678"}, {"K_2", "12,50"}})), "");
    dialogs_->expectMessage("Intenta asignar un valor incorrecto");
    // CENT+- of 8 has seven digits after the sign. Nine integer digits and two implied decimals do
    // not fit.
    EXPECT_EQ(m_->strGenerarRegistro("1", mac({{"K_1", "B12345678"}, {"K_2", "123456789"}})), "");
}

TEST_F(RecordBuilding, EmptyCollectionsAndUnknownFormats) {
    dialogs_->expectMessage("Intenta generar un registro del tipo '1' sin datos.").titled("Generar Registro");
    EXPECT_EQ(m_->strCOL_FTO("1", Valores()), "");
    dialogs_->expectMessage("").titled("MAC_FTO");
    dialogs_->expectMessage("No se encuentra el formato '9'.").titled("Generar registro");
    // Two messages come out: one from the conversion itself and one for the format that is not
    // found.
    EXPECT_EQ(m_->strMAC_FTO("9", mac({{"K_1", "x"}})), "");
    dialogs_->expectMessage("").titled("strCOL_FTO");
    dialogs_->expectMessage("No se encuentra el formato '9'.").titled("Generar registro");
    EXPECT_EQ(m_->strCOL_FTO("9", mac({{"K_1", "x"}})), "");
}

TEST_F(RecordBuilding, ColTakesValuesByMemberPosition) {
    Valores col;
    col.add(vb::Variant("2"));
    // The group takes its rows by its name, and counts as one position.
    col.add(comoVariant(filas({{{"CLAVE", "B"}, {"IMP", "7"}}})), "PARTIDAS");
    // Third position, so it goes to PROV; the counter 9 of that field plays no part here.
    col.add(vb::Variant("48"));
    // Reads as "2", the given row "B0007", two rows of defaults "A0000" and the value "48".
    EXPECT_EQ(m_->strCOL_FTO("2", col), "2B0007A0000A000048");
    Valores corta;
    corta.add(vb::Variant("Z"));
    dialogs_->expectMessage("El campo NIFes obligatorio. No tiene valor");
    // A value given by position replaces the default "1" of the first field. The obligatory NIF is
    // the one that raises a message for lack of a value.
    EXPECT_EQ(m_->strCOL_FTO("1", corta).substr(0, 1), "Z");
}

TEST_F(RecordBuilding, GroupRowsBeyondTheGivenOnesTakeDefaults) {
    Valores datos = mac({{"K_9", "1"}});
    // The table is found under its name in any case.
    datos.add(comoVariant(filas({{{"CLAVE", "C"}, {"IMP", "12"}}})), "partidas");
    EXPECT_EQ(m_->strMAC_FTO("2", datos), "2C0012A0000A000001");
    dialogs_->expectMessage("").titled("Fichero Datos");
    dialogs_->expectMessage("No se encuentra la Tabla 'PARTIDAS' en el objeto 'PARTIDAS'.").titled("Valor Fichero");
    // A missing table fails the whole record, whereas too few rows are completed with defaults.
    EXPECT_EQ(m_->strMAC_FTO("2", mac({{"K_9", "1"}})), "");
}

TEST_F(RecordBuilding, DefaultRecords) {
    EXPECT_EQ(m_->strMAVAC_FTO("1"), "1         +0000000X");
    EXPECT_EQ(m_->strGenerarRegistroValDefecto("1"), "1         +0000000X");
    dialogs_->expectMessage("").titled("Fichero Datos");
    dialogs_->expectMessage("No se encuentra la Tabla 'PARTIDAS'");
    // No table can be given here, so a format with a group has no default record.
    EXPECT_EQ(m_->strMAVAC_FTO("2"), "");
}

TEST_F(RecordBuilding, MaoTakesObjectProperties) {
    auto retenedor = nuevosValores();
    retenedor->add(vb::Variant("B12345678"), "nif");
    // Currency is held in ten-thousandths, so 125000 is 12.5 and is written as "+0001250" with two
    // implied decimals.
    retenedor->add(vb::Variant(vb::Currency::fromScaled(125000)), "IMPORTE");
    Valores objetos;
    objetos.add(comoVariant(retenedor), "RETENEDOR");
    EXPECT_EQ(m_->strMAO_FTO("1", objetos), "1B12345678+0001250X");

    Valores otro;
    otro.add(comoVariant(nuevosValores()), "PERCEPTOR");
    dialogs_->expectMessage("").titled("Valor Fichero");
    dialogs_->expectMessage("El campo NIFes obligatorio. No tiene valor");
    dialogs_->expectMessage("No se encuentra la propiedad 'NIF' en el objeto 'RETENEDOR'.");
    dialogs_->expectMessage("").titled("Valor Fichero");
    dialogs_->expectMessage("No se encuentra la propiedad 'IMPORTE' en el objeto 'RETENEDOR'.");
    // Without the object each of its fields is reported, yet the record comes out with blanks and
    // zeros at full length.
    EXPECT_EQ(m_->strMAO_FTO("1", otro), "1         +0000000X");
}

TEST_F(RecordBuilding, WritingOneValue) {
    std::string registro = m_->strMAVAC_FTO("1");
    // With no format named, the record's own text identifies it. The field name is matched in any
    // case, and occurrence 0 is for a field outside a group.
    EXPECT_TRUE(m_->booFTO_AsignarValor(registro, "-1", "importe", "", 0));
    EXPECT_EQ(registro, "1         -0000100X");

    Valores datos = mac({{"K_9", "1"}});
    datos.add(comoVariant(filas({})), "PARTIDAS");
    std::string conGrupo = m_->strMAC_FTO("2", datos);
    ASSERT_EQ(conGrupo, "2A0000A0000A000001");
    EXPECT_TRUE(m_->booFTO_AsignarValor(conGrupo, "33", "IMP", "PARTIDAS", 2, "2"));
    // Occurrences count from 1. The second row covers positions 7 to 11 and IMP positions 8 to 11
    // within it, so the other rows stay as they were.
    EXPECT_EQ(conGrupo, "2A0000A0033A000001");

    dialogs_->expectMessage("El Nombre del Campo NADA no existe en el Formato 1").titled("Identificar Campo");
    EXPECT_FALSE(m_->booFTO_AsignarValor(registro, "x", "NADA", "", 0));
    dialogs_->expectMessage("Intenta asignar un valor incorrecto");
    EXPECT_FALSE(m_->booFTO_AsignarValor(registro, "1x", "IMPORTE", "", 0));
    // Neither the unknown field nor the refused value changed the record.
    EXPECT_EQ(registro, "1         -0000100X");
    std::string ajeno = "9XYZ";
    EXPECT_FALSE(m_->booFTO_AsignarValor(ajeno, "x", "NIF", "", 0));  // no format identifies it, no message
    dialogs_->expectMessage("").titled("FTO_AsignarValor");
    // Naming a format that does not exist raises a message, in contrast to the silent failure
    // above.
    EXPECT_FALSE(m_->booFTO_AsignarValor(ajeno, "x", "NIF", "", 0, "9"));
    EXPECT_EQ(ajeno, "9XYZ");
}

}  // namespace
