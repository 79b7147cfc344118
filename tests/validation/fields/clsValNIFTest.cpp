/*
 * Checks how clsValNIF classifies a tax number as a person's or an entity's and verifies its
 * control character. The three assignment methods differ in which readings they try: strValor
 * tries the person layout and then the entity one, while strValorNIF and strValorCIF keep to one.
 * Each assignment leaves a verdict, an error code and the kind flags, which the tests read
 * afterwards. Two options, zero filling and acceptance of unknown texts, change what an assignment
 * does, and an unchanged text is not analysed a second time.
 */
#include "validation/fields/clsValNIF.h"

#include <gtest/gtest.h>

namespace {

using fields::clsValNIF;

enum class Mode { Either, Nif, Cif };

// The kind flags tell which layout matched, not whether the number is right: 12345678A is still a
// person and B64717839 still an entity. Both are false when no layout fits. A wrong letter on a
// person leaves error 0, so valid has to be checked as well; a wrong control on an entity gives 4,
// a code that layout failures such as Y1234567X share.
struct NifCase {
    const char* text;
    Mode mode;
    bool valid;
    int error;
    bool person;
    bool entity;
};

// Mode selects the entry point, since the same text can end differently: W0000000J is a valid
// entity through strValorCIF but a person with a wrong letter through strValor.
void assign(clsValNIF& v, const std::string& text, Mode mode) {
    if (mode == Mode::Either) v.strValor(text);
    if (mode == Mode::Nif) v.strValorNIF(text);
    if (mode == Mode::Cif) v.strValorCIF(text);
}

class NifTable : public ::testing::TestWithParam<NifCase> {};

TEST_P(NifTable, VerdictCodeAndKind) {
    const NifCase& c = GetParam();
    clsValNIF v;
    assign(v, c.text, c.mode);
    EXPECT_EQ(v.booVal_Correcto(), c.valid) << c.text;
    EXPECT_EQ(v.intError(), c.error) << c.text;
    EXPECT_EQ(v.booPF(), c.person) << c.text;
    EXPECT_EQ(v.booPJ(), c.entity) << c.text;
}

// A person's letter comes from the number modulo 23: 12345678 leaves 14, which is Z. For an
// entity, B1234567 doubles the digits in odd places and adds up the digits of each result,
// 2+6+1+5=14, then adds the even places, 2+4+6=12. The total 26 needs 4 to reach the next ten, so
// the control is 4, or D as a letter. B takes both forms, while Q and N take only the letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, NifTable,
    ::testing::Values(
        // persons
        NifCase{"12345678Z", Mode::Either, true, 0, true, false},
        NifCase{"12345678A", Mode::Either, false, 0, true, false},
        NifCase{"00000000T", Mode::Either, true, 0, true, false},
        NifCase{"00000001R", Mode::Either, false, 0, true, false},  // number 1 gets no letter
        NifCase{"X0000001R", Mode::Either, false, 0, true, false},
        NifCase{"54362315K", Mode::Either, true, 0, true, false},
        NifCase{"54362315J", Mode::Either, false, 0, true, false},
        NifCase{"X5253868R", Mode::Either, true, 0, true, false},
        NifCase{"K1234567L", Mode::Nif, true, 0, true, false},
        NifCase{"W0000000T", Mode::Either, true, 0, true, false},
        // entities
        NifCase{"B12345674", Mode::Either, true, 0, false, true},
        NifCase{"B1234567D", Mode::Either, true, 0, false, true},
        NifCase{"B64717838", Mode::Either, true, 0, false, true},
        NifCase{"B64717839", Mode::Either, false, 4, false, true},
        NifCase{"A13585625", Mode::Either, true, 0, false, true},
        NifCase{"Q2826000H", Mode::Either, true, 0, false, true},
        NifCase{"P2807900B", Mode::Either, true, 0, false, true},
        NifCase{"Q1234567D", Mode::Either, true, 0, false, true},
        NifCase{"Q12345674", Mode::Either, false, 4, false, true},  // bodies take only the letter
        NifCase{"N0000000J", Mode::Either, true, 0, false, true},
        NifCase{"N00000000", Mode::Either, false, 4, false, true},  // N has no control digit
        NifCase{"B00000000", Mode::Either, true, 0, false, true},
        NifCase{"B0000000J", Mode::Either, true, 0, false, true},
        NifCase{"A00000001", Mode::Either, false, 4, false, true},
        NifCase{"W0000000J", Mode::Cif, true, 0, false, true},
        NifCase{"W0000000J", Mode::Either, false, 0, true, false},  // read as a person, wrong letter
        // layout failures
        NifCase{"123456789Z", Mode::Either, false, 1, false, false},
        NifCase{"1234567Z", Mode::Either, false, 2, false, false},
        NifCase{"Y1234567X", Mode::Either, false, 4, false, false},
        NifCase{"Y1234567X", Mode::Nif, false, 4, false, false},
        NifCase{"Y1234567X", Mode::Cif, false, 4, false, false},
        NifCase{"123456789", Mode::Cif, false, 3, false, false},
        NifCase{"1234A678Z", Mode::Either, false, 3, false, false},  // 5 of the NIF, then 3 of the CIF
        NifCase{"1234A678Z", Mode::Nif, false, 5, false, false},
        NifCase{"B12A45674", Mode::Cif, false, 5, false, false},
        NifCase{"12345678Z", Mode::Cif, false, 3, false, false},
        NifCase{"B12345674", Mode::Nif, false, 4, false, false}));

