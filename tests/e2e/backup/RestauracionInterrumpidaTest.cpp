// A restore killed at any moment leaves the user database whole: the old one or the new one.
#include <gtest/gtest.h>

#include <cstdlib>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// Starts a program without waiting for it: the parent gets the child's pid at once, or -1 when
// fork fails. argv only borrows the characters held by argumentos, which stay valid up to the
// exec, and the closing null pointer is what execv needs to find the end of the list.
pid_t lanzar(const std::vector<std::string>& argumentos) {
    std::vector<char*> argv;
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit ends the child without running the exit handlers it
        // inherited from the test process, and the nonzero code makes the caller's comparison with
        // 0 fail.
        _exit(127);
    }
    return pid;
}

// Gives the raw wait status, not the exit code: 0 means a normal exit with code 0, an exit with 1
// reads as 256 and a death by SIGKILL as 9. Comparing with 0 is therefore enough to ask for
// success.
int esperar(pid_t pid) {
    int estado = 0;
    waitpid(pid, &estado, 0);
    return estado;
}

// A user database with `n` recipients, all under the name `marca`.
void llenar(const fs::path& base, const std::string& marca, int n, int version) {
    auto b = db::Database::open(base.string(), db::OpenMode::Shared);
    db::inTransaction(*b, [&] {
        b->execute("UPDATE T_VERSION SET NUMERO = " + std::to_string(version));
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000000T', " + db::quoteText(marca) + ")");
        b->execute("INSERT INTO RETENEDOR (NIF) VALUES ('00000000T')");
        for (int i = 1; i <= n; ++i) {
            // For i = 1 this gives 10000001A: a different eight-digit number for each recipient,
            // and none equal to the declarant's 00000000T.
            const std::string nif = std::to_string(10000000 + i) + "A";
            b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ([pNif], [pNombre])",
                       {{"pNif", vb::Variant(nif)}, {"pNombre", vb::Variant(marca + " " + std::to_string(i))}});
            b->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, IMP_PERC_INT) VALUES ([pCod], '00000000T', [pNif], 1234.5)",
                       {{"pCod", vb::Variant(static_cast<long>(i))}, {"pNif", vb::Variant(nif)}});
        }
    });
}

// "ANTES" or "NUEVO" when the database is whole and holds one of the two, otherwise what is wrong.
std::string estado(const fs::path& base) {
    try {
        auto b = db::Database::open(base.string(), db::OpenMode::ReadOnly);
        // SQLite answers a single row "ok" for a sound file; otherwise the first problem it lists
        // becomes the result.
        const std::string integridad = b->openRecordset("PRAGMA integrity_check")->field(0).text();
        if (integridad != "ok") return "integrity: " + integridad;
        const std::string marca = b->openRecordset("SELECT NOMBRE FROM PERSONAS WHERE NIF = '00000000T'")->field(0).text();
        const std::string n = b->openRecordset("SELECT COUNT(*) FROM PERCEPTOR")->field(0).text();
        // The name alone would not reveal missing recipients, so the count goes with it: a
        // database filled with ANTES and 20000 gives ANTES/20000.
        return marca + "/" + n;
    } catch (const std::exception& e) {
        // A database that cannot be opened, or lacks a table, becomes text that matches neither
        // expected state, so the round fails with its reason and the remaining rounds still run.
        return std::string("open: ") + e.what();
    }
}

// The parameter picks the restore path: true transfers the data between versions, false copies the
// file.
class Interrumpida : public ::testing::TestWithParam<bool> {};

