// VRX as the main program starts it: one argument, the program INI.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sqlite3.h>
#include <zip.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "Programas.h"
#include "main/shell/EstadoVRX.h"
#include "platform/compress/ZipUpdate.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "support/DamagedDatabase.h"
#include "support/DamagedFile.h"
#include "support/EscritorRetenido.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The program under test runs as a process of its own. The tests therefore judge it by its exit
// code, its error output and the files it leaves, and they shape its world through the INI, the
// environment, the umask and the resource limits that a child inherits.
const std::string Vrx = std::string(TELVO_DATA_DIR) + "/VRX";

// Names come in the archive's own order, so callers that need them by age sort them first. An
// archive that cannot be opened gives an empty list, the same as one without members. It is opened
// read-only and discarded, so looking never rewrites it.
std::vector<std::string> miembros(const std::string& archivo) {
    std::vector<std::string> nombres;
    int error = 0;
    zip_t* z = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!z) return nombres;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) nombres.emplace_back(zip_get_name(z, i, 0));
    zip_discard(z);
    return nombres;
}

// The temporary folder of the programs started while it lives.
struct Tmpdir {
    // Member initialisers run before the constructor's body, so this holds the value from before
    // setenv. An unset and an empty TMPDIR are both kept as an empty string, and both end up
    // unset.
    std::string antes = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    // Changes the environment of the test process itself, which the programs it starts inherit.
    // Declare it after the TempDir it points to, so that TMPDIR is restored before that object is
    // destroyed.
    explicit Tmpdir(const fs::path& p) { setenv("TMPDIR", p.c_str(), 1); }
    ~Tmpdir() { antes.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", antes.c_str(), 1); }
};

// A working folder for one test: its own copy of the sample database and an INI with the two keys
// a run reads, the archive to write and the database to add. No archive exists until the first run
// or until a test makes one.
struct Instalacion {
    Instalacion() {
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "RERARI06.MDB");
        ini::writeString(ini(), "VRX", "ArchivoVRX", archivo());
        ini::writeString(ini(), "VRX_AGREGAR", "Archivo", dir.file("RERARI06.MDB"));
    }
    std::string ini() const { return dir.file("TELVO_2006.INI"); }
    std::string archivo() const { return dir.file("TELVO_2006.VRX"); }
    testing_support::TempDir dir;
};

TEST(Vrx, AddsACopyAtEveryRunAndKeepsTheNewestFive) {
    Instalacion i;
    // Seven runs against a limit of five: copies 1 and 2 must have been dropped and 3 to 7 kept.
    for (int vez = 1; vez <= 7; ++vez) {
        const auto salida = e2e::ejecutar(Vrx, {i.ini()});
        ASSERT_EQ(salida.codigo, 0) << salida.error;
    }
    const auto nombres = miembros(i.archivo());
    ASSERT_EQ(nombres.size(), 5u);
    // The first two copies went; the names sort by age.
    std::vector<std::string> ordenados = nombres;
    std::sort(ordenados.begin(), ordenados.end());
    for (const auto& n : ordenados) EXPECT_EQ(n.rfind("RERARI06_", 0), 0u) << n;
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), ordenados.back()), nombres.end());
    // The copy is the database, compressed.
    int error = 0;
    zip_t* z = zip_open(i.archivo().c_str(), ZIP_RDONLY, &error);
    zip_stat_t st;
    zip_stat(z, ordenados.back().c_str(), 0, &st);
    EXPECT_EQ(st.size, fs::file_size(i.dir.file("RERARI06.MDB")));
    EXPECT_LT(st.comp_size, st.size);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    zip_discard(z);
}

// The content of a member, read back through libzip (empty when it cannot be read).
std::string contenido(const std::string& archivo, const std::string& miembro) {
    int error = 0;
    zip_t* z = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!z) return {};
    std::string datos;
    // A member that is not there gives a null handle, and the result stays empty.
    if (zip_file_t* f = zip_fopen(z, miembro.c_str(), 0)) {
        char trozo[8192];
        // zip_fread returns 0 at the end and -1 on an error. Both end the loop, so after an error
        // part way the bytes read until then are returned.
        for (zip_int64_t n; (n = zip_fread(f, trozo, sizeof trozo)) > 0;) datos.append(trozo, static_cast<std::size_t>(n));
        zip_fclose(f);
    }
    zip_discard(z);
    return datos;
}

// The database holds one person named `nombre` (and `relleno` more, to give it some size).
void marcar(const Instalacion& i, const std::string& nombre, int relleno = 0) {
    auto b = db::Database::open(i.dir.file("RERARI06.MDB"), db::OpenMode::Shared);
    // One transaction for the delete and all the inserts: another connection sees the old people
    // or the new ones, never an empty or half-filled table, and thousands of rows cost one commit.
    db::inTransaction(*b, [&] {
        // DELETE * is the Access form, which SQLite's own parser rejects; it works here because it
        // goes through db::Database and not through sqlite3_exec.
        b->execute("DELETE * FROM PERSONAS");
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000000T', " + db::quoteText(nombre) + ")");
        // The filler keys count up from 10000000Z, so they cannot collide with 00000000T, the row
        // that marca looks for.
        for (int k = 0; k < relleno; ++k)
            b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::to_string(10000000 + k) +
                       "Z', 'PERCEPTOR DE PRUEBA CON UN NOMBRE LARGO " + std::to_string(k) + "')");
    });
}

