// The FTP retrieval against a loopback FTP server: a missing file fetched, files already
// there left alone, the forms library fetched in place of single files, and the failures
// (a file the server lacks, a wrong login, a command that stalls).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>

#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/vb/Strings.h"
#include <QApplication>
#include <QLabel>

#include "platform/qtui/TwipsGeometry.h"
#include "print/packed/F_FTP.h"
#include "print/packed/clsFTP.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own server process, folder and retrieval object, built by the constructor and
// ended by the destructor. A constructor cannot hold a fatal assertion, so a server that did not
// start shows only as an empty `numero`, which the tests assert on before anything else.
class FTP : public ::testing::Test {
protected:
    FTP() {
        // The flag is global and outlives the fixture, so the destructor clears it again.
        B_FUN_IMAGEN::booLogActivoGlobal = true;
        fs::create_directories(dir.path() / "servidor" / "M190" / "V1");
        std::ofstream(dir.file("servidor/M190/V1/DOCS.TXT")) << "ID_DOCUMENTO;RP_ASOCIADO\r\n";
        // This file does exist on the server, so the case that asks for it fails through waiting
        // and not because the file is missing.
        std::ofstream(dir.file("servidor/M190/V1/LENTO.TXT")) << "tarde";
        std::ofstream(dir.file("servidor/M190/M190_V1.QVL")) << "archivo";
        const std::string puerto = dir.file("puerto");
        // The system interpreter: the test-only server package is installed for it.
        pid = os::startProcess("/usr/bin/python3", {std::string(TELVO_TEST_DIR) + "/servidor_ftp.py",
                                           dir.file("servidor"), puerto});
        // The port file appearing is the sign that the server is up. The wait ends after 200 turns
        // of 25 ms, about 5 seconds, and if the file never comes the read below leaves `numero`
        // empty.
        for (int i = 0; i < 200 && !fs::exists(puerto); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::ifstream(puerto) >> numero;
        ftp.strURL = "127.0.0.1:" + numero;
        ftp.strUsuario = "visor";
        ftp.strPassword = "clave";
        // Only the path is set here. A test that needs the folder beforehand creates it; the
        // others leave that to the retrieval.
        local = dir.file("local");
    }
    // The guard matters because `kill` with 0 or -1 would signal a whole group of processes.
    // Waiting after the signal reaps the child, and `dir` still exists at this point because
    // members are destroyed after this body.
    ~FTP() override {
        B_FUN_IMAGEN::booLogActivoGlobal = false;
        if (pid > 0) {
            kill(pid, SIGTERM);
            os::waitProcess(pid);
        }
    }
    // The log holds no value until something is written to it, so the empty case gives an empty
    // string and the result can always be streamed into a failure message.
    std::string errores() const { return log ? vb::Join(*log, "\n") : std::string(); }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    int pid = 0;
    std::string numero, local;
    clsFTP ftp;
    B_FUN_IMAGEN::Log log;
};

TEST_F(FTP, AMissingFileIsFetchedAndOneThatIsThereIsNot) {
    ASSERT_FALSE(numero.empty());
    fs::create_directories(local);
    // The server's tree has no FXML.TXT, and the content is unlike anything there, so either a
    // fetch or an overwrite would show.
    std::ofstream(local + "/FXML.TXT") << "propio";
    ftp.NuevaTransferencia();
    ftp.AgregarArchivo("FXML.TXT", "M190\\V1", local, false);
    ftp.AgregarArchivo("DOCS.TXT", "M190\\V1", local, false);
    bool realizado = false;
    EXPECT_TRUE(ftp.booRecuperarArchivos(false, realizado, "M190", log)) << errores();
    EXPECT_TRUE(realizado);
    EXPECT_EQ(os::readFile(local + "/DOCS.TXT"), "ID_DOCUMENTO;RP_ASOCIADO\r\n");
    EXPECT_EQ(os::readFile(local + "/FXML.TXT"), "propio");

    // Nothing missing: no connection, nothing done.
    ftp.lngSegundosEspera = 1;
    // The list is not started anew, so the same two files are checked, both now present. The
    // address points to a port other than the test server's, so the result must come without its
    // help.
    ftp.strURL = "127.0.0.1:1";
    EXPECT_TRUE(ftp.booRecuperarArchivos(false, realizado, "M190", log));
    // `realizado` was left true by the first call, so this also shows that each call sets it
    // afresh.
    EXPECT_FALSE(realizado);
}

TEST_F(FTP, TheFormsLibraryIsFetchedInPlaceOfTheSingleFiles) {
    ASSERT_FALSE(numero.empty());
    ftp.NuevaTransferencia();
    ftp.AgregarArchivo("DOCS.TXT", "M190\\V1", local + "/M190/V1", false);
    ftp.AgregarArchivo("M190_V1.QVL", "M190", local + "/M190", true);
    bool realizado = false;
    EXPECT_TRUE(ftp.booRecuperarArchivos(false, realizado, "M190", log)) << errores();
    EXPECT_TRUE(realizado);
    EXPECT_EQ(os::readFile(local + "/M190/M190_V1.QVL"), "archivo");
    // The server does have DOCS.TXT, so its absence here means it was passed over, not that
    // fetching it failed.
    EXPECT_FALSE(fs::exists(local + "/M190/V1/DOCS.TXT"));
}

TEST_F(FTP, FailuresEndTheRetrievalWithTheirLines) {
    ASSERT_FALSE(numero.empty());
    struct Caso {
        const char* archivo;
        const char* usuario;
        const char* linea;
    };
    // Each case breaks one thing: a file not on the server, a wrong user for a file that exists, a
    // reply slower than the wait, and a name that climbs out of its folder.
    const std::vector<Caso> casos = {
        {"NOHAY.TXT", "visor", "[ERR]:[FTP]:"},
        {"DOCS.TXT", "intruso", "[ERR]:[FTP]:"},
        {"LENTO.TXT", "visor", " => Tiempo de espera agotado."},
        {"../DOCS.TXT", "visor", "Nombre de archivo no válido"},
    };
    for (const Caso& caso : casos) {
        // Without a fresh log, a line left by the previous case could satisfy this one's search.
        log.reset();
        ftp.NuevaTransferencia();
        ftp.strUsuario = caso.usuario;
        ftp.lngSegundosEspera = 2;
        ftp.AgregarArchivo(caso.archivo, "M190\\V1", local, false);
        bool realizado = false;
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_FALSE(ftp.booRecuperarArchivos(false, realizado, "", log)) << caso.archivo;
        // The wait is set to 2 seconds, so 10 leaves room for a slow machine while still catching
        // a retrieval that hangs.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10)) << caso.archivo;
        EXPECT_TRUE(realizado);
        EXPECT_NE(errores().find(caso.linea), std::string::npos) << caso.archivo << "\n" << errores();
        EXPECT_EQ(errores().find("clave"), std::string::npos);
        // For "../DOCS.TXT" this path resolves to the folder above `local`, so the check also
        // covers a file written outside the destination.
        EXPECT_FALSE(fs::exists(local + "/" + caso.archivo)) << caso.archivo;
    }
}

// With no server address a retrieval fails at once with its reason, reported in the error
// report too, and no command reaches any server.
TEST(FTPSinServidor, ARetrievalWithoutAServerAddressFailsWithoutContactingAnyone) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    B_FUN_IMAGEN::booLogActivoGlobal = true;
    // An address of blanks alone must count as no address.
    for (const char* direccion : {"", "   "}) {
        clsFTP ftp;
        ftp.strURL = direccion;
        ftp.NuevaTransferencia();
        ftp.AgregarArchivo("DOCS.TXT", "M190\\V1", dir.file("local"), false);
        ftp.AgregarArchivo("M190_V1.QVL", "M190", dir.file("local"), true);
        B_FUN_IMAGEN::Log log;
        bool realizado = false;
        EXPECT_FALSE(ftp.booRecuperarArchivos(false, realizado, "", log));
        EXPECT_TRUE(realizado);
        ASSERT_TRUE(log);
        // Two files were asked for, yet the failure is logged once for the whole retrieval.
        ASSERT_EQ(log->size(), 1u) << vb::Join(*log, "\n");
        EXPECT_NE(log->front().find("[ERR]:[FTP]:"), std::string::npos) << log->front();
        EXPECT_NE(log->front().find(" => No se ha indicado la dirección del servidor FTP."), std::string::npos);
        ftp.GuardarInformeErrores(dir.file("FTP_ERR.TXT"));
        EXPECT_NE(os::readFile(dir.file("FTP_ERR.TXT")).find("No se ha indicado la dirección del servidor FTP.\r\n"),
                  std::string::npos);
    }
    B_FUN_IMAGEN::booLogActivoGlobal = false;
}

