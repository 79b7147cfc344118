// Workstations of two accounts on one work folder, shared through their common group, as an
// office installs them: each account has its own program folder and umask 022, and the work
// folder is of the group, group-writable and setgid.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "Programas.h"
#include "main/shell/EstadoVRX.h"
#include "platform/db/Database.h"
#include "platform/db/SidecarLock.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AsideFile.h"
#include "platform/os/HeldFile.h"
#include "support/FileChecks.h"
#include "support/ChildProcess.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CuentaA;
using testing_support::CuentaB;

// Only the administrator can run programs as other accounts.
class PuestosCuentas : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
    }
};

std::string dicho(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The programs and databases as built, once per run of the tests, where every account may
// read them (the build folder may be closed to them).
const fs::path& instalables() {
    static testing_support::TempDir carpeta;
    static const bool copiados = [] {
        for (const char* f : {"TELVO_2006", "VRX", "DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB"})
            fs::copy_file(fs::path(TELVO_DATA_DIR) / f, carpeta.path() / f);
        ::chmod(carpeta.path().c_str(), 0755);
        return true;
    }();
    (void)copiados;
    return carpeta.path();
}

// The program folder of one account's workstation: the programs, the catalogues and its INI,
// a network installation on the work folder whose first run is behind it.
struct Puesto {
    Puesto(uid_t cuenta, const fs::path& carpeta, const fs::path& trabajo) : cuenta(cuenta), carpeta(carpeta) {
        fs::create_directories(carpeta);
        for (const char* f : {"TELVO_2006", "VRX"}) {
            std::error_code error;
            fs::create_hard_link(instalables() / f, carpeta / f, error);
            if (error) fs::copy_file(instalables() / f, carpeta / f);
        }
        for (const char* f : {"DIVIVE06.MDB", "TELKAR06.MDB"}) fs::copy_file(instalables() / f, carpeta / f);
        anotar("Instalacion", "PrimeraVez", "N");
        if (trabajo != carpeta) {
            anotar("Instalacion", "TipoInstalacion", "RED");
            anotar("Instalacion", "CarpetaRed", trabajo.string());
        }
        for (const char* d : {"windows", "home", "tmp", "run"}) fs::create_directory(carpeta / d);
        for (const auto& f : fs::recursive_directory_iterator(carpeta))
            if (f.path().filename() != "TELVO_2006" && f.path().filename() != "VRX")
                ::lchown(f.path().c_str(), cuenta, testing_support::GrupoPuestos);
        ::chown(carpeta.c_str(), cuenta, testing_support::GrupoPuestos);
        ::chmod(carpeta.c_str(), 0755);
        ::chmod((carpeta / "run").c_str(), 0700);
    }
    std::string ini() const { return (carpeta / "TELVO_2006.INI").string(); }
    // A setting of its INI, which stays the account's to write.
    void anotar(const std::string& seccion, const std::string& clave, const std::string& valor) const {
        ini::writeString(ini(), seccion, clave, valor);
        ::chown(ini().c_str(), cuenta, testing_support::GrupoPuestos);
    }
    // Its copies at the start go to the archive of the work folder.
    void copiarEn(const fs::path& trabajo) const {
        anotar("VRX", "ArchivoVRX", (trabajo / "TELVO_2006.VRX").string());
        anotar("VRX_AGREGAR", "Archivo", (trabajo / "RERARI06.MDB").string());
    }
    std::vector<std::string> entorno() const {
        return {"QT_QPA_PLATFORM=offscreen", "TELVO_WINDIR=" + (carpeta / "windows").string(),
                "HOME=" + (carpeta / "home").string(), "TMPDIR=" + (carpeta / "tmp").string(),
                "XDG_RUNTIME_DIR=" + (carpeta / "run").string()};
    }
    uid_t cuenta;
    fs::path carpeta;
};

// A run of one of the programs as its account, killed at the end if it still runs.
class Ejecucion {
public:
    Ejecucion(const Puesto& p, const std::string& programa, const std::vector<std::string>& argumentos = {})
        : error_(p.carpeta / ("error-" + std::to_string(++cuenta_) + ".txt")) {
        std::vector<std::string> argv{(p.carpeta / programa).string()};
        argv.insert(argv.end(), argumentos.begin(), argumentos.end());
        pid_ = testing_support::lanzarComoCuenta(p.cuenta, argv, p.entorno(), error_.string());
    }
    ~Ejecucion() { matar(); }
    Ejecucion(const Ejecucion&) = delete;
    Ejecucion& operator=(const Ejecucion&) = delete;

    bool sigue() {
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, &estado_, WNOHANG) == 0) return true;
        pid_ = -1;
        return false;
    }
    // Its exit status once it has ended, -1 when killed.
    int fin() {
        if (pid_ > 0 && ::waitpid(pid_, &estado_, 0) == pid_) pid_ = -1;
        return WIFEXITED(estado_) ? WEXITSTATUS(estado_) : -1;
    }
    void matar() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Whether it has a file of that folder open.
    bool tieneAbierto(const fs::path& ruta) const {
        std::error_code error;
        for (auto it = fs::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", error);
             !error && it != fs::directory_iterator(); it.increment(error))
            if (fs::read_symlink(it->path(), error) == ruta) return true;
        return false;
    }
    std::string dicho() const { return ::dicho(error_); }

