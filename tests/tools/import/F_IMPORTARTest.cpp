// The import wizard, page by page, offscreen.
#include "tools/import/F_IMPORTAR.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "ImportacionPrueba.h"
#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

using namespace importacion_test;

// Finds a control by name and, where several share the name, by index, as with the buttons cmd 0,
// 1, 3 and 4. The default of -1 is for names used without an index. The type asked for has to
// match the real widget, or the cast gives null and a failure naming the control is recorded.
template <class W>
W& de(QWidget& ventana, const char* nombre, int indice = -1) {
    auto* w = qobject_cast<W*>(qtui::findControl(ventana, nombre, indice));
    EXPECT_NE(w, nullptr) << nombre << " " << indice;
    return *w;
}

// Gives each test its own manager, working in a temporary folder, with a test importer that the
// test can still reach through app after handing it over. Boxes are scripted: a test queues the
// expected one before the action that raises it.
class Asistente : public ::testing::Test {
protected:
    Asistente() {
        // Qt needs its application object before the first widget is created, so this comes ahead
        // of everything else.
        testing_support::qtApplication();
        preparar(gestor, dir.path().string());
        gestor.objAppImportacion = app;
    }
    // Expected texts are taken from the manager's own messages, so the tests check which message
    // is used and not its wording.
    std::string msg(const char* codigo) { return gestor.objGestorMensajes.strMensaje(codigo); }
    // The same button moves on from each page and starts the import on page 2. The click runs to
    // its end before returning, so the new page can be checked straight after.
    void siguiente(F_IMPORTAR& v) { de<QPushButton>(v, "cmd", 1).click(); }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    clsVorEduortacion gestor;
    std::shared_ptr<ImportadorPrueba> app = std::make_shared<ImportadorPrueba>();
};

