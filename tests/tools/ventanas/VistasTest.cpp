// The tools' windows as a user sees them, in Castilian and in Basque: every caption fits its
// control, and each window's picture is kept in the build's screenshots folder for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "../import/ImportacionPrueba.h"
#include "../viewer/VisorPrueba.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/TeclasAcceso.h"
#include "support/qt/TextosQueCaben.h"
#include "tools/backup/F_ELEGIR.h"
#include "tools/backup/F_GUARDAR.h"
#include "tools/backup/F_INFORME_CS.h"
#include "tools/import/F_IMPORTAR.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"

namespace {

namespace fs = std::filesystem;
using testing_support::teclasRepetidas;
using testing_support::Medida;
using testing_support::textosQueNoCaben;

// Shown as a user sees it: activated (no window manager does it under a bare X server).
void mostrar(QWidget& ventana) {
    ventana.show();
    ventana.activateWindow();
    ventana.raise();
    // Waits in steps of 20 for the window to become active, 50 rounds at most. If it never does,
    // the test carries on without failing here.
    for (int esperado = 0; esperado < 1000 && !ventana.isActiveWindow(); esperado += 20) testing_support::processEvents(20);
    testing_support::processEvents(100);
}

void foto(QWidget& ventana, const std::string& nombre) {
    // A picture that cannot be saved fails the test but does not stop it, so the caption and
    // access key checks still run.
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, (fs::path(TELVO_BUILD_SHOTS) / (nombre + ".png")).string()));
}

template <class W>
W& de(QWidget& ventana, const char* nombre, int indice = -1) {
    // The cast gives null both when no control has that name and index and when the control is of
    // another class; the message names the one asked for. An index of -1 is for a control looked
    // up by name alone, such as "Carpeta".
    auto* w = qobject_cast<W*>(qtui::findControl(ventana, nombre, indice));
    EXPECT_NE(w, nullptr) << nombre << " " << indice;
    return *w;
}

class Vistas : public ::testing::TestWithParam<const char*> {
protected:
    // Qt needs its application object before a widget is created, and the test bodies build their
    // windows after this constructor.
    Vistas() { testing_support::qtApplication(); }
    std::string idioma() const { return GetParam(); }

    // GoogleTest builds a new fixture for each test and language, so the files one run writes here
    // are not met by the next.
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
};

TEST_P(Vistas, TheViewerWithAFileLoaded) {
    visor_prueba::Entorno entorno;
    // The viewer and its message manager each hold a language, so both are set, and before the
    // window is built from the viewer.
    entorno.visor->strIdioma = idioma();
    entorno.visor->objGesMsg.strIdioma = idioma();
    const std::string fichero = dir.file("RT2006");
    visor_prueba::escribir(fichero, entorno.colectiva());
    F_PANTALLA_VISOR ventana(*entorno.visor);
    mostrar(ventana);
    // Stops the test on failure, because the next statement dereferences the first child of the
    // first tree item.
    ASSERT_TRUE(ventana.AbrirFichero(fichero));
    ventana.arbol()->setCurrentItem(ventana.arbol()->topLevelItem(0)->child(0));
    foto(ventana, "F_PANTALLA_VISOR_" + idioma());
    // The list is joined and compared with an empty string so that a failure prints the offending
    // captions themselves.
    EXPECT_EQ(textosQueNoCaben(ventana, Medida::Estilo).join("\n").toStdString(), "");
    EXPECT_EQ(teclasRepetidas(ventana).join("\n").toStdString(), "");
}

TEST_P(Vistas, TheBackupReport) {
    // Works on a copy, as the rows inserted below would otherwise change the shared data file.
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "copia.MDB");
    {
        // The block ends the life of this handle before the window is given the same database.
        auto b = db::Database::open(dir.file("copia.MDB"), db::OpenMode::Shared);
        // Each person shares a NIF with a row in another table: A48000001 with RETENEDOR and
        // B95000001 with PRESENTADOR. Those are the subjects of the two queries requested below.
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000001', 'TALLERES URIBE SA')");
        b->execute("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('A48000001', 1234.5)");
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'ASESORIA ÑANDU SL')");
        b->execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', 'B95000001')");
    }
    std::ofstream(dir.file("copia.QVD")) << "x";
    copia::F_INFORME_CS ventana;
    ventana.strBDE = dir.file("copia.MDB");
    ventana.strBDL = (fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string();
    ventana.strConfiguracion = dir.file("TELVO_2006.INI");
    ventana.strRutaCs = dir.file("copia.QVD");
    ventana.colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
    ventana.strIdioma(idioma());
    // Paths, queries and language are all assigned before this call, which comes before the window
    // is shown.
    ventana.Cargar();
    mostrar(ventana);
    foto(ventana, "F_INFORME_CS_" + idioma());
    EXPECT_EQ(textosQueNoCaben(ventana, Medida::Estilo).join("\n").toStdString(), "");
    EXPECT_EQ(teclasRepetidas(ventana).join("\n").toStdString(), "");
}