private:
    static inline int cuenta_ = 0;
    fs::path error_;
    pid_t pid_ = -1;
    int estado_ = 0;
};

// Two accounts' workstations on one work folder, whose shared databases the first
// installation of `instalador` placed there.
struct Oficina {
    explicit Oficina(uid_t instalador) {
        testing_support::compartirEntreCuentas(trabajo);
        const std::string hecho = testing_support::comoCuenta(instalador, [&] {
            for (const char* f : {"RERARI06.MDB", "TELVON06.MDB"}) {
                os::AsideFile copia(trabajo / f);
                copia.append(instalables() / f);
                if (!copia.placeAsNewTarget()) return std::string();
            }
            return std::string("hecho");
        });
        EXPECT_EQ(hecho, "hecho");
    }
    const Puesto& de(uid_t cuenta) const { return cuenta == CuentaA ? a : b; }

    testing_support::TempDir dir;
    fs::path trabajo = dir.path() / "trabajo";
    Puesto a{CuentaA, dir.path() / "a", trabajo};
    Puesto b{CuentaB, dir.path() / "b", trabajo};
};

// Whether the main program got through its start to the main window: it holds its marker,
// works on the shared user database and still runs once the start is over.
::testing::AssertionResult llegaALaVentana(Ejecucion& e, const Oficina& o) {
    const auto puesto = [&] {
        for (int n = 1; n <= 4; ++n)
            if (e.tieneAbierto(o.trabajo / "_Usuarios" / ("Usuario_000" + std::to_string(n) + ".TXT"))) return true;
        return false;
    };
    if (!e2e::esperarHasta([&] { return !e.sigue() || (puesto() && e.tieneAbierto(o.trabajo / "RERARI06.MDB")); }) ||
        !e.sigue())
        return ::testing::AssertionFailure() << "the start did not reach the main window:\n" << e.dicho();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (!e.sigue()) return ::testing::AssertionFailure() << "the start ended:\n" << e.dicho();
    return ::testing::AssertionSuccess();
}