TEST_F(Asistente, ChecksEachPageAnalysesImportsAndKeepsItsSettingsInTheProgramIni) {
    // Written before the window is built, which then has to show them: the stored "1" must appear
    // as ASCII in the character set box.
    ini::writeString(gestor.StrFicheroINI, "Importacion", "Juego Caracteres", "1");
    ini::writeString(gestor.StrFicheroINI, "Importacion", "Fichero", dir.file("no existe.txt"));
    // Makes the first record's key count as already present, which is what enables the replace
    // option on page 2.
    app->existen = {"A00000001"};
    // One type 1 record, two type 2 records and a line of neither type. The counts checked on page
    // 1 follow from these four lines.
    escribir(dir.file("datos.txt"), {registro1("A00000001", "PRIMERO SA"), registro2("A00000001", "22222222J", "UNO"),
                                     "9BASURA", registro2("A00000001", "33333333P", "DOS")});

    F_IMPORTAR ventana(gestor);
    ventana.show();
    EXPECT_EQ(ventana.windowTitle().toStdString(), msg("M_CAPTION"));
    EXPECT_EQ(de<QComboBox>(ventana, "cboJuego").currentText(), "ASCII");
    EXPECT_EQ(de<QComboBox>(ventana, "cboFormato").currentText(), "Formato oficial");
    testing_support::saveScreenshot(ventana, std::string(TELVO_BUILD_SHOTS) + "/F_IMPORTAR_fichero.png");
    // The choice must reach the ini file at once, without moving to the next page.
    de<QComboBox>(ventana, "cboJuego").setCurrentIndex(0);
    EXPECT_EQ(gestor.strParametroIni("Juego Caracteres"), "0");

    // The file name from the ini does not exist, so the wizard must stay on page 0. A name of
    // blanks gets a different message, the one for a missing name.
    cuadros->expectMessage(msg("M_ERROR_FICHERO_NO_ENCONTRADO")).titled(msg("M_CAPTION"));
    siguiente(ventana);
    EXPECT_EQ(ventana.paso(), 0);
    de<QLineEdit>(ventana, "txt", 0).setText("  ");
    cuadros->expectMessage(msg("M_ERROR_FALTA_FICHERO"));
    siguiente(ventana);
    de<QLineEdit>(ventana, "txt", 0).setText(QString::fromStdString(dir.file("datos.txt")));
    siguiente(ventana);
    ASSERT_EQ(ventana.paso(), 1);
    EXPECT_EQ(gestor.strParametroIni("Fichero"), dir.file("datos.txt"));
    // Index 1 counts the two type 2 records, index 0 the single type 1 record, and index 99 the
    // line that belongs to neither.
    EXPECT_EQ(de<QLabel>(ventana, "lblProcesados", 1).text(), "2");
    EXPECT_EQ(de<QLabel>(ventana, "lblCorrectos", 0).text(), "1");
    EXPECT_EQ(de<QLabel>(ventana, "lblRechazados", 99).text(), "1");
    EXPECT_TRUE(de<QPushButton>(ventana, "cmd", 3).isEnabled());
    EXPECT_EQ(de<QTableWidget>(ventana, "GrdEntidad", 1).rowCount(), 2);
    // A value that fills its field is shown whole.
    for (int g : {0, 1}) {
        auto& grid = de<QTableWidget>(ventana, "GrdEntidad", g);
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem* celda = grid.item(0, c);
            // Hidden or zero-width columns show nothing and empty cells have no text to measure,
            // so they are left out. The others need the text width plus 4 pixels.
            if (grid.isColumnHidden(c) || grid.columnWidth(c) == 0 || !celda) continue;
            EXPECT_GE(grid.columnWidth(c), grid.fontMetrics().horizontalAdvance(celda->text()) + 4)
                << g << " " << c << " " << celda->text().toStdString();
        }
    }
    testing_support::saveScreenshot(ventana, std::string(TELVO_BUILD_SHOTS) + "/F_IMPORTAR_analisis.png");

    siguiente(ventana);
    ASSERT_EQ(ventana.paso(), 2);
    EXPECT_TRUE(de<QRadioButton>(ventana, "opt", 1).isEnabled());
    EXPECT_EQ(de<QPushButton>(ventana, "cmd", 1).text().toStdString(), msg("M_IMPORTAR"));
    // With a record already present the user has to choose an option first. Without a choice the
    // wizard shows this message and stays on page 2.
    cuadros->expectMessage(msg("M_ERROR_SELECCION"));
    siguiente(ventana);
    EXPECT_EQ(ventana.paso(), 2);
    de<QRadioButton>(ventana, "opt", 1).setChecked(true);
    testing_support::saveScreenshot(ventana, std::string(TELVO_BUILD_SHOTS) + "/F_IMPORTAR_sustituir.png");
    siguiente(ventana);
    ASSERT_EQ(ventana.paso(), 3);
    // The three are the type 1 record and its two type 2 records; the unrecognised line never
    // reaches the importer. The size is asserted because the next line reads element 1.
    ASSERT_EQ(app->importados.size(), 3u);
    EXPECT_TRUE(app->importados[1].reemplazar);
    EXPECT_EQ(de<QLabel>(ventana, "lbl", 9).text().toStdString(), msg("M_FINAL_IMPORTACION"));
    EXPECT_FALSE(de<QPushButton>(ventana, "cmd", 1).isEnabled());
    EXPECT_FALSE(de<QPushButton>(ventana, "cmd", 0).isEnabled());
    ventana.close();  // nothing asked after the import
    EXPECT_FALSE(ventana.booActivo());
}

TEST_F(Asistente, ClosingDuringTheAnalysisPagesAsksAndTheManagerAsksThroughTheOpenWindow) {
    escribir(dir.file("datos.txt"), {registro1("A00000001", "PRIMERO SA")});
    // No window exists yet to ask through, so the manager answers 0 and no box appears.
    EXPECT_EQ(gestor.PreguntaSiNo("¿Seguro?"), 0);
    F_IMPORTAR ventana(gestor);
    ventana.show();
    de<QLineEdit>(ventana, "txt", 0).setText(QString::fromStdString(dir.file("datos.txt")));
    siguiente(ventana);
    ASSERT_EQ(ventana.paso(), 1);
    // Nothing existed: page 2 passes without a choice.
    siguiente(ventana);
    // No key was declared as existing in this test, so there is nothing to replace and the option
    // stays disabled, unlike in the test above.
    EXPECT_FALSE(de<QRadioButton>(ventana, "opt", 1).isEnabled());
    // Answering No must cancel the close and leave the window active; the same question answered
    // Yes further down lets it go.
    cuadros->expectMessage(msg("M_CONFIRMAR"), ui::Answer::No);
    ventana.close();
    EXPECT_TRUE(ventana.booActivo());
    cuadros->expectMessage("¿Seguro?", ui::Answer::Yes).titled(msg("M_CAPTION"));
    // A Yes comes back as 6, the value of vbYes, and not as a boolean.
    EXPECT_EQ(ventana.PreguntaSiNo("¿Seguro?"), 6);
    cuadros->expectMessage(msg("M_CONFIRMAR"), ui::Answer::Yes);
    ventana.close();
    EXPECT_FALSE(ventana.booActivo());
}

