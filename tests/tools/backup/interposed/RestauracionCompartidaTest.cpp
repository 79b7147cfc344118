// Backups and restores by two accounts of an office in one work folder that their group
// shares, one after the other, after one of them was killed while it placed a file, and while a
// third account of the group plants names there. The placing rename is interposed: a restore
// can be made to die right there.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/os/AsideFile.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"
#include "support/ChildProcess.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/tomada/CarpetaTomada.h"
#include "tools/backup/VentanasPrueba.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"

namespace {

namespace fs = std::filesystem;

// A rename into this folder (by path or relative to it) kills the process before it is made
// (empty: none does).
fs::path muereAlColocarEn;

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto call = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    std::error_code e;
    if (!muereAlColocarEn.empty() && fs::canonical(fs::path(to).parent_path(), e) == muereAlColocarEn)
        ::kill(::getpid(), SIGKILL);
    return call(from, to);
}

// The same for a rename relative to a folder held open.
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static const auto call = reinterpret_cast<int (*)(int, const char*, int, const char*)>(::dlsym(RTLD_NEXT, "renameat"));
    const fs::path destino =
        to[0] == '/' || toFolder == AT_FDCWD ? fs::path(to) : fs::path("/proc/self/fd/" + std::to_string(toFolder)) / to;
    std::error_code e;
    if (!muereAlColocarEn.empty() && fs::canonical(destino.parent_path(), e) == muereAlColocarEn)
        ::kill(::getpid(), SIGKILL);
    return call(fromFolder, from, toFolder, to);
}