TEST_F(PuestosCuentas, EachAccountStartsWhileTheOtherRunsAfterItsRunEndedAndAfterItWasKilled) {
    for (const auto [primera, segunda] : {std::pair{CuentaA, CuentaB}, std::pair{CuentaB, CuentaA}}) {
        SCOPED_TRACE("first account " + std::to_string(primera));
        Oficina o(primera);
        {
            // The first account's run ends by itself: the network database is held
            // exclusively elsewhere, after it made the users folder and its marker.
            auto exclusivo = db::Database::open((o.trabajo / "TELVON06.MDB").string(), db::OpenMode::Exclusive);
            Ejecucion terminada(o.de(primera), "TELVO_2006");
            EXPECT_EQ(terminada.fin(), 1) << terminada.dicho();
            EXPECT_NE(terminada.dicho().find("El programa está bloqueado por otro usuario."), std::string::npos)
                << terminada.dicho();
        }
        ASSERT_TRUE(fs::is_directory(o.trabajo / "_Usuarios"));
        Ejecucion segundaTrasElFin(o.de(segunda), "TELVO_2006");
        ASSERT_TRUE(llegaALaVentana(segundaTrasElFin, o));
        Ejecucion primeraMientras(o.de(primera), "TELVO_2006");
        ASSERT_TRUE(llegaALaVentana(primeraMientras, o));
        EXPECT_TRUE(segundaTrasElFin.sigue());
        // Killed, both leave their markers and the lock files beside the databases.
        segundaTrasElFin.matar();
        primeraMientras.matar();
        Ejecucion primeraTrasMatar(o.de(primera), "TELVO_2006");
        ASSERT_TRUE(llegaALaVentana(primeraTrasMatar, o));
        Ejecucion segundaTrasMatar(o.de(segunda), "TELVO_2006");
        ASSERT_TRUE(llegaALaVentana(segundaTrasMatar, o));
        // What the program made in the work folder is the group's.
        EXPECT_EQ(testing_support::modeOf(o.trabajo / "_Usuarios"), 02775u);
        EXPECT_EQ(testing_support::modeOf(o.trabajo / "TELVO_2006.VRX") & 0060, 0060u);
        EXPECT_EQ(testing_support::modeOf(o.trabajo / "RERARI06.MDB") & 0060, 0060u);
    }
}

std::size_t copiasEn(const fs::path& archivo) {
    int error = 0;
    zip_t* z = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!z) return 0;
    const auto n = static_cast<std::size_t>(zip_get_num_entries(z, 0));
    zip_discard(z);
    return n;
}

TEST_F(PuestosCuentas, CopiesOfBothAccountsStartedAtOnceAreBothKeptOrTheOneNotKeptIsTold) {
    Oficina o(CuentaA);
    const fs::path archivo = o.trabajo / "TELVO_2006.VRX";
    o.a.copiarEn(o.trabajo);
    o.b.copiarEn(o.trabajo);
    for (int par = 1; par <= 20; ++par) {
        fs::remove(archivo);
        Ejecucion de_a(o.a, "VRX", {o.a.ini()}), de_b(o.b, "VRX", {o.b.ini()});
        std::size_t hechas = 0;
        for (Ejecucion* e : {&de_a, &de_b}) {
            const int codigo = e->fin();
            EXPECT_TRUE(codigo == vrx::Hecha || codigo == vrx::EnUso) << "pair " << par << ": " << codigo << " "
                                                                      << e->dicho();
            if (codigo == vrx::Hecha) ++hechas;
        }
        EXPECT_EQ(copiasEn(archivo), hechas) << "pair " << par;
        EXPECT_GT(hechas, 0u) << "pair " << par;
    }
}

TEST_F(PuestosCuentas, ALockLeftByTheOtherAccountsKilledRunBlocksNothing) {
    Oficina o(CuentaA);
    const fs::path archivo = o.trabajo / "TELVO_2006.VRX";
    // The other account's copy was killed while it held the archive.
    testing_support::killedWhile([&] {
        testing_support::hacerseCuenta(CuentaA);
        (new db::SidecarLock)->acquire(archivo.string(), db::SidecarLock::Kind::Exclusive);
    });
    ASSERT_TRUE(fs::exists(db::SidecarLock::lockPathFor(archivo.string())));
    o.b.copiarEn(o.trabajo);
    for (int vez = 1; vez <= 2; ++vez) {
        Ejecucion copia(o.b, "VRX", {o.b.ini()});
        EXPECT_EQ(copia.fin(), vrx::Hecha) << copia.dicho();
    }
    EXPECT_EQ(copiasEn(archivo), 2u);
}

// Message `numero` of group PAN in the language, from the program's catalogue.
std::string mensaje(int numero, const std::string& idioma) {
    auto catalogo = db::Database::open((instalables() / "DIVIVE06.MDB").string(), db::OpenMode::ReadOnly);
    auto fila = catalogo->openRecordset(std::string("SELECT ") + (idioma == "E" ? "TXT_EUS" : "TXT_CAS") +
                                        " FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = " + std::to_string(numero));
    return fila->eof() ? "<no message " + std::to_string(numero) + ">" : fila->field(0).text();
}

