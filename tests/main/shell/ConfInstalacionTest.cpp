// The first run's installation type and the work folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CarpetaPrograma.h"
#include "main/shell/ClsConfInstalacion.h"
#include "main/shell/F_RED.h"
#include "main/shell/F_RUTA_BD.h"
#include "platform/qtui/FormControls.h"
#include "support/FileChecks.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;

class ConfInstalacion : public ::testing::Test {
protected:
    ConfInstalacion() {
        testing_support::qtApplication();
        conf.StrFicheroINI = c.ini();
        conf.AgregarArchivosRed(c.ruta("RERARI06.MDB"));
        conf.AgregarArchivosRed(c.ruta("TELVON06.MDB"));
    }
    // Runs the installation answering the type question with network and the folder
    // question with each of `carpetas` in turn.
    bool instalarEnRed(const std::vector<std::string>& carpetas) {
        std::size_t siguiente = 0;
        auto* temporizador = new QTimer;
        QObject::connect(temporizador, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* tipo = dynamic_cast<F_RED*>(w)) {
                qobject_cast<QRadioButton*>(qtui::findControl(*tipo, "Opt", 1))->setChecked(true);
                qobject_cast<QPushButton*>(qtui::findControl(*tipo, "Cmd"))->click();
            } else if (auto* ruta = dynamic_cast<F_RUTA_BD*>(w); ruta && siguiente < carpetas.size()) {
                qobject_cast<QLineEdit*>(qtui::findControl(*ruta, "Txt"))->setText(
                    QString::fromStdString(carpetas[siguiente++]));
                qobject_cast<QPushButton*>(qtui::findControl(*ruta, "Cmd", 1))->click();
            }
        });
        temporizador->start(10);
        const bool ok = conf.booCompletarInstalacion();
        delete temporizador;
        return ok;
    }
    shell_test::CarpetaPrograma c;
    testing_support::ScopedScriptedDialogs cuadros;
    ClsConfInstalacion conf;
};

TEST_F(ConfInstalacion, TheFirstWorkstationCopiesTheSharedDatabasesIntoANewNetworkFolder) {
    // A folder shared by a group: the other accounts must be able to write what is copied there.
    struct UmaskDeGrupo {
        mode_t antes = ::umask(002);
        ~UmaskDeGrupo() { ::umask(antes); }
    } grupo;
    for (const char* f : {"RERARI06.MDB", "TELVON06.MDB"}) ::chmod(c.ruta(f).c_str(), 0644);
    testing_support::TempDir compartida;
    const std::string carpeta = compartida.file("Datos/Red") + "/";
    ASSERT_TRUE(instalarEnRed({carpeta}));
    for (const char* f : {"RERARI06.MDB", "TELVON06.MDB"}) {
        const std::string copia = compartida.file("Datos/Red/") + f;
        EXPECT_TRUE(fs::is_regular_file(copia));
        struct stat info {};
        ::stat(copia.c_str(), &info);
        EXPECT_EQ(info.st_mode & 0777, 0664u) << f;
    }
    EXPECT_TRUE(conf.booPrimerPuesto());
    EXPECT_EQ(c.leerIni("Instalacion", "TipoInstalacion"), "RED");
    // Stored without its trailing separator and with its case.
    EXPECT_EQ(conf.strCarpetaTrabajo(), compartida.file("Datos/Red"));
}

TEST_F(ConfInstalacion, AJoiningWorkstationCopiesNothingAndAHalfFilledFolderIsRefused) {
    testing_support::TempDir medio, lleno;
    fs::copy_file(c.ruta("RERARI06.MDB"), medio.file("RERARI06.MDB"));
    for (const char* f : {"RERARI06.MDB", "TELVON06.MDB"}) std::ofstream(lleno.file(f)) << "ya";
    cuadros->expectMessage("La ruta indicada: " + medio.path().string() + " no es válida.").titled("QVD");
    ASSERT_TRUE(instalarEnRed({medio.path().string(), lleno.path().string()}));
    EXPECT_FALSE(conf.booPrimerPuesto());
    EXPECT_EQ(c.leerIni("Instalacion", "CarpetaRed"), lleno.path().string());
    std::ifstream f(lleno.file("TELVON06.MDB"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "ya");
}

// Two workstations install into the same empty folder at once: the other one's database
// appears after this one found none there, while this one copies its own. It stays, and this
// workstation joins the installation, as it joins a folder that held the file already.
TEST_F(ConfInstalacion, ADatabaseThatAppearsWhileTheFirstCopyIsMadeIsKept) {
    testing_support::TempDir compartida;
    const std::string destino = compartida.file("RERARI06.MDB");
    // The template is read through a pipe, so that the other workstation can act in between.
    const std::string plantilla = c.ruta("RERARI06.MDB");
    fs::remove(plantilla);
    ASSERT_EQ(::mkfifo(plantilla.c_str(), 0600), 0);
    std::thread otroPuesto([&] {
        int fd = -1;
        for (int i = 0; i < 1000 && fd < 0; ++i) {
            fd = ::open(plantilla.c_str(), O_WRONLY | O_NONBLOCK);  // once the copy reads it
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ofstream(destino) << "otro puesto";
        if (fd < 0) return;
        const std::string_view contenido = "plantilla";
        EXPECT_EQ(::write(fd, contenido.data(), contenido.size()), static_cast<ssize_t>(contenido.size()));
        ::close(fd);
    });
    const bool instalado = instalarEnRed({compartida.path().string()});
    otroPuesto.join();
    ASSERT_TRUE(instalado);
    std::ifstream f(destino);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "otro puesto");
    EXPECT_FALSE(conf.booPrimerPuesto());
    EXPECT_EQ(testing_support::namesIn(compartida.path()), (std::set<std::string>{"RERARI06.MDB", "TELVON06.MDB"}))
        << "the other file is copied, and no copy is left aside";
    EXPECT_EQ(c.leerIni("Instalacion", "CarpetaRed"), compartida.path().string());
}

TEST_F(ConfInstalacion, LaterRunsAskNothingAndTheWorkFolderFollowsTheType) {
    c.yaInstalado();
    EXPECT_TRUE(conf.booCompletarInstalacion());
    EXPECT_TRUE(conf.booPrimerPuesto());
    EXPECT_EQ(conf.strCarpetaTrabajo(), c.carpeta());
    c.escribirIni("Instalacion", "TipoInstalacion", " otra ");
    EXPECT_EQ(conf.strCarpetaTrabajo(), c.carpeta());  // a network type without its folder
    c.escribirIni("Instalacion", "CarpetaRed", "/datos/Compartidos");
    EXPECT_EQ(conf.strCarpetaTrabajo(), "/datos/Compartidos");
}

}  // namespace