TEST(clsValNIF, TheTextIsTrimmedAndUpperCasedAndTheControlCharactersRead) {
    clsValNIF v;
    v.strValor("  12345678z ");
    EXPECT_EQ(v.strValor(), "12345678Z");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_TRUE(v.booPFNormal());
    EXPECT_EQ(v.strLetra_Control(), "Z");
    EXPECT_EQ(v.strDigito_Control(), "");

    v.strValor("B1234567D");
    EXPECT_EQ(v.strLetra_Control(), "D");
    // The digit is derived even though the text ends in the letter: 4 and D are the same control
    // in its two forms.
    EXPECT_EQ(v.strDigito_Control(), "4");
    v.strValor("N0000000J");
    EXPECT_EQ(v.strDigito_Control(), "");
    v.strValor("12345");  // wrong layout: nothing derived is shown
    EXPECT_EQ(v.strLetra_Control(), "");
}

// The initial decides the kind but does not enter the control: 1234567 takes L after every person
// initial here and D after every entity initial.
TEST(clsValNIF, EachInitialRaisesItsOwnKindOnly) {
    struct KindCase {
        const char* text;
        bool (clsValNIF::*kind)() const;
    };
    const KindCase cases[] = {
        {"12345678Z", &clsValNIF::booPFNormal},
        {"K1234567L", &clsValNIF::booPFMenorDeEdad},
        {"L1234567L", &clsValNIF::booPFResidenteEnExtranjero},
        {"X1234567L", &clsValNIF::booPFExtranjeroConNie},
        {"M1234567L", &clsValNIF::booPFExtranjeroConNieNoResidente},
        {"T1234567L", &clsValNIF::booPFExtranjeroSinNie},
        {"W1234567L", &clsValNIF::booPFProvisionalQvd},
        {"A1234567D", &clsValNIF::booPJSociedadAnonima},
        {"B1234567D", &clsValNIF::booPJSociedadLimitada},
        {"C1234567D", &clsValNIF::booPJSociedadColectiva},
        {"D1234567D", &clsValNIF::booPJSociedadComanditaria},
        {"E1234567D", &clsValNIF::booPJComunidadDeBienes},
        {"F1234567D", &clsValNIF::booPJSociedadCooperativa},
        {"G1234567D", &clsValNIF::booPJAsociacion},
        {"H1234567D", &clsValNIF::booPJComunidadDePropietarios},
        {"N1234567D", &clsValNIF::booPJEntidadNoResidente},
        {"P1234567D", &clsValNIF::booPJCorporacionLocal},
        {"Q1234567D", &clsValNIF::booPJOrganismoAutonomo},
        {"S1234567D", &clsValNIF::booPJOrganoDeLaAdministracion},
    };
    for (const KindCase& c : cases) {
        clsValNIF v;
        v.strValor(c.text);
        EXPECT_TRUE(v.booVal_Correcto()) << c.text;
        int raised = 0;
        // Calls every getter of the table on the same object through its member pointer. A sum of
        // 1, together with the check that the row's own getter is true, proves that no other kind
        // was raised.
        for (const KindCase& other : cases) raised += (v.*other.kind)() ? 1 : 0;
        EXPECT_TRUE((v.*c.kind)()) << c.text;
        EXPECT_EQ(raised, 1) << c.text;
        // P, Q and S also raise this shared flag. It stays out of the table because it would bring
        // their sum to 2.
        const bool body = c.text[0] == 'P' || c.text[0] == 'Q' || c.text[0] == 'S';
        EXPECT_EQ(v.booPJOrganismoEstatalLocal(), body) << c.text;
    }
    // W is read as a person by strValor, so its entity kind can only be reached through
    // strValorCIF.
    clsValNIF w;
    w.strValorCIF("W0000000J");
    EXPECT_TRUE(w.booPJProvisionalQvd());
    EXPECT_FALSE(w.booPFProvisionalQvd());
}