TEST_F(Asistente, OpensCentredMovesUpOnceAndSelectsTheFileBoxWhenItTakesTheFocus) {
    ini::writeString(gestor.StrFicheroINI, "Importacion", "Fichero", dir.file("datos.txt"));
    F_IMPORTAR ventana(gestor);
    ventana.show();
    const QRect pantalla = ventana.screen()->availableGeometry();
    // The centred position is calculated from the screen and not read from the window, so it holds
    // whether or not show() has already activated and moved it. A frame 600 high on a screen 1000
    // high starts 200 below the top.
    const int centrada = pantalla.top() + (pantalla.height() - ventana.frameGeometry().height()) / 2;
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    testing_support::processEvents(50);
    // The shift is given in twips: at 15 twips a pixel, 110 comes to about 7 pixels.
    EXPECT_EQ(ventana.frameGeometry().top(), centrada - qtui::twipsToPixels(110));
    // A later activation leaves the window where it is.
    QWidget otra;
    // Another window has to take the activation first, otherwise activating the wizard again would
    // change nothing and the test would prove nothing.
    otra.show();
    QApplication::setActiveWindow(&otra);
    testing_support::processEvents(20);
    QApplication::setActiveWindow(&ventana);
    testing_support::processEvents(20);
    EXPECT_EQ(ventana.frameGeometry().top(), centrada - qtui::twipsToPixels(110));

    auto& fichero = de<QLineEdit>(ventana, "txt", 0);
    // Moves the focus away first, so that the file box really receives it on the next line.
    de<QComboBox>(ventana, "cboFormato").setFocus(Qt::OtherFocusReason);
    fichero.setFocus(Qt::TabFocusReason);
    testing_support::processEvents(20);
    EXPECT_EQ(fichero.selectedText().toStdString(), dir.file("datos.txt"));
    ventana.close();
}

TEST_F(Asistente, ReleasingTheWindowShowsItsProgressWindowWhileTheAnalysisIsLetGo) {
    // Records the progress windows shown, with their title and Cancel state, as they close.
    struct Mirador : QObject {
        std::vector<std::pair<std::string, bool>> vistas;
        // Reads the title and button on the Hide event, while the window's children still exist.
        // Returning false lets each event go on to its receiver, so the filter only watches.
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Hide && o->objectName() == "F_AVANCE")
                if (auto* w = qobject_cast<QWidget*>(o))
                    vistas.emplace_back(w->findChild<QLabel*>("lblTitulo")->text().toStdString(),
                                        w->findChild<QPushButton*>("cmdCancelar")->isEnabled());
            return false;
        }
    } mirador;
    escribir(dir.file("datos.txt"), {registro1("A00000001", "PRIMERO SA")});
    {
        F_IMPORTAR ventana(gestor);
        ventana.show();
        de<QLineEdit>(ventana, "txt", 0).setText(QString::fromStdString(dir.file("datos.txt")));
        siguiente(ventana);
        ASSERT_EQ(ventana.paso(), 1);
        cuadros->expectMessage(msg("M_CONFIRMAR"), ui::Answer::Yes);
        ventana.close();
        // Installed after the close and before the block ends, so what it records comes from the
        // destruction of the wizard and not from the progress window of the analysis.
        qApp->installEventFilter(&mirador);
    }
    qApp->removeEventFilter(&mirador);
    // Exactly one progress window is expected, with its Cancel button disabled.
    EXPECT_EQ(mirador.vistas, (std::vector<std::pair<std::string, bool>>{{msg("M_DESCARGA"), false}}));
}

