// The letters' rules as tables, and the plans the letters run for each screen.
#include <gtest/gtest.h>

#include "DocumentosFixture.h"
#include "documents/model/clsRecurso.h"
#include "documents/model/clsRequerimiento.h"
#include "documents/model/clsValidaciones.h"
#include "platform/vb/Currency.h"

using namespace documentos;

namespace {

// Adds nothing to the base fixture beyond a suite name of its own; the letter instances and the
// scripted dialogs used below come with DocumentosFixture.
class ReglasCartas : public DocumentosFixture {};

// Blank fields and fields full of zeros both count as no account given. Once one part is filled
// the control digits must agree: for 2100 0418 the weighted sum is 95, which leaves 7 on division
// by 11, and 11 - 7 = 4. The account number gives 105, remainder 6, hence 5. So 45 passes and 46
// fails.
TEST_F(ReglasCartas, TheAppealsBankAccountIsCheckedOnlyWhenGiven) {
    struct Caso {
        const char *entidad, *sucursal, *dc, *cuenta;
        bool valida;
    } casos[] = {
        {"", "", "", "", true},
        {"0000", "0000", "00", "0000000000", true},
        {"2100", "0418", "45", "0200051332", true},
        {"2100", "0418", "46", "0200051332", false},
        {"0000", "0418", "45", "0200051332", false},
    };
    clsRecurso carta;
    for (const Caso& c : casos) {
        auto d = instancia(carta, {{"RECU_REC_CODENT", c.entidad}, {"RECU_REC_CODSUC", c.sucursal},
                                   {"RECU_REC_DIGCON", c.dc}, {"RECU_REC_NUMCTA", c.cuenta}});
        clsValidaciones v;
        // A new list for each case, since the rule adds to it and the size is checked below.
        ErroresCarta errores;
        std::string campo;
        EXPECT_EQ(v.booDatosBancarios_Correctos("RECURSO", campo, d, errores), c.valida) << c.entidad << c.dc;
        if (!c.valida) {
            ASSERT_EQ(errores.size(), 1u);
            EXPECT_EQ(errores[0].COD, 3);
            EXPECT_EQ(errores[0].CMP1, "RECU_REC_NUMCTA");
            // The rule reports the field twice: in the error's entry and in the output argument
            // that tells a screen where to put the focus.
            EXPECT_EQ(campo, "RECU_REC_NUMCTA");
        }
    }
}

// If an S is present, the S marks are counted and the X marks ignored, so "X....S." passes with
// one S. Without an S the X marks are counted: "NNNNNNX" passes and "XX....." fails. N and empty
// do not count as marks.
TEST_F(ReglasCartas, ExactlyOneAppealedActIsMarkedAndSMarksComeFirst) {
    const char* actos[] = {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                           "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS"};
    struct Caso {
        const char* marcas;  // one character per act, "." for empty
        bool valida;
    } casos[] = {
        {"S......", true}, {"SS.....", false}, {"X....S.", true}, {"XX.....", false},
        {".......", false}, {"NNNNNNX", true},  {"NNNNNNN", false},
    };
    clsRecurso carta;
    for (const Caso& c : casos) {
        std::vector<std::pair<std::string, vb::Variant>> valores;
        // The position in the string selects the act's property, so marcas must hold seven
        // characters in the order of actos.
        for (int i = 0; i < 7; ++i)
            valores.emplace_back(actos[i], c.marcas[i] == '.' ? std::string() : std::string(1, c.marcas[i]));
        auto d = instancia(carta, valores);
        clsValidaciones v;
        ErroresCarta errores;
        std::string campo;
        EXPECT_EQ(v.booActoRecurrido(campo, d, errores), c.valida) << c.marcas;
        if (!c.valida) {
            EXPECT_EQ(errores.at(0).COD, 4);
            // The fault belongs to the group and not to one property, so the entry names no field,
            // while campo still gives the first act as the place for the focus.
            EXPECT_EQ(errores.at(0).CMP1, "");
            EXPECT_EQ(campo, "RECU_LIQ_ING_DEV");
        }
    }
}

// Either S or X marks a deposit or a surety, and one of the two is enough to require an amount. A
// marked guarantee fails on zero and passes with 0.01 or -5; with both at N the amount is not
// looked at.
TEST_F(ReglasCartas, AMarkedGuaranteeNeedsAnAmount) {
    struct Caso {
        const char* deposito;
        const char* aval;
        double importe;
        bool valida;
    } casos[] = {
        {"X", "", 0, false}, {"N", "S", 0, false}, {"X", "", 0.01, true},
        {"N", "N", 0, true}, {"N", "N", 500, true}, {"S", "", -5, true},
    };
    clsRecurso carta;
    for (const Caso& c : casos) {
        auto d = instancia(carta, {{"RECU_DEPOSITO", c.deposito}, {"RECU_AVAL", c.aval},
                                   {"RECU_IMP_GARAN", vb::Currency::fromDouble(c.importe)}});
        clsValidaciones v;
        ErroresCarta errores;
        std::string campo;
        EXPECT_EQ(v.booGarantia(campo, d, errores), c.valida) << c.deposito << c.aval << c.importe;
        if (!c.valida) {
            EXPECT_EQ(errores.at(0).COD, 5);
            EXPECT_EQ(campo, "RECU_IMP_GARAN");
        }
    }
}

// The cases fix the order of the rules. A wrong NIF is reported before the missing name, and the
// representative is looked at after the taxpayer. The NIF's letter comes from the number modulo
// 23: 12345678 leaves 14, which is Z, so the same number with A is refused.
TEST_F(ReglasCartas, ThePersonsScreenStopsAtTheFirstFailingRuleAndNamesItsField) {
    struct Caso {
        std::vector<std::pair<std::string, vb::Variant>> valores;
        const char* mensaje;
        const char* campo;
    };
    const std::vector<std::pair<std::string, vb::Variant>> contribuyente = {
        {"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "ANE"}, {"CONT_CON_VIA", "KALEA"},
        {"CONT_CON_CPO", "48001"},     {"CONT_CON_MUN", "BILBO"}, {"CONT_CON_PRO", "BIZKAIA"}};
    // Works on a copy of the complete taxpayer, so that each case adds its representative's data
    // without touching the shared base.
    const auto con = [&](std::vector<std::pair<std::string, vb::Variant>> mas) {
        auto v = contribuyente;
        v.insert(v.end(), mas.begin(), mas.end());
        return v;
    };
    // The third case has the taxpayer's NIF in lower case and is still recognised as the same
    // person. In the fourth a telephone alone is enough to count as a representative, whose NIF
    // then becomes mandatory.
    const Caso casos[] = {
        {{{"CONT_CON_NOM", "ANE"}}, "Falta un dato obligatorio", "CONT_CON_NIF"},
        {{{"CONT_CON_NIF", "12345678A"}}, "El NIF no es correcto", "CONT_CON_NIF"},
        {con({{"CONT_REP_NIF", "12345678z"}}), "no puede ser el del contribuyente", "CONT_REP_NIF"},
        {con({{"CONT_REP_TEL", "944000000"}}), "Falta un dato obligatorio", "CONT_REP_NIF"},
        {con({{"CONT_REP_NIF", "00000000T"}, {"CONT_REP_NOM", "MIKEL"}}), "Falta un dato obligatorio",
         "CONT_REP_VIA"},
    };
    clsRequerimiento carta;
    for (const Caso& c : casos) {
        auto d = instancia(carta, c.valores);
        // The message must be expected before booValidar runs, because the dialog is answered
        // while the validation is still under way.
        dialogos->expectMessage(c.mensaje).titled("Contestación a Requerimiento");
        std::string campo;
        EXPECT_FALSE(carta.booValidar(d, "C", campo, "F_REQ_PERSONAS")) << c.mensaje;
        EXPECT_EQ(campo, c.campo);
    }
    // A postal code of zeros, or just a staircase and door, does not count as naming a
    // representative, so these pass without a NIF.
    for (const auto& extra : {std::vector<std::pair<std::string, vb::Variant>>{{"CONT_REP_CPO", "00000"}},
                              {{"CONT_REP_ESC", "2"}, {"CONT_REP_PTA", "B"}}}) {
        auto d = instancia(carta, con(extra));
        std::string campo;
        EXPECT_TRUE(carta.booValidar(d, "C", campo, "F_REQ_PERSONAS"));
    }
}

// An empty screen name validates the whole letter. With the mandatory data complete but neither
// allegations nor documents, the user is asked, and the answer becomes the result: No gives false
// and Yes gives true. The period "0" counts as filled in, being the code of the annual period.
TEST_F(ReglasCartas, AWholeLetterWithoutTextsAsksBeforeItPrints) {
    clsRequerimiento carta;
    auto d = instancia(carta, {{"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "ANE"}, {"CONT_CON_VIA", "K"},
                               {"CONT_CON_CPO", "48001"}, {"CONT_CON_MUN", "B"}, {"CONT_CON_PRO", "B"},
                               {"CONT_ORGANO", "O"}, {"CONT_CONC_IMP", "Modelo 190"},
                               {"CONT_EJERCICIO", std::int32_t{2006}}, {"CONT_PERIODO", "0"},
                               {"CONT_NUM_REQ", "1"}});
    std::string campo;
    dialogos->expectMessage("ni documentación", ui::Answer::No).titled("Contestación a Requerimiento");
    EXPECT_FALSE(carta.booValidar(d, "C", campo, ""));
    dialogos->expectMessage("ni documentación", ui::Answer::Yes);
    EXPECT_TRUE(carta.booValidar(d, "C", campo, ""));
    // The header screen checks only its own mandatory properties.
    auto cabecera = instancia(carta, {{"CONT_ORGANO", "O"}, {"CONT_CONC_IMP", "Modelo 190"}});
    // The body and the concept are given, so the year is the first gap. The missing taxpayer is
    // not reported, as it belongs to another screen.
    dialogos->expectMessage("Falta un dato obligatorio:\nEjercicio");
    EXPECT_FALSE(carta.booValidar(cabecera, "C", campo, "F_CAB_REQ"));
    EXPECT_EQ(campo, "CONT_EJERCICIO");
}

}  // namespace
