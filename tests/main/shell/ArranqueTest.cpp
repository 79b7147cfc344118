// The start-up chain on a fresh program folder, and each step's failure.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <tuple>

#include "CarpetaPrograma.h"
#include "main/shell/F_RED.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "platform/qtui/QtDialogs.h"
#include "support/DamagedFile.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;
using shell_test::CarpetaPrograma;
using testing_support::NextModalWindow;

// The closing box that the failing starts below expect last, after the failing step's own box.
const std::string Cierre = "No se pudo iniciar correctamente la carga de la aplicación "
                           "'Retenciones e ingresos a cuenta-2006'.";

// Members are built in this order and destroyed in reverse: the folder must exist before the
// program takes its path, and the program goes before its folder is removed. The constructor body
// runs after them, so the Qt application is there before a test calls arrancar().
class Arranque : public ::testing::Test {
protected:
    Arranque() { testing_support::qtApplication(); }
    bool arrancar() {
        // The emblem screen is modal and waits for its button; with nobody to press it, Main would
        // not return.
        programa.booMostrarEscudo = false;
        return programa.Main();
    }
    CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

TEST_F(Arranque, FirstRunOfALocalInstallationEndsInTheMainWindow) {
    // The previous year's program is not installed: the offer asks, and No goes on.
    cuadros->expectMessage("No se ha encontrado la instalación del programa del ejercicio anterior", ui::Answer::No)
        .titled("Narvesko Foru Aldundia");
    // Main blocks inside the type dialog, so the answer has to be armed before the start; it then
    // runs from within that wait.
    auto tipo = NextModalWindow::acceptDialog([](QDialog& d) {
        ASSERT_NE(dynamic_cast<F_RED*>(&d), nullptr);
        d.findChildren<QPushButton*>().front()->click();  // "Continuar" with the local choice
    });
    // A fatal check, as the lines below dereference managers that only a completed start leaves in
    // place.
    ASSERT_TRUE(arrancar());
    EXPECT_TRUE(tipo.done());
    EXPECT_EQ(carpeta.leerIni("Instalacion", "PrimeraVez"), "N");
    EXPECT_EQ(carpeta.leerIni("Instalacion", "TipoInstalacion"), "LOCAL");
    // leerIni gives "" both for a missing key and for one stored empty, so this holds in either
    // case.
    EXPECT_EQ(carpeta.leerIni("Instalacion", "CarpetaRed"), "");
    EXPECT_EQ(programa.gstrCarpetaTrabajo, carpeta.carpeta());
    // Registered as the first workstation, its marker held; the archive holds a copy.
    EXPECT_EQ(programa.goGestorRed->strUsuario(), "Usuario_0001.TXT");
    EXPECT_TRUE(os::isHeld(carpeta.ruta("_Usuarios/Usuario_0001.TXT")));
    EXPECT_TRUE(fs::is_regular_file(carpeta.ruta("TELVO_2006.VRX")));
    EXPECT_EQ(carpeta.leerIni("VRX_AGREGAR", "Archivo"), carpeta.ruta("RERARI06.MDB"));
    // Every manager is loaded, the import-mark table checked.
    EXPECT_TRUE(programa.goBDEscritura->Dtb()->hasTable("MARCAS_IMPORTACION"));
    EXPECT_EQ(programa.gcolListas->count(), 12);
    ASSERT_NE(programa.ventana(), nullptr);
    EXPECT_TRUE(programa.ventana()->isVisible());
    EXPECT_EQ(programa.ventana()->strIdioma(), "C");
    EXPECT_EQ(programa.ventana()->windowTitle().toStdString(),
              "Resumen anual de retenciones e ingresos a cuenta - Modelo 190 - Ejercicio 2006 (v6.0)");
    EXPECT_EQ(programa.ventana()->accion("MnuRet", 3)->text().toStdString(), "&Salir");
    EXPECT_TRUE(programa.ventana()->accion("mnuIdCas")->isChecked());
    // Closing the window releases the workstation.
    EXPECT_TRUE(programa.ventana()->close());
    // Closing the window, not destroying the program, lets the network manager go, and its marker
    // file goes with it.
    EXPECT_EQ(programa.goGestorRed, nullptr);
    EXPECT_FALSE(fs::exists(carpeta.ruta("_Usuarios/Usuario_0001.TXT")));
}

// The language has to be in the INI before Main, which captions the window from it. The later
// switch must recaption the open window at once and write C over the stored E.
TEST_F(Arranque, TheLanguageOfTheIniCaptionsTheWindowAndALaterSwitchIsStored) {
    carpeta.yaInstalado();
    carpeta.escribirIni("Opciones", "Idioma", "E");
    ASSERT_TRUE(arrancar());
    Mdi& ventana = *programa.ventana();
    EXPECT_EQ(ventana.strIdioma(), "E");
    EXPECT_EQ(ventana.accion("MnuRet", 3)->text().toStdString(), "Ir&ten");
    EXPECT_TRUE(ventana.accion("mnuIdEus")->isChecked());
    ventana.Ejecutar("mnuIdCas");
    EXPECT_EQ(ventana.accion("MnuRet", 3)->text().toStdString(), "&Salir");
    EXPECT_TRUE(ventana.windowTitle().endsWith("(v6.0)"));
    EXPECT_EQ(carpeta.leerIni("Opciones", "Idioma"), "C");
}

// The boxes' buttons speak the language of the program INI from the first box of the start
// on, and follow the language menu.
TEST_F(Arranque, TheButtonsOfTheBoxesFollowTheProgramsLanguage) {
    carpeta.yaInstalado();
    carpeta.escribirIni("Opciones", "Idioma", "E");
    // Plain text where a zip is expected makes the start show a box of its own before the test has
    // any window to work with.
    std::ofstream(carpeta.ruta("TELVO_2006.VRX")) << "no es un archivo zip";
    // Button captions exist only on real message boxes, so Qt's dialogs replace the fixture's
    // scripted ones here. The destructor puts the earlier service back even when an ASSERT leaves
    // the test early, and before the fixture's members are destroyed.
    struct CuadrosQt {
        std::shared_ptr<ui::DialogService> anteriores = ui::installDialogs(std::make_shared<qtui::QtDialogs>());
        ~CuadrosQt() { ui::installDialogs(anteriores); }
    } cuadrosQt;
    {
        const auto archivo = NextModalWindow::answerMessageBox(ui::Answer::OK);
        ASSERT_TRUE(arrancar());
        ASSERT_TRUE(archivo.done());
        EXPECT_TRUE(archivo.seen().text.startsWith("Datuen kopien artxiboa hondatuta zegoen"));
        EXPECT_EQ(archivo.seen().buttons.join(", ").toStdString(), "Onartu");
    }
    // The start was in E, so the row for C goes first and both rows are real switches: E to C,
    // then C to E.
    for (const auto& [menu, texto, boton] : {std::tuple{"mnuIdCas", "No hay ningún declarante.", "Aceptar"},
                                             {"mnuIdEus", "Ez dago aitortzailerik.", "Onartu"}}) {
        SCOPED_TRACE(menu);
        programa.ventana()->Ejecutar(menu);
        const auto aviso = NextModalWindow::answerMessageBox(ui::Answer::OK);
        // The fresh database has no declarant, so the query command answers with a box; its
        // handler must be armed beforehand, as the call waits on it.
        programa.ventana()->Ejecutar("mnuConsultas");
        ASSERT_TRUE(aviso.done());
        EXPECT_EQ(aviso.seen().text.toStdString(), texto);
        EXPECT_EQ(aviso.seen().buttons.join(", ").toStdString(), boton);
    }
}

TEST_F(Arranque, ADamagedArchiveIsToldInTheLanguageAndTheStartGoesOnWithANewOne) {
    carpeta.yaInstalado();
    carpeta.escribirIni("Opciones", "Idioma", "E");
    std::ofstream(carpeta.ruta("TELVO_2006.VRX")) << "no es un archivo zip";
    cuadros->expectMessage("Datuen kopien artxiboa hondatuta zegoen: alde batera gorde da")
        .titled("Narvesko Foru Aldundia");
    ASSERT_TRUE(arrancar());
    // Counts the archives set aside. The dot at the end of the prefix keeps the new TELVO_2006.VRX
    // itself out of the count.
    int apartados = 0;
    for (const auto& e : fs::directory_iterator(carpeta.dir.path()))
        if (e.path().filename().string().rfind("TELVO_2006.VRX.", 0) == 0) ++apartados;
    EXPECT_EQ(apartados, 1);
    // The junk began with "no", so other first bytes show that the file was written anew.
    EXPECT_NE(os::readFile(carpeta.ruta("TELVO_2006.VRX")).substr(0, 2), "no");
}

TEST_F(Arranque, ADatabaseThatFailsItsCheckIsToldAndTheStartGoesOnSoThatItCanBeRestored) {
    carpeta.yaInstalado();
    {
        // The inner block closes the database before its file is damaged and before the program
        // opens it.
        auto base = db::Database::open(carpeta.ruta("RERARI06.MDB"), db::OpenMode::Shared);
        db::inTransaction(*base, [&] {
            // k runs from 0 to 399, which gives the NIFs 10000000Z to 10000399Z without a
            // duplicate.
            for (int k = 0; k < 400; ++k)
                base->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::to_string(10000000 + k) +
                              "Z', 'PERCEPTOR " + std::to_string(k) + "')");
        });
    }
    testing_support::breakLastPage(carpeta.ruta("RERARI06.MDB"));
    cuadros->expectMessage("La base de datos no ha superado su comprobación y no se ha copiado en el archivo de copias")
        .titled("Narvesko Foru Aldundia");
    ASSERT_TRUE(arrancar());
    // The folder starts without an archive, so its absence shows that the failed check kept the
    // copy from being made.
    EXPECT_FALSE(fs::exists(carpeta.ruta("TELVO_2006.VRX")));
    EXPECT_NE(programa.ventana(), nullptr);
}

