/*
 * Prints two texts through UTL_IMP to a PDF and checks in the finished file that the second lies
 * below the first and that a fixed-pitch font was used.
 */
#include "screens/runtime/UTL_IMP.h"

#include <gtest/gtest.h>

#include "platform/print/Printer.h"
#include "support/PdfInspection.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

TEST(ImprimirCadena, PrintsEachTextOnItsOwnLineInTheFixedPitchFont) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    print::Printer& impresora = print::printer();
    const std::string pdf = dir.file("lineas.pdf");
    impresora.setPdfFile(pdf);
    impresora.setCurrentX(1440);
    impresora.setCurrentY(1440);
    UTL_IMP::ImprimirCadena(true, "CABECERA", 10);
    UTL_IMP::ImprimirCadena(false, "00001 LINEA", 10);
    // The document has to be finished before the PDF is inspected.
    impresora.endDoc();

    const auto cabecera = testing_support::pdfWord(pdf, "CABECERA");
    const auto linea = testing_support::pdfWord(pdf, "LINEA");
    // Vertical positions grow down the page; the margin of 1 tolerates word boxes that touch or
    // overlap slightly.
    EXPECT_GT(linea.yMin, cabecera.yMax - 1);
    bool monoespaciada = false;
    for (const auto& fuente : testing_support::pdfFonts(pdf))
        if (fuente.name.find("Mono") != std::string::npos) monoespaciada = true;
    EXPECT_TRUE(monoespaciada);
}

}  // namespace