// After a failed transfer the forms library is taken from a help program that QVD.INI names,
// whatever case that installation gives its QVL folder and the library.
TEST(FTPSinServidor, TheLibraryIsCopiedFromAnotherInstallationInItsOwnCase) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    const char* antes = std::getenv("TELVO_WINDIR");
    // The value is copied because `setenv` may invalidate the pointer from `getenv`; afterwards
    // `antes` only tells whether the variable was set.
    const std::string guardado = antes ? antes : "";
    setenv("TELVO_WINDIR", dir.file("windows").c_str(), 1);
    fs::create_directories(dir.file("windows"));
    fs::create_directories(dir.file("ayuda/qvl"));
    // AYUDA.EXE is never created: only its folder counts, as the place where the QVL folder is
    // found.
    std::ofstream(dir.file("windows/QVD.INI")) << "[Programas de Ayuda]\r\nM190=" << dir.file("ayuda/AYUDA.EXE") << "\r\n";
    std::ofstream(dir.file("ayuda/qvl/m190_v1.qvl")) << "biblioteca";
    fs::create_directories(dir.file("local/M190"));
    clsFTP ftp;
    ftp.NuevaTransferencia();
    ftp.AgregarArchivo("DOCS.TXT", "M190\\V1", dir.file("local/M190/V1"), false);
    ftp.AgregarArchivo("M190_V1.QVL", "M190", dir.file("local/M190"), true);
    B_FUN_IMAGEN::Log log;
    bool realizado = false;
    // The code is passed in lower case while the INI key is M190, so the lookup must ignore case
    // too.
    EXPECT_TRUE(ftp.booRecuperarArchivos(false, realizado, "m190", log));
    EXPECT_TRUE(realizado);
    EXPECT_EQ(os::readFile(dir.file("local/M190/M190_V1.QVL")), "biblioteca");
    if (antes)
        setenv("TELVO_WINDIR", guardado.c_str(), 1);
    else
        unsetenv("TELVO_WINDIR");
}

