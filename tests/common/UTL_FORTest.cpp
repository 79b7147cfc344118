// Stored, typed and record number texts.
#include <gtest/gtest.h>

#include "common/UTL_FOR.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

std::string cur(vb::Currency c) { return c.toString('.'); }

TEST(UTL_FOR, StoredTextsAreNormalisedWhicheverMarkTheyUse) {
    const std::pair<const char*, const char*> casos[] = {
        {"-1.234,50", "-1234.5"}, {"1,234.56", "1234.56"}, {"1.234", "1.234"}, {"-0", "0"},
        {"0012,00", "12"},        {"", "0"},              {" + ", "0"},         {"007", "7"}};
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(UTL_FOR::strFormalizarValorBaseDatos(texto), esperado) << texto;
}

TEST(UTL_FOR, SplittingStoredAndTypedNumbers) {
    std::string s, e, d;
    UTL_FOR::voidTrocearNumero("-0012.500", s, e, d, ".");
    EXPECT_EQ(s + "|" + e + "|" + d, "-|12|5");
    UTL_FOR::voidTrocearNumero("", s, e, d, ".");
    EXPECT_EQ(s + "|" + e + "|" + d, "+|0|0");
    const std::pair<const char*, const char*> tecleados[] = {
        {"1.234", "|1|234"}, {"1.234.567", "|1234567|"}, {"-1.234,5", "-|1234|5"}, {",5", "||5"}, {" ", "||"}};
    for (const auto& [texto, esperado] : tecleados) {
        UTL_FOR::TrocearNumero(texto, s, e, d);
        EXPECT_EQ(s + "|" + e + "|" + d, esperado) << texto;
    }
}

TEST(UTL_FOR, AmountsOfTheDatabaseAndOfTheRecords) {
    EXPECT_EQ(cur(UTL_FOR::curBAS_VAL("1234.567", "E")), "1234.57");
    EXPECT_EQ(cur(UTL_FOR::curBAS_VAL("-0,005", "E")), "-0.01");
    EXPECT_EQ(cur(UTL_FOR::curBAS_VAL("12.5", "X")), "13");
    EXPECT_EQ(cur(UTL_FOR::curFic_VAL("0000012345", "E")), "123.45");
    EXPECT_EQ(cur(UTL_FOR::curFic_VAL("   ", "E")), "0");
    const std::pair<const char*, const char*> marcas[] = {{"12345", "123.45"}, {"5", "0.05"}, {"", "0.00"}, {"45", ".45"}};
    for (const auto& [texto, esperado] : marcas)
        EXPECT_EQ(UTL_FOR::insertarseparadordecimales(texto, ".", 2), esperado) << texto;
    const std::tuple<const char*, int, const char*> redondeos[] = {
        {"456", 2, "0.46"}, {"454", 2, "0.45"}, {"5", 2, "0.5"}, {"5", 0, "1"}, {"49", 0, "0"}, {"995", 2, "1"}};
    for (const auto& [digitos, posiciones, esperado] : redondeos)
        EXPECT_EQ(UTL_FOR::strRedondearDecimales(digitos, static_cast<std::int16_t>(posiciones)), esperado) << digitos;
    EXPECT_EQ(UTL_FOR::strEliminarCerosIzquierda("000"), "0");
    EXPECT_EQ(UTL_FOR::strEliminarCerosDerecha("10"), "1");
    EXPECT_EQ(UTL_FOR::strEliminarCaracteresNoNumericos("a-b"), "0");
}

TEST(UTL_FOR, AnIntegerPartBeyondTheRangeIsRefusedNotCutToItsFraction) {
    testing_support::ScopedScriptedDialogs cuadros;
    cuadros->expectMessage("Desbordamiento").titled("Funciones generales de conversión de formatos:curCrearCurrency");
    EXPECT_EQ(cur(UTL_FOR::curBAS_VAL("9999999999999999.25", "E")), "0");
}

}  // namespace