// One failing step: what the folder is made to lack and the box its callee shows.
struct PasoFallido {
    // Becomes the end of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* nombre;
    // Runs once the INI is written and before the start, so it can spoil anything the chain will
    // meet.
    std::function<void(CarpetaPrograma&)> preparar;
    const char* cuadro;          // the callee's own box; empty: none
    ui::Answer respuesta = ui::Answer::OK;
    int veces = 1;  // the callee shows it this often
};

// Arranque is a plain test fixture, so the parameter interface is added here and TEST_F and TEST_P
// share one set-up.
class PasoQueFalla : public Arranque, public ::testing::WithParamInterface<PasoFallido> {};

TEST_P(PasoQueFalla, ShowsItsOwnMessageThenTheClosingOneAndEndsTheChain) {
    carpeta.yaInstalado();
    // Replaces the N that yaInstalado has just stored: the run counts as a first one, and the S
    // can be checked at the end.
    carpeta.escribirIni("Instalacion", "PrimeraVez", "S");
    carpeta.escribirIni("Instalacion", "TipoInstalacion", "LOCAL");
    GetParam().preparar(carpeta);
    // Not the first run for the installation question: the type is chosen already.
    auto tipo = NextModalWindow::acceptDialog([](QDialog& d) { d.findChildren<QPushButton*>().front()->click(); }, 300);
    // The first character is read to tell an empty text, so cuadro must not be null.
    if (*GetParam().cuadro) cuadros->expectMessage(GetParam().cuadro, GetParam().respuesta).repeated(GetParam().veces);
    cuadros->expectMessage(Cierre).titled("Narvesko Foru Aldundia");
    EXPECT_FALSE(arrancar());
    EXPECT_EQ(programa.ventana(), nullptr);
    EXPECT_EQ(programa.goGestorRed, nullptr);
    EXPECT_EQ(programa.goBDEscritura, nullptr);
    // A completed start turns S into N, as the first test shows; a failed one must leave S, so
    // that the next start is still a first run.
    EXPECT_EQ(carpeta.leerIni("Instalacion", "PrimeraVez"), "S");
}