TEST(FTPVentana, TheProgressLineIsOnTheScreenFromShowingToUnloading) {
    // Qt needs its application object before any widget is made.
    testing_support::qtApplication();
    testing_support::TempDir dir;
    // The file is already in the destination, so the transfer only checks it and needs no server.
    std::ofstream(dir.file("DOCS.TXT")) << "x";
    F_FTP ftp;
    ftp.AgregarArchivo("DOCS.TXT", "M190", dir.path().string(), false);
    ftp.Mostrar();
    QWidget* ventana = ftp.ventana();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    // A twip is 1/1440 inch, so at 96 dpi, 15 twips to the pixel, this is 390 by 25 pixels.
    EXPECT_EQ(ventana->size(), QSize(qtui::twipsToPixels(5850), qtui::twipsToPixels(375)));
    bool realizado = true;
    EXPECT_TRUE(ftp.booTransferirArchivos(false, realizado));
    EXPECT_FALSE(realizado);
    auto* mensaje = ventana->findChild<QLabel*>("lblMensaje");
    ASSERT_NE(mensaje, nullptr);
    EXPECT_EQ(mensaje->text(), "Comprobando DOCS.TXT");
    EXPECT_LE(mensaje->geometry().right(), ventana->width());
    // The picture is taken only on a real X display; under other Qt platforms the test ends
    // without it.
    if (QGuiApplication::platformName() == "xcb") {
        const fs::path carpeta = fs::path(TELVO_DATA_DIR).parent_path() / "e2e";
        fs::create_directories(carpeta);
        EXPECT_TRUE(testing_support::saveScreenshot(*ventana, (carpeta / "f_ftp.png").string()));
    }
    // Unloading drops the window, so `ventana` and `mensaje` must not be used after this call.
    ftp.Descargar();
    EXPECT_EQ(ftp.ventana(), nullptr);
}

}  // namespace
