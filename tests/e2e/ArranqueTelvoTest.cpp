// The main program started as a process on a fresh program folder, without a display: its
// boxes go to standard error and take their default answer.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <list>
#include <filesystem>
#include <thread>

#include "Programas.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct CarpetaDelPrograma {
    CarpetaDelPrograma() {
        e2e::copiarPrograma(dir.path().string());
        fs::create_directory(dir.file("windows"));
        // The installation type is settled; the first-run question is a window of its own.
        ini::writeString(ini(), "Instalacion", "PrimeraVez", "N");
    }
    std::string ini() const { return dir.file("TELVO_2006.INI"); }
    std::string programa() const { return dir.file("TELVO_2006"); }
    std::vector<std::string> entorno() const {
        return {"QT_QPA_PLATFORM=offscreen", "TELVO_WINDIR=" + dir.file("windows")};
    }
    testing_support::TempDir dir;
};

// A running main program, ended as a user's kill would end it.
class ProgramaEnMarcha {
public:
    explicit ProgramaEnMarcha(const CarpetaDelPrograma& c) : pid_(e2e::lanzar(c.programa(), {}, c.entorno())) {}
    ~ProgramaEnMarcha() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool sigue() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    int pid_ = -1;
};

bool esperar(const std::function<bool()>& condicion) {
    for (int i = 0; i < 300; ++i) {
        if (condicion()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(ArranqueTelvo, TwoProgramsOnOneFolderRunAsTwoWorkstations) {
    CarpetaDelPrograma c;
    ProgramaEnMarcha primero(c);
    ASSERT_TRUE(esperar([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }));
    ProgramaEnMarcha segundo(c);
    ASSERT_TRUE(esperar([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0002.TXT")); }));
    EXPECT_TRUE(fs::is_regular_file(c.dir.file("TELVO_2006.VRX")));
    // Both reach their main window and stay there.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(primero.sigue());
    EXPECT_TRUE(segundo.sigue());
}

TEST(ArranqueTelvo, AFailingArchiveCopyEndsTheStartWithItsMessageAndTheClosingOne) {
    CarpetaDelPrograma c;
    fs::create_directory(c.dir.file("TELVO_2006.VRX"));  // the archive cannot be written
    const auto salida = e2e::ejecutar(c.programa(), {}, c.entorno());
    EXPECT_EQ(salida.codigo, 1);
    EXPECT_NE(salida.error.find("VRX: no se puede abrir el archivo"), std::string::npos) << salida.error;
    EXPECT_NE(salida.error.find("VRX terminó con el código 1"), std::string::npos) << salida.error;
    EXPECT_NE(salida.error.find("No se pudo iniciar correctamente la carga de la aplicación "
                                "'Retenciones e ingresos a cuenta-2006'."),
              std::string::npos)
        << salida.error;
    EXPECT_FALSE(fs::exists(c.dir.file("_Usuarios")));
}

TEST(ArranqueTelvo, ExclusiveAccessHeldElsewhereKeepsTheProgramFromStarting) {
    CarpetaDelPrograma c;
    auto otro = db::Database::open(c.dir.file("TELVON06.MDB"), db::OpenMode::Exclusive);
    const auto salida = e2e::ejecutar(c.programa(), {}, c.entorno());
    EXPECT_EQ(salida.codigo, 1);
    EXPECT_NE(salida.error.find("El programa está bloqueado por otro usuario."), std::string::npos) << salida.error;
}

}  // namespace
