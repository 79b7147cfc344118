/*
 * Checks the format of intra-community tax numbers by country: which codes are accepted, and which
 * lengths and characters each one allows.
 */
#include "validation/fields/ClsValNifIntra.h"

#include <gtest/gtest.h>

namespace {

TEST(ClsValNifIntra, LengthAndDigitsByCountry) {
    struct Case {
        const char* country;
        const char* number;
        bool valid;
    };
    // Blanks around the code and the number are trimmed, but one inside the number makes it fail.
    // Codes must be in capitals. Greece goes by EL and not GR, and ES is refused. GB allows
    // several lengths: 5, 9 and 12 pass, 10 does not.
    const Case cases[] = {
        {"DE", "123456789", true},      {"DE", "12345678X", false},   {"DE", "12345678", false},
        {"AT", "U12345678", true},      {"NL", "123456789B01", true}, {"GB", "ABCDE", true},
        {"GB", "123456789", true},      {"GB", "123456789ABC", true}, {"GB", "1234567890", false},
        {" DE ", "123456789", true},    {"de", "123456789", false},   {"GR", "123456789", false},
        {"EL", "123456789", true},      {"ES", "B12345674", false},   {"DE", " 123456789 ", true},
        {"DE", "1234 6789", false},     {"CZ", "1234567890", true},   {"CZ", "12345678901", false},
        {"LT", "123456789012", true},   {"FR", "AB123456789", true},  {"IE", "1234567X", true},
        {"SE", "12345678901X", false},
    };
    for (const Case& c : cases) {
        // A new validator for each case, so no country or number is carried over.
        fields::ClsValNifIntra v;
        v.strCodPais(c.country);
        v.strNifIntraComunitario(c.number);
        EXPECT_EQ(v.booValidarNifIntracomunitario(), c.valid) << c.country << " " << c.number;
    }
}

TEST(ClsValNifIntra, ANewInstanceIsDenmarkWithNoNumber) {
    fields::ClsValNifIntra v;
    EXPECT_EQ(v.strCodPais(), "DK");
    // The default country alone is not enough: an empty number fails, and eight digits pass.
    EXPECT_FALSE(v.booValidarNifIntracomunitario());
    v.strNifIntraComunitario("12345678");
    EXPECT_TRUE(v.booValidarNifIntracomunitario());
}

}  // namespace