void quitar(CarpetaPrograma& c, const char* f) { fs::remove(c.ruta(f)); }

// The database is closed on return, so the program finds the catalogue changed but free.
void enCatalogo(CarpetaPrograma& c, const char* sql) {
    auto base = db::Database::open(c.ruta("DIVIVE06.MDB"), db::OpenMode::Shared);
    base->execute(sql);
}

INSTANTIATE_TEST_SUITE_P(
    Pasos, PasoQueFalla,
    ::testing::Values(
        PasoFallido{"SinVRX", [](CarpetaPrograma& c) { quitar(c, "VRX"); }, "No se ha encontrado el archivo"},
        PasoFallido{"CarpetaDeUsuariosInservible",
                    [](CarpetaPrograma& c) { std::ofstream(c.ruta("_Usuarios")) << "x"; },
                    "_Usuarios\r\nError de acceso a la ruta o al archivo"},
        PasoFallido{"RedBloqueadaPorOtro",
                    [](CarpetaPrograma& c) {
                        // Static, so that the exclusive hold outlives this lambda and is still
                        // there when Main tries to open the same file.
                        static std::unique_ptr<db::Database> otro;
                        otro = db::Database::open(c.ruta("TELVON06.MDB"), db::OpenMode::Exclusive);
                    },
                    "El programa está bloqueado por otro usuario."},
        PasoFallido{"SinCatalogo10T", [](CarpetaPrograma& c) { quitar(c, "TELKAR06.MDB"); }, "TELKAR06.MDB",
                    ui::Answer::Cancel},
        PasoFallido{"MarcasSinColumnaYNoSeBorra",
                    [](CarpetaPrograma& c) {
                        // The table is there under its right name but without the expected column;
                        // answering No to its deletion leaves the step no way on.
                        auto base = db::Database::open(c.ruta("RERARI06.MDB"), db::OpenMode::Shared);
                        base->execute("DROP TABLE MARCAS_IMPORTACION");
                        base->execute("CREATE TABLE MARCAS_IMPORTACION (OTRA TEXT(5))");
                    },
                    "Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?", ui::Answer::No},
        PasoFallido{"PrimeraListaDeCodigos", [](CarpetaPrograma& c) { enCatalogo(c, "DROP TABLE LISTA_SIGLAS"); },
                    "LISTA_SIGLAS"},
        PasoFallido{"FormatosDeRegistro", [](CarpetaPrograma& c) { enCatalogo(c, "DROP TABLE MI_FORMATO_ENTRADA"); },
                    "MI_FORMATO_ENTRADA", ui::Answer::OK, 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
