// Field values encoded by type code: prefixes, suffixes, signs, implied decimals, defaults,
// content tests and viewer attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "CatalogoPrueba.h"
#include "formats/ClsCampo.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"

using formats::ClsCampo;
using formats_test::campoDe;
using formats_test::Fila;

namespace {

// Builds a single field of record type "1" named IMPORTE, varying type, length and default. The
// refusal messages expected further down quote that name, so changing it here breaks them.
ClsCampo campo(const std::string& tipo, int longitud, const std::string& valDef = {}) {
    Fila f;
    f.tipoReg = "1";
    f.nombre = "IMPORTE";
    f.tipoDato = tipo;
    f.longitud = std::to_string(longitud);
    f.valDef = valDef;
    return campoDe(f);
}

// One case: a value as the program holds it and the exact text it must become. The {} in the
// tables below leaves the optional without a value, which means refused; it is not the same as an
// encoded empty text.
struct Ejemplo {
    std::string tipo;
    int longitud;
    std::string valor;
    std::optional<std::string> fichero;  // empty: refused with the class's message
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Ejemplo. Without it a failing case would be shown as a dump of raw bytes.
void PrintTo(const Ejemplo& e, std::ostream* os) {
    *os << e.tipo << "(" << e.longitud << ") '" << e.valor << "'";
}

class FieldEncoding : public ::testing::TestWithParam<Ejemplo> {};

TEST_P(FieldEncoding, EncodesOrRefuses) {
    const Ejemplo& e = GetParam();
    testing_support::ScopedScriptedDialogs dialogs;
    // The expectation has to be in place before strFormatearValorFichero runs, because the refusal
    // raises its message during that call.
    if (!e.fichero) dialogs->expectMessage("Intenta asignar un valor").titled("Formatear Valor Fichero");
    ClsCampo c = campo(e.tipo, e.longitud);
    auto fichero = c.strFormatearValorFichero(e.valor);
    EXPECT_EQ(fichero, e.fichero);
    if (fichero) {
        // The real length includes what the type adds around the number. NE+ of length 5 turns 42
        // into "*@+00042#", nine characters: a two-character prefix, the sign, five digits and the
        // suffix. In NE+- the sign uses one of the five positions, so -42 becomes "*@-0042#",
        // eight characters. The count is in characters, as "€ñ  " has more than four bytes in
        // UTF-8 but fills a field of 4.
        EXPECT_EQ(vb::Len(*fichero), c.lngLongRealCampo());
    }
    // Written in place over the field's pattern: the same bytes, or declined (a refused
    // value, a text with other characters or line breaks).
    std::string enPatron = c.strPatron();
    // The in-place writer receives a bare pointer and no size, so the buffer must already span the
    // whole field. Here the length is measured in bytes, which is why a text with multibyte
    // characters cannot simply be laid over the pattern.
    EXPECT_EQ(static_cast<long>(enPatron.size()), c.lngLongRealCampo());
    if (c.booEscribirSobrePatron(e.valor, enPatron.data())) {
        // Comparing as an optional checks two things at once: the bytes agree, and the value was
        // not one that strFormatearValorFichero refused.
        EXPECT_EQ(std::optional<std::string>(enPatron), fichero);
    } else {
        // Control characters and bytes from 0x80 up, which include every byte of a multibyte UTF-8
        // character, are the contents for which the in-place writer may give up.
        const bool otrosCaracteres =
            std::any_of(e.valor.begin(), e.valor.end(), [](unsigned char b) { return b < ' ' || b >= 0x80; });
        // A decline is permitted for a refused value, an unknown type or those other characters.
        // It is not demanded for the last group, but declining a plain ASCII value that the
        // formatter accepts fails the test.
        EXPECT_TRUE(!fichero || !c.booTipoConocido() || otrosCaracteres);
    }
}

// The worked examples; a refused value now fails instead of becoming zeros.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FieldEncoding,
                         ::testing::Values(Ejemplo{"TXT", 6, "abc", "abc   "}, Ejemplo{"TXT", 6, "ABCDEFGH", "ABCDEF"},
                                           Ejemplo{"TXT", 6, "A\nB", "AB    "}, Ejemplo{"NUM", 5, "42", "00042"},
                                           Ejemplo{"NUM", 5, "000123", "00123"}, Ejemplo{"NUM", 5, "-42", {}},
                                           Ejemplo{"NUM", 5, "123456", {}}, Ejemplo{"NUM+-", 5, "42", "+0042"},
                                           Ejemplo{"NUM+-", 5, "-42", "-0042"}, Ejemplo{"NUM+-", 5, "", "+0000"},
                                           Ejemplo{"NUM+-", 5, "12345", {}}, Ejemplo{"NE+", 5, "42", "*@+00042#"},
                                           Ejemplo{"NE+-", 5, "-42", "*@-0042#"}, Ejemplo{"INE+", 3, "7", "*\\+007#"},
                                           Ejemplo{"CENT", 8, "12.5", "00001250"}, Ejemplo{"CENT", 8, "1250", "00125000"},
                                           Ejemplo{"CENT", 8, "", "00000000"}, Ejemplo{"CENT", 8, "12.345", {}},
                                           Ejemplo{"CENT", 8, "12,5", {}}, Ejemplo{"CENT", 8, " 12.5", {}},
                                           Ejemplo{"CENT", 8, "-12.5", {}}, Ejemplo{"CENT", 8, "+12.5", "00001250"},
                                           Ejemplo{"CENT", 8, ".5", "00000050"}, Ejemplo{"CENT+-", 8, "-12.5", "-0001250"},
                                           Ejemplo{"CENT+-", 8, "12.5", "+0001250"}, Ejemplo{"CENT3", 8, "12.5", "00012500"},
                                           Ejemplo{"DEC3", 8, "12.5", "0012.500"}, Ejemplo{"DEC3", 8, "", "0000.000"},
                                           Ejemplo{"DEC3+-", 8, "-12.5", "-012.500"}, Ejemplo{"DEC3+-", 8, "", "+000.000"}));

// Length is judged after normalising. "0042" fits NUM of 2 because its leading zeros go first, and
// "12.500" fits the two decimals of CENT because its trailing zeros do. DEC3 of 8 holds four
// integer digits, the point and three decimals, so 12345 is refused. NUM+- of 1 has no room for a
// digit after the sign, so even an empty value is refused. Control characters are dropped before
// the content is judged: "4\t2" reads as 42, while "1\t2a" still fails on the letter.
INSTANTIATE_TEST_SUITE_P(EdgeCases, FieldEncoding,
                         ::testing::Values(Ejemplo{"NUM", 2, "0042", "42"}, Ejemplo{"NUM", 3, "0000", "000"},
                                           Ejemplo{"NUM+-", 5, "-0", "-0000"}, Ejemplo{"NUM", 5, " 42 ", "00042"},
                                           Ejemplo{"CENT", 8, "12.500", "00001250"}, Ejemplo{"CENT", 8, "12.", "00001200"},
                                           Ejemplo{"NNE+", 2, "5", "*&+05#"}, Ejemplo{"NNE+-", 3, "+7", "*&+07#"},
                                           Ejemplo{"CENT3+-", 6, "-1.5", "-01500"}, Ejemplo{"NE+", 3, "-1", {}},
                                           Ejemplo{"NUM", 4, "12a", {}}, Ejemplo{"DEC3", 8, "1.2345", {}},
                                           Ejemplo{"DEC3", 8, "12345", {}}, Ejemplo{"NUM+-", 1, "", {}},
                                           Ejemplo{"TXT", 4, "€ñ", "€ñ  "}, Ejemplo{"TXT", 4, "€ñabcd", "€ñab"},
                                           Ejemplo{"TXT", 10, "ABCD\tEFGH\r\n", "ABCDEFGH  "},
                                           Ejemplo{"NUM", 5, "4\t2", "00042"}, Ejemplo{"CENT+-", 8, "-12.5\r\n", "-0001250"},
                                           Ejemplo{"NE+", 3, "\t7", "*@+007#"}, Ejemplo{"CENT", 8, "1\t2a", {}}));

// FILLER is recognised in any case and with blanks around it, and gives the same zero value as an
// empty default. Other defaults are encoded like values, after trimming and upper-casing: " ab "
// in TXT of 3 becomes "AB ", and "7" in NUM of 3 becomes "007".
TEST(FieldDefaults, FillerAndEmptyTakeTheTypesZero) {
    struct Caso {
        std::string tipo;
        int longitud;
        std::string valDef;
        std::string fichero;
    };
    testing_support::ScopedScriptedDialogs dialogs;
    for (const Caso& c : {Caso{"CENT+-", 8, "FILLER", "+0000000"}, Caso{"DEC3", 8, "FILLER", "0000.000"},
                          Caso{"TXT", 4, "FILLER", "    "}, Caso{"NE+", 5, "", "*@+00000#"},
                          Caso{"DEC3+-", 8, " filler ", "+000.000"}, Caso{"TXT", 3, " ab ", "AB "},
                          Caso{"NUM", 3, "7", "007"}}) {
        ClsCampo f = campo(c.tipo, c.longitud, c.valDef);
        EXPECT_EQ(f.strValorFichero_ValDefect(), c.fichero) << c.tipo << " " << c.valDef;
    }
}

TEST(FieldEncodingMessages, UnknownTypeIsTextAfterItsMessageEveryTime) {
    testing_support::ScopedScriptedDialogs dialogs;
    // Three messages match the three formatting calls below, one for each. The prefix and the
    // length are asked for first and add none to the count.
    dialogs->expectMessage("Tipo de campo desconocido 'XYZ'").repeated(3);
    ClsCampo f = campo("XYZ", 4);
    EXPECT_EQ(f.strPrefijoTipo(), "");
    // With no prefix, sign or suffix to add, the real length equals the declared one.
    EXPECT_EQ(f.lngLongRealCampo(), 4);
    EXPECT_EQ(f.strFormatearValorFichero("ab"), "ab  ");
    EXPECT_EQ(f.strFormatearValorFichero("abcdef"), "abcd");
    EXPECT_EQ(f.strFormatearValorFichero("a\tb"), "ab  ");  // once, also when control characters are dropped
    EXPECT_EQ(dialogs->messages().at(0).title, "");
    EXPECT_EQ(dialogs->messages().at(0).icon, ui::Icon::None);
}

// The wording depends on the type: CENT reports an incorrect value, NUM+- a value that is not
// numeric with sign, DEC3+- one that is not numeric with 3 decimals. The expectations are listed
// in the order of the calls that raise them.
TEST(FieldEncodingMessages, RefusalNamesTheValueAndTheField) {
    testing_support::ScopedScriptedDialogs dialogs;
    dialogs->expectMessage("Intenta asignar un valor incorrecto '12,5' en el campo 'IMPORTE'")
        .titled("Formatear Valor Fichero");
    dialogs->expectMessage("Intenta asignar un valor no numérico con signo '+1x' en un campo numérico 'IMPORTE'");
    dialogs->expectMessage("Intenta asignar un valor no numérico con 3 decimales 'a' en un campo numérico 'IMPORTE'");
    // EXPECT_FALSE looks at whether the optional holds a value, so even an empty encoded text
    // would fail here.
    EXPECT_FALSE(campo("CENT", 8).strFormatearValorFichero("12,5"));
    EXPECT_FALSE(campo("NUM+-", 4).strFormatearValorFichero("+1x"));
    EXPECT_FALSE(campo("DEC3+-", 8).strFormatearValorFichero("a"));
}

TEST(FieldEncodingMessages, CharacterOutsideWindows1252IsRefused) {
    testing_support::ScopedScriptedDialogs dialogs;
    dialogs->expectMessage("no se pueden escribir en el fichero").titled("Formatear Valor Fichero");
    // The first letter is one character with no place in Windows-1252. The text has four
    // characters for a field of 6, so its length is not the reason for the refusal; € and ñ, which
    // that code page has, are accepted in the edge cases above.
    EXPECT_FALSE(campo("TXT", 6).strFormatearValorFichero("Ĳsel"));
}

TEST(NumberHelpers, DecompositionAndZeroRemoval) {
    std::string signo, enteros, decimales;
    // The parts come back normalised: leading zeros leave the integer part and trailing zeros
    // leave the decimals, so "-0012.500" gives "-", "12" and "5".
    EXPECT_TRUE(ClsCampo::booDescomponerNumero("-0012.500", '.', signo, enteros, decimales));
    EXPECT_EQ(signo, "-");
    EXPECT_EQ(enteros, "12");
    EXPECT_EQ(decimales, "5");
    // An empty text counts as a valid number with three empty parts. The strings still hold "-",
    // "12" and "5" from the call before, so this also proves that the outputs are overwritten.
    EXPECT_TRUE(ClsCampo::booDescomponerNumero("", '.', signo, enteros, decimales));
    EXPECT_EQ(signo + enteros + decimales, "");
    // One text per reason to fail: a second separator, a sign that is not in front, an inner
    // blank, a separator other than the one passed, and a letter.
    for (const char* malo : {"1.2.3", "1-2", "1 2", "1,2", "a"})
        EXPECT_FALSE(ClsCampo::booDescomponerNumero(malo, '.', signo, enteros, decimales)) << malo;

    // A text made up of zeros keeps one of them, so a zero does not turn into an empty text; an
    // empty text stays empty.
    EXPECT_EQ(ClsCampo::strSinCerosIzquierda("000"), "0");
    EXPECT_EQ(ClsCampo::strSinCerosIzquierda("0012"), "12");
    EXPECT_EQ(ClsCampo::strSinCerosIzquierda(""), "");
    EXPECT_EQ(ClsCampo::strSinCerosDerecha("500"), "5");
    EXPECT_EQ(ClsCampo::strSinCerosDerecha("00"), "0");
    // Zeros are taken from the right end alone. The first zero of "050" gives the 5 its decimal
    // place and has to stay.
    EXPECT_EQ(ClsCampo::strSinCerosDerecha("050"), "05");
}

// These checks are for the form a number has in the file, so the sign is mandatory in the signed
// ones: "-0042" passes and "0042" does not. The decimal ones need the point itself, and "00012500"
// fails although its digits match "0012.500".
TEST(ContentTests, DigitsSignsAndDecimals) {
    EXPECT_TRUE(ClsCampo::booEsNumerico(""));
    EXPECT_FALSE(ClsCampo::booTodoDigitos("12 "));
    EXPECT_FALSE(ClsCampo::booEnteroConSigno("+"));
    EXPECT_TRUE(ClsCampo::booEnteroConSigno("-0042"));
    EXPECT_FALSE(ClsCampo::booEnteroConSigno("0042"));
    EXPECT_TRUE(ClsCampo::booDecimalConSigno("-012.500", 3));
    EXPECT_FALSE(ClsCampo::booDecimalConSigno("0012.500", 3));
    EXPECT_TRUE(ClsCampo::booDecimalSinSigno("0012.500", 3));
    EXPECT_FALSE(ClsCampo::booDecimalSinSigno("00012500", 3));
}

// Numbers longer than a machine word are checked a word at a time: a byte next to the digits'
// range, or one that only its high bit makes look like a digit, is found at every place.
TEST(ContentTests, EveryByteOfALongNumberIsLookedAt) {
    // Lengths 1 to 19 cover texts shorter than an eight-byte word, exactly one and two words, and
    // words followed by a remainder.
    for (std::size_t largo = 1; largo <= 19; ++largo) {
        const std::string digitos = std::string("0123456789012345678").substr(0, largo);
        EXPECT_TRUE(ClsCampo::booTodoDigitos(digitos)) << digitos;
        // '/' and ':' are the ASCII neighbours of '0' and '9', and 0xB0 and 0xB9 are those two
        // digits with the high bit set. The zero byte checks that the scan goes by the length of
        // the string and does not stop at a terminator.
        for (const char intruso : {'/', ':', ' ', 'A', '\0', static_cast<char>(0xB0), static_cast<char>(0xB9)})
            for (std::size_t i = 0; i < largo; ++i) {
                std::string texto = digitos;
                texto[i] = intruso;
                // Going through unsigned char prints 0xB0 as 176 instead of a negative number
                // where char is signed.
                EXPECT_FALSE(ClsCampo::booTodoDigitos(texto))
                    << static_cast<int>(static_cast<unsigned char>(intruso)) << " at " << i << " of " << largo;
            }
    }
}

TEST(FieldWriting, JoinsTheRecordAroundTheOccurrence) {
    testing_support::ScopedScriptedDialogs dialogs;
    ClsCampo f = campo("TXT", 3);
    std::int32_t posicion = 5;
    // Positions count from 1, and the argument works both ways: it gives the field its start, 5,
    // and returns the start of the next field, 5 + 3 = 8.
    ASSERT_TRUE(f.booAgregar_LngIni_Campos(false, posicion, 0));
    EXPECT_EQ(posicion, 8);
    std::string registro = "ABCDEFGHIJ";
    EXPECT_TRUE(f.BooAsignarValor(registro, "xy", 0));
    // The result is the first four characters, the value padded to three, and the rest from
    // position 8 on.
    EXPECT_EQ(registro, "ABCDxy HIJ");
    registro = "AB";
    EXPECT_TRUE(f.BooAsignarValor(registro, "x", 0));
    EXPECT_EQ(registro, "ABx  ");  // no blanks fill the gap
    registro = "ABCDEF";
    EXPECT_TRUE(f.BooAsignarValor(registro, "xyz", 0));
    EXPECT_EQ(registro, "ABCDxyz");
    // Extraction returns whatever part of the field the record reaches: two of its three
    // characters here, and nothing when the record ends before position 5.
    EXPECT_EQ(f.strExtraerValor("ABCDEF", 0), "EF");
    EXPECT_EQ(f.strExtraerValor("ABC", 0), "");

    dialogs->expectMessage("Intenta asignar un valor no numérico");
    ClsCampo n = campo("NUM", 2);
    // The first field left 8 in this variable, so it is set again to place the number over the two
    // zeros of "A00B".
    posicion = 2;
    n.booAgregar_LngIni_Campos(false, posicion, 0);
    registro = "A00B";
    EXPECT_FALSE(n.BooAsignarValor(registro, "123", 0));
    EXPECT_EQ(registro, "A00B");  // left as it was
}

// A word counts once a comma closes it, so "OCULTO" alone yields no attribute and the field stays
// importable. Words are trimmed and upper-cased, blank ones are skipped, and a repeated one is
// kept once, with a message.
TEST(ViewerAttributes, WordsClosedByCommas) {
    struct Caso {
        std::string visor;
        std::vector<std::string> atributos;
        bool importable;
    };
    testing_support::ScopedScriptedDialogs dialogs;
    // Once for the list, once more inside booImportable.
    dialogs->expectMessage("F(OCULTO,OCULTO,|OCULTO)").titled("Obtener Atributos Tipo Visor").repeated(2);
    for (const Caso& c : {Caso{"OCULTO,FILLER,", {"OCULTO", "FILLER"}, false}, Caso{",OCULTO,", {"OCULTO"}, false},
                          Caso{"OCULTO,OCULTO,", {"OCULTO"}, false}, Caso{"", {}, true},
                          Caso{"importacion_oculto ,", {"IMPORTACION_OCULTO"}, false},
                          Caso{"GRID, ,CLAVE,", {"GRID", "CLAVE"}, true}, Caso{"OCULTO", {}, true}}) {
        Fila fila;
        fila.tipoReg = "1";
        fila.nombre = "F";
        fila.tipoVisor = c.visor;
        ClsCampo f = campoDe(fila);
        formats::Valores atributos;
        f.ObtenerAtributosTipoVisor(atributos);
        // The count together with a lookup of each expected name pins down the exact set without
        // depending on its order. It is an ASSERT because the lookups say little once the count is
        // wrong.
        ASSERT_EQ(atributos.count(), static_cast<long>(c.atributos.size())) << c.visor;
        for (std::size_t i = 0; i < c.atributos.size(); ++i)
            EXPECT_TRUE(ClsCampo::booTieneAtributo(atributos, c.atributos[i])) << c.visor;
        EXPECT_EQ(f.booImportable(), c.importable) << c.visor;
    }
}

}  // namespace