// The person's name in a copy written out of the archive.
std::string marca(const Instalacion& i, const std::string& miembro) {
    // Every call writes over the same LEIDA.MDB in the installation's folder, so that file counts
    // in any later listing or measure of the folder.
    const std::string copia = i.dir.file("LEIDA.MDB");
    os::writeFileAtomically(copia, contenido(i.archivo(), miembro));
    auto b = db::Database::open(copia, db::OpenMode::ReadOnly);
    auto r = b->openRecordset("SELECT NOMBRE FROM PERSONAS WHERE NIF = '00000000T'");
    // A copy without the marked row gives a text that no test uses as a name, so the comparison
    // fails with a readable value.
    return r->eof() ? "<ninguna>" : r->field(0).text();
}

TEST(Vrx, CopiesAlreadyArchivedKeepTheirContentWhenTheNextIsAdded) {
    Instalacion i;
    for (int vez = 1; vez <= 3; ++vez) {
        // The filler grows with each run, 200, 400 and then 600 rows, so the three copies differ
        // in size as well as in name. A member carried over with another's data or length would
        // show.
        marcar(i, "BASE " + std::to_string(vez), vez * 200);
        const auto salida = e2e::ejecutar(Vrx, {i.ini()});
        ASSERT_EQ(salida.codigo, vrx::Hecha) << salida.error;
    }
    auto nombres = miembros(i.archivo());
    ASSERT_EQ(nombres.size(), 3u);
    std::sort(nombres.begin(), nombres.end());
    // After sorting, position 0 is the oldest copy, so nombres[0] must hold BASE 1 and nombres[2]
    // BASE 3.
    for (std::size_t k = 0; k < nombres.size(); ++k) EXPECT_EQ(marca(i, nombres[k]), "BASE " + std::to_string(k + 1));
}

TEST(Vrx, AnArchiveThatCannotBeReadIsLeftAsItIsAndNamedInTheFailure) {
    Instalacion i;
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, 0);
    const auto antes = miembros(i.archivo());
    struct Caso {
        const char* nombre;
        std::vector<std::string> argumentos;
        std::function<void()> preparar;
        const char* motivo;
    };
    // The order of the cases matters, since they share one installation: the third moves the
    // database away to X.MDB, and the fourth brings it back before it points the INI at a folder.
    // Each preparar runs just before its own case.
    const std::vector<Caso> casos{
        {"sin argumento", {}, [] {}, "uso"},
        {"INI sin claves", {i.dir.file("OTRO.INI")}, [] {}, "[VRX] ArchivoVRX"},
        {"sin base de datos", {i.ini()}, [&] { fs::rename(i.dir.file("RERARI06.MDB"), i.dir.file("X.MDB")); },
         "no existe la base de datos"},
        {"archivo que es una carpeta",
         {i.ini()},
         [&] {
             fs::rename(i.dir.file("X.MDB"), i.dir.file("RERARI06.MDB"));
             ini::writeString(i.ini(), "VRX", "ArchivoVRX", i.dir.file("CARPETA.VRX"));
             fs::create_directory(i.dir.file("CARPETA.VRX"));
         },
         "no se puede leer el archivo"},
    };
    for (const Caso& caso : casos) {
        caso.preparar();
        const auto salida = e2e::ejecutar(Vrx, caso.argumentos);
        EXPECT_EQ(salida.codigo, vrx::Fallida) << caso.nombre;
        EXPECT_NE(salida.error.find(caso.motivo), std::string::npos) << caso.nombre << ": " << salida.error;
    }
    // archivo() is the fixed path of the first archive, not what the INI says by now, so this
    // still looks at the archive made before the failures.
    EXPECT_EQ(miembros(i.archivo()), antes);
    EXPECT_TRUE(fs::is_directory(i.dir.file("CARPETA.VRX")));
    EXPECT_NE(e2e::ejecutar(Vrx, {i.ini()}).error.find(i.dir.file("CARPETA.VRX")), std::string::npos);
}

// The files of a folder.
std::set<std::string> nombresEn(const fs::path& carpeta) {
    std::set<std::string> nombres;
    std::error_code ec;
    // The error_code forms do not throw: a folder that does not exist gives an empty set. Checks
    // that a temporary folder is empty therefore also pass when the run removed the folder or
    // never made it.
    for (fs::directory_iterator e(carpeta, ec), fin; !ec && e != fin; e.increment(ec))
        nombres.insert(e->path().filename().string());
    return nombres;
}

// Each archived copy, written out beside the archive as COPIA<n>.MDB.
std::vector<std::string> extraer(const Instalacion& i) {
    std::vector<std::string> copias;
    auto nombres = miembros(i.archivo());
    // Sorted by name, hence by age: COPIA0.MDB is the oldest copy, and the caller can compare each
    // one with the one before.
    std::sort(nombres.begin(), nombres.end());
    for (const auto& n : nombres) {
        copias.push_back(i.dir.file("COPIA" + std::to_string(copias.size()) + ".MDB"));
        os::writeFileAtomically(copias.back(), contenido(i.archivo(), n));
    }
    return copias;
}

