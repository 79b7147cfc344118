/*
 * Checks the two control digits of a Spanish bank account and the way its four parts are stored.
 * The first digit covers entity and branch, the second the account; each comes from a weighted sum
 * modulo 11. The parts are set one by one, and booValidar then judges them together.
 */
#include "validation/fields/clsValBanco.h"

#include <gtest/gtest.h>

namespace {

using fields::clsValBanco;

bool valid(const char* entity, const char* branch, const char* dc, const char* account) {
    clsValBanco v;
    v.strEntidad(entity);
    v.strSucursal(branch);
    v.strDC(dc);
    v.strCuenta(account);
    return v.booValidar();
}

// The eight digits of entity and branch weigh 4, 8, 5, 10, 9, 7, 3, 6 and the ten of the account
// 1, 2, 4, 8, 5, 10, 9, 7, 3, 6. For 2100 0418 the sum is 95, remainder 7, and 11 - 7 gives 4.
// Account 0200051331 sums to 99, remainder 0, which gives 0, hence "40".
TEST(clsValBanco, ControlDigitsOfKnownAccounts) {
    struct Case {
        const char *entity, *branch, *dc, *account;
        bool valid;
    };
    // In the rows with ñ that place adds nothing: 231 less 2 x 8 is 215, remainder 6, digit 5.
    const Case cases[] = {
        {"1234", "5678", "06", "1234567890", true},  // sums 231 and 280
        {"1234", "5678", "60", "1234567890", false},
        {"1234", "1234", "16", "1234567890", true},
        {"0049", "1500", "05", "1234567892", true},
        {"2100", "0418", "45", "0200051331", false},
        {"2100", "0418", "40", "0200051331", true},
        {"1", "0", "15", "1", true},  // 0001 0000 0000000001: sums 10 and 6
        {"1", "0", "51", "1", false},
        {"0000", "1234", "00", "1234567890", false},  // entity zero
        {"1234", "5678", "00", "0000000000", false},  // account zero, although 00 would match
        {"", "5678", "06", "1234567890", false},
        {"12A4", "5678", "06", "1234567890", false},
        // A letter beyond ASCII weighs one position, as any other non-digit.
        {"1ñ34", "5678", "56", "1234567890", true},
        {"1234", "5678", "01", "1ñ34567890", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valid(c.entity, c.branch, c.dc, c.account), c.valid)
            << c.entity << " " << c.branch << " " << c.dc << " " << c.account;
}

TEST(clsValBanco, RemaindersOneAndZero) {
    // 3 x 4 = 12: remainder 1, 11 - 1 = 10 gives 1; the account 1 x 6 gives 5.
    EXPECT_TRUE(valid("3000", "0000", "15", "0000000001"));
    // 231 is a multiple of 11: 11 - 0 = 11 gives 0; the account 1 x 3 + 1 x 6 = 9 gives 2.
    EXPECT_TRUE(valid("1234", "5678", "02", "0000000011"));
}

// Short numbers are filled with zeros on the left, but a longer one is not cut and an empty one
// stays empty. A text with a letter loses its outer blanks and is not filled. A new object holds
// zeros throughout and is invalid, since entity and account may not be zero.
TEST(clsValBanco, PartsAreFilledWithZerosToTheirWidths) {
    clsValBanco v;
    EXPECT_EQ(v.strEntidad(), "0000");
    EXPECT_EQ(v.strSucursal(), "0000");
    EXPECT_EQ(v.strDC(), "00");
    EXPECT_EQ(v.strCuenta(), "0000000000");
    EXPECT_FALSE(v.booValidar());

    v.strEntidad("12");
    v.strDC("6");
    v.strCuenta("123456789012");
    v.strSucursal("");
    EXPECT_EQ(v.strEntidad(), "0012");
    EXPECT_EQ(v.strDC(), "06");
    EXPECT_EQ(v.strCuenta(), "123456789012");
    EXPECT_EQ(v.strSucursal(), "");
    v.strSucursal(" 12a ");
    EXPECT_EQ(v.strSucursal(), "12a");
}

}  // namespace
