/*
 * Checks the text, number, path, settings-file and collection helpers of General one call at a
 * time, with expected values that fix their edge cases. Most helpers are static calls that return
 * their result, while the splitting and collection ones also change a container passed in, so
 * those tests look at both the returned count and the container. Files live in a TempDir made by
 * the test, and the one message box is answered by scripted dialogs that must be set up before the
 * call that shows it.
 */
#include "validation/fields/General.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using fields::General;

// A leading sign keeps its place and the fill goes between it and the digits, so "+7" at width 3
// becomes "+07". A text that is too long loses characters on the side away from the alignment:
// right alignment keeps "345" of "12345", left alignment keeps "123".
TEST(General, AlignmentOfNumberTexts) {
    EXPECT_EQ(General::strAlinNumeroDer("+7", 3), "+07");
    EXPECT_EQ(General::strAlinNumeroDer("-5", 4), "-005");
    EXPECT_EQ(General::strAlinNumeroDer("123", 2), "23");
    EXPECT_EQ(General::strAlinNumeroDer("12345", 3), "345");
    // Just the first character of the fill text is used, so "*x" pads with asterisks.
    EXPECT_EQ(General::strAlinNumeroDer("7", 3, "*x"), "**7");
    EXPECT_EQ(General::strAlinNumeroDer("7", 3, ""), "7");  // no fill: unpadded
    EXPECT_EQ(General::strAlinNumeroDer("12345", 3, ""), "345");
    EXPECT_EQ(General::strAlinNumeroDer("7", -1), "7");
    EXPECT_EQ(General::strAlinNumeroDer("-", 3), "-00");
    EXPECT_EQ(General::strAlinNumeroDer("-12", 0), "-12");  // no room beside the sign: unchanged
    EXPECT_EQ(General::strAlinNumeroIzq("+ñ", 3, "·"), "+ñ·");
    // Left alignment also fills with zeros by default, which changes the value the digits stand
    // for: -5 at width 4 reads -500. Pass a blank as fill where that matters.
    EXPECT_EQ(General::strAlinNumeroIzq("-5", 4), "-500");
    EXPECT_EQ(General::strAlinNumeroIzq("-12", 5, " "), "-12  ");
    EXPECT_EQ(General::strAlinNumeroIzq("12345", 3), "123");
}

// Widths count characters, not UTF-8 bytes: "ÑANDÚ" is five wide and gets two fill characters at
// width 7. When centring, the right side takes half the spare width, rounded to the even number at
// a half, and the left side takes the rest. Three spare places give 1.5, so 2 right and 1 left;
// five give 2.5, so 2 right and 3 left; one gives 0.5, so 0 right and 1 left.
TEST(General, AlignmentOfTextsCountsCharacters) {
    EXPECT_EQ(General::strAlinCadenaCen("ab", 5, "*"), "*ab**");
    EXPECT_EQ(General::strAlinCadenaCen("abc", 8, "*"), "***abc**");
    EXPECT_EQ(General::strAlinCadenaCen("abc", 4, "*"), "*abc");
    EXPECT_EQ(General::strAlinCadenaCen("abc", 6, "*"), "*abc**");
    EXPECT_EQ(General::strAlinCadenaCen("abcdef", 3), "abc");
    EXPECT_EQ(General::strAlinCadenaDer("abcdef", 3), "def");
    EXPECT_EQ(General::strAlinCadenaDer("ab", 4, "0"), "00ab");
    EXPECT_EQ(General::strAlinCadenaIzq("ab", 4), "ab  ");
    EXPECT_EQ(General::strAlinCadenaIzq("ÑANDÚ", 7, "·"), "ÑANDÚ··");
    EXPECT_EQ(General::strAlinCadenaDer("PEÑA", 3), "EÑA");
}

