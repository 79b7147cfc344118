// The value conversions and the file deletion that the declaration writer relies on.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "common/UTL_FIC.h"
#include "data/db/FuncConversionYColecciones.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace FCC = FuncConversionYColecciones;

TEST(ConversionesXML, FlagsNumbersDatesAndTimes) {
    testing_support::ScopedScriptedDialogs dialogs;
    // A flag is true for S with blanks and case ignored, but the whole word SI is not accepted.
    EXPECT_TRUE(FCC::booPAN_MEM(" s "));
    for (const char* no : {"SI", "X", ""}) EXPECT_FALSE(FCC::booPAN_MEM(no)) << no;
    // The number is read up to the first letter and rounded, so 12.6abc gives 13.
    EXPECT_EQ(FCC::lngPAN_MEM(" 12.6abc"), 13);
    EXPECT_EQ(FCC::lngPAN_MEM(""), 0);

    // Zero gives empty text unless the third argument is set. With the fifth one set the width
    // rules: -42 in 5 loses its sign and becomes 00042, and 123456 in 3 keeps its first three
    // digits.
    EXPECT_EQ(FCC::strLongMEM_PAN(0, 0, false, false, false), "");
    EXPECT_EQ(FCC::strLongMEM_PAN(0, 0, true, false, false), "0");
    EXPECT_EQ(FCC::strLongMEM_PAN(-42, 5, false, false, true), "00042");
    EXPECT_EQ(FCC::strLongMEM_PAN(123456, 3, false, false, true), "123");
    EXPECT_EQ(FCC::strSeparadorDecimal(), ",");

    // Two-digit years can fall in either century (06 is 2006, 99 is 1999), and a date without a
    // year takes 2000. Days are checked against the month: 31 April and 29 February 2006 give
    // empty text.
    const std::pair<const char*, const char*> fechas[] = {
        {"1/2/06", "01-02-2006"},  {"010299", "01-02-1999"}, {"31.12.2006", "31-12-2006"}, {"32/01/2006", ""},
        {"15/13/2006", ""},        {"15-06", "15-06-2000"},  {"31/04/2006", ""},           {"29022006", ""},
        {" 01022006 ", "01-02-2006"}};
    for (const auto& [texto, fecha] : fechas) EXPECT_EQ(FCC::strNormalizarFecha(texto), fecha) << texto;
    const std::pair<const char*, const char*> horas[] = {
        {"9:5:7", "09:05:07"}, {"23:59:59", "23:59:59"}, {"24:00:00", ""}, {"", ""}};
    for (const auto& [texto, hora] : horas) EXPECT_EQ(FCC::strNormalizarHora(texto), hora) << texto;
}

TEST(ConversionesXML, DeletingAFileClearsItsProtectionFirst) {
    testing_support::TempDir dir;
    const std::string fichero = dir.file("solo-lectura.txt");
    std::ofstream(fichero) << "x";
    std::filesystem::permissions(fichero, std::filesystem::perms::owner_read);
    EXPECT_TRUE(UTL_FIC::booBorrarFichero(fichero, UTL_FIC::BorradoFichero::RutaExacta));
    EXPECT_FALSE(std::filesystem::exists(fichero));
    // Deleting a file that is already gone counts as a failure.
    EXPECT_FALSE(UTL_FIC::booBorrarFichero(fichero, UTL_FIC::BorradoFichero::RutaExacta));
    EXPECT_FALSE(UTL_FIC::booBorrarFichero("", UTL_FIC::BorradoFichero::RutaExacta));
}

}  // namespace