// Times one undisturbed restore, then repeats it from the same start and kills it at 19 points
// spread over that time, checking the database after each kill. A last complete restore must clear
// away the remains.
TEST_P(Interrumpida, KilledAnywhereLeavesTheOldOrTheNewDatabase) {
    const bool conversor = GetParam();
    testing_support::TempDir dir;
    // The killed restores leave their temporary files behind: in the test's folder, not the user's.
    fs::create_directories(dir.path() / "tmp");
    struct TmpDir {
        // Read before the constructor body replaces the variable. The launched programs inherit
        // the environment, so the new value must be in place before the first of them starts.
        std::string antes = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        explicit TmpDir(const fs::path& p) { setenv("TMPDIR", p.c_str(), 1); }
        ~TmpDir() { antes.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", antes.c_str(), 1); }
    } tmp(dir.path() / "tmp");
    const fs::path trabajo = dir.path() / "Trabajo";
    const fs::path nuevo = dir.path() / "Nuevo";
    fs::create_directories(trabajo);
    fs::create_directories(nuevo);
    const fs::path plantilla = fs::path(TELVO_DATA_DIR) / "RERARI06.MDB";
    fs::copy_file(plantilla, nuevo / "RERARI06.MDB");
    // Through the converter the backup comes from the previous version.
    llenar(nuevo / "RERARI06.MDB", "NUEVO", 50000, conversor ? 0 : 1);
    const std::string copia = (dir.path() / "copia.QVD").string();
    // Every restore below reads this copy, so the test stops here if it was not made.
    ASSERT_EQ(esperar(lanzar({RESTAURAR_COPIA, "salvar", nuevo.string(), copia})), 0);
    const std::string viejo = "ANTES/20000";
    const std::string restaurado = "NUEVO/50000";

    const fs::path anterior = dir.path() / "ANTERIOR.MDB";
    fs::copy_file(plantilla, anterior);
    llenar(anterior, "ANTES", 20000, 1);
    // Each round begins with the old database alone in an empty folder, so nothing left by the
    // previous kill can affect the result.
    auto preparar = [&] {
        fs::remove_all(trabajo);
        fs::create_directories(trabajo);
        fs::copy_file(anterior, trabajo / "RERARI06.MDB");
    };
    preparar();
    const auto inicio = Reloj::now();
    ASSERT_EQ(esperar(lanzar({RESTAURAR_COPIA, "restaurar", trabajo.string(), copia, conversor ? "1" : "0"})), 0);
    // Includes the start of the process, as the kill delays below do too.
    const auto duracion = Reloj::now() - inicio;
    ASSERT_EQ(estado(trabajo / "RERARI06.MDB"), restaurado);

    int viejos = 0, nuevos = 0;
    for (int k = 1; k <= 19; ++k) {
        preparar();
        const pid_t pid = lanzar({RESTAURAR_COPIA, "restaurar", trabajo.string(), copia, conversor ? "1" : "0"});
        // The delay is k twentieths of the measured time: for a restore of 2 s, from 100 ms at k =
        // 1 to 1.9 s at k = 19.
        std::this_thread::sleep_for(duracion * k / 20);
        kill(pid, SIGKILL);
        // The database may be opened only once the process is really gone. The status is ignored
        // because a restore faster than the measured one may have ended before the signal.
        esperar(pid);
        const std::string queda = estado(trabajo / "RERARI06.MDB");
        EXPECT_TRUE(queda == viejo || queda == restaurado) << "killed at " << k << "/20: " << queda;
        (queda == viejo ? viejos : nuevos)++;
        // The next restore still works.
        if (k % 6 == 0) {
            EXPECT_EQ(esperar(lanzar({RESTAURAR_COPIA, "restaurar", trabajo.string(), copia, conversor ? "1" : "0"})), 0);
            EXPECT_EQ(estado(trabajo / "RERARI06.MDB"), restaurado);
        }
    }
    RecordProperty("left_old", viejos);
    RecordProperty("left_new", nuevos);
    // At least one kill must have come before the new database was in place, or no interruption
    // was tried. No such demand is made of nuevos, as the change may come after the last kill.
    EXPECT_GT(viejos, 0);
    // What the killed restores left beside the database and in the user's temporary folder goes
    // at the next restore.
    const auto nombres = [](const fs::path& carpeta) {
        // The error_code overloads turn a folder that does not exist into an empty set instead of
        // an exception.
        std::set<std::string> n;
        std::error_code ec;
        for (fs::directory_iterator e(carpeta, ec), fin; !ec && e != fin; e.increment(ec))
            n.insert(e->path().filename().string());
        return n;
    };
    const fs::path temporales = dir.path() / "tmp" / ("telvo-" + std::to_string(::getuid()));
    // Counted before the final restore: 19 is not a multiple of 6, so no complete restore has
    // followed the last kill and its remains are still here.
    RecordProperty("left_in_work_folder", static_cast<int>(nombres(trabajo).size()));
    RecordProperty("left_in_temporary_folder", static_cast<int>(nombres(temporales).size()));
    EXPECT_EQ(esperar(lanzar({RESTAURAR_COPIA, "restaurar", trabajo.string(), copia, conversor ? "1" : "0"})), 0);
    EXPECT_EQ(nombres(trabajo), (std::set<std::string>{"RERARI06.MDB", "_bak"}));
    // Inside this loop copia is a file name from _bak and hides the archive path used above.
    for (const std::string& copia : nombres(trabajo / "_bak")) EXPECT_NE(copia.front(), '.') << copia;
    EXPECT_EQ(nombres(temporales), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Restauracion, Interrumpida, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PorConversion" : "PorCopia"; });

}  // namespace
