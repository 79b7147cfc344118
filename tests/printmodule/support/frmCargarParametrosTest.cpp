/*
 * Builds the frmCargarParametros entry form from parameter definitions and checks its layout,
 * initial values and what accepting writes. Tests add rows to colPlantillaForm, set options, and
 * then call booCrearControles, which creates one indexed set of controls per row. Initial values
 * come from the form's INI file, and the accept button writes them back there and into colValores.
 */
#include "printmodule/support/frmCargarParametros.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/UTL_FINI.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

// The collection takes the value first and the key second.
FilaConsulta definicion(const std::string& nombre, const std::string& entrada, const std::string& control,
                        const std::string& defecto = {}) {
    FilaConsulta fila;
    fila.add(nombre, "NOMBRE");
    fila.add("Parametros", "SECCION_INI");
    fila.add(entrada, "ENTRADA_INI");
    fila.add(defecto, "VALOR_DEFECTO");
    fila.add(control, "TIPO_CONTROL_PANTALLA");
    return fila;
}

class FormParametros : public ::testing::Test {
protected:
    // i % 3 picks the control kind: rows 1, 4, ... are TXT, rows 2, 5, ... PRI and rows 3, 6, ...
    // SFC, so three rows cover every kind.
    void rellenar(int filas) {
        const char* tipos[] = {"SFC", "TXT", "PRI"};
        for (int i = 1; i <= filas; ++i)
            form.colPlantillaForm.add(definicion("P" + std::to_string(i), "ENTRADA" + std::to_string(i), tipos[i % 3]),
                                      "P" + std::to_string(i));
    }
    // Index -1 is passed for controls that stand alone, such as cmdAceptar; rows count from 1.
    int top(const char* nombre, int indice) {
        return qtui::geometryTwips(*qtui::findControl(form, nombre, indice)).top;
    }

    QApplication& app = testing_support::qtApplication();
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    mi::frmCargarParametros form{dir.path().string()};
};

TEST_F(FormParametros, RowsAreLaidOutFromTheDefinitions) {
    rellenar(12);
    ASSERT_TRUE(form.booCrearControles());
    // Twips as placed, up to the pixel (15 twips) they snap to.
    EXPECT_NEAR(qtui::geometryTwips(form).height, 4600, 15);
    EXPECT_NEAR(top("cmdAceptar", -1), 3150, 15);
    EXPECT_NEAR(top("cmdCancelar", -1), 3600, 15);
    // Rows are 325 twips apart: 200, 525, 850. The label sits 10 twips below the top of its input.
    EXPECT_NEAR(top("txtEntradaParametro", 1), 200, 15);
    EXPECT_NEAR(top("lblEntradaTexto", 1), 210, 15);
    EXPECT_NEAR(top("cboLista", 2), 525, 15);  // rows 2, 5 ... are printer lists
    EXPECT_NEAR(top("txtEntradaParametro", 3), 850, 15);
    // The form has not been shown yet, so isVisible would be false for every control; isVisibleTo
    // tells whether a control would appear with the form. Only the SFC row shows its browse
    // button, and the index 0 control stays hidden.
    EXPECT_TRUE(qtui::findControl(form, "cmdEscogerFichero", 3)->isVisibleTo(&form));
    EXPECT_FALSE(qtui::findControl(form, "cmdEscogerFichero", 1)->isVisibleTo(&form));
    EXPECT_FALSE(qtui::findControl(form, "txtEntradaParametro", 0)->isVisibleTo(&form));
    auto* etiqueta = static_cast<QLabel*>(qtui::findControl(form, "lblEntradaTexto", 1));
    EXPECT_TRUE(etiqueta->text().startsWith("ENTRADA1 . ."));
    // The eight letters of ENTRADA1 are followed by 89 characters of dot leader.
    EXPECT_EQ(etiqueta->text().size(), 8 + 89);

    // Tab order: input 1, browse 1, input 2, browse 2, hidden buttons included.
    const auto siguiente = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(siguiente(qtui::findControl(form, "txtEntradaParametro", 1)), qtui::findControl(form, "cmdEscogerFichero", 1));
    EXPECT_EQ(siguiente(qtui::findControl(form, "cmdEscogerFichero", 1)), qtui::findControl(form, "cboLista", 2));

    form.show();
    testing_support::processEvents(50);
    ASSERT_TRUE(testing_support::saveScreenshot(form, dir.file("frmCargarParametros.png")));
    if (const char* copia = std::getenv("TELVO_SCREENSHOT_DIR"))
        testing_support::saveScreenshot(form, std::string(copia) + "/frmCargarParametros.png");
}

