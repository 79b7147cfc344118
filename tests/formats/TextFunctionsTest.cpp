// Fixed-width columns, the record-kind sequence check and braced lines.
#include <gtest/gtest.h>

#include <vector>

#include "CatalogoPrueba.h"
#include "formats/B_FICHEROS_ESPECIALES.h"
#include "formats/ModFunction.h"
#include "formats/TextoRegistro.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace formats;
using formats_test::textos;

// Checks text helpers that need no catalogue: padding and cutting to a column width, slicing by
// characters, accepting record kinds in sequence, and writing and reading items in braces. Each
// test builds its own input. State passes between calls in two places, the position a
// TextoRegistro keeps from its last slice and the state string the caller hands to the sequence
// check.
TEST(FixedWidth, TextAndNumberColumns) {
    EXPECT_EQ(ModFunction::strAjustarTexto(5, "ABCDEFG", true), "ABCDE");
    EXPECT_EQ(ModFunction::strAjustarTexto(5, "ABCDEFG", false), "ABCDEFG");
    EXPECT_EQ(ModFunction::strAjustarTexto(3, "", true), "   ");
    EXPECT_EQ(ModFunction::strAjustarTexto(4, "Ñá", true), "Ñá  ");  // characters, not bytes
    EXPECT_EQ(ModFunction::strAjustarNumero(0, 5), "     ");
    EXPECT_EQ(ModFunction::strAjustarNumero(7, 3), "  7");
    EXPECT_EQ(ModFunction::strAjustarNumero(-12, 2), "-1");
    EXPECT_EQ(ModFunction::strAjustarNumero(123456, 4), "1234");
}

// An accented record is counted on from the last slice: slices in any order still count
// from its start.
TEST(RecordText, SlicesCountCharacters) {
    const TextoRegistro registro("AÑ€BCÉDE");
    EXPECT_EQ(registro.longitud(), 8);
    // Pairs of start, counted from 1, and length. The order jumps back and forth on purpose. A
    // length past the end is cut, as (7, 5) gives DE, and a start of 0 or beyond the end gives
    // empty text.
    const std::vector<std::pair<long, long>> orden = {{2, 2}, {4, 3}, {1, 1}, {7, 5}, {3, 1}, {9, 1}, {0, 2}, {8, 1}};
    const std::vector<std::string> esperado = {"Ñ€", "BCÉ", "A", "DE", "€", "", "", "E"};
    for (std::size_t k = 0; k < orden.size(); ++k)
        EXPECT_EQ(registro.extraer(orden[k].first, orden[k].second), esperado[k]) << k;
    EXPECT_EQ(TextoRegistro("ABC").extraer(2, 5), "BC");
}

std::vector<bool> secuencia(const std::vector<std::string>& tipos) {
    // One state string runs through the whole list, so each answer depends on the kinds before it.
    std::string estado = " ";
    std::vector<bool> aceptados;
    for (const auto& tipo : tipos) aceptados.push_back(ModFunction::booSecuenciaTipoRegistro(tipo, estado));
    return aceptados;
}

TEST(RecordKindSequence, BlocksOfIniAndOneRecord) {
    EXPECT_EQ(secuencia({"INI", "DEC", "INI", "DEC", "FIR"}), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(secuencia({"INI", "DEC", "DEC", "FIR"}), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(secuencia({"DEC", "FIR", "INI"}), (std::vector<bool>{false, false, true}));
    // FIR is refused right after INI, and the refusal leaves the block open: X is still accepted
    // as its record.
    EXPECT_EQ(secuencia({"INI", "FIR", "X"}), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(secuencia({"ini", "INI"}), (std::vector<bool>{false, true}));  // exact comparison
    // A state the check does not know refuses even INI and is left unchanged.
    std::string raro = "Z";
    EXPECT_FALSE(ModFunction::booSecuenciaTipoRegistro("INI", raro));
    EXPECT_EQ(raro, "Z");
}

Valores items(const std::vector<std::string>& textos) {
    Valores v;
    for (const auto& t : textos) v.add(vb::Variant(t));
    return v;
}

TEST(BracedLines, ComposeTrimsAndJoins) {
    Valores v = items({"  nombre  ", ""});
    v.addBefore(vb::Variant(std::int32_t{120}), std::nullopt, 1);
    EXPECT_EQ(B_FICHEROS_ESPECIALES::strComponerRegistroLlaves(v), "{120},{nombre},{}");
    EXPECT_EQ(B_FICHEROS_ESPECIALES::strComponerRegistroLlaves(Valores()), "");
}

TEST(BracedLines, SplitReadsItemsBetweenBraces) {
    struct Caso {
        std::string linea;
        std::vector<std::string> items;
    };
    // Reading stops where no comma follows a closing brace, so "{a}{b}" gives only a. An item
    // never closed is dropped, and an opening brace inside an item is part of its text.
    for (const Caso& c : {Caso{"{a, b}", {"a, b"}}, Caso{"{a}{b}", {"a"}}, Caso{"xx{a} ,{ b }", {"a", "b"}},
                          Caso{"{a},{b", {"a"}}, Caso{"", {}}, Caso{"{a{b}", {"a{b"}}, Caso{"{120},{A.TXT},{x}\r\n", {"120", "A.TXT", "x"}}}) {
        Valores salida = items({"viejo"});
        EXPECT_TRUE(B_FICHEROS_ESPECIALES::booDescomponerRegistroLlaves(c.linea, salida));
        EXPECT_EQ(textos(salida), c.items) << c.linea;
    }
}

}  // namespace