TEST(Vrx, CopiesTakenWhileAnotherWorkstationWritesAreWholeDatabases) {
    Instalacion i;
    constexpr int Lote = 1500;
    // The child plays the other workstation: it commits batches of 1500 rows without pause until
    // it is killed. It opens its own connection after the fork, because an SQLite connection must
    // not be carried across one.
    const pid_t escritor = fork();
    if (escritor == 0) {
        try {
            auto b = db::Database::open(i.dir.file("RERARI06.MDB"), db::OpenMode::Shared);
            for (int desde = 0;; desde += Lote)
                db::inTransaction(*b, [&] {
                    for (int k = desde; k < desde + Lote; ++k)
                        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::to_string(10000000 + k) +
                                   "Z', 'PERCEPTOR DE PRUEBA CON UN NOMBRE LARGO " + std::to_string(k) + "')");
                });
        } catch (...) {
        }
        // Reached only when the writer fails. _exit skips the destructors and the test framework's
        // own ending, which in the child would act on the folder that the parent is still using.
        _exit(1);
    }
    // A head start, so that the writer is at work when the first copy is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int vez = 0; vez < 5; ++vez) {
        const auto salida = e2e::ejecutar(Vrx, {i.ini()});
        EXPECT_EQ(salida.codigo, vrx::Hecha) << salida.error;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // The writer is stopped and reaped before the copies are opened. SIGKILL may cut a transaction
    // of the live database, but the archived copies are already closed.
    kill(escritor, SIGKILL);
    waitpid(escritor, nullptr, 0);
    const auto copias = extraer(i);
    ASSERT_EQ(copias.size(), 5u);
    // Below any count, so that a first copy taken before the first commit, with 0 rows, still
    // passes the comparison.
    long antes = -1;
    for (const auto& copia : copias) {
        EXPECT_FALSE(db::checkDatabase(copia)) << copia;
        auto b = db::Database::open(copia, db::OpenMode::ReadOnly);
        const long personas = b->openRecordset("SELECT COUNT(*) FROM PERSONAS")->field(0).value().toLong();
        // Rows arrive 1500 at a time, so a whole copy counts 0, 1500, 3000 and so on; a count such
        // as 2100 would mean a copy with part of a transaction. This relies on the sample's
        // PERSONAS starting empty, or at a multiple of the batch.
        EXPECT_EQ(personas % Lote, 0) << "whole transactions only: " << personas;
        EXPECT_GE(personas, antes);
        antes = personas;
    }
    EXPECT_GT(antes, 0) << "the writer wrote while the copies were taken";
}

