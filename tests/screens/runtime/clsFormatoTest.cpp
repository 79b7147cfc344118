/*
 * Loads rows of format columns into clsFormato and checks which columns each generic kind takes,
 * how texts become flags and lengths, and which messages a bad row shows. Most rows go through
 * cargar, which expects the load to succeed; the row with missing columns is built by hand because
 * its load returns false. Expected messages are announced to the fixture's scripted dialogs before
 * the load that shows them.
 */
#include "screens/runtime/clsFormato.h"

#include <gtest/gtest.h>

#include <map>

#include "support/ScopedScriptedDialogs.h"

namespace {

const char* const Columnas[] = {"FORMATO",         "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO",
                                "LONGITUD",        "DECIMALES",        "CEROS_IZQUIERDA",   "CEROS_DERECHA",
                                "MAYUSCULAS",      "MOSTRAR_CERO",     "PUNTO_COMA",        "CUALQUIER_CARACTER",
                                "ALFABETICOS",     "DIGITOS",          "ESPACIOS",          "OTROS_CARACTERES",
                                "PROHIBIDOS"};

// A column the caller leaves out still enters the row, as empty text, because valores[c] inserts a
// default string; that is why the map is a non-const copy.
clsFormato cargar(std::map<std::string, std::string> valores) {
    vb::Collection<std::string> fila;
    for (const char* c : Columnas) fila.add(valores[c], c);
    clsFormato f;
    EXPECT_TRUE(f.booCargar(fila));
    return f;
}

class Formato : public ::testing::Test {
protected:
    testing_support::ScopedScriptedDialogs dialogs;
};

TEST_F(Formato, EachGenericKindReadsOnlyItsColumns) {
    clsFormato importe = cargar({{"FORMATO", " importe2 "}, {"FORMATO_GENERICO", "importe"}, {"LONGITUD", ""},
                                 {"DECIMALES", "4"}, {"SIGNO", "n"}, {"PUNTO_COMA", "x"}, {"MAYUSCULAS", "S"}});
    EXPECT_EQ(importe.strFormato, "IMPORTE2");
    EXPECT_EQ(importe.lngLongitud, 21);
    // An IMPORTE keeps 2 decimals and no upper case whatever the row says: the 4 in DECIMALES and
    // the S in MAYUSCULAS have no effect.
    EXPECT_EQ(importe.lngDecimales, 2);
    EXPECT_FALSE(importe.booSigno);
    EXPECT_TRUE(importe.booPuntoComa);
    EXPECT_FALSE(importe.booMayusculas);

    clsFormato fecha = cargar({{"FORMATO", "F"}, {"FORMATO_GENERICO", "FECHA"}, {"SIGNO", "N"}, {"DECIMALES", "3"}});
    EXPECT_EQ(fecha.lngLongitud, 10);
    EXPECT_EQ(fecha.lngDecimales, 0);
    // A date does not read SIGNO, so the N leaves the flag at true.
    EXPECT_TRUE(fecha.booSigno);

    EXPECT_EQ(cargar({{"FORMATO_GENERICO", "NUMERO"}, {"LONGITUD", "-3"}}).lngLongitud, 0);
    // The text is 19 zeros followed by 75, and 7 is the value of its first 20 characters.
    EXPECT_EQ(cargar({{"FORMATO_GENERICO", "CODIGO"}, {"LONGITUD", "000000000000000000075"}}).lngLongitud, 7);
    EXPECT_EQ(cargar({{"FORMATO_GENERICO", "TEXTO"}, {"LONGITUD", "40"}}).lngLongitud, 0);
    EXPECT_EQ(cargar({{"FORMATO_GENERICO", "HORA"}}).lngLongitud, 8);
}

TEST_F(Formato, FlagTexts) {
    struct Caso {
        const char* texto;
        bool valor;
    } casos[] = {{" s ", true}, {"x", true}, {"X", true}, {"-1", true}, {"n", false}, {"", false}, {"abc", false}};
    for (const auto& c : casos)
        EXPECT_EQ(cargar({{"FORMATO_GENERICO", "NUMERO"}, {"SEPARADORES_MILES", c.texto}}).booSeparadoresMiles, c.valor)
            << c.texto;
}

TEST_F(Formato, AnyCharacterWithCharacterClassesIsReportedAndTheClassesStayOff) {
    dialogs->expectMessage("si ha marcado la opción 'Cualquier Caracter'").titled("Cargar Formato");
    clsFormato f = cargar({{"FORMATO", "T"}, {"FORMATO_GENERICO", "TEXTO"}, {"CUALQUIER_CARACTER", "S"},
                           {"DIGITOS", "S"}, {"PROHIBIDOS", "%"}});
    EXPECT_TRUE(f.booCualquierCaracter);
    // The S in DIGITOS is dropped after the message, while PROHIBIDOS is still read and the load
    // still succeeds.
    EXPECT_FALSE(f.booDigitos);
    EXPECT_EQ(f.strProhibidos, "%");

    clsFormato limitado = cargar({{"FORMATO_GENERICO", "TEXTO"}, {"CUALQUIER_CARACTER", "N"}, {"DIGITOS", "S"},
                                  {"OTROS_CARACTERES", " -/ "}});
    EXPECT_TRUE(limitado.booDigitos);
    EXPECT_EQ(limitado.strOtrosCaracteres, "-/");
}

TEST_F(Formato, UnknownKindAndMissingColumn) {
    dialogs->expectMessage("Formato Genérico desconocido: 'MONEDA'").titled("Cargar Formatos");
    clsFormato raro = cargar({{"FORMATO", "R"}, {"FORMATO_GENERICO", "moneda"}, {"LONGITUD", "5"}});
    EXPECT_EQ(raro.lngLongitud, 0);

    vb::Collection<std::string> incompleta;
    incompleta.add("N", "FORMATO");
    incompleta.add("NUMERO", "FORMATO_GENERICO");
    dialogs->expectMessage("").titled("Cargar").anyTimes();
    clsFormato f;
    EXPECT_FALSE(f.booCargar(incompleta));
    // The name is stored before the missing columns make the load fail, so it survives a false
    // result.
    EXPECT_EQ(f.strFormato, "N");
}

}  // namespace
