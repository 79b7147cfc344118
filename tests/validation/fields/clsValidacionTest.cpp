/*
 * Tests the record in which a validator keeps its text, verdicts and error code. Writing one field
 * can reset others: a different text clears the verdicts and the code, and the value verdict
 * depends on the format verdict. The order in which a caller writes the fields therefore matters.
 */
#include "validation/fields/clsValidacion.h"

#include <gtest/gtest.h>

namespace {

using fields::clsValidacion;

// A record analysed as a validator would: value written, format and value verdicts set.
clsValidacion analysed(const std::string& value, bool formatOk, bool valueOk, std::int16_t error = 0) {
    // The text goes first because a new one wipes the verdicts, and the format comes before the
    // value because a value verdict without it is ignored. The changed mark is cleared last, which
    // makes a repeat of the same text count as already analysed.
    clsValidacion state;
    state.strValor(value);
    if (formatOk) state.booFormato_Correcto(true);
    if (error) state.intError(error);
    if (valueOk) state.booValor_Correcto(true);
    state.booValor_Cambiado(false);
    return state;
}

TEST(clsValidacion, ANewTextIsPendingWithNoVerdictsAndAnEmptyTextHoldsNothing) {
    clsValidacion state;
    EXPECT_FALSE(state.booValor_Iniciado());
    state.strValor("ABC");
    EXPECT_TRUE(state.booValor_Iniciado());
    EXPECT_TRUE(state.booValor_Cambiado());
    EXPECT_EQ(state.strValor(), "ABC");

    clsValidacion valid = analysed("ABC", true, true);
    valid.intError(7);
    valid.strValor("");
    EXPECT_EQ(valid.strValor(), "");
    EXPECT_FALSE(valid.booValor_Iniciado());
    EXPECT_FALSE(valid.booFormato_Correcto());
    EXPECT_FALSE(valid.booValor_Correcto());
    EXPECT_EQ(valid.intError(), 0);
}

TEST(clsValidacion, TheSameTextAgainKeepsTheVerdictsUnlessMarkedChanged) {
    clsValidacion state = analysed("ABC", true, false, 3);
    state.strValor("ABC");
    EXPECT_TRUE(state.booFormato_Correcto());
    EXPECT_EQ(state.intError(), 3);
    EXPECT_FALSE(state.booValor_Cambiado());

    state.strValor("abc");  // compared with regard to case
    EXPECT_FALSE(state.booFormato_Correcto());
    EXPECT_EQ(state.intError(), 0);

    clsValidacion again = analysed("ABC", true, true);
    // The changed mark overrides the comparison, so even an identical text loses its verdicts and
    // waits for analysis.
    again.booValor_Cambiado(true);
    again.strValor("ABC");
    EXPECT_FALSE(again.booFormato_Correcto());
    EXPECT_TRUE(again.booValor_Cambiado());
}

TEST(clsValidacion, VerdictsAreTiedTogether) {
    clsValidacion state;
    state.strValor("X");
    state.booValor_Correcto(true);  // without a format verdict
    EXPECT_FALSE(state.booValor_Correcto());

    clsValidacion valid = analysed("X", true, true);
    valid.intError(9);
    // Withdrawing the format takes the value verdict with it but leaves code 9. Restoring the
    // format does not bring the value back; it has to be written again.
    valid.booFormato_Correcto(false);
    EXPECT_FALSE(valid.booValor_Correcto());
    EXPECT_EQ(valid.intError(), 9);
    valid.booFormato_Correcto(true);
    EXPECT_FALSE(valid.booValor_Correcto()) << "writing the format False cleared the value verdict";

    clsValidacion province = analysed("X", true, false, 4);
    // Accepting the province also wipes code 4, so an error to be kept must be written afterwards.
    province.booProvincia_Correcto(true);
    EXPECT_TRUE(province.booProvincia_Correcto());
    EXPECT_EQ(province.intError(), 0);
}

TEST(clsValidacion, VaciarKeepsTheErrorCode) {
    clsValidacion state = analysed("X", true, false, 5);
    state.intTag(3);
    state.strTag("t");
    // Unlike assigning an empty text, which sets the code to 0, Vaciar leaves 5 in place while
    // clearing the tags and the text.
    state.Vaciar();
    EXPECT_EQ(state.intError(), 5);
    EXPECT_EQ(state.intTag(), 0);
    EXPECT_EQ(state.strTag(), "");
    EXPECT_FALSE(state.booValor_Iniciado());
    EXPECT_EQ(state.strValor(), "");
}

}  // namespace