// Only the permission bits. The structure starts zeroed, so a file that cannot be examined gives
// 0, which matches none of the modes expected here.
mode_t modo(const std::string& fichero) {
    struct stat info {};
    ::stat(fichero.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(Vrx, ADamagedArchiveIsSetAsideAndANewOneHoldsTheCopy) {
    // The umask is inherited by the programs started, so it fixes what a new file gets: 0666
    // without 002 is 0664. The later 0660 is a mode this umask would not produce, so finding it
    // after the second run shows that it was carried over from the replaced archive.
    const mode_t antes = ::umask(002);
    Instalacion i;
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    EXPECT_EQ(modo(i.archivo()), 0664u) << "a new archive in a shared folder: 0666 less the umask";
    ::chmod(i.archivo().c_str(), 0660);
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    EXPECT_EQ(modo(i.archivo()), 0660u) << "a replaced archive keeps its mode";
    ::umask(antes);
    marcar(i, "LA DE HOY");
    const std::string entero = os::readFile(i.archivo());
    // Two kinds of damage: a file that was never a zip, and the first half of a real one. A zip
    // keeps its directory at the end, so the half has members but no list of them.
    for (const std::string& dañado : {std::string("no es un archivo zip"), entero.substr(0, entero.size() / 2)}) {
        // Removes what the previous round set aside, so that exactly one such file is expected in
        // each round.
        for (const auto& n : nombresEn(i.dir.path()))
            if (n.rfind("TELVO_2006.VRX.", 0) == 0) fs::remove(i.dir.path() / n);
        os::writeFileAtomically(i.archivo(), dañado);
        const auto salida = e2e::ejecutar(Vrx, {i.ini()});
        EXPECT_EQ(salida.codigo, vrx::ArchivoApartado) << salida.error;
        EXPECT_NE(salida.error.find("dañado"), std::string::npos) << salida.error;
        // Beside it, under its name with the date and time, as it was.
        std::vector<std::string> apartados;
        for (const auto& n : nombresEn(i.dir.path()))
            if (n.rfind("TELVO_2006.VRX.", 0) == 0) apartados.push_back(n);
        ASSERT_EQ(apartados.size(), 1u);
        // Only the length is compared, since the date and time differ at every run: the archive's
        // name, a point and 15 characters.
        EXPECT_EQ(apartados[0].size(), std::string("TELVO_2006.VRX.20070115_093000").size()) << apartados[0];
        // EXPECT_TRUE over == and not EXPECT_EQ, so that a failure does not print whole binary
        // files. The other comparisons of archive bytes do the same.
        EXPECT_TRUE(os::readFile(i.dir.path() / apartados[0]) == dañado);
        ASSERT_EQ(miembros(i.archivo()).size(), 1u);
        EXPECT_EQ(marca(i, miembros(i.archivo())[0]), "LA DE HOY");
    }
}

// Takes from the index of PERSONAS's key the entry of a row, as damage that only a check which
// compares the indexes with their tables finds: the engine's writable schema hides the index
// while the row goes in.
void quitarEntradaDelIndice(const fs::path& base) {
    // Each call opens a connection of its own, and that is what makes the steps work: rows edited
    // in sqlite_master do not alter the schema a connection has already loaded, so the next step
    // must load it afresh. writable_schema also goes back to off with each new connection.
    const auto ejecutar = [&](const char* sql) {
        sqlite3* conexion = nullptr;
        ASSERT_EQ(sqlite3_open(base.c_str(), &conexion), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(conexion, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
        sqlite3_free(error);
        sqlite3_close(conexion);
    };
    // Saves the table's and the index's schema rows in ESQUEMA, then takes PRIMARY KEY out of the
    // table's text and deletes the index row. Both are needed: with the key still declared, the
    // table would call for an index that is no longer listed.
    ejecutar("PRAGMA writable_schema = ON;"
             "CREATE TABLE ESQUEMA AS SELECT * FROM sqlite_master WHERE tbl_name = 'PERSONAS';"
             "UPDATE sqlite_master SET sql = replace(sql, 'PRIMARY KEY', '') WHERE name = 'PERSONAS';"
             "DELETE FROM sqlite_master WHERE type = 'index' AND tbl_name = 'PERSONAS'");
    // The index is unknown to this connection, so the row goes into the table alone.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('99999999R', 'SIN ENTRADA EN EL ÍNDICE')");
    // Puts the saved rows back with their root pages. The index is in force again just as it was,
    // without an entry for 99999999R, while every page is well formed by itself.
    ejecutar("PRAGMA writable_schema = ON;"
             "DELETE FROM sqlite_master WHERE tbl_name = 'PERSONAS';"
             "INSERT INTO sqlite_master SELECT * FROM ESQUEMA");
    ejecutar("DROP TABLE ESQUEMA");
}

TEST(Vrx, ADamagedDatabaseIsNotArchivedAndTheOlderCopiesStay) {
    Instalacion i;
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    const std::string archivado = os::readFile(i.archivo());
    marcar(i, "SANA", 300);
    // The healthy bytes are kept because each damage is done in place; every round starts from
    // them again, so damages do not add up.
    const std::string sana = os::readFile(i.dir.file("RERARI06.MDB"));
    auto daños = testing_support::databaseDamages();
    daños.push_back({"a broken last page", [](const fs::path& f) { testing_support::breakLastPage(f); }});
    // 16384 bytes of the letter x: a file of plausible size without the header of a database.
    daños.push_back(
        {"no database at all", [](const fs::path& f) { os::writeFileAtomically(f, std::string(16384, 'x')); }});
    daños.push_back({"an index entry removed", quitarEntradaDelIndice});
    for (const auto& daño : daños) {
        SCOPED_TRACE(daño.name);
        os::writeFileAtomically(i.dir.file("RERARI06.MDB"), sana);
        daño.apply(i.dir.file("RERARI06.MDB"));
        const auto salida = e2e::ejecutar(Vrx, {i.ini()});
        EXPECT_EQ(salida.codigo, vrx::BaseDañada) << salida.error;
        EXPECT_NE(salida.error.find(i.dir.file("RERARI06.MDB")), std::string::npos) << salida.error;
        // Byte for byte, not only the same members: a run that refuses the database must not
        // rewrite the archive either.
        EXPECT_TRUE(os::readFile(i.archivo()) == archivado);
    }
}

TEST(Vrx, ADatabaseThatAnotherWorkstationKeepsLockedIsLeftForTheNextStartAfterAShortWait) {
    Instalacion i;
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    const std::string archivado = os::readFile(i.archivo());
    testing_support::EscritorRetenido escritor(i.dir.file("RERARI06.MDB"), 40);
    // Without the lock in place before the run starts, the run would simply succeed and the times
    // below would mean nothing.
    ASSERT_TRUE(escritor.retiene());
    const auto inicio = std::chrono::steady_clock::now();
    const auto salida = e2e::ejecutar(Vrx, {i.ini()});
    const auto duracion = std::chrono::steady_clock::now() - inicio;
    EXPECT_EQ(salida.codigo, vrx::EnUso) << salida.error;
    EXPECT_NE(salida.error.find(i.dir.file("RERARI06.MDB")), std::string::npos) << salida.error;
    // The two limits together show a wait that the program ends by itself: at least 4 seconds, so
    // it did not give up at once, and under 15, so it did not just outlast the writer.
    EXPECT_GE(duracion, std::chrono::seconds(4)) << "it waited for the writer first";
    EXPECT_LT(duracion, std::chrono::seconds(15)) << "well before the writer's 40 seconds are over";
    EXPECT_TRUE(os::readFile(i.archivo()) == archivado);
}

TEST(Vrx, ADiskThatFailsAReadOrAWriteIsToldWithTheFolderOfTheFileItFailed) {
    testing_support::TempDir temporal;
    Tmpdir tmpdir(temporal.path());
    Instalacion i;
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    const std::string archivado = os::readFile(i.archivo());
    // The folder where a run puts its working copy, under TMPDIR and named by the user's number:
    // for user 1000 it is telvo-1000.
    const fs::path suya = temporal.path() / ("telvo-" + std::to_string(::getuid()));
    const std::string copiar = " al copiar la base de datos " + i.dir.file("RERARI06.MDB");
    // What separates the cases is the folder the message must name: the database's own when
    // reading it fails, the temporary one when the copy cannot be written or read back. The reason
    // starts with a space because it is appended straight after the folder.
    struct Caso {
        const char* nombre;
        std::vector<std::string> fallos;  // what fails, for the read-error shim
        std::string carpeta;              // of the file that failed
        std::string motivo;
    } casos[] = {
        {"the database at its first read", {"TELVO_FALLAR_LECTURAS=" + i.dir.file("RERARI06.MDB")},
         i.dir.path().string(), copiar},
        {"the database part way through the copy",
         {"TELVO_FALLAR_LECTURAS=" + i.dir.file("RERARI06.MDB"), "TELVO_LECTURAS_BUENAS=3"}, i.dir.path().string(),
         copiar},
        {"the copy while it is written", {"TELVO_FALLAR_ESCRITURAS=" + suya.string() + "/"}, suya.string(), copiar},
        {"the copy while it is checked", {"TELVO_FALLAR_LECTURAS=" + suya.string() + "/"}, suya.string(),
         " al comprobar la copia de la base de datos " + i.dir.file("RERARI06.MDB")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::vector<std::string> entorno = caso.fallos;
        // The shim is given only in the environment of the started program, so reads and writes of
        // the test itself do not fail.
        entorno.push_back(std::string("LD_PRELOAD=") + TELVO_LECTURAS_FALLIDAS);
        const auto salida = e2e::ejecutar(Vrx, {i.ini()}, entorno);
        EXPECT_EQ(salida.codigo, vrx::ErrorDisco) << salida.error;
        // The reason in the program's words, then the engine's own on a line of its own.
        const std::string primera = salida.error.substr(0, salida.error.find('\n') + 1);
        EXPECT_EQ(primera, "VRX: error de lectura o escritura del disco en la carpeta " + caso.carpeta + caso.motivo +
                               " (Error de disco o de red: " + caso.carpeta + ")\n")
            << salida.error;
        // rfind from position 0 asks whether the text starts with the prefix; a missing second
        // line gives npos and fails.
        EXPECT_EQ(salida.error.substr(primera.size()).rfind("VRX: ", 0), 0u) << salida.error;
        EXPECT_TRUE(os::readFile(i.archivo()) == archivado);
        EXPECT_TRUE(nombresEn(suya).empty());
    }
}

// No file that the programs started while it lives can grow past `bytes`, as on a full disk.
class LimiteDeFicheros {
public:
    // Lowers only the soft limit. The hard one stays, so the destructor can raise the soft limit
    // again without privileges. The limit also binds the test process, so the object should live
    // just around the start of the program.
    explicit LimiteDeFicheros(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // Passing the limit raises SIGXFSZ, which kills by default. Ignored, the write fails with
        // an error that the program can report, and an ignored signal stays ignored across exec,
        // so the program started inherits this.
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~LimiteDeFicheros() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }

private:
    rlimit antes_{};
    void (*senal_)(int) = SIG_DFL;
};

TEST(Vrx, AFullDiskIsToldWithTheFolderThatHasNoRoomAndTheArchiveStaysAsItWas) {
    testing_support::TempDir temporal;
    Tmpdir tmpdir(temporal.path());
    Instalacion i;
    marcar(i, "GRANDE", 300);  // a database of 30 pages and more
    // The archive holds something big besides the copies: rewritten whole, it needs more room
    // than the copy of the database.
    std::mt19937 azar(3);
    std::string ruido(1 << 20, '\0');
    for (char& c : ruido) c = static_cast<char>(azar());
    os::writeFileAtomically(i.dir.file("OTRO.BIN"), ruido);
    {
        compress::ZipUpdate zip(i.archivo());
        zip.add(i.dir.file("OTRO.BIN"), "OTRO.BIN");
        zip.commit();
    }
    fs::remove(i.dir.file("OTRO.BIN"));
    const std::string archivado = os::readFile(i.archivo());
    // Taken after OTRO.BIN is gone, so it is the exact set of names each failed run must leave,
    // with no half-written file beside the archive.
    const std::set<std::string> antes = nombresEn(i.dir.path());
    const fs::path suya = temporal.path() / ("telvo-" + std::to_string(::getuid()));
    const std::string carpeta = i.dir.path().string();
    // The limit chooses which write fails. 16 KB stops the copy of the database in the temporary
    // folder. 512 KB lets that copy through and stops the new archive, which must hold the noise
    // of 1 MB.
    struct Caso {
        const char* nombre;
        rlim_t limite;
        std::string motivo;  // in the program's words, naming the folder without room
    } casos[] = {
        {"no room for the copy", 16 * 1024,
         "no queda espacio en la carpeta " + suya.string() + " para copiar la base de datos " +
             i.dir.file("RERARI06.MDB") + " (Disco lleno: " + suya.string() + ")"},
        {"no room for the archive", 512 * 1024,
         "no queda espacio en la carpeta " + carpeta + " para escribir el archivo " + i.archivo() + " (Disco lleno: " +
             carpeta + ")"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Declared outside the block so that the limit is lifted before the checks, which may
        // write files themselves.
        e2e::Salida salida;
        {
            LimiteDeFicheros lleno(caso.limite);
            salida = e2e::ejecutar(Vrx, {i.ini()});
        }
        EXPECT_EQ(salida.codigo, vrx::DiscoLleno) << salida.error;
        // The library's own words only on the second line.
        EXPECT_EQ(salida.error.substr(0, salida.error.find('\n')), "VRX: " + caso.motivo) << salida.error;
        EXPECT_TRUE(os::readFile(i.archivo()) == archivado);
        EXPECT_EQ(nombresEn(i.dir.path()), antes);
        EXPECT_TRUE(nombresEn(suya).empty());
    }
}

// Appends `valor` to `a` as a little-endian field of `bytes` bytes (at most 8).
void campo(std::string& a, std::uint64_t valor, int bytes) {
    // Lowest byte first: 0x04034b50 in 4 bytes gives 50 4B 03 04, the PK mark of a local header.
    // Beyond 8 bytes the shift would pass the width of the value, which is undefined.
    for (int k = 0; k < bytes; ++k) a.push_back(static_cast<char>(valor >> (8 * k)));
}

// A member as a group member could plant it: its directory declares `tamaño` bytes expanded,
// in `datos` packed by `metodo`, or, when `hueco` is given, in a hole of that many bytes, which
// takes no disk. No check sum: nothing should read the data.
struct Plantado {
    std::string nombre;
    int metodo;
    // What the headers claim, written as given and independent of the length of datos; the gap
    // between both is what the cases use.
    std::uint64_t tamaño;
    std::string datos;
    std::uint64_t hueco = 0;
};

// An archive of the members, in the zip64 form that sizes past 4 GB take (each member starts
// within the first 4 GB).
void plantar(const std::string& archivo, const std::vector<Plantado>& miembros) {
    std::ofstream salida(archivo, std::ios::binary | std::ios::trunc);
    std::string directorio;
    std::uint64_t desde = 0;  // where the next local header starts
    for (const Plantado& m : miembros) {
        // A hole replaces datos as the packed size, so a member should have one or the other.
        const std::uint64_t comprimido = m.hueco ? m.hueco : m.datos.size();
        std::string extra;  // the sizes, in the zip64 field
        // Tag 1, a length of 16, then the expanded size before the packed one, 8 bytes each: 20
        // bytes in all. Readers look for the sizes here because the 32-bit fields below hold
        // 0xFFFFFFFF.
        campo(extra, 1, 2), campo(extra, 16, 2), campo(extra, m.tamaño, 8), campo(extra, comprimido, 8);
        // From the version needed to the extra field's length, as the local header and the
        // directory entry both have it: version 4.5, the method, a date of 2007, no check sum.
        std::string comun;
        campo(comun, 45, 2), campo(comun, 0, 2), campo(comun, static_cast<std::uint64_t>(m.metodo), 2);
        // 0x3621 packs the date as year, month and day: 27 years after 1980, month 1, day 1, so 1
        // January 2007.
        campo(comun, 0, 2), campo(comun, 0x3621, 2), campo(comun, 0, 4), campo(comun, 0xFFFFFFFF, 4);
        campo(comun, 0xFFFFFFFF, 4), campo(comun, m.nombre.size(), 2), campo(comun, extra.size(), 2);
        std::string local;
        campo(local, 0x04034b50, 4);
        local += comun + m.nombre + extra;
        campo(directorio, 0x02014b50, 4), campo(directorio, 45, 2);
        directorio += comun;
        // No comment, disk 0, no attributes, the local header's offset.
        campo(directorio, 0, 2), campo(directorio, 0, 2), campo(directorio, 0, 2), campo(directorio, 0, 4);
        // Only 4 bytes for the offset, hence the limit on where a member may start. A 20 GB hole
        // is possible only in the last member.
        campo(directorio, desde, 4);
        directorio += m.nombre + extra;
        // Seeking past the end and writing there leaves the gap as a hole, on file systems that
        // have them. Here it skips the hole of the member before.
        salida.seekp(static_cast<std::streamoff>(desde));
        salida << local << m.datos;
        desde += local.size() + comprimido;
    }
    std::string fin;
    const std::uint64_t n = miembros.size();
    // The zip64 end record, whose 44 is the length of what follows that field. Next comes its
    // locator, with the record's position just after the directory, and last the classic end
    // record, where 0xFFFFFFFF as the directory's offset sends readers to the zip64 one.
    campo(fin, 0x06064b50, 4), campo(fin, 44, 8), campo(fin, 45, 2), campo(fin, 45, 2), campo(fin, 0, 4);
    campo(fin, 0, 4), campo(fin, n, 8), campo(fin, n, 8), campo(fin, directorio.size(), 8), campo(fin, desde, 8);
    campo(fin, 0x07064b50, 4), campo(fin, 0, 4), campo(fin, desde + directorio.size(), 8), campo(fin, 1, 4);
    campo(fin, 0x06054b50, 4), campo(fin, 0, 2), campo(fin, 0, 2), campo(fin, n, 2), campo(fin, n, 2);
    campo(fin, directorio.size(), 4), campo(fin, 0xFFFFFFFF, 4), campo(fin, 0, 2);
    salida.seekp(static_cast<std::streamoff>(desde));
    salida << directorio << fin;
}

// The bytes the files of a folder take on the disk (a hole takes none).
std::uintmax_t ocupado(const fs::path& carpeta) {
    std::uintmax_t total = 0;
    for (const auto& n : nombresEn(carpeta)) {
        struct stat info {};
        // st_blocks counts units of 512 bytes whatever the file system's block, which is why a 20
        // GB hole adds next to nothing while file_size gives its full length. A file that cannot
        // be examined is left out.
        if (::lstat((carpeta / n).c_str(), &info) == 0) total += static_cast<std::uintmax_t>(info.st_blocks) * 512;
    }
    return total;
}

// The archives set aside beside the archive: its name with a date.
std::vector<std::string> apartados(const Instalacion& i) {
    std::vector<std::string> nombres;
    for (const auto& n : nombresEn(i.dir.path()))
        if (n.rfind("TELVO_2006.VRX.2", 0) == 0) nombres.push_back(n);
    return nombres;
}

TEST(Vrx, AKeptCopyLargerThanAnyCopyItWritesOrThanItsDataHoldsSetsThePlantedArchiveAside) {
    testing_support::TempDir temporal;  // the copy's own folder apart from the shared one
    Tmpdir tmpdir(temporal.path());
    Instalacion i;
    marcar(i, "LA DE HOY", 300);
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    const std::uintmax_t unaCopia = fs::file_size(i.archivo());  // an archive of one copy
    constexpr std::uint64_t Gigas20 = 20'000'000'000;
    const std::string copia = "RERARI06_20070101_000000.MDB", pocos = "pocos datos";
    std::vector<Plantado> muchas;  // each within what a copy may take, together beyond five
    // Each member has 60 x 1048576 = 62914560 bytes, and the six add up to the 377487360 of the
    // expected message. Declared size and hole agree, so only the sum can be objected to.
    for (int k = 1; k <= 6; ++k)
        muchas.push_back({"OTRO" + std::to_string(k) + ".BIN", ZIP_CM_STORE, 60 << 20, "", 60 << 20});
    // The cases reach different limits: a size above what one copy may take, a size that 11 bytes
    // cannot expand to, and a total above five copies. The 40 MB case is below the first limit, so
    // its message must be the second one. Deflate expands at most about 1032 to 1, so 11 bytes
    // give some 11 KB.
    struct Caso {
        const char* nombre;
        std::vector<Plantado> miembros;
        std::string motivo;
    } casos[] = {
        {"stored, 20 GB in a hole that takes no disk",
         {{copia, ZIP_CM_STORE, Gigas20, "", Gigas20}},
         copia + " declara 20000000000 bytes en 20000000000 bytes de datos, más de lo que ocupa una copia"},
        {"deflated, 20 GB declared in 11 bytes",
         {{copia, ZIP_CM_DEFLATE, Gigas20, pocos}},
         copia + " declara 20000000000 bytes en 11 bytes de datos, más de lo que ocupa una copia"},
        {"deflated, 40 MB declared in 11 bytes",
         {{copia, ZIP_CM_DEFLATE, 40 << 20, pocos}},
         copia + " declara 41943040 bytes en 11 bytes de datos, que no caben en ellos"},
        {"stored, 1 MB declared in 11 bytes",
         {{copia, ZIP_CM_STORE, 1 << 20, pocos}},
         copia + " declara 1048576 bytes en 11 bytes de datos, que no caben en ellos"},
        {"six stored members of 60 MB in holes", muchas,
         "los miembros declaran 377487360 bytes en 377487360 bytes de datos, más de lo que ocupan 5 copias"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        for (const auto& n : apartados(i)) fs::remove(i.dir.path() / n);
        plantar(i.archivo(), caso.miembros);
        const std::uintmax_t plantado = fs::file_size(i.archivo());
        // Measured after planting and in each round, so it already counts the planted file and the
        // LEIDA.MDB of the round before. Setting the archive aside by renaming adds nothing; only
        // the new archive may.
        const std::uintmax_t antes = ocupado(i.dir.path());
        e2e::Salida salida;
        {
            // Whatever writes a planted copy out stops here, not at a full disk, and fails the
            // run: the work of the run is bounded by what it may write, not by a clock.
            LimiteDeFicheros tope(64 * unaCopia);
            salida = e2e::ejecutar(Vrx, {i.ini()});
        }
        EXPECT_EQ(salida.codigo, vrx::ArchivoApartado) << salida.error;
        EXPECT_NE(salida.error.find("estaba dañado"), std::string::npos) << salida.error;
        EXPECT_NE(salida.error.find(caso.motivo), std::string::npos) << salida.error;
        // Nothing of the planted copy written: in the shared folder only the new archive, with
        // the copy of today.
        EXPECT_LE(ocupado(i.dir.path()), antes + unaCopia + 4096);
        ASSERT_EQ(miembros(i.archivo()).size(), 1u);
        EXPECT_EQ(marca(i, miembros(i.archivo())[0]), "LA DE HOY");
        const auto aparte = apartados(i);
        ASSERT_EQ(aparte.size(), 1u);
        // Compared by length and not by content, which would mean reading up to 20 GB of hole.
        EXPECT_EQ(fs::file_size(i.dir.path() / aparte[0]), plantado) << "set aside as it was";
    }
}

TEST(Vrx, CopiesOfTheDatabaseBeforeItWasReplacedByASmallerOneAreCarriedOver) {
    Instalacion i;
    marcar(i, "GRANDE", 3000);
    // Fills the archive to its limit of five, so the sixth run must both drop the oldest copy and
    // carry over four that are larger than the new database.
    for (int vez = 1; vez <= 5; ++vez) ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    auto antes = miembros(i.archivo());
    std::sort(antes.begin(), antes.end());
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", i.dir.path() / "RERARI06.MDB",
                  fs::copy_options::overwrite_existing);
    marcar(i, "PEQUEÑA");
    const auto salida = e2e::ejecutar(Vrx, {i.ini()});
    ASSERT_EQ(salida.codigo, vrx::Hecha) << salida.error;
    auto despues = miembros(i.archivo());
    std::sort(despues.begin(), despues.end());
    ASSERT_EQ(despues.size(), 5u);
    // The four older names of the new archive must be the last four of the previous one: only the
    // oldest went, and today's copy is the last.
    EXPECT_EQ(std::vector<std::string>(despues.begin(), despues.end() - 1),
              std::vector<std::string>(antes.begin() + 1, antes.end()));
    EXPECT_EQ(marca(i, despues.front()), "GRANDE");
    EXPECT_EQ(marca(i, despues.back()), "PEQUEÑA");
    EXPECT_GT(contenido(i.archivo(), despues.front()).size(), fs::file_size(i.dir.file("RERARI06.MDB")))
        << "the copies kept are larger than today's database";
}

TEST(Vrx, ATemporaryFolderThatAnotherAccountMadeDoesNotKeepTheCopyFromTheArchive) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder to another account";
    testing_support::TempDir temporal;
    Tmpdir tmpdir(temporal.path());
    // Takes, before the run, the very name the run would use for its own folder. Mode 0777 leaves
    // it writable, so ownership is what tells it apart.
    const fs::path ajena = temporal.path() / ("telvo-" + std::to_string(::getuid()));
    fs::create_directory(ajena);
    ASSERT_EQ(::chmod(ajena.c_str(), 0777), 0);
    ASSERT_EQ(::chown(ajena.c_str(), 65534, 65534), 0);
    Instalacion i;
    const auto salida = e2e::ejecutar(Vrx, {i.ini()});
    EXPECT_EQ(salida.codigo, vrx::Hecha) << salida.error;
    EXPECT_EQ(miembros(i.archivo()).size(), 1u);
    // The run succeeded and yet put nothing here that remains.
    EXPECT_TRUE(nombresEn(ajena).empty()) << "nothing of ours in another account's folder";
}

TEST(Vrx, TwoRunsStartedAtOnceOnOneArchiveBothKeepTheirCopyOrTheOneNotKeptIsTold) {
    Instalacion i;
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    const std::string conUna = os::readFile(i.archivo());
    for (int par = 1; par <= 10; ++par) {
        os::writeFileAtomically(i.archivo(), conUna);
        // Both are started before either is waited for, so that they overlap; ten pairs give the
        // overlap several chances to fall at different moments.
        const int pids[] = {e2e::lanzar(Vrx, {i.ini()}), e2e::lanzar(Vrx, {i.ini()})};
        std::size_t hechas = 0;
        for (const int pid : pids) {
            int estado = 0;
            ::waitpid(pid, &estado, 0);
            // A run ended by a signal has no exit code; -1 matches neither accepted result and
            // fails the pair.
            const int codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
            EXPECT_TRUE(codigo == vrx::Hecha || codigo == vrx::EnUso) << "pair " << par << ": " << codigo;
            if (codigo == vrx::Hecha) ++hechas;
        }
        // The archive starts each pair with one copy, so two finished runs must give 3 members,
        // and one finished with one told it was in use must give 2. A run that reports success
        // while the other overwrites its copy would leave the count short. Five is not reached, so
        // no copy is dropped for age.
        EXPECT_EQ(miembros(i.archivo()).size(), 1 + hechas) << "pair " << par;
    }
}

TEST(Vrx, WhatAKilledRunLeftGoesAtTheNextRun) {
    // The user's temporary folder of the runs: the test's own.
    testing_support::TempDir temporal;
    Tmpdir tmpdir(temporal.path());
    Instalacion i;
    // 30000 rows make a run long enough for the kills to fall in different stages of it.
    marcar(i, "GRANDE", 30000);
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
    const auto duracion = std::chrono::steady_clock::now() - inicio;
    const std::set<std::string> limpio = nombresEn(i.dir.path());
    const fs::path suyos = temporal.path() / ("telvo-" + std::to_string(::getuid()));
    int dejados = 0;
    for (int k = 1; k <= 9; ++k) {
        const int pid = e2e::lanzar(Vrx, {i.ini()});
        // Kills fall at 10% to 90% of the time a whole run took: with a run of 500 ms, k = 3 kills
        // at 150 ms.
        std::this_thread::sleep_for(duracion * k / 10);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // Counted and reported, not required: whether a kill leaves files depends on timing. The
        // count tells whether the checks after it had anything to find cleared.
        if (nombresEn(i.dir.path()) != limpio || !nombresEn(suyos).empty()) ++dejados;
        ASSERT_EQ(e2e::ejecutar(Vrx, {i.ini()}).codigo, vrx::Hecha);
        // The same names as after a clean run: the run that follows a killed one must clear that
        // one's leftovers as well as its own, in the shared folder and in the temporary one.
        EXPECT_EQ(nombresEn(i.dir.path()), limpio) << "killed at " << k << "/10";
        EXPECT_TRUE(nombresEn(suyos).empty()) << "killed at " << k << "/10";
    }
    RecordProperty("killed_runs_that_left_files", dejados);
}

}  // namespace
