#include "common/UTL_FOR.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/ScopedScriptedDialogs.h"

namespace {

vb::Currency importe(const char* texto) { return *vb::Currency::parse(texto); }

TEST(UTL_FOR, ScreenTextOfAmounts) {
    testing_support::ScopedScriptedDialogs dialogos;
    EXPECT_EQ(UTL_FOR::strCurrencyVAL_PAN(importe("1234567.5"), "E"), "1.234.567,50");
    EXPECT_EQ(UTL_FOR::strCurrencyVAL_PAN(importe("0.5"), "E"), "0,50");
    EXPECT_EQ(UTL_FOR::strCurrencyVAL_PAN(importe("0"), "E"), "");
    EXPECT_EQ(UTL_FOR::strCurrencyVAL_PAN(importe("-1234"), "P"), "-1.234");
    EXPECT_EQ(UTL_FOR::strCurrencyVAL_PAN(importe("2.005"), "E"), "2,01");  // half away from zero
    EXPECT_EQ(UTL_FOR::strCurrencyVAL_PAN(importe("-0.004"), "E"), "");
    EXPECT_EQ(UTL_FOR::StrValorPantalla("+", "0012", "123", 2, false), "12,12");  // cut, not rounded
    EXPECT_EQ(UTL_FOR::strIncorporarSeparadoresDeMiles("1234567", "."), "1.234.567");
    EXPECT_EQ(UTL_FOR::strIncorporarSeparadoresDeMiles("123", "."), "123");
}

TEST(UTL_FOR, NumbersGroupedByThousandsAsTheirDigitTextsAre) {
    for (std::uintmax_t n : {std::uintmax_t{0}, std::uintmax_t{7}, std::uintmax_t{999}, std::uintmax_t{1000},
                             std::uintmax_t{123456}, std::uintmax_t{1234567}, std::numeric_limits<std::uintmax_t>::max()})
        for (const char* separador : {".", "", "\xC2\xB7"})
            EXPECT_EQ(UTL_FOR::strCifrasConSeparadoresDeMiles(n, separador),
                      UTL_FOR::strIncorporarSeparadoresDeMiles(std::to_string(n), separador))
                << n << " " << separador;
}

TEST(UTL_FOR, StoredTextReadsWithEitherDecimalMark) {
    const std::pair<const char*, const char*> casos[] = {
        {"1234.5", "1234.5"}, {"1234,5", "1234.5"}, {" -0,0 ", "0"}, {"", "0"}, {"+007.10", "7.1"}, {"12", "12"}};
    for (const auto& [texto, formal] : casos) EXPECT_EQ(UTL_FOR::strFormalizarValorBaseDatos(texto), formal) << texto;
    EXPECT_EQ(UTL_FOR::curBAS_VAL("1234,567", "E"), importe("1234.57"));
    EXPECT_EQ(UTL_FOR::curBAS_VAL("1234.5", "P"), importe("1235"));
    EXPECT_EQ(UTL_FOR::strCurrencyVAL_BAS(importe("-12.50"), "E"), "-12.5");
}

}  // namespace
