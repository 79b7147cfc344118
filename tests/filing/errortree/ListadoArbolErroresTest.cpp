/*
 * Checks the printed listing of the error tree from the inside out: cutting long text, laying out
 * entries as lines, counting pages and composing page headers. These parts are plain functions
 * tested without a window. The last test runs the whole path, from a filled tree through its
 * window to a PDF whose pages and text are read back.
 */
#include "filing/errortree/ListadoArbolErrores.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "MensajesPrueba.h"
#include "filing/errortree/F_ARBOL_ERRORES.h"
#include "filing/errortree/clsArbolErrores.h"
#include "platform/print/Printer.h"
#include "platform/vb/Strings.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

using namespace ListadoArbolErrores;

TEST(ListadoArbol, IndentsWrapsAndMarksTheWayBackUp) {
    // The label takes 13 characters and the whole text 134, more than fits on one line. It is cut
    // after the blank between the two runs, and the rest is indented by those 13 characters.
    const std::string largo = "Campo largo: " + std::string(60, 'a') + " " + std::string(60, 'b');
    const std::vector<Entrada> entradas = {{"Raíz", 0}, {"Hijo", 1}, {"Nieto", 2}, {largo, 0}};
    const auto lineas = ComponerListado(entradas);
    ASSERT_EQ(lineas.size(), 6u);
    EXPECT_EQ(lineas[1], "  Hijo");
    EXPECT_EQ(lineas[3], " ");  // from level 2 back to 0: one blank line
    EXPECT_EQ(lineas[4], "Campo largo: " + std::string(60, 'a') + " ");
    EXPECT_EQ(lineas[5], std::string(13, ' ') + std::string(60, 'b'));  // after the first colon
}

TEST(ListadoArbol, CutsAndPieces) {
    // Within the first 9 characters, "abc def g", the last blank is the 8th. The cut falls after
    // it, so the blank stays with the first piece.
    EXPECT_EQ(CalcularPosicionCorte("abc def ghi", 9), 8);
    EXPECT_EQ(CalcularPosicionCorte("abcdefghij", 5), 5);  // no blank: a hard cut
    std::vector<std::string> trozos;
    SepararEnTrozos("aa bb cc", 4, trozos);
    // The pieces keep their trailing blanks, so joined together they give the original text.
    EXPECT_EQ(trozos, (std::vector<std::string>{"aa ", "bb ", "cc"}));

    // A line holds 110 characters: this text just fits, and one more without any blank forces a
    // hard cut into 110 and 1.
    const std::string exacto(110, 'x');
    EXPECT_EQ(ComponerListado({{exacto, 0}}).size(), 1u);
    const auto partido = ComponerListado({{exacto + "y", 0}});
    ASSERT_EQ(partido.size(), 2u);
    EXPECT_EQ(partido[0], exacto);
    // An indented entry without a blank within reach: the first line is its indent alone.
    const auto sangrado = ComponerListado({{"G", 0}, {std::string(120, 'z'), 1}});
    EXPECT_EQ(sangrado[1].find_first_not_of(' '), std::string::npos);
}

TEST(ListadoArbol, TruncatesAfter5000EntriesAndCountsPages) {
    std::vector<Entrada> muchas(5001, Entrada{"e", 0});
    const auto lineas = ComponerListado(muchas);
    // The first 5000 entries give one line each, and the notice of truncation is the 5001st.
    ASSERT_EQ(lineas.size(), 5001u);
    EXPECT_NE(lineas.back().find("Listado truncado"), std::string::npos);
    // A page holds 78 lines, so the 79th starts a second page.
    EXPECT_EQ(NumeroPaginas(78), 1);
    EXPECT_EQ(NumeroPaginas(79), 2);
}

TEST(ListadoArbol, HeaderLabelsByLanguage) {
    // The title of 80 letters is cut to 70. With 5 blanks before and 15 after, that makes 90, so
    // the labels on the right stay aligned. The model is trimmed, and the language letter is
    // accepted in lower case.
    const auto cas = Cabeceras("01/02/2006", "10:11:12", std::string(80, 'T'), 1, 2, " 190 ", "c");
    ASSERT_EQ(cas.size(), 8u);
    EXPECT_EQ(cas[2], std::string(90, ' ') + " Fecha 01/02/2006");
    EXPECT_EQ(cas[3], std::string(5, ' ') + std::string(70, 'T') + std::string(15, ' ') + "  Hora 10:11:12");
    EXPECT_EQ(cas[4], std::string(90, ' ') + "Página 1/2");
    EXPECT_EQ(cas[5], std::string(90, ' ') + "Modelo 190");
    const auto eus = Cabeceras("", "", "", 1, 1, "", "E");
    EXPECT_NE(eus[4].find(" Orria 1/1"), std::string::npos);
}

TEST(ListadoArbol, TheWindowPrintsTheTreeOnPagesWithHeaders) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir carpeta;
    const std::string pdf = carpeta.file("arbol.pdf");
    // Set before the window opens, so that Imprimir writes to this file.
    print::printer().setPdfFile(pdf);

    clsArbolErrores arbol;
    arbol.strModelo("190");
    arbol.AgregarGrupo("Declarante 11111111H", "K_1", "", true, "GRUPO");
    arbol.AgregarGrupo("Perceptores", "K_2", "K_1", true, "ERROR");
    for (int i = 1; i <= 90; ++i) arbol.booAgregarError("K_2", "Error número " + std::to_string(i), "NIF", "X");
    clsGesMSG mensajes = mensajesPrueba({{"M_LISTA_ERRORES", "Lista de errores"}});
    auto ventana = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto* impresoras = w.findChild<QComboBox*>("cboImpresoras");
        ASSERT_GT(impresoras->count(), 0);
        static_cast<F_ARBOL_ERRORES&>(w).Imprimir();
        static_cast<QDialog&>(w).accept();
    });
    arbol.MostrarVentana(mensajes, true);

    ASSERT_EQ(testing_support::pdfPageCount(pdf), 2);  // 92 lines: 78 and 14
    const std::string texto = testing_support::pdfText(pdf);
    EXPECT_NE(texto.find("Lista de errores"), std::string::npos);
    EXPECT_NE(texto.find("Página 1/2"), std::string::npos);
    EXPECT_NE(texto.find("Página 2/2"), std::string::npos);
    EXPECT_NE(texto.find("Modelo 190"), std::string::npos);
    EXPECT_NE(texto.find("Declarante 11111111H"), std::string::npos);
    // The last error added must reach the second page, with its field, description and value
    // joined in that order.
    EXPECT_NE(texto.find("NIF: Error número 90 'X'"), std::string::npos);
}

}  // namespace
