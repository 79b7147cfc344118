// The letters' text layout, their print road to PDF and the print options dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "DocumentosFixture.h"
#include "common/B_Utilidades_Comun.h"
#include "documents/model/F_IMPRESORA.h"
#include "documents/model/ImpresionCartas.h"
#include "documents/model/clsRequerimiento.h"
#include "platform/print/Printer.h"
#include "platform/vb/Clock.h"
#include "support/PdfInspection.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/Screenshot.h"

using namespace documentos;
namespace fs = std::filesystem;

namespace {

TEST(TextoCarta, WrapsAtTheLastBlankInCapitalsOfTheHostSet) {
    struct Caso {
        const char* texto;
        int ancho;
        std::vector<std::string> lineas;
    } casos[] = {
        {"ALFA BETA GAMMA DELTA", 10, {"ALFA BETA ", "GAMMA ", "DELTA"}},
        {"aaa bbb", 7, {"AAA ", "BBB"}},
        {"abcdefghij", 4, {"ABCD", "EFGH", "IJ"}},
        {"uno\r\n\r\ndos", 10, {"UNO", "", "DOS"}},
        {"fin\r\n", 10, {"FIN", ""}},
        {"canción 'año' <x>*", 30, {"CANCION  AÑO  (X) "}},
        {"a\nb", 10, {"A B"}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> lineas;
        TextoAColeccion(lineas, c.texto, c.ancho);
        EXPECT_EQ(lineas, c.lineas) << c.texto;
    }
    for (const auto& [lineas, hoja, hojas] :
         {std::tuple{0, 25, 0}, {1, 25, 1}, {25, 25, 1}, {26, 25, 2}, {-3, 25, 0}}) {
        EXPECT_EQ(CalcularNumHojas(static_cast<std::int16_t>(lineas), static_cast<std::int16_t>(hoja)), hojas)
            << lineas;
    }
}

class ImpresionCartas : public ImpresionFixture {};

TEST_F(ImpresionCartas, ALetterPrintsInTwoCopiesWithItsAllegationsRunningIntoAnnexSheets) {
    vb::FixedClock reloj(vb::Date::fromYMD(2006, 12, 20));
    clsRequerimiento carta;
    carta.lngSecuencia = 1;
    std::string alegacion;
    for (int i = 1; i <= 100; ++i) alegacion += "Renglón " + std::to_string(i) + " de la alegación 'segunda'.\r\n";
    auto d = datos(carta, {{"CONT_ORGANO", "Hacienda Foral"}, {"CONT_CONC_IMP", "Modelo 190"},
                           {"CONT_EJERCICIO", std::int32_t{2006}}, {"CONT_PERIODO", "0"}, {"CONT_NUM_REQ", "77"},
                           {"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "ROBLEDO MENDI, ANE"},
                           {"CONT_CON_VIA", "KALE NAGUSIA"}, {"CONT_CON_CPO", "48001"}, {"CONT_CON_MUN", "BILBO"},
                           {"CONT_CON_PRO", "BIZKAIA"}, {"CONT_CON_ALEG", alegacion}});
    for (const char* conexion : {"CABECERA_REQUERIMIENTO", "CONTESTACION_REQUERIMIENTO", "REQ_ALEGACION"})
        ASSERT_TRUE(carta.booMEM_BAS(d, "C", conexion, std::string(conexion) == "CABECERA_REQUERIMIENTO", false));
    ASSERT_TRUE(carta.booMEM_BAS(d, "C", "PERSONA_CONTRIBUYENTE_REQ", true, true));

    auto opciones = testing_support::NextModalWindow::acceptDialog([](QDialog& dialogo) {
        auto& f = static_cast<F_IMPRESORA&>(dialogo);
        EXPECT_EQ(f.txtFecha()->text(), "20/12/2006");
        EXPECT_FALSE(f.txtAdministracion()->isVisible());
        f.txtLocalidad()->setText("  bilbo ");
        f.txtInteresado()->setText("2");
        f.cmdAceptar()->click();
    });
    // Each copy's file is named after the letter and the taxpayer; the user is told of both at once.
    const auto copia = [&](int n) {
        return (carpeta.path() / "pdf" / ("Contestación a Requerimiento 12345678Z - copia " + std::to_string(n) + ".pdf"))
            .string();
    };
    dialogos->expectMessage("Los documentos se han guardado en estos ficheros:\r\n" + copia(1) + "\r\n" + copia(2));
    ImprimirDocumento(carta, "C", "Contestación a Requerimiento");
    const auto salidas = pdfs();
    ASSERT_EQ(salidas, (std::vector<std::string>{copia(1), copia(2)}));
    // Two normal pages and two annex sheets (100 lines: 18 on the page, 54 and 28 after it).
    EXPECT_EQ(testing_support::pdfPageCount(salidas[0]), 4);
    const std::string texto = testing_support::pdfText(salidas[0]);
    EXPECT_NE(texto.find("RENGLON 1 DE LA ALEGACION"), std::string::npos);
    EXPECT_EQ(texto.find("'"), std::string::npos);
    EXPECT_NE(texto.find("RENGLON 100 DE LA ALEGACION"), std::string::npos);
    EXPECT_NE(texto.find("BILBO 20/12/2006"), std::string::npos);
    EXPECT_NE(texto.find("ROBLEDO MENDI, ANE"), std::string::npos);
    EXPECT_EQ(testing_support::pdfText(salidas[1]), texto);
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI("($WINDIR)", "QVD.INI", "OPCIONES IMPRESION", "Localidad", "?"),
              "BILBO");
}

TEST_F(ImpresionCartas, NoCopiesComposeNothing) {
    clsRequerimiento carta;
    carta.lngSecuencia = 1;
    guardarContestacion(carta);
    // The hidden administration count (1) lets a count of 0 through the dialog's check.
    auto opciones = testing_support::NextModalWindow::acceptDialog([](QDialog& dialogo) {
        auto& f = static_cast<F_IMPRESORA&>(dialogo);
        f.txtLocalidad()->setText("Gasteiz");
        f.txtInteresado()->setText("0");
        f.cmdAceptar()->click();
    });
    ImprimirDocumento(carta, "C", "Contestación a Requerimiento");
    EXPECT_TRUE(pdfs().empty());
}

TEST_F(ImpresionCartas, TheOptionsDialogTypesDatesWithSlashesAndChecksItsValues) {
    vb::FixedClock reloj(vb::Date::fromYMD(2006, 12, 20));
    for (const auto& [idioma, digitos, fecha] :
         {std::tuple{"C", "20122006", "20/12/2006"}, {"E", "20061220", "2006/12/20"}}) {
        F_IMPRESORA f;
        f.strIdioma = idioma;
        f.show();
        f.txtFecha()->setFocus();
        QTest::keyClick(f.txtFecha(), Qt::Key_Backspace);
        EXPECT_EQ(f.txtFecha()->text(), "");
        QTest::keyClicks(f.txtFecha(), QString("ab") + digitos);
        EXPECT_EQ(f.txtFecha()->text(), fecha);
        testing_support::saveScreenshot(f, (carpeta.path() / "F_IMPRESORA.png").string());
        f.close();
    }
    F_IMPRESORA f;
    f.booAdministracion = false;
    f.show();
    f.txtLocalidad()->setText("Gasteiz");
    f.txtFecha()->setText("31/02/2006");
    dialogos->expectMessage("Fecha incorrecta").titled("Opciones de Impresión");
    f.cmdAceptar()->click();
    EXPECT_FALSE(f.booAceptarPulsado);
    // The hidden administration count still takes part in the copies check.
    f.txtFecha()->setText("28/02/2006");
    f.txtInteresado()->setText("0");
    f.cmdAceptar()->click();
    EXPECT_TRUE(f.booAceptarPulsado);
    EXPECT_EQ(f.strValorParametro("INT"), "0");
    EXPECT_EQ(f.strValorParametro("loc"), "GASTEIZ");
    dialogos->expectMessage("No existe la clave: XXX").titled("Get Parametros");
    EXPECT_EQ(f.strValorParametro("XXX"), "");
}

// Driven from the keyboard as a user does: Enter in the date moves on as Tab does, and Esc,
// wherever the focus is, closes the options without printing, in either language.
TEST_F(ImpresionCartas, EnterMovesOnAndEscClosesTheOptionsWithoutPrinting) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_IMPRESORA f;
        f.strIdioma = idioma;
        auto teclas = testing_support::NextModalWindow::act([](QWidget& w) {
            auto& d = static_cast<F_IMPRESORA&>(w);
            d.activateWindow();
            d.txtFecha()->setFocus();
            QTest::keyClick(d.txtFecha(), Qt::Key_Return);
            QWidget* siguiente = QApplication::focusWidget();
            EXPECT_NE(siguiente, d.txtFecha());
            EXPECT_TRUE(d.isVisible()) << "Enter in a field does not accept the options";
            QTest::keyClick(siguiente ? siguiente : &w, Qt::Key_Escape);
            if (d.isVisible()) {
                ADD_FAILURE() << "Esc left the options open";
                d.reject();
            }
        });
        f.exec();
        EXPECT_FALSE(f.booAceptarPulsado);
        EXPECT_FALSE(f.isVisible());
    }
}

}  // namespace