// Halves round upwards, not away from zero, so 2.5 gives 3 but -2.5 gives -2. Truncation goes down
// as well, so -1.239 becomes -1.24 and not -1.23.
TEST(General, RoundingAndTruncation) {
    EXPECT_DOUBLE_EQ(General::dblRound(2.5), 3);
    EXPECT_DOUBLE_EQ(General::dblRound(-2.5), -2);
    EXPECT_DOUBLE_EQ(General::dblRound(1234, -2), 1200);
    EXPECT_DOUBLE_EQ(General::dblRound(7, 2), 7);
    EXPECT_DOUBLE_EQ(General::dblRound(0.125, 2), 0.13);
    // The double nearest to 1.005 lies just below it, so scaling by 100 gives less than 100.5 and
    // the result is 1, while 0.125 is exact and does round up.
    EXPECT_DOUBLE_EQ(General::dblRound(1.005, 2), 1);
    EXPECT_DOUBLE_EQ(General::dblRound(0.5, 400), 0);  // overflow of the factor and product
    EXPECT_DOUBLE_EQ(General::dblTruncar(-1.239, 2), -1.24);
    EXPECT_DOUBLE_EQ(General::dblTruncar(1.239, 2), 1.23);
    EXPECT_DOUBLE_EQ(General::dblTruncar(5), 5);
    // A Currency is held as a count of ten-thousandths, so 12345 stands for 1.2345 and rounding to
    // four places changes nothing. At two places 2.3450 becomes 2.35 and -2.3450 becomes -2.34,
    // with halves going up as in dblRound.
    EXPECT_EQ(General::curRound(vb::Currency::fromScaled(12345), 4), vb::Currency::fromScaled(12345));
    EXPECT_EQ(General::curRound(vb::Currency::fromScaled(23450), 2), vb::Currency::fromScaled(23500));
    EXPECT_EQ(General::curRound(vb::Currency::fromScaled(-23450), 2), vb::Currency::fromScaled(-23400));
    EXPECT_EQ(General::curRound(vb::Currency::fromScaled(15000)), vb::Currency::fromScaled(20000));
    EXPECT_EQ(General::curRound(vb::Currency::fromScaled(123456), -5), vb::Currency());  // factor rounds to 0
    EXPECT_DOUBLE_EQ(General::dblMax(1, 2), 2);
    EXPECT_DOUBLE_EQ(General::dblMin(1, 2), 1);
    EXPECT_TRUE(General::booBetween(5, 5, 6));
    EXPECT_FALSE(General::booBetween(7, 5, 6));
}

// The result is the number of parts. A delimiter at the end adds no part, but one at the start or
// two in a row give an empty part, so "a;b;" counts 2 and "a;;b" counts 3. The delimiter may be
// longer than one character.
TEST(General, Splitting) {
    std::vector<std::string> parts;
    EXPECT_EQ(General::intTrocear("a;b;", ";", parts), 2);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(General::intTrocear(";a", ";", parts), 2);
    EXPECT_EQ(parts, (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(General::intTrocear("a;;b", ";", parts), 3);
    EXPECT_EQ(General::intTrocear("x<>yy<>z", "<>", parts), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"x", "yy", "z"}));
    // For an empty text the returned count is 0 although the vector still holds one element, so a
    // caller should loop by the count and not by the size.
    EXPECT_EQ(General::intTrocear("", ";", parts), 0);
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_EQ(General::intTrocear("abc", "", parts), 1);
}

// Each call replaces what the collection held: the counts go 3, 3, 2, 3, 1 on the same object. In
// the first call the pieces come back without outer blanks and can be fetched by their own text
// without regard to case.
TEST(General, SplittingIntoACollection) {
    vb::Collection<std::string> parts;
    ASSERT_TRUE(General::booDescomponerCadena("A |B| C", parts, "|", false, true));
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(parts["b"], "B");
    EXPECT_EQ(parts[3], "C");

    // The two flags decide what happens to the empty middle piece: it is kept with true and false,
    // and dropped when both are true.
    ASSERT_TRUE(General::booDescomponerCadena("x||y", parts, "|", true, false));
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(parts[2], "");
    ASSERT_TRUE(General::booDescomponerCadena("x||y", parts, "|", true, true));
    EXPECT_EQ(parts.count(), 2);

    ASSERT_TRUE(General::booDescomponerCadena("a\tb c", parts, " ", false, false));  // a tab splits at a blank
    EXPECT_EQ(parts.count(), 3);
    // A delimiter of two characters leaves the text in one piece here, unlike in intTrocear, which
    // splits at "<>".
    ASSERT_TRUE(General::booDescomponerCadena("a||b", parts, "||", false, false));  // never matches
    EXPECT_EQ(parts.count(), 1);
}

// Keys ignore case, so the third piece "a" collides with "A". The failure is shown in a message
// box and makes the result false, but the walk goes on and "C" is still added after it. On false
// the collection is therefore partly filled, not empty.
TEST(General, ARepeatedKeyIsShownAndFails) {
    testing_support::ScopedScriptedDialogs dialogs;
    dialogs->expectMessage("").titled("Agregar Parte");
    vb::Collection<std::string> parts;
    EXPECT_FALSE(General::booDescomponerCadena("A|B|a|C", parts, "|", false, true));
    EXPECT_EQ(parts.count(), 3);  // A, B and C
    EXPECT_EQ(parts[3], "C");
}