namespace {

// The engine's own open, with an action run once just before it opens a path under a folder.
sqlite3_syscall_ptr aperturaDelMotor = nullptr;
std::string alAbrirBajo;
std::function<void()> antesDeAbrir;

int abrirTrasLaAccion(const char* ruta, int flags, int modo) {
    if (antesDeAbrir && std::string_view(ruta).starts_with(alAbrirBajo)) std::exchange(antesDeAbrir, nullptr)();
    return reinterpret_cast<int (*)(const char*, int, int)>(aperturaDelMotor)(ruta, flags, modo);
}

// Chains abrirTrasLaAccion in front of the open the database layer gives the engine (installed
// by the first open of a database, here `base`).
void encadenarAperturaDelMotor(const fs::path& base) {
    (void)db::checkDatabase(base.string());
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    aperturaDelMotor = unix->xGetSystemCall(unix, "open");
    unix->xSetSystemCall(unix, "open", reinterpret_cast<sqlite3_syscall_ptr>(&abrirTrasLaAccion));
}

using testing_support::CuentaA;
using testing_support::CuentaB;
using testing_support::Intrusa;
using testing_support::namesIn;

std::string nombre(const fs::path& base) {
    auto b = db::Database::open(base.string(), db::OpenMode::ReadOnly);
    return b->openRecordset("SELECT NOMBRE FROM PERSONAS")->field(0).text();
}

void poner(const fs::path& base, const std::string& nombre) {
    auto b = db::Database::open(base.string(), db::OpenMode::Shared);
    b->execute("DELETE * FROM PERSONAS");
    b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', " + db::quoteText(nombre) + ")");
}

std::string leer(const fs::path& fichero) {
    std::ifstream entrada(fichero, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

// A work folder prepared as an office shares it: of the accounts' group, 2770, with the user
// database open to the group; a backup of that database; a temporary folder every account
// may use.
class RestauracionCompartida : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
        testing_support::compartirEntreCuentas(trabajo);
        ::chmod(temporales.path().c_str(), 01777);
        if (const char* antes = std::getenv("TMPDIR")) tmpdirAntes = antes;
        setenv("TMPDIR", temporales.path().c_str(), 1);
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", base);
        poner(base, "COPIADO");
        ::chown(base.c_str(), 0, testing_support::GrupoPuestos);
        ::chmod(base.c_str(), 0660);
        auto g = gestor();
        ventanas->guardar = archivo.string();
        std::string fichero;
        bool cancelado = true;
        ASSERT_TRUE(g->booSalvar(fichero, cancelado));
        ::chmod(archivo.c_str(), 0644);
        poner(base, "ACTUAL");
    }
    void TearDown() override { tmpdirAntes.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", tmpdirAntes.c_str(), 1); }

    std::unique_ptr<copia::clsGestorCopiaSeguridad> gestor() {
        auto g = std::make_unique<copia::clsGestorCopiaSeguridad>(ventanas);
        g->strClave = "PDA_190_2006";
        g->strCarpetaTrabajo = trabajo.string();
        g->booAgregarFichero("", "RERARI06.MDB");
        // The tables the main program has a previous version's data brought over by.
        for (const char* tabla : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"})
            g->objConversorBD.booAgregarTabla(tabla, true);
        g->objConversorBD.booAgregarTabla("T_DESTINOS", false);
        g->objConversorBD.booAgregarTabla("T_VERSION", false);
        return g;
    }
    // The restore of `elegida` as `cuenta`, in a child that no wait keeps (""): "hecho", or what
    // went wrong, then each box shown. `alTomar` runs once the restore has taken the folder or
    // opened the file `tomada`.
    std::string restaurarComo(uid_t cuenta, const fs::path& muereEn = {}, std::function<void()> alElegir = {},
                              std::function<void()> alTomar = {}, const std::string& tomada = "_bak") {
        return testing_support::comoCuenta(cuenta, [&] {
            ::alarm(30);
            muereAlColocarEn = muereEn;
            ventanas->alElegirRestaurar = alElegir;
            if (!discoLlenoEn.empty()) setenv(fallo.c_str(), discoLlenoEn.c_str(), 1);
            testing_support::carpetaTomada = tomada;
            testing_support::alTomarCarpeta = alTomar;
            cuadros->expectMessage("").anyTimes();  // every box is told back below
            ventanas->restaurar = elegida.string();
            auto g = gestor();
            g->colConsultas = {"RESUMEN_DECLARANTES"};
            bool cancelado = true;
            std::string visto = g->booRestaurar(cancelado, conConversor) ? (cancelado ? "cancelado" : "hecho")
                                                                          : "fallo";
            return visto + cajas();
        });
    }
    // The backup of the database of `carpeta` into `destino` as `cuenta`, likewise: "hecho" or
    // "fallo", each box shown, then the cause the save kept.
    std::string salvarComo(uid_t cuenta, const fs::path& carpeta, const fs::path& destino) {
        return testing_support::comoCuenta(cuenta, [&] {
            ::alarm(30);
            cuadros->expectMessage("").anyTimes();
            ventanas->guardar = destino.string();
            auto g = gestor();
            g->strCarpetaTrabajo = carpeta.string();
            std::string fichero;
            bool cancelado = true;
            const bool hecho = g->booSalvar(fichero, cancelado) && !cancelado;
            return (hecho ? "hecho" : "fallo") + cajas() + "\ncausa: " + g->strCausaFallo;
        });
    }
    // Each box shown, a line each: its title, then its text.
    std::string cajas() {
        std::string vistas;
        for (const auto& caja : cuadros->messages()) vistas += "\n" + caja.title + ": " + caja.prompt;
        return vistas;
    }
    // Done as the account that plants names in the shared folders.
    static void comoIntrusa(const std::function<void()>& obra) {
        ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaIntrusa,
                                              [&] {
                                                  obra();
                                                  return std::string("hecho");
                                              }),
                  "hecho");
    }

    testing_support::TempDir dir, temporales;
    std::string tmpdirAntes;
    bool conConversor = false;  // the restore puts the data in place through the version transfer
    fs::path discoLlenoEn;  // the writes below it fail as on a full disk
    std::string fallo = "TELVO_DISCO_LLENO";  // or as on a failing device: TELVO_FALLAR_ESCRITURAS
    testing_support::ScopedScriptedDialogs cuadros;
    fs::path trabajo = dir.path() / "Trabajo";
    fs::path base = trabajo / "RERARI06.MDB";
    fs::path bak = trabajo / "_bak";
    fs::path archivo = dir.path() / "copia.QVD";
    fs::path elegida = archivo;  // the archive a restore is given
    std::shared_ptr<copia_test::VentanasPrueba> ventanas = std::make_shared<copia_test::VentanasPrueba>();
};

// Guards a mend: what one account's restore makes in the work folder is the group's, so the
// other account's restore that follows works.
TEST_F(RestauracionCompartida, TwoAccountsOfTheGroupRestoreOneAfterTheOther) {
    EXPECT_EQ(restaurarComo(CuentaA), "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
    poner(base, "DE A");
    EXPECT_EQ(restaurarComo(CuentaB), "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
    EXPECT_EQ(namesIn(trabajo), (std::set<std::string>{"RERARI06.MDB", "_bak"}));
    EXPECT_EQ(namesIn(bak), (std::set<std::string>{"RERARI061.BAK", "RERARI062.BAK"}));
    EXPECT_EQ(testing_support::modeOf(bak) & 02070, 02070u) << "the group's folder";
    EXPECT_EQ(testing_support::modeOf(bak / "RERARI061.BAK") & 0660, 0660u);
    EXPECT_EQ(nombre(bak / "RERARI062.BAK"), "DE A");
    // The database B replaced was A's: its mode comes from B's umask (022) and the group rule.
    EXPECT_EQ(testing_support::modeOf(base), 0664u);
}

// Guards a mend: a restore killed while it placed its copy in "_bak" leaves its folders to the
// group and its whole hidden copy behind; the other account's next restore works and clears
// that copy, never the aside file of a writer that still runs.
TEST_F(RestauracionCompartida, AfterARestoreKilledWhileItPlacedItsCopyTheOtherAccountsRestoreWorksAndClearsIt) {
    EXPECT_EQ(restaurarComo(CuentaA, bak), "");
    std::set<std::string> dejados;
    for (const std::string& n : namesIn(bak))
        if (n.rfind(".RERARI061.BAK.", 0) == 0) dejados.insert(n);
    ASSERT_EQ(dejados.size(), 1u) << "the killed run's whole copy, aside";
    EXPECT_TRUE(fs::exists(trabajo / "_TmpCs" / "RERARI06.MDB"));
    EXPECT_EQ(nombre(base), "ACTUAL");

    const os::AsideFile vivo(bak / "RERARI069.BAK");  // a writer that still runs
    EXPECT_EQ(restaurarComo(CuentaB), "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
    EXPECT_EQ(namesIn(trabajo), (std::set<std::string>{"RERARI06.MDB", "_bak"}));
    EXPECT_EQ(namesIn(bak), (std::set<std::string>{"RERARI061.BAK", vivo.path().filename().string()}));
    EXPECT_EQ(nombre(bak / "RERARI061.BAK"), "ACTUAL");
}

// The user's private folder, with a database and a letter of the user's, which a group
// member points links at.
class RestauracionConIntrusa : public RestauracionCompartida {
protected:
    void SetUp() override {
        RestauracionCompartida::SetUp();
        if (IsSkipped()) return;
        fs::create_directory(privado);
        fs::copy_file(base, privado / "RERARI06.MDB");
        poner(privado / "RERARI06.MDB", "PRIVADO");
        std::ofstream(privado / "carta.txt") << "solo mia";
        for (const auto& entrada : fs::recursive_directory_iterator(privado))
            ::chown(entrada.path().c_str(), CuentaA, testing_support::GrupoPuestos);
        ::chown(privado.c_str(), CuentaA, testing_support::GrupoPuestos);
        ::chmod(privado.c_str(), 0700);
        antes = testing_support::filesBelow(privado);
    }
    // What every one of these restores must keep: the private folder byte for byte, nothing
    // of it in "_bak", and either the restore done or its reason told.
    void comprobar(const std::string& visto) {
        // The folder the link names, byte for byte.
        const auto ahora = testing_support::filesBelow(privado);
        std::set<std::string> nombresAntes, nombresAhora;
        for (const auto& [n, bytes] : antes) {
            nombresAntes.insert(n);
            EXPECT_TRUE(ahora.contains(n) && ahora.at(n) == bytes) << n << " of the private folder changed";
        }
        for (const auto& entrada : ahora) nombresAhora.insert(entrada.first);
        EXPECT_EQ(nombresAhora, nombresAntes) << "a file written in the private folder";
        std::error_code e;
        if (fs::is_directory(fs::symlink_status(bak, e))) {
            for (const auto& [nombreCopia, bytes] : testing_support::filesBelow(bak))
                for (const auto& [nombrePrivado, privados] : antes)
                    EXPECT_NE(bytes, privados) << nombreCopia << " holds the private " << nombrePrivado;
        }
        if (visto == "hecho")
            EXPECT_EQ(nombre(base), "COPIADO");
        else
            EXPECT_NE(visto.find('\n'), std::string::npos) << "stopped without a word: " << visto;
    }

    fs::path privado = dir.path() / "privado";
    std::map<std::string, std::string> antes;
};

// Mends: a group member who renames the restore's "_TmpCs" away once it is taken and puts a
// link to the user's private folder in its place gets nothing written there and nothing of it
// copied into "_bak".
TEST_F(RestauracionConIntrusa, TmpCsSwappedForALinkAfterItIsTaken) {
    const Intrusa intrusa([&] {
        fs::rename(trabajo / "_TmpCs", trabajo / "apartada");
        fs::create_directory_symlink(privado, trabajo / "_TmpCs");
    });
    const std::string visto = restaurarComo(CuentaA, {}, [&] { intrusa.actuar(); });
    EXPECT_EQ(visto, "hecho");
    comprobar(visto);
    EXPECT_TRUE(fs::is_symlink(trabajo / "_TmpCs")) << "what was put at the name stays";
}

// Mends: a group member who exchanges "_TmpCs" for a link to the user's private folder at the
// moment the engine opens a file there (for the check of the restored database, or for the
// transfer of a previous version's data), or just as the lock file beside the database there is
// opened, gets nothing of the private folder read, written or made, and nothing of it into the
// work folder's database.
TEST_F(RestauracionConIntrusa, TmpCsExchangedForALinkAtTheEnginesOpenOrAtTheLockFilesOpen) {
    enum class Momento { AlAbrirElMotor, AlAbrirElCerrojo };
    struct Caso {
        const char* nombre;
        bool conversor;
        bool trasLaComprobacion;  // armed once the restored database has passed its check
        Momento momento;
    };
    const Caso casos[] = {
        {"the check of the restored database", false, false, Momento::AlAbrirElMotor},
        {"the transfer of a previous version's data", true, true, Momento::AlAbrirElMotor},
        {"the lock file of the transfer", true, true, Momento::AlAbrirElCerrojo},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A previous version's backup: its data come over table by table.
        db::Database::open(base.string())
            ->execute(std::string("UPDATE T_VERSION SET NUMERO = ") + (caso.conversor ? "2" : "1"));
        conConversor = caso.conversor;
        const Intrusa intrusa([&] {
            fs::create_directory_symlink(privado, trabajo / "enlace");
            ::renameat2(AT_FDCWD, (trabajo / "enlace").c_str(), AT_FDCWD, (trabajo / "_TmpCs").c_str(),
                        RENAME_EXCHANGE);
        });
        const auto armar = [&] {
            if (caso.momento == Momento::AlAbrirElMotor) {
                antesDeAbrir = [&] { intrusa.actuar(); };
            } else {
                testing_support::ficheroQueSeAbre = "RERARI06.MDB.lck";
                testing_support::antesDeAbrirFichero = [&] { intrusa.actuar(); };
            }
        };
        // In the restore's child, as the archive is chosen: before any open in "_TmpCs".
        const auto alElegir = [&] {
            encadenarAperturaDelMotor(base);
            alAbrirBajo = (fs::canonical(trabajo) / "_TmpCs").string() + "/";
            if (!caso.trasLaComprobacion) armar();
        };
        const std::string visto =
            restaurarComo(CuentaA, {}, alElegir, caso.trasLaComprobacion ? armar : std::function<void()>());
        EXPECT_NE(visto, "hecho");
        comprobar(visto);
        EXPECT_EQ(nombre(base), "ACTUAL");
        EXPECT_TRUE(fs::is_symlink(trabajo / "_TmpCs")) << "the exchange was made";
        fs::remove(trabajo / "_TmpCs");
        fs::remove_all(trabajo / "enlace");
    }
}

// Mends: another account's "_TmpCs", into which it puts a link at the database's name once the
// restore has emptied it: the link is replaced, never followed, and what it names never
// reaches "_bak".
TEST_F(RestauracionConIntrusa, ALinkPutAtTheDatabasesNameInAnotherAccountsTmpCsAfterTheEmptying) {
    ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaIntrusa,
                                          [&] {
                                              fs::create_directory(trabajo / "_TmpCs");
                                              ::chmod((trabajo / "_TmpCs").c_str(), 02770);
                                              return std::string("hecho");
                                          }),
              "hecho");
    const Intrusa intrusa([&] { fs::create_symlink(privado / "RERARI06.MDB", trabajo / "_TmpCs" / "RERARI06.MDB"); });
    const std::string visto = restaurarComo(CuentaA, {}, [&] { intrusa.actuar(); });
    EXPECT_EQ(visto, "hecho");
    comprobar(visto);
    EXPECT_EQ(namesIn(bak), (std::set<std::string>{"RERARI061.BAK"}));
    EXPECT_EQ(nombre(bak / "RERARI061.BAK"), "ACTUAL");
}

// Mends: "_bak" renamed away once the restore has taken it and a link to the private folder
// put in its place: the copy of the current database goes into the folder taken, not there.
TEST_F(RestauracionConIntrusa, BakSwappedForALinkAfterItIsTaken) {
    const Intrusa intrusa([&] {
        fs::rename(bak, trabajo / "apartada");
        fs::create_directory_symlink(privado, bak);
    });
    const std::string visto = restaurarComo(CuentaA, {}, {}, [&] { intrusa.actuar(); });
    EXPECT_EQ(visto, "hecho");
    comprobar(visto);
    EXPECT_EQ(nombre(trabajo / "apartada" / "RERARI061.BAK"), "ACTUAL");
}

// Mends: what restores killed while they unpacked left in "_TmpCs" goes when the next one
// starts, save an aside file a live run still holds there.
TEST_F(RestauracionCompartida, WhatRestoresKilledWhileTheyUnpackedLeftInTmpCsGoesAtTheNextStart) {
    const fs::path tmpcs = trabajo / "_TmpCs";
    EXPECT_EQ(restaurarComo(CuentaA, tmpcs), "") << "not killed";
    // Two more restores' aside databases, as killed ones leave them.
    for (int vez = 0; vez < 2; ++vez)
        testing_support::killedWhile([&] { new os::AsideFile(tmpcs / "RERARI06.MDB"); });
    std::set<std::string> dejados;
    for (const std::string& n : namesIn(tmpcs))
        if (n.rfind(".RERARI06.MDB.", 0) == 0) dejados.insert(n);
    EXPECT_EQ(dejados.size(), 3u) << "each killed restore's aside database";
    const os::AsideFile vivo(tmpcs / "RERARI06.MDB");  // a run that still unpacks
    const fs::path vistos = temporales.path() / "vistos";
    EXPECT_EQ(restaurarComo(CuentaB, {},
                            [&] {
                                std::ofstream salida(vistos);
                                for (const std::string& n : namesIn(tmpcs)) salida << n << "\n";
                            }),
              "hecho");
    EXPECT_EQ(leer(vistos), vivo.path().filename().string() + "\n");
    EXPECT_EQ(nombre(base), "COPIADO");
}

// Mends: a restore that meets a full disk says so, naming the full folder under its fixed
// text, fails, and leaves the current database whole and in place; a failing device is still
// told as one.
TEST_F(RestauracionCompartida, AFullDiskIsToldWithItsFolderAndTheCurrentDatabaseStays) {
    struct Caso {
        const char* fallo;
        fs::path lleno;
        std::string dicho;
    };
    const std::string descomprimir = "QVD: No se ha podido descomprimir el fichero\r\n";
    for (const Caso& caso :
         {Caso{"TELVO_DISCO_LLENO", trabajo, descomprimir + "Disco lleno: " + (trabajo / "_TmpCs").string()},
          Caso{"TELVO_DISCO_LLENO", bak, "Error: Disco lleno: " + bak.string()},
          Caso{"TELVO_FALLAR_ESCRITURAS", trabajo,
               descomprimir + "Error de E/S en el dispositivo: " + (trabajo / "_TmpCs").string()}}) {
        SCOPED_TRACE(std::string(caso.fallo) + " " + caso.lleno.string());
        fallo = caso.fallo;
        discoLlenoEn = caso.lleno;
        const std::string visto = restaurarComo(CuentaA);
        EXPECT_EQ(visto.rfind("fallo\n", 0), 0u) << visto;
        EXPECT_NE(visto.find(caso.dicho), std::string::npos) << visto;
        EXPECT_FALSE(db::checkDatabase(base)) << "the current database whole";
        EXPECT_EQ(nombre(base), "ACTUAL");
    }
}

// Mends: the backup reads the database through one descriptor of a plain file: a link another
// account put at its name (to the user's private database) or a FIFO there ends the backup at
// once with the compression box naming the file and its cause, and the archive it would
// replace stays byte for byte.
TEST_F(RestauracionConIntrusa, ABackupOfALinkOrAFifoAtTheDatabasesNameEndsAtOnceAndKeepsThePreviousArchive) {
    const fs::path copia = trabajo / "Copia.QVD";
    ASSERT_EQ(salvarComo(CuentaA, trabajo, copia), "hecho\ncausa: ");
    const std::string antes = leer(copia);
    struct Plantada {
        const char* que;
        std::function<void()> poner;
    };
    const Plantada plantadas[] = {
        {"a link to the private database",
         [&] {
             fs::rename(base, trabajo / "apartada.MDB");
             fs::create_symlink(privado / "RERARI06.MDB", base);
         }},
        {"a FIFO",
         [&] {
             fs::remove(base);
             ::mkfifo(base.c_str(), 0666);
             ::chmod(base.c_str(), 0666);
         }},
    };
    for (const Plantada& p : plantadas) {
        SCOPED_TRACE(p.que);
        // A link told as one not followed, a FIFO as what it is, each naming the database.
        const std::string causa = std::string(p.que) == "a FIFO"
                                      ? vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + base.string()
                                      : os::linkNotFollowedText(base);
        comoIntrusa(p.poner);
        const auto nombres = namesIn(trabajo);
        const std::string visto = salvarComo(CuentaA, trabajo, copia);
        EXPECT_EQ(visto, "fallo\nAdministración Tributaria: El Fichero ya existe ¿Desea sobreescribirlo?"
                         "\nQVD: No se ha podido comprimir el fichero\r\n" + causa + "\ncausa: " + causa);
        EXPECT_EQ(leer(copia), antes);
        EXPECT_EQ(namesIn(trabajo), nombres) << "nothing written beside the archive";
        comprobar(visto);
    }
}

// Mends: the archive a restore is given is opened once, and only where a plain file stands: a
// link another account put at its name in a folder of the office (to a private backup of the
// user's) or a FIFO there is refused at once in the restore's box with the path, and the work
// folder stays as it was.
TEST_F(RestauracionConIntrusa, ALinkOrAFifoAtTheChosenArchivesNameIsRefusedAndTheWorkFolderStays) {
    const fs::path oficina = dir.path() / "oficina";
    testing_support::compartirEntreCuentas(oficina);
    ASSERT_EQ(salvarComo(CuentaA, privado, privado / "Privada.QVD"), "hecho\ncausa: ");
    antes = testing_support::filesBelow(privado);
    elegida = oficina / "Copia.QVD";
    const auto trabajoAntes = testing_support::filesBelow(trabajo);
    comoIntrusa([&] { fs::create_symlink(privado / "Privada.QVD", elegida); });
    for (const char* que : {"a link to a private backup", "a FIFO"}) {
        SCOPED_TRACE(que);
        const std::string visto = restaurarComo(CuentaA);
        // A link told as one not followed, a FIFO as what it is, each naming the archive.
        EXPECT_EQ(visto, "fallo\nRestaurar copia de seguridad: " +
                             (std::string(que) == "a FIFO" ? vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + elegida.string()
                                                           : os::linkNotFollowedText(elegida)));
        EXPECT_EQ(testing_support::filesBelow(trabajo), trabajoAntes);
        comprobar(visto);
        comoIntrusa([&] {
            fs::remove(elegida);
            ::mkfifo(elegida.c_str(), 0666);
            ::chmod(elegida.c_str(), 0666);
        });
    }
}

// Mends: the archive replaced by another at its name once the restore has opened it gives its
// members from the file whose headers were read.
TEST_F(RestauracionConIntrusa, AnArchiveReplacedOnceOpenedIsRestoredFromTheFileItOpened) {
    const fs::path oficina = dir.path() / "oficina";
    testing_support::compartirEntreCuentas(oficina);
    elegida = oficina / "Copia.QVD";
    fs::copy_file(archivo, elegida);
    poner(base, "OTRA");
    ventanas->guardar = (oficina / "Otra.QVD").string();
    std::string fichero;
    bool cancelado = true;
    ASSERT_TRUE(gestor()->booSalvar(fichero, cancelado));
    poner(base, "ACTUAL");
    const Intrusa intrusa([&] { fs::rename(oficina / "Otra.QVD", elegida); });
    const std::string visto = restaurarComo(CuentaA, {}, {}, [&] { intrusa.actuar(); }, "Copia.QVD");
    EXPECT_EQ(visto, "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
    EXPECT_FALSE(fs::exists(oficina / "Otra.QVD")) << "the archive was not replaced while the restore read it";
}

// Guards what the mends keep: in a folder of the account's own, a link of its own at the database
// is backed up, and one at the archive it chooses is restored, as before.
TEST_F(RestauracionCompartida, TheAccountsOwnLinksInAFolderOfItsOwnAreFollowed) {
    const fs::path mio = dir.path() / "mio";
    fs::create_directories(mio / "datos");
    fs::copy_file(base, mio / "datos" / "RERARI06.MDB");
    fs::create_symlink(mio / "datos" / "RERARI06.MDB", mio / "RERARI06.MDB");
    fs::create_symlink(archivo, mio / "Enlace.QVD");
    for (const fs::path& f : {mio, mio / "datos", mio / "datos" / "RERARI06.MDB"}) ::chown(f.c_str(), CuentaA, CuentaA);
    ::lchown((mio / "RERARI06.MDB").c_str(), CuentaA, CuentaA);
    ::lchown((mio / "Enlace.QVD").c_str(), CuentaA, CuentaA);
    ::chmod(mio.c_str(), 0700);

    EXPECT_EQ(salvarComo(CuentaA, mio, mio / "Copia.QVD"), "hecho\ncausa: ");
    elegida = mio / "Enlace.QVD";
    EXPECT_EQ(restaurarComo(CuentaA), "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
}

}  // namespace
