// Workstations and record locks between processes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "main/shell/clsGestorRed.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Process.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A shared work folder: the network database template and the users folder.
struct CarpetaCompartida {
    CarpetaCompartida() { fs::copy_file(fs::path(TELVO_DATA_DIR) / "TELVON06.MDB", dir.path() / "TELVON06.MDB"); }
    std::string usuarios() const { return dir.file("_Usuarios"); }
    std::string red() const { return dir.file("TELVON06.MDB"); }
    // Rows of BLOQUEOS as "OBJETO/VALOR/USUARIO", sorted.
    std::vector<std::string> bloqueos() const {
        auto base = db::Database::open(red(), db::OpenMode::ReadOnly);
        std::vector<std::string> filas;
        for (auto r = base->openRecordset("SELECT * FROM BLOQUEOS ORDER BY OBJETO, VALOR"); !r->eof(); r->moveNext())
            filas.push_back(r->text("OBJETO") + "/" + r->text("VALOR") + "/" + r->text("USUARIO"));
        return filas;
    }
    testing_support::TempDir dir;
};

// A workstation registered and connected on the folder.
std::unique_ptr<clsGestorRed> puesto(const CarpetaCompartida& c, const std::string& programa) {
    auto red = std::make_unique<clsGestorRed>(programa);
    std::string usuarios = c.usuarios();
    EXPECT_TRUE(red->booInicializar(usuarios));
    red->strBD_RED = c.red();
    EXPECT_TRUE(red->booConectarAccesoCompartido());
    return red;
}