TEST_F(FormParametros, AcceptWritesEveryRowAndAPrinterNoLongerInstalledSelectsTheFirst) {
    UTL_FINI::GuardarValorINI(form.strFicheroINI, "Parametros", "ENTRADA1", "/previo.txt");
    // This name is not in the printer list, so the combo box falls back to PDF, and accepting then
    // replaces the stored name with it.
    UTL_FINI::GuardarValorINI(form.strFicheroINI, "Parametros", "IMPRESORA", "Desaparecida");
    form.colPlantillaForm.add(definicion("F_DATOS", "ENTRADA1", "SFC"), "F_DATOS");
    form.colPlantillaForm.add(definicion("IDIOMA", "IDIOMA", "TXT", "C"), "IDIOMA");
    form.colPlantillaForm.add(definicion("IMPRESORA", "IMPRESORA", "PRI"), "IMPRESORA");
    ASSERT_TRUE(form.booCrearControles());
    EXPECT_EQ(static_cast<QLineEdit*>(qtui::findControlByTag(form, "F_DATOS"))->text(), "/previo.txt");
    EXPECT_EQ(static_cast<QLineEdit*>(qtui::findControlByTag(form, "IDIOMA"))->text(), "");  // no defaults offered
    EXPECT_EQ(static_cast<QComboBox*>(qtui::findControlByTag(form, "IMPRESORA"))->currentText(), "PDF");

    // The file choice is scripted before the click, because the click opens the dialog at once.
    dialogs->expectOpenFile("/elegido.txt", "Seleccione un Archivo");
    static_cast<QPushButton*>(qtui::findControl(form, "cmdEscogerFichero", 1))->click();
    form.findChild<QPushButton*>("cmdAceptar")->click();
    EXPECT_TRUE(form.booAceptar);
    EXPECT_EQ(UTL_FINI::strLeerValorINI(form.strFicheroINI, "Parametros", "ENTRADA1", "?"), "/elegido.txt");
    // An input left empty is written as an empty entry; the "?" fallback would show up if the
    // entry were absent.
    EXPECT_EQ(UTL_FINI::strLeerValorINI(form.strFicheroINI, "Parametros", "IDIOMA", "?"), "");
    EXPECT_EQ(UTL_FINI::strLeerValorINI(form.strFicheroINI, "Parametros", "IMPRESORA", "?"), "PDF");
    // colValores is keyed by the parameter name, F_DATOS, not by the INI entry ENTRADA1.
    EXPECT_EQ(form.colValores.item("F_DATOS"), "/elegido.txt");
}

TEST_F(FormParametros, WithDefaultsOfferedAnEmptyEntryShowsTheDefault) {
    // Must be set before booCrearControles, which fills the inputs as it creates them.
    form.booValdef = true;
    form.colPlantillaForm.add(definicion("IDIOMA", "IDIOMA", "TXT", "C"), "IDIOMA");
    ASSERT_TRUE(form.booCrearControles());
    EXPECT_EQ(static_cast<QLineEdit*>(qtui::findControlByTag(form, "IDIOMA"))->text(), "C");
}

// Control kinds are matched with case, so "txt" is not TXT; the build reports it and returns
// false.
TEST_F(FormParametros, AnUnknownControlKindOnTheFirstRowFailsTheBuild) {
    form.colPlantillaForm.add(definicion("A", "A", "txt"), "A");
    dialogs->expectMessage("").titled("booCrearControles");
    EXPECT_FALSE(form.booCrearControles());
}

}  // namespace
