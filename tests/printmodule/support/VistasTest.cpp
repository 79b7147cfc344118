// The print modules' own windows as a user sees them, in Castilian and in Basque, with the
// shipped catalogue's texts: every caption fits its control, and each window's picture is kept
// in the build's screenshots folder for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "platform/db/Database.h"
#include "printmodule/support/clsFicherosSalida.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "printmodule/support/frmCargarParametros.h"
#include "printmodule/support/frmProgreso.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/TeclasAcceso.h"
#include "support/qt/TextosQueCaben.h"

namespace {

namespace fs = std::filesystem;
using testing_support::teclasRepetidas;
using testing_support::Medida;
using testing_support::textosQueNoCaben;

// The name must differ for each window and language, or a later picture would replace an earlier
// one. A picture that cannot be saved fails the test but lets the caption checks after it run.
void foto(QWidget& ventana, const std::string& nombre) {
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, (fs::path(TELVO_BUILD_SHOTS) / (nombre + ".png")).string()));
}

class VistasModulo : public ::testing::TestWithParam<const char*> {
protected:
    // Qt needs its application object before a widget is built, so it is obtained here, ahead of
    // the test bodies that create the windows. A constructor cannot use ASSERT, so a catalogue
    // that fails to load is recorded and the test goes on.
    VistasModulo() {
        testing_support::qtApplication();
        catalogo = db::Database::open((fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string(), db::OpenMode::ReadOnly);
        EXPECT_TRUE(mensajes.booCargarMensajes(*catalogo, "MI_MENSAJES"));
    }
    std::string idioma() const { return GetParam(); }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    std::unique_ptr<db::Database> catalogo;
    mi::clsGestorMensajes mensajes;
};

// The captions follow the pattern of a real run: message 300 with the volume count above, the path
// of the volume below. Events are processed before the picture so that the window has its final
// layout and texts. The lists of offending captions are joined and compared with an empty text, so
// a failure names them.
TEST_P(VistasModulo, TheProgressWindowWhileTheDisketteIsWritten) {
    mi::clsGestorProgreso progreso;
    progreso.strIdioma(idioma());
    progreso.strTituloProceso("Narvesko Foru Aldundia");
    progreso.curProgreso(vb::Currency());
    progreso.Mostrar();
    progreso.strProcesoEnCurso(mensajes.strMensaje("300", "MEN", idioma()) + " 1/2");
    progreso.strProcesoGeneral("/media/disquete/RT2006.001");
    progreso.curProgreso(vb::Currency::fromInteger(50));
    testing_support::processEvents(50);
    foto(progreso.Ventana(), "frmProgreso_" + idioma());
    EXPECT_EQ(textosQueNoCaben(progreso.Ventana(), Medida::Estilo).join("\n").toStdString(), "");
    EXPECT_EQ(teclasRepetidas(progreso.Ventana()).join("\n").toStdString(), "");
}

TEST_P(VistasModulo, TheDriveWindow) {
    // One line of 250 characters and CR LF, 252 bytes, is enough data for the drive window to
    // open.
    std::ofstream(dir.file("disco.tmp")) << std::string(250, 'x') << "\r\n";
    mi::clsGestorProgreso progreso;
    mi::clsFicherosSalida ficheros;
    ficheros.m_GestorMensajes = &mensajes;
    ficheros.m_GestorProgreso = &progreso;
    ficheros.strFicheroDisco = dir.file("disco.tmp");
    ficheros.strFicheroSalida = "RT2006";
    ficheros.strIdioma = idioma();
    std::string cortados, repetidas;
    // booMostrar blocks while its window is open, so the action must be set up before the call. It
    // runs inside that window, stores what it finds in the outer strings and presses cancel, which
    // lets booMostrar return.
    auto siguiente = testing_support::NextModalWindow::act([&](QWidget& w) {
        testing_support::processEvents(50);
        foto(w, "frmSeleccionarUnidad_" + idioma());
        cortados = textosQueNoCaben(w, Medida::Estilo).join("\n").toStdString();
        repetidas = teclasRepetidas(w).join("\n").toStdString();
        w.findChild<QPushButton*>("cmdCancelar")->click();
    });
    std::int16_t discos = 0;
    // Cancelling the choice of drive is not an error: the result is still true.
    EXPECT_TRUE(ficheros.booMostrar(discos, ""));
    EXPECT_EQ(cortados, "");
    EXPECT_EQ(repetidas, "");
}

TEST(VistasParametros, TheParameterFormWithTheShippedDefinitions) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    auto catalogo = db::Database::open((fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string(), db::OpenMode::ReadOnly);
    mi::frmCargarParametros form(dir.path().string());
    // Rows are added in SECUENCIA order and keyed by NOMBRE. The template must be complete before
    // booCrearControles, which builds the controls from it.
    auto filas = catalogo->openRecordset("SELECT * FROM MI_PARAMETROS ORDER BY SECUENCIA");
    for (; !filas->eof(); filas->moveNext()) {
        FilaConsulta fila;
        for (const char* c : {"NOMBRE", "SECCION_INI", "ENTRADA_INI", "VALOR_DEFECTO", "TIPO_CONTROL_PANTALLA"})
            fila.add(filas->text(c), c);
        const std::string nombre = filas->text("NOMBRE");
        form.colPlantillaForm.add(std::move(fila), nombre);
    }
    ASSERT_TRUE(form.booCrearControles());
    form.show();
    testing_support::processEvents(50);
    foto(form, "frmCargarParametros");
    EXPECT_EQ(textosQueNoCaben(form, Medida::Estilo).join("\n").toStdString(), "");
    EXPECT_EQ(teclasRepetidas(form).join("\n").toStdString(), "");
}

// Runs both windows of the fixture once in each language, which makes four pictures, such as
// frmProgreso_C.png and frmProgreso_E.png. The parameter form is a plain test and adds a single
// one.
INSTANTIATE_TEST_SUITE_P(Idiomas, VistasModulo, ::testing::Values("C", "E"));

}  // namespace