TEST(AsistenteErrores, TheErrorListButtonShowsTheTreeCaptionedFromTheWizardsMessagesWithoutABoxFirst) {
    testing_support::qtApplication();
    struct Idioma {
        const char *idioma, *caption, *error;
    };
    const Idioma idiomas[] = {
        {"C", "Lista de errores",
         "El perceptor debe ser persona física, comunidad de bienes, asociación, comunidad de propietarios o entidad no "
         "residente."},
        {"E", "Akatsen zerrenda",
         "Hartzaileak pertsona fisikoa, ondasun-erkidegoa, elkartea, jabe-erkidegoa edo egoiliarra ez den entitatea izan "
         "behar du."}};
    for (const auto& [idioma, caption, error] : idiomas) {
        testing_support::TempDir dir;
        testing_support::ScopedScriptedDialogs cuadros;  // fails on any box it was not told of
        clsVorEduortacion gestor;
        gestor.strIdioma = idioma;
        preparar(gestor, dir.path().string());
        auto app = std::make_shared<ImportadorPrueba>();
        // As the host's callback does: a group for the erroneous recipient, with its lines.
        app->alValidar = [&gestor, error](DatosImportacion& d, const std::string& objeto) {
            const std::string nif = ImportadorPrueba::nif(d, objeto);
            // Only recipients with an E in their number are treated as erroneous, so 3333333E3
            // gets an error and the type 1 record passes.
            if (objeto != "PERCEPTOR" || nif.find('E') == std::string::npos) return;
            gestor.objArbolErrores.AgregarGrupo("Perceptor " + nif, "K_" + nif, "", true, "ERROR");
            // The line finds its group through the key, here K_3333333E3, so both calls must build
            // it in the same way.
            gestor.objArbolErrores.booAgregarError("K_" + nif, error, "NIF_PER", nif);
        };
        gestor.objAppImportacion = app;
        escribir(dir.file("datos.txt"),
                 {registro1("A00000001", "PRIMERO SA"), registro2("A00000001", "3333333E3", "ERRONEO")});

        F_IMPORTAR ventana(gestor);
        ventana.show();
        de<QLineEdit>(ventana, "txt", 0).setText(QString::fromStdString(dir.file("datos.txt")));
        de<QPushButton>(ventana, "cmd", 1).click();
        ASSERT_EQ(ventana.paso(), 1) << idioma;
        auto& errores = de<QPushButton>(ventana, "cmd", 4);
        ASSERT_TRUE(errores.isVisible() && errores.isEnabled()) << idioma;

        std::string titulo;
        std::vector<std::string> lineas;
        // Registered before the click, because click() does not return while the modal window is
        // open. The handler reads the tree and then sends Escape, which closes the window and lets
        // the test continue.
        auto arbol = testing_support::NextModalWindow::act([&](QWidget& w) {
            titulo = w.windowTitle().toStdString();
            auto* tvw = w.findChild<QTreeWidget*>("tvwErrores");
            // The iterator goes depth first, so the group comes before its error line, in the
            // order compared below.
            for (QTreeWidgetItemIterator i(tvw); *i; ++i) lineas.push_back((*i)->text(0).toStdString());
            const std::string foto = std::string(TELVO_BUILD_SHOTS) + "/F_ARBOL_ERRORES_importacion_" + idioma;
            testing_support::saveScreenshot(w, foto + ".png");
            // The message is wider than the window, so a second picture is taken scrolled to the
            // right end.
            tvw->horizontalScrollBar()->setValue(tvw->horizontalScrollBar()->maximum());
            testing_support::saveScreenshot(w, foto + "_fin.png");
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        errores.click();
        EXPECT_TRUE(arbol.done()) << idioma;
        EXPECT_EQ(titulo, caption);
        EXPECT_EQ(lineas,
                  (std::vector<std::string>{"Perceptor 3333333E3", "NIF_PER: " + std::string(error) + " '3333333E3'"}));
        // Nothing has been imported, so closing still asks for confirmation.
        cuadros->expectMessage(gestor.objGestorMensajes.strMensaje("M_CONFIRMAR"), ui::Answer::Yes);
        ventana.close();
    }
}

}  // namespace