TEST_P(Vistas, TheImportWizardPageByPage) {
    clsVorEduortacion gestor;
    gestor.strIdioma = idioma();
    importacion_test::preparar(gestor, dir.path().string());
    auto app = std::make_shared<importacion_test::ImportadorPrueba>();
    // The same NIF as in the first record of the file below, so the import meets a declarer that
    // the application already has.
    app->existen = {"A00000001"};
    gestor.objAppImportacion = app;
    gestor.BooHabilitarButonLErrores = true;
    // Three lines: a type 1 record, a type 2 record under the same NIF, and one that neither
    // record helper built.
    importacion_test::escribir(dir.file("datos.txt"), {importacion_test::registro1("A00000001", "PRIMERO SA"),
                                                       importacion_test::registro2("A00000001", "22222222J", "UNO"),
                                                       "9BASURA"});
    F_IMPORTAR ventana(gestor);
    mostrar(ventana);
    de<QLineEdit>(ventana, "txt", 0).setText(QString::fromStdString(dir.file("datos.txt")));
    // Visits pages 0 to 3, checking each before moving on. Button 1 advances, so it is pressed
    // three times and page 3 is left by closing the window.
    for (int paso = 0; paso <= 3; ++paso) {
        // If a click did not advance the wizard, the later pictures would be saved under the wrong
        // page number, so the test stops.
        ASSERT_EQ(ventana.paso(), paso);
        // The second option is chosen before the picture is taken, so the picture shows it and the
        // click to page 3 acts on it.
        if (paso == 2) de<QRadioButton>(ventana, "opt", 1).setChecked(true);
        testing_support::processEvents(50);
        foto(ventana, "F_IMPORTAR_" + std::to_string(paso) + "_" + idioma());
        EXPECT_EQ(textosQueNoCaben(ventana, Medida::Estilo).join("\n").toStdString(), "") << "page " << paso;
        EXPECT_EQ(teclasRepetidas(ventana).join("\n").toStdString(), "") << "page " << paso;
        if (paso < 3) de<QPushButton>(ventana, "cmd", 1).click();
    }
    ventana.close();
}

TEST_P(Vistas, TheBackupChoosersOpenAtTheProposedFolder) {
    const fs::path propuesta = dir.path() / "Trabajo" / "Copias";
    // The proposal lies two levels below the temporary folder, so the tree has to open Trabajo
    // before Copias can be in sight.
    fs::create_directories(propuesta);
    std::ofstream(propuesta / "Copia Seguridad 190 2006.QVD") << "x";
    const auto alaVista = [&](QDialog& ventana) {
        QTreeView& arbol = de<QTreeView>(ventana, "Carpeta");
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol.model());
        // The folders load in the background, and the view scrolls once they have: wait for
        // both, as long as a loaded machine may take.
        (void)QTest::qWaitFor(
            [&] {
                // Both conditions are needed: the current item can already be the right folder
                // while its row is still outside the visible area.
                return fs::path(modelo->filePath(arbol.currentIndex()).toStdString()) == propuesta &&
                       arbol.viewport()->rect().contains(arbol.visualRect(arbol.currentIndex()));
            },
            15000);
        // The result of the wait is dropped and its two conditions are checked again apart, so a
        // failure tells a wrong folder from one that is out of sight.
        EXPECT_EQ(fs::path(modelo->filePath(arbol.currentIndex()).toStdString()), propuesta);
        EXPECT_TRUE(arbol.viewport()->rect().contains(arbol.visualRect(arbol.currentIndex())))
            << "the proposed folder is in sight";
    };
    {
        // The inner block destroys this chooser before the second one is created, so each is
        // activated and pictured without the other.
        copia::F_GUARDAR ventana;
        ventana.strIdioma = idioma();
        ventana.strPathDefecto = propuesta.string();
        // Given without an extension, although the file already in the folder ends in .QVD.
        ventana.strArchivoDefecto = "Copia Seguridad 190 2006";
        ventana.Cargar();
        mostrar(ventana);
        alaVista(ventana);
        foto(ventana, "F_GUARDAR_" + idioma());
        EXPECT_EQ(textosQueNoCaben(ventana, Medida::Estilo).join("\n").toStdString(), "");
        EXPECT_EQ(teclasRepetidas(ventana).join("\n").toStdString(), "");
    }
    copia::F_ELEGIR ventana;
    ventana.strIdioma = idioma();
    ventana.strPathDefecto = propuesta.string();
    // The description is passed in both languages, whichever one the window uses.
    ventana.AddExtension("*.QVD", "Copia de seguridad", "Segurtasun  kopia");
    ventana.Cargar();
    mostrar(ventana);
    alaVista(ventana);
    foto(ventana, "F_ELEGIR_" + idioma());
    EXPECT_EQ(textosQueNoCaben(ventana, Medida::Estilo).join("\n").toStdString(), "");
    EXPECT_EQ(teclasRepetidas(ventana).join("\n").toStdString(), "");
}

// Runs each test once per language. The language code ends the picture names, as in F_GUARDAR_C
// and F_GUARDAR_E, so the second run does not overwrite the first.
INSTANTIATE_TEST_SUITE_P(Idiomas, Vistas, ::testing::Values("C", "E"));

}  // namespace