const std::string Cierre =
    "No se pudo iniciar correctamente la carga de la aplicación 'Retenciones e ingresos a cuenta-2006'.";

// The users folder made by another account for itself, at each mode: it may not be written, nor
// even searched.
fs::path usuariosDeOtraCuenta(const Oficina& o, uid_t cuenta, gid_t grupo, mode_t modo) {
    const fs::path usuarios = o.trabajo / "_Usuarios";
    fs::create_directory(usuarios);
    ::chown(usuarios.c_str(), cuenta, grupo);
    ::chmod(usuarios.c_str(), modo);
    return usuarios;
}

TEST_F(PuestosCuentas, AFolderWhereTheWorkstationCannotMakeItsFilesIsNamedWithTheCause) {
    struct Caso {
        const char* nombre;
        int mensaje;
        std::function<fs::path(const Oficina&)> preparar;  // the folder named
    };
    const Caso casos[] = {
        {"a users folder the other account made for itself", 130,
         [](const Oficina& o) { return usuariosDeOtraCuenta(o, CuentaA, testing_support::GrupoPuestos, 0755); }},
        {"a users folder the other account made for itself alone", 130,
         [](const Oficina& o) { return usuariosDeOtraCuenta(o, CuentaA, testing_support::GrupoPuestos, 0700); }},
        {"a users folder of an account outside the office", 130,
         [](const Oficina& o) {
             return usuariosDeOtraCuenta(o, testing_support::CuentaAjena, testing_support::GrupoAjeno, 0750);
         }},
        {"a work folder the group may only read", 131,
         [](const Oficina& o) {
             const fs::path usuarios = o.trabajo / "_Usuarios";
             fs::create_directory(usuarios);
             ::chown(usuarios.c_str(), CuentaA, testing_support::GrupoPuestos);
             ::chmod(usuarios.c_str(), 02770);
             ::chmod(o.trabajo.c_str(), 02750);
             return o.trabajo;
         }},
    };
    for (const auto& caso : casos) {
        for (const std::string idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(caso.nombre) + ", language " + idioma);
            Oficina o(CuentaA);
            const fs::path carpeta = caso.preparar(o);
            o.b.anotar("Opciones", "Idioma", idioma);
            Ejecucion programa(o.b, "TELVO_2006");
            ASSERT_TRUE(e2e::esperarHasta([&] { return !programa.sigue(); })) << "the start went on";
            EXPECT_EQ(programa.fin(), 1);
            const std::string dichos = programa.dicho();
            EXPECT_NE(dichos.find("Narvesko Foru Aldundia: " + mensaje(caso.mensaje, idioma) + "\r\n" +
                                  carpeta.string() + "\r\nPermiso denegado [Aceptar]"),
                      std::string::npos)
                << dichos;
            EXPECT_NE(dichos.find(Cierre), std::string::npos) << dichos;
        }
    }
}