// Without a count just the first occurrence is replaced; -1 replaces all of them and 0 none. The
// fourth argument chooses whether case matters. An empty search text leaves the text as it is.
TEST(General, Replacement) {
    EXPECT_EQ(General::strSustituirString("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(General::strSustituirString("a-b-c", "-", "+", true, -1), "a+b+c");
    EXPECT_EQ(General::strSustituirString("ABC", "b", "x", false), "AxC");
    EXPECT_EQ(General::strSustituirString("ABC", "b", "x", true), "ABC");
    // With a positive count, text put in by one replacement is searched by the next: "xay" turns
    // into "xaby", "xabby" and then "xabbby".
    EXPECT_EQ(General::strSustituirString("xay", "a", "ab", true, 3), "xabbby");
    EXPECT_EQ(General::strSustituirString("", "a", "b", true, -1), "");
    EXPECT_EQ(General::strSustituirString("abc", "", "b", true, -1), "abc");
    EXPECT_EQ(General::strSustituirString("abc", "b", "x", true, 0), "abc");
    EXPECT_EQ(General::strSustituirString("peña", "ñ", "n", true, -1), "pena");
}

// With -1 the search goes on behind the inserted text. If it looked at that text again, replacing
// "a" by "ab" would find a new "a" each time and not end.
TEST(General, ReplacingEveryOccurrenceWithATextThatHoldsItEnds) {
    EXPECT_EQ(General::strSustituirString("xay", "a", "ab", true, -1), "xaby");
    EXPECT_EQ(General::strSustituirString("a.a", "a", "ba", true, -1), "ba.ba");
    EXPECT_EQ(General::strSustituirString("A.a", "a", "aa", false, -1), "aa.aa");
}

// Blank means made of spaces alone, so a tab counts as content. strAddBS drops outer blanks, turns
// backslashes into slashes and adds a final slash just where there is none, leaving the case
// alone. An empty path becomes "/", the root folder, so callers must test for an empty one first.
TEST(General, BlankTestsAndPaths) {
    EXPECT_TRUE(General::booStrVacio("   "));
    EXPECT_TRUE(General::booStrVacio(""));
    EXPECT_FALSE(General::booStrVacio("\t"));
    EXPECT_EQ(General::strAddBS("  /Tmp/Datos "), "/Tmp/Datos/");
    EXPECT_EQ(General::strAddBS("/tmp/datos/"), "/tmp/datos/");
    EXPECT_EQ(General::strAddBS("datos\\Sub"), "datos/Sub/");
    EXPECT_EQ(General::strAddBS(""), "/");

    testing_support::TempDir dir;
    // A folder counts as an existing file here.
    EXPECT_TRUE(General::booExisteFile(dir.path().string()));
    EXPECT_FALSE(General::booExisteFile(dir.file("none")));
    EXPECT_FALSE(General::booExisteFile("  "));
    // A blank name gives an Empty variant rather than an empty text, while another path comes back
    // unchanged.
    EXPECT_TRUE(General::strGetShortFileName("  ").isEmpty());
    EXPECT_EQ(General::strGetShortFileName("/a/b").toString(), "/a/b");
    const std::string temp = General::strGetTempPath();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(temp));
    EXPECT_FALSE(General::strGetComputerName().empty());
}

// Writing returns 1 on success and 0 on failure, as for a file in a folder that does not exist.
// Section and key are found without regard to case, and a missing key gives the caller's default.
// Reading a section returns the number of keys and lists their names, without values, in the order
// written.
TEST(General, SettingsFiles) {
    testing_support::TempDir dir;
    const std::string file = dir.file("prueba.ini");
    EXPECT_EQ(General::INI_intEscribirString(file, "Datos", "Ruta", "C:\\QVD"), 1);
    EXPECT_EQ(General::INI_intEscribirString(file, "Datos", "Año", "2006"), 1);
    EXPECT_EQ(General::INI_strLeerString(file, "datos", "RUTA", "x"), "C:\\QVD");
    EXPECT_EQ(General::INI_strLeerString(file, "Datos", "Falta", "x"), "x");
    std::vector<std::string> keys;
    EXPECT_EQ(General::INI_intLeerSeccion(file, "Datos", keys), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{"Ruta", "Año"}));
    EXPECT_EQ(General::INI_intLeerSeccion(file, "Otra", keys), 0);
    EXPECT_EQ(General::INI_intEscribirString(dir.file("no/such/folder/x.ini"), "S", "K", "V"), 0);
}

// Both conversions give back these accented letters unchanged.
TEST(General, CodePages) {
    EXPECT_EQ(General::strAnsiToOem("AÑO"), "AÑO");
    EXPECT_EQ(General::strOemToAnsi("Ç"), "Ç");
}

// Looking up a key ignores case, and an item added without a key is not found by one. Clearing
// returns how many items were removed and leaves the collection usable. lngBorrarColeccion takes
// the owning pointer by reference, destroys the collection and sets the pointer to null, so a
// second call finds nothing and returns 0.
TEST(General, CollectionsAndKeys) {
    vb::Collection<std::string> col;
    col.add("1", "Uno");
    col.add("2");
    EXPECT_TRUE(General::booExisteClave(col, "UNO"));
    EXPECT_FALSE(General::booExisteClave(col, "dos"));
    EXPECT_EQ(col.count(), 2);  // the test leaves the collection as it was
    EXPECT_EQ(General::lngClearColeccion(col), 2);
    EXPECT_TRUE(col.empty());

    auto owned = std::make_unique<vb::Collection<int>>();
    owned->add(1);
    EXPECT_EQ(General::lngBorrarColeccion(owned), 1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(General::lngBorrarColeccion(owned), 0);
}

}  // namespace