namespace {

TEST(ValueConversions, ProgramValuesAsFileTexts) {
    testing_support::ScopedScriptedDialogs dialogs;
    formats::clsProcesadorFicheros m;
    auto cur = [](double v) { return vb::Currency::fromDouble(v); };
    EXPECT_EQ(m.strCUR_FIC(cur(12.5), 2, ".", true), "12.50");
    EXPECT_EQ(m.strCUR_FIC(cur(-3), 2, ".", false), "-3.00");
    EXPECT_EQ(m.strCUR_FIC(cur(1234.5678), 2, ".", false), "1234.57");
    // Halves round away from zero for both signs. Rounding to the even digit would give 0.12 and
    // -0.12 here.
    EXPECT_EQ(m.strCUR_FIC(cur(0.125), 2, ".", false), "0.13");
    EXPECT_EQ(m.strCUR_FIC(cur(-0.125), 2, ".", false), "-0.13");
    // The separator is written even when no decimals follow it.
    EXPECT_EQ(m.strCUR_FIC(cur(7), 0, ".", false), "7.");
    {
        // An empty separator means the regional one, which is a comma in a default profile. The
        // braces end the override before the remaining checks run.
        vb::RegionalOverride coma(vb::RegionalProfile{});
        EXPECT_EQ(m.strCUR_FIC(cur(7), 2, "", false), "7,00");
    }
    EXPECT_EQ(m.strLNG_FIC(-42), "-42");
    EXPECT_EQ(m.strBOO_FIC_SN(true) + m.strBOO_FIC_SN(false), "SN");
    // False is a blank and not an empty text, so the mark is one character wide in both cases.
    EXPECT_EQ(m.strBOO_FIC_X(true) + m.strBOO_FIC_X(false), "X ");
}

}  // namespace