// What another account of the group plants at the workstations' names: a folder or a FIFO at a
// marker's name is a name taken, and the start takes the next one; a link in place of the users
// folder is not followed, and is told as a link naming it, nothing made where it points; with
// every name taken, the start's closing box names the users folder as the cause.
TEST_F(PuestosCuentas, WhatStandsAtTheWorkstationsNamesIsTakenOrToldNamingTheUsersFolder) {
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path& usuarios, const fs::path& privada)> plantar;
        const char* marcador;  // the name the start takes; none where it ends
        std::function<std::string(const fs::path& usuarios)> caja;  // the box that tells why it ends
    };
    const auto deLaIntrusa = [](const fs::path& nombre) {
        ::lchown(nombre.c_str(), testing_support::CuentaIntrusa, testing_support::GrupoPuestos);
    };
    const auto usuariosDeLaIntrusa = [&](const fs::path& usuarios) {
        testing_support::compartirEntreCuentas(usuarios);
        deLaIntrusa(usuarios);
    };
    const Caso casos[] = {
        {"a folder at the first marker's name",
         [&](const fs::path& usuarios, const fs::path&) {
             usuariosDeLaIntrusa(usuarios);
             fs::create_directory(usuarios / "Usuario_0001.TXT");
             deLaIntrusa(usuarios / "Usuario_0001.TXT");
         },
         "Usuario_0002.TXT", nullptr},
        {"a FIFO at the first marker's name",
         [&](const fs::path& usuarios, const fs::path&) {
             usuariosDeLaIntrusa(usuarios);
             ASSERT_EQ(::mkfifo((usuarios / "Usuario_0001.TXT").c_str(), 0666), 0);
             deLaIntrusa(usuarios / "Usuario_0001.TXT");
         },
         "Usuario_0002.TXT", nullptr},
        {"a link in place of the users folder, to a private folder of the user's",
         [&](const fs::path& usuarios, const fs::path& privada) {
             ASSERT_EQ(::symlink(privada.c_str(), usuarios.c_str()), 0);
             deLaIntrusa(usuarios);
         },
         nullptr,
         [](const fs::path& usuarios) {
             return "Narvesko Foru Aldundia: No se sigue el vínculo '" + usuarios.string() + "': la carpeta '" +
                    usuarios.parent_path().string() + "' la pueden escribir otras cuentas [Aceptar]";
         }},
        {"FIFOs at every marker's name",
         [&](const fs::path& usuarios, const fs::path&) {
             usuariosDeLaIntrusa(usuarios);
             for (int n = 1; n <= 9999; ++n) {
                 char nombre[32];
                 std::snprintf(nombre, sizeof nombre, "Usuario_%04d.TXT", n);
                 ASSERT_EQ(::mkfifo((usuarios / nombre).c_str(), 0666), 0);
                 deLaIntrusa(usuarios / nombre);
             }
         },
         nullptr,
         [](const fs::path& usuarios) {
             return "Narvesko Foru Aldundia: " + Cierre + "\r\n" + mensaje(132, "C") + "\r\n" + usuarios.string() +
                    " [Aceptar]";
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Oficina o(CuentaA);
        const fs::path usuarios = o.trabajo / "_Usuarios";
        const fs::path privada = o.b.carpeta / "home" / "privada";
        fs::create_directory(privada);
        ::chown(privada.c_str(), CuentaB, testing_support::GrupoPuestos);
        ::chmod(privada.c_str(), 0700);
        ASSERT_NO_FATAL_FAILURE(caso.plantar(usuarios, privada));
        Ejecucion programa(o.b, "TELVO_2006");
        if (caso.marcador) {
            EXPECT_TRUE(llegaALaVentana(programa, o));
            EXPECT_TRUE(programa.tieneAbierto(usuarios / caso.marcador)) << programa.dicho();
        } else {
            ASSERT_TRUE(e2e::esperarHasta([&] { return !programa.sigue(); })) << "the start went on";
            EXPECT_EQ(programa.fin(), 1);
            const std::string dichos = programa.dicho();
            EXPECT_NE(dichos.find(caso.caja(usuarios)), std::string::npos) << dichos;
            EXPECT_EQ(dichos.find("compruebe que esta cuenta puede escribir"), std::string::npos) << dichos;
            EXPECT_NE(dichos.find(Cierre), std::string::npos) << dichos;
        }
        EXPECT_TRUE(fs::is_empty(privada));
    }
}

// The lock file beside the network database as another account of the group left it: only a
// lock another program holds keeps the start out as "bloqueado"; what keeps the lock file from
// being made is named by its cause alone, and a FIFO there is never taken for it.
TEST_F(PuestosCuentas, OnlyALockHeldByAnotherProgramIsToldAsTheProgramLockedByAnotherUser) {
    struct Caso {
        const char* nombre;
        std::function<pid_t(const fs::path& cerrojo)> preparar;  // a process to end afterwards, or 0
        const char* causa;  // of message 131, when it is shown
        bool bloqueado;
    };
    const auto deLaIntrusa = [](const fs::path& nombre) {
        ::lchown(nombre.c_str(), testing_support::CuentaIntrusa, testing_support::GrupoPuestos);
    };
    const Caso casos[] = {
        {"a link", [&](const fs::path& cerrojo) {
             EXPECT_EQ(::symlink("/etc/passwd", cerrojo.c_str()), 0);
             deLaIntrusa(cerrojo);
             return pid_t(0);
         }, "Error de acceso a la ruta o al archivo", false},
        {"a FIFO", [&](const fs::path& cerrojo) {
             EXPECT_EQ(::mkfifo(cerrojo.c_str(), 0666), 0);
             deLaIntrusa(cerrojo);
             return pid_t(0);
         }, "Error de acceso a la ruta o al archivo", false},
        {"the other account's file for itself alone", [&](const fs::path& cerrojo) {
             std::ofstream(cerrojo).put('\n');
             ::chown(cerrojo.c_str(), CuentaA, testing_support::GrupoPuestos);
             ::chmod(cerrojo.c_str(), 0600);
             return pid_t(0);
         }, "Permiso denegado", false},
        {"a lock another program holds", [&](const fs::path& cerrojo) {
             const fs::path base = cerrojo.parent_path() / "TELVON06.MDB";
             return testing_support::startUntilKilled([base] {
                 testing_support::hacerseCuenta(CuentaA);
                 (void)db::Database::open(base.string(), db::OpenMode::Exclusive).release();
             });
         }, nullptr, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Oficina o(CuentaA);
        const pid_t otro = caso.preparar(o.trabajo / "TELVON06.MDB.lck");
        {
            Ejecucion programa(o.b, "TELVO_2006");
            EXPECT_TRUE(e2e::esperarHasta([&] {
                return !programa.sigue() || programa.tieneAbierto(o.trabajo / "RERARI06.MDB");
            })) << programa.dicho();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::string dichos = programa.dicho();
            EXPECT_EQ(dichos.find("El programa está bloqueado por otro usuario.") != std::string::npos, caso.bloqueado)
                << dichos;
            if (caso.causa)
                EXPECT_NE(dichos.find("Narvesko Foru Aldundia: " + mensaje(131, "C") + "\r\n" + o.trabajo.string() +
                                      "\r\n" + caso.causa + " [Aceptar]"),
                          std::string::npos)
                    << dichos;
            // One box tells why, and the closing one follows it.
            if (caso.causa || caso.bloqueado) {
                EXPECT_EQ(programa.fin(), 1);
                std::size_t cajas = 0;
                for (auto at = dichos.find(" [Aceptar]"); at != std::string::npos; at = dichos.find(" [Aceptar]", at + 1))
                    ++cajas;
                EXPECT_EQ(cajas, 2u) << dichos;
                EXPECT_NE(dichos.find(Cierre), std::string::npos) << dichos;
            }
        }
        if (otro > 0) {
            ::kill(otro, SIGKILL);
            ::waitpid(otro, nullptr, 0);
        }
    }
}

TEST_F(PuestosCuentas, APrivateFolderKeepsItsModes) {
    testing_support::TempDir dir;
    ::chmod(dir.path().c_str(), 0711);
    const fs::path carpeta = dir.path() / "local";
    Puesto local(CuentaA, carpeta, carpeta);
    for (const char* f : {"RERARI06.MDB", "TELVON06.MDB"}) {
        fs::copy_file(instalables() / f, carpeta / f);
        ::chown((carpeta / f).c_str(), CuentaA, testing_support::GrupoPuestos);
    }
    ASSERT_EQ(testing_support::modeOf(carpeta), 0755u);
    Ejecucion programa(local, "TELVO_2006");
    ASSERT_TRUE(e2e::esperarHasta([&] { return programa.tieneAbierto(carpeta / "RERARI06.MDB") || !programa.sigue(); }));
    ASSERT_TRUE(programa.sigue()) << programa.dicho();
    EXPECT_EQ(testing_support::modeOf(carpeta / "_Usuarios"), 0755u);
    EXPECT_EQ(testing_support::modeOf(carpeta / "_Usuarios" / "Usuario_0001.TXT"), 0644u);
    EXPECT_EQ(testing_support::modeOf(carpeta / "TELVO_2006.VRX"), 0644u);
    EXPECT_EQ(testing_support::modeOf(carpeta / "TELVON06.MDB.lck"), 0644u);
    EXPECT_EQ(testing_support::modeOf(carpeta), 0755u);
}

}  // namespace
