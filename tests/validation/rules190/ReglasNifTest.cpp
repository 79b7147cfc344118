/*
 * Runs a table of NIFs through the rules190 validators and compares each return value, and the
 * flag where a validator has one, with the expected verdict. Each row becomes its own test
 * instance, which makes the calls in sequence on a single shared flag variable. A return value and
 * its flag are separate answers: a call can succeed and still set the flag to false.
 */
#include "validation/rules190/ReglasNif.h"

#include <gtest/gtest.h>

namespace {

// Verdicts of the six tests for one NIF: result and flag of each, the organism test
// having no flag.
struct CasoNif {
    // Rows are filled by position, so reordering these members would still compile but silently
    // change what every row expects.
    const char* nif;
    // The flag separates entities from individuals among accepted holders: G12345674 expects
    // true/true, 12345678Z true/false, and B64717838 false/false.
    bool comunidad, entidad;
    bool organismo;
    // The result follows the correctness of the number even for entities, and the flag says
    // whether it is a person: B64717838 gives true/false, B64717839 false/false.
    bool personaValida, personaFlag;
    // The result is true in every row, even for the empty string, so the flag carries the verdict:
    // true for 12345678A despite its letter, false for 1234.
    bool personaForma, personaFormaFlag;
    // The flag needs only the form, so M1234567A expects true although its validity check fails.
    bool extranjero, extranjeroFlag;
    // The result matches personaValida in every row; only K1234567L raises the flag.
    bool menor, menorFlag;
};

class TiposNif : public ::testing::TestWithParam<CasoNif> {};

TEST_P(TiposNif, ClassifiesTheHolder) {
    const CasoNif& c = GetParam();
    // Starting from true means an expected false can only pass if the validator writes the flag.
    bool flag = true;
    EXPECT_EQ(rules190::booValidarNifComunidadAsociacion(c.nif, flag), c.comunidad) << c.nif;
    EXPECT_EQ(flag, c.entidad) << c.nif;
    EXPECT_EQ(rules190::booValidarNifOrganismoEstatal(c.nif), c.organismo) << c.nif;
    // Reset again before each later call, otherwise a false left by the previous validator could
    // pass for this one's answer.
    flag = true;
    EXPECT_EQ(rules190::booValidarNifPersonaFisica(c.nif, flag), c.personaValida) << c.nif;
    EXPECT_EQ(flag, c.personaFlag) << c.nif;
    flag = true;
    EXPECT_EQ(rules190::booPersonaFisica(c.nif, flag), c.personaForma) << c.nif;
    EXPECT_EQ(flag, c.personaFormaFlag) << c.nif;
    flag = true;
    EXPECT_EQ(rules190::booNifExtranjero(c.nif, flag), c.extranjero) << c.nif;
    EXPECT_EQ(flag, c.extranjeroFlag) << c.nif;
    flag = true;
    // EXPECT rather than ASSERT lets this last check run even after earlier mismatches, and the
    // streamed NIF identifies the failing row.
    EXPECT_EQ(rules190::booNifMenorEdad(c.nif, flag), c.menor) << c.nif;
    EXPECT_EQ(flag, c.menorFlag) << c.nif;
}

//                      nif            comunidad     org   persona valida  forma        extranj.     menor
INSTANTIATE_TEST_SUITE_P(
    NifsDeReferencia, TiposNif,
    ::testing::Values(CasoNif{"12345678Z", true, false, false, true, true, true, true, true, false, true, false},
                      CasoNif{" 12345678Z  ", true, false, false, true, true, true, true, true, false, true, false},
                      CasoNif{"54362315K", true, false, false, true, true, true, true, true, false, true, false},
                      // wrong control letter: only the form tests answer
                      CasoNif{"12345678A", false, false, false, false, false, true, true, true, false, false, false},
                      CasoNif{"X5253868R", true, false, false, true, true, true, true, true, true, true, false},
                      CasoNif{"M1234567A", false, false, false, false, false, true, true, true, true, false, false},
                      CasoNif{"T1234567L", true, false, false, true, true, true, true, true, true, true, false},
                      CasoNif{"L1234567L", true, false, false, true, true, true, true, true, false, true, false},
                      CasoNif{"K1234567L", true, false, false, true, true, true, true, true, false, true, true},
                      // entities admitted as recipients
                      CasoNif{"G12345674", true, true, false, true, false, true, false, true, false, true, false},
                      CasoNif{"E12345674", true, true, false, true, false, true, false, true, false, true, false},
                      CasoNif{"H12345674", true, true, false, true, false, true, false, true, false, true, false},
                      CasoNif{"N1234567D", true, true, false, true, false, true, false, true, false, true, false},
                      // companies and public bodies are not
                      CasoNif{"B64717838", false, false, false, true, false, true, false, true, false, true, false},
                      CasoNif{"A13585625", false, false, false, true, false, true, false, true, false, true, false},
                      CasoNif{"Q2826000H", false, false, true, true, false, true, false, true, false, true, false},
                      CasoNif{"P2807900B", false, false, true, true, false, true, false, true, false, true, false},
                      CasoNif{"S1234567D", false, false, true, true, false, true, false, true, false, true, false},
                      CasoNif{"B64717839", false, false, false, false, false, true, false, true, false, false, false},
                      // no NIF form at all
                      CasoNif{"1234", false, false, false, false, false, true, false, true, false, false, false},
                      CasoNif{"", false, false, false, false, false, true, false, true, false, false, false}));

}  // namespace