TEST(clsValNIF, AutoFormatFillsShortTextsWithZeros) {
    struct FillCase {
        const char* text;
        const char* held;
        int error;
    };
    // Zeros go after the initial, or in front when there is none, and the closing letter keeps its
    // place. 1234567 has no letter, so it is filled to eight digits only and still fails with 2.
    // Error 0 does not mean valid here: 123 modulo 23 is 8, whose letter is P, not the L of the
    // second row.
    const FillCase cases[] = {
        {"1234567Z", "01234567Z", 0},
        {"x123l", "X0000123L", 0},
        {"1234567", "01234567", 2},
        {"123456789", "123456789", 0},  // nine characters are not filled
    };
    for (const FillCase& c : cases) {
        clsValNIF v;
        v.booAutoFormato(true);
        v.strValor(c.text);
        EXPECT_EQ(v.strValor(), c.held) << c.text;
        EXPECT_EQ(v.intError(), c.error) << c.text;
    }
    // The last digit stays in the control place, so the zeros go between B and 123456.
    clsValNIF entity;
    entity.booAutoFormato(true);
    entity.strValor("b123456");
    EXPECT_EQ(entity.strValor(), "B00123456");

    // Filling is off unless asked for, and the short text then fails with 2.
    clsValNIF plain;
    plain.strValor("1234567Z");
    EXPECT_EQ(plain.strValor(), "1234567Z");
    EXPECT_EQ(plain.intError(), 2);
}

TEST(clsValNIF, TheSameTextIsNotAnalysedAgainWhateverTheMode) {
    clsValNIF v;
    v.strValor("B12345674");
    // On a new object this call would give error 4, as the table shows. Here the text equals the
    // one held, so the verdict of the first call stands and the stricter mode has no effect.
    v.strValorNIF("B12345674");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_TRUE(v.booPJ());
}

TEST(clsValNIF, UnknownAcceptsAnyTextAndChangingItAnalysesAgain) {
    clsValNIF v;
    v.booDesconocido(true);
    v.strValor("ABC");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());

    // Switching the option off is enough to analyse the held text again; ABC is too short and gets
    // 2 without a new assignment.
    v.booDesconocido(false);
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 2);

    clsValNIF fill;  // no zero filling while the option is on
    fill.booAutoFormato(true);
    fill.booDesconocido(true);
    fill.strValor("123");
    EXPECT_EQ(fill.strValor(), "123");
}

TEST(clsValNIF, AnEmptyTextHoldsNothing) {
    clsValNIF v;
    v.strValor("12345678Z");
    // The text is trimmed first, so blanks alone count as empty and clear the verdict and kind of
    // the earlier number. Error 0 here means nothing was analysed.
    v.strValor("   ");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPFNormal());
    EXPECT_EQ(v.intError(), 0);
}

}  // namespace