// Another workstation in a process of its own: this test program run as the helper below.
class OtroPuesto {
public:
    explicit OtroPuesto(const CarpetaCompartida& c) : listo_(c.dir.file("listo")) {
        setenv("TELVO_PUESTO_CARPETA", c.dir.path().c_str(), 1);
        pid_ = os::startProcess("/proc/self/exe", {"--gtest_filter=PuestoAyudante.*", "--gtest_also_run_disabled_tests"});
        unsetenv("TELVO_PUESTO_CARPETA");
        for (int i = 0; i < 500 && !fs::exists(listo_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(fs::exists(listo_)) << "the other workstation did not start";
    }
    // Ends it as a crash would: no clean-up of its marker or its locks.
    void matar() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    ~OtroPuesto() { matar(); }

private:
    std::string listo_;
    int pid_ = -1;
};

TEST(PuestoAyudante, DISABLED_HoldsADeclarantLockUntilKilled) {
    const char* carpeta = std::getenv("TELVO_PUESTO_CARPETA");
    if (!carpeta) GTEST_SKIP();
    clsGestorRed red{std::string(carpeta)};
    std::string usuarios = std::string(carpeta) + "/_Usuarios";
    ASSERT_TRUE(red.booInicializar(usuarios));
    red.strBD_RED = std::string(carpeta) + "/TELVON06.MDB";
    ASSERT_TRUE(red.booConectarAccesoCompartido());
    ASSERT_TRUE(red.booBloquear("RETENEDOR", "A1"));
    std::ofstream(std::string(carpeta) + "/listo") << red.strUsuario();
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST(Puestos, ASecondWorkstationIsRefusedTheLockAndExclusiveAccessUntilTheHolderIsGone) {
    testing_support::ScopedScriptedDialogs cuadros;
    CarpetaCompartida c;
    OtroPuesto otro(c);
    auto red = puesto(c, c.dir.path().string());
    EXPECT_EQ(red->strUsuario(), "Usuario_0002.TXT");
    EXPECT_FALSE(red->booBloquear("RETENEDOR", "A1"));
    EXPECT_TRUE(red->booBloquear(" retenedor ", "b2 "));

    // Refused while the other is connected: shared again, this workstation's lock kept.
    EXPECT_FALSE(red->booConectarAccesoExclusivo());
    EXPECT_TRUE(red->booConectado());
    EXPECT_EQ(c.bloqueos(), (std::vector<std::string>{"RETENEDOR/A1/Usuario_0001.TXT", "RETENEDOR/B2/Usuario_0002.TXT"}));

    // A crashed holder's lock is taken over, with its marker and its other rows.
    otro.matar();
    EXPECT_TRUE(red->booBloquear("RETENEDOR", "A1"));
    EXPECT_FALSE(fs::exists(c.usuarios() + "/Usuario_0001.TXT"));
    EXPECT_EQ(c.bloqueos(), (std::vector<std::string>{"RETENEDOR/A1/Usuario_0002.TXT", "RETENEDOR/B2/Usuario_0002.TXT"}));

    // Exclusive access empties the table but this workstation's locks come back, and stay
    // when it returns to shared access.
    ASSERT_TRUE(red->booConectarAccesoExclusivo());
    EXPECT_TRUE(red->booConectarAccesoCompartido());
    EXPECT_EQ(c.bloqueos().size(), 2u);
    // The next workstation takes the free number 0001.
    auto tercero = puesto(c, c.dir.path().string());
    EXPECT_EQ(tercero->strUsuario(), "Usuario_0001.TXT");
    EXPECT_FALSE(tercero->booBloquear("RETENEDOR", "B2"));
}

// Mends: a holder that BLOQUEOS names (any workstation writes the shared database) is taken for
// a file of the users folder only when it is a marker name; any other runs no marker, so nothing
// is removed for it and its lock is taken over, while a live workstation keeps its own.
TEST(Puestos, AHolderThatIsNoMarkerNameRemovesNoFileAndItsLockIsTakenOver) {
    testing_support::ScopedScriptedDialogs cuadros;
    CarpetaCompartida c;
    auto red = puesto(c, c.dir.path().string());
    ASSERT_EQ(red->strUsuario(), "Usuario_0001.TXT");
    OtroPuesto otro(c);  // Usuario_0002.TXT, holding RETENEDOR/A1
    const fs::path datos = c.dir.path() / "RERARI06.MDB", carta = c.dir.path() / "privado" / "carta.txt",
                   fuera = c.dir.path() / "x";
    fs::create_directories(carta.parent_path());
    for (const fs::path& f : {datos, carta, fuera}) std::ofstream(f) << "del usuario";
    fs::create_directory(fs::path(c.usuarios()) / "Usuario_0009.TXT");
    const std::string titulares[] = {"../RERARI06.MDB", carta.string(), "Usuario_0001.TXT/../../x",
                                     "Usuario_0009.TXT/../../x", "", std::string(300, 'u')};
    {
        auto base = db::Database::open(c.red(), db::OpenMode::Shared);
        for (std::size_t i = 0; i < std::size(titulares); ++i)
            base->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('RETENEDOR', [VAL], [USU])",
                          {{"VAL", vb::Variant("B" + std::to_string(i))}, {"USU", vb::Variant(titulares[i])}});
    }
    for (std::size_t i = 0; i < std::size(titulares); ++i) {
        SCOPED_TRACE("holder '" + titulares[i].substr(0, 30) + "'");
        EXPECT_TRUE(red->booBloquear("RETENEDOR", "B" + std::to_string(i)));
        for (const fs::path& f : {datos, carta, fuera}) EXPECT_TRUE(fs::exists(f)) << f << " removed";
    }
    EXPECT_FALSE(red->booBloquear("RETENEDOR", "A1"));
    EXPECT_TRUE(fs::exists(fs::path(c.usuarios()) / "Usuario_0002.TXT"));
    std::vector<std::string> esperados{"RETENEDOR/A1/Usuario_0002.TXT"};
    for (std::size_t i = 0; i < std::size(titulares); ++i)
        esperados.push_back("RETENEDOR/B" + std::to_string(i) + "/Usuario_0001.TXT");
    EXPECT_EQ(c.bloqueos(), esperados);
}

TEST(Puestos, LocksOfOneWorkstation) {
    testing_support::ScopedScriptedDialogs cuadros;
    CarpetaCompartida c;
    auto red = puesto(c, c.dir.path().string());
    EXPECT_TRUE(red->booBloquear("RETENEDOR", "A1"));
    EXPECT_TRUE(red->booBloquear("retenedor", " a1"));
    EXPECT_TRUE(red->booBloquear("PRESENTADOR", ""));
    EXPECT_EQ(c.bloqueos(), (std::vector<std::string>{"PRESENTADOR/-/Usuario_0001.TXT", "RETENEDOR/A1/Usuario_0001.TXT"}));
    red->Desbloquear("PRESENTADOR", "");
    EXPECT_EQ(c.bloqueos(), (std::vector<std::string>{"RETENEDOR/A1/Usuario_0001.TXT"}));
    cuadros->expectMessage("Debe especificar el Objeto que desea bloquear.").titled("Red");
    EXPECT_TRUE(red->booBloquear(" ", "X"));
    // Ending the program ends the registration and its locks.
    red.reset();
    EXPECT_TRUE(c.bloqueos().empty());
    EXPECT_FALSE(fs::exists(c.usuarios() + "/Usuario_0001.TXT"));
}

TEST(Puestos, SwitchedOffByTheSettingEverythingSucceedsWithoutMarkerOrDatabase) {
    testing_support::ScopedScriptedDialogs cuadros;
    CarpetaCompartida c;
    const std::string programa = c.dir.file("programa");
    fs::create_directory(programa);
    std::ofstream(programa + "/RED.INI") << "[Configuracion Red]\r\nHabilitado= no \r\n";
    cuadros->expectMessage("La Aplicación se ejecutará sin gestión de usuarios en Red.").titled("Narvesko Foru Aldundia");
    clsGestorRed red(programa);
    std::string usuarios = c.usuarios();
    EXPECT_TRUE(red.booInicializar(usuarios));
    EXPECT_TRUE(red.booConectarAccesoExclusivo());
    EXPECT_TRUE(red.booBloquear("RETENEDOR", "A1"));
    EXPECT_TRUE(c.bloqueos().empty());
    EXPECT_FALSE(fs::exists(c.usuarios() + "/Usuario_0001.TXT"));
    EXPECT_NE(cuadros->last()->prompt.find("RED.INI"), std::string::npos);
}

}  // namespace
