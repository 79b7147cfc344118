// Backup archives written, verified and restored; crafted archives refused.
#include "tools/backup/clsGestorCopiaSeguridad.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "VentanasPrueba.h"
#include "outside/wrappers/clsCompresorPkware.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/db/DatabaseFile.h"
#include "support/DamagedFile.h"
#include "platform/os/SystemError.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using copia::clsGestorCopiaSeguridad;
using ui::Answer;

// Twelve characters, filling the start of a 40-byte field. The tests that change the key inside an
// archive put in another of the same length, so no later offset moves.
const std::string Clave = "PDA_190_2006";

std::string leer(const fs::path& p) { return os::readFile(p); }

// The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
// the caller's next step. Binary mode and truncation make the file hold exactly `bytes`.
void escribir(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The user's temporary folder of one test: what a backup leaves there is seen there.
struct TemporalPropio {
    testing_support::TempDir dir;
    // An unset variable and an empty one both become "", and the destructor turns either back into
    // an unset one.
    std::string antes = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    TemporalPropio() { setenv("TMPDIR", dir.path().c_str(), 1); }
    // Other accounts may pass through it to the test's folders shared with them.
    void abrirAOtrasCuentas() const { ::chmod(dir.path().c_str(), 0711); }
    // Runs before the member `dir` is destroyed, so TMPDIR is put back while the folder it names
    // still exists.
    ~TemporalPropio() { antes.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", antes.c_str(), 1); }
    // An empty list means nothing was left behind. A temporary folder that was never created
    // counts the same, since the error code ends the loop instead of throwing.
    std::vector<std::string> restos() const {
        std::vector<std::string> nombres;
        std::error_code ec;
        // `increment(ec)` is used rather than `++` so that an entry vanishing during the walk
        // cannot end the test with an exception.
        for (fs::directory_iterator e(os::userTempFolder(), ec), fin; !ec && e != fin; e.increment(ec))
            nombres.push_back(e->path().filename().string());
        return nombres;
    }
};

// Gives each test a work folder with a real database, window answers taken from `ventanas` and a
// temporary folder of its own. Tests tell old data from new by the one name in PERSONAS: the
// fixture writes "ANTES", and a test usually writes "DESPUES" after saving, so a restore that
// worked brings "ANTES" back.
class Copia : public ::testing::Test {
protected:
    // The body runs once all the members are built, so `trabajo` already has its path and TMPDIR
    // already points at the test's own folder when the database is first opened.
    Copia() {
        fs::create_directories(trabajo);
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", trabajo / "RERARI06.MDB");
        poner(trabajo / "RERARI06.MDB", "ANTES");
    }
    // A database whose PERSONAS holds one row named `nombre`.
    static void poner(const fs::path& base, const std::string& nombre) {
        // The handle lives only as long as the function: callers go on to read, copy or compress
        // the file's bytes, and need the database closed by then.
        auto b = db::Database::open(base.string(), db::OpenMode::Shared);
        // Clears the table first so that exactly one row is left. `nombre` reads the first record
        // without a filter or an order, and depends on this.
        b->execute("DELETE * FROM PERSONAS");
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', " + db::quoteText(nombre) + ")");
    }
    // Asks for the first record without checking that there is one, so the database must have gone
    // through `poner` or have been restored from one that did.
    static std::string nombre(const fs::path& base) {
        auto b = db::Database::open(base.string(), db::OpenMode::ReadOnly);
        return b->openRecordset("SELECT NOMBRE FROM PERSONAS")->field(0).text();
    }
    // Builds a new manager for each operation, so nothing a save leaves in the object reaches the
    // restore after it. All of them share `ventanas`, so an answer set there after the manager is
    // built still counts. The model and the year end up in the file name the save proposes.
    std::unique_ptr<clsGestorCopiaSeguridad> gestor() {
        auto g = std::make_unique<clsGestorCopiaSeguridad>(ventanas);
        g->strClave = Clave;
        g->strModelo = "190";
        g->intEjercicio = 2006;
        g->strCarpetaTrabajo = trabajo.string();
        g->booAgregarFichero("", "RERARI06.MDB");
        return g;
    }
    // Saves under the test's folder and returns the path the manager reports. `cancelado` starts
    // as true so that the check proves the save cleared it. When the archive already exists, the
    // caller has to script the answer to the overwrite question first.
    std::string salvar(const std::string& archivo) {
        ventanas->guardar = (dir.path() / archivo).string();
        std::string fichero;
        bool cancelado = true;
        EXPECT_TRUE(gestor()->booSalvar(fichero, cancelado));
        EXPECT_FALSE(cancelado);
        return fichero;
    }
    // Two results come back and must be read together: true with `cancelado` set is a restore the
    // user or a check called off, false with `cancelado` clear is one that failed, true with it
    // clear is one that was done.
    bool restaurar(const std::string& archivo, bool& cancelado, bool conversor = false) {
        ventanas->restaurar = archivo;
        auto g = gestor();
        g->colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
        return g->booRestaurar(cancelado, conversor);
    }

    // Declared first, so it is built before every other member and destroyed after them: TMPDIR
    // points at the test's folder during the whole life of the rest.
    TemporalPropio temporal;
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    // Built from `dir`, so it has to stay below it in the declaration order.
    fs::path trabajo = dir.path() / "Trabajo";
    // Shared with every manager of the test. `informes` therefore grows across restores: a test
    // that counts reports counts those of all the restores made so far.
    std::shared_ptr<copia_test::VentanasPrueba> ventanas = std::make_shared<copia_test::VentanasPrueba>();
};

TEST_F(Copia, OneMemberArchiveHasItsFixedHeaderAndCompressedBodyAndRestoresByteEqual) {
    const std::string archivo = salvar("copia.QVD");
    EXPECT_EQ(ventanas->nombrePropuesto, "Copia Seguridad 190 2006");
    const std::string bytes = leer(archivo);
    ASSERT_GT(bytes.size(), 185u);
    EXPECT_EQ(bytes.substr(0, 10), "185       ");
    EXPECT_EQ(bytes.substr(10, 40), Clave + std::string(40 - Clave.size(), ' '));
    // Bytes 50 to 71, the date and the time, are passed over because they change from one run to
    // the next.
    EXPECT_EQ(bytes.substr(72, 40), "Comentario" + std::string(30, ' '));
    EXPECT_EQ(bytes.substr(112, 8), "1     \r\n");
    // The member line splits into sub-path (30), name (15), compressed size (9), original size (9)
    // and the line end (2). The sub-path is blank here because the file is registered directly
    // under the work folder.
    const std::string linea = bytes.substr(120, 65);
    EXPECT_EQ(linea.substr(0, 45), std::string(30, ' ') + "RERARI06.MDB   ");
    EXPECT_EQ(linea.substr(63), "\r\n");
    const std::string original = leer(trabajo / "RERARI06.MDB");
    EXPECT_EQ(std::stoul(linea.substr(54, 9)), original.size());
    // With a single member everything after byte 185 is its body, so the compressed size must
    // equal the rest of the file.
    EXPECT_EQ(std::stoul(linea.substr(45, 9)), bytes.size() - 185);
    // The body is the codec's stream of the file, byte for byte.
    escribir(dir.path() / "miembro", bytes.substr(185));
    ASSERT_TRUE(wrappers::clsCompresorPkware().bPKWExtract((dir.path() / "miembro").string(),
                                                           (dir.path() / "extraido").string()));
    EXPECT_EQ(leer(dir.path() / "extraido"), original);

    // Changes the data after the save. Without it the database would already equal the archive's
    // content, and a restore that did nothing would pass.
    poner(trabajo / "RERARI06.MDB", "DESPUES");
    bool cancelado = true;
    EXPECT_TRUE(restaurar(archivo, cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(leer(trabajo / "RERARI06.MDB"), original);
    ASSERT_EQ(ventanas->informes.size(), 1u);
    EXPECT_EQ(ventanas->informes[0].strRutaCs, archivo);
    EXPECT_FALSE(fs::exists(trabajo / "_TmpCs"));
    // The data the restore replaced are kept, each restore in a copy of its own.
    EXPECT_EQ(nombre(trabajo / "_bak" / "RERARI061.BAK"), "DESPUES");
    // The backup copies are numbered after the base name: the first restore leaves RERARI061.BAK
    // and this second one RERARI062.BAK. That there is no RERARI063.BAK shows that each restore
    // makes one copy and no more.
    EXPECT_TRUE(restaurar(archivo, cancelado));
    EXPECT_TRUE(fs::exists(trabajo / "_bak" / "RERARI062.BAK"));
    EXPECT_FALSE(fs::exists(trabajo / "_bak" / "RERARI063.BAK"));
    // Walks the whole work folder, so a working copy, a journal or a lock left by either restore
    // would show up whatever its name.
    for (const auto& e : fs::directory_iterator(trabajo))
        EXPECT_TRUE(e.path().filename() == "RERARI06.MDB" || e.path().filename() == "_bak") << e.path();
}

TEST_F(Copia, KeyIsComparedWithoutCaseAndAnotherKeyIsRefusedLeavingTheDataAlone) {
    const std::string archivo = salvar("copia.QVD");
    std::string bytes = leer(archivo);
    // Offset 10 is where the key begins, after the length field. Only the case changes, and the
    // restore must still accept it.
    bytes.replace(10, Clave.size(), "pda_190_2006");
    escribir(archivo, bytes);
    poner(trabajo / "RERARI06.MDB", "DESPUES");
    bool cancelado = true;
    EXPECT_TRUE(restaurar(archivo, cancelado));
    EXPECT_EQ(nombre(trabajo / "RERARI06.MDB"), "ANTES");

    // Differs from the expected key in its last digit alone, so the refusal can only come from
    // comparing the key to its end.
    bytes.replace(10, Clave.size(), "PDA_190_2005");
    escribir(archivo, bytes);
    poner(trabajo / "RERARI06.MDB", "DESPUES");
    // The key quoted in the message is the manager's own, ending in 2006, and not the one found in
    // the archive, which now ends in 2005.
    cuadros->expectMessage("La clave no coincide con la de ésta copia de seguridad (PDA_190_2006)")
        .titled("Restaurar copia de seguridad");
    EXPECT_FALSE(restaurar(archivo, cancelado));
    EXPECT_EQ(nombre(trabajo / "RERARI06.MDB"), "DESPUES");
    EXPECT_FALSE(fs::exists(trabajo / "_TmpCs"));
}

// Two ways a restore is called off without being an error: both return true with `cancelado` set,
// and neither gets as far as setting the current data aside, which is why no _bak folder may exist
// at the end.
TEST_F(Copia, RejectedReportAndOtherYearCancelTheRestore) {
    const std::string archivo = salvar("copia.QVD");
    poner(trabajo / "RERARI06.MDB", "DESPUES");
    ventanas->aceptar = false;
    // Starts as false, the opposite of what is expected, so the restore has to set it.
    bool cancelado = false;
    EXPECT_TRUE(restaurar(archivo, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(nombre(trabajo / "RERARI06.MDB"), "DESPUES");

    // A database without the summary query is of another year.
    {
        // Kept in its own block so that the database is closed before it is packed into the next
        // archive.
        auto b = db::Database::open((trabajo / "RERARI06.MDB").string(), db::OpenMode::Shared);
        b->deleteQueryDef("RESUMEN_DECLARANTES");
    }
    // Saved after the query was removed, so the database inside the archive lacks it. The current
    // database lacks it too; what counts is the one being restored.
    const std::string otro = salvar("otro.QVD");
    cuadros->expectMessage("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio")
        .titled("QVD");
    EXPECT_TRUE(restaurar(otro, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_FALSE(fs::exists(trabajo / "_bak"));
}

// Goes through the three answers of a save: no file chosen, an existing file kept, an existing
// file replaced. The first two return true with `cancelado` set, as a decision of the user and not
// a failure.
TEST_F(Copia, CancelledOrDeclinedSaveWritesNothing) {
    std::string fichero = "sin tocar";
    bool cancelado = false;
    // `guardar` has not been set yet, so the file window answers with no path. The caller's
    // `fichero` must then keep the text it had.
    EXPECT_TRUE(gestor()->booSalvar(fichero, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(fichero, "sin tocar");

    escribir(dir.path() / "existe.QVD", "viejo");
    ventanas->guardar = (dir.path() / "existe.QVD").string();
    cuadros->expectMessage("El Fichero ya existe ¿Desea sobreescribirlo?", Answer::No);
    EXPECT_TRUE(gestor()->booSalvar(fichero, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(leer(dir.path() / "existe.QVD"), "viejo");

    // The same path again, now accepted. The new archive begins with the length 185 where the old
    // file had "viejo", which shows that the content was replaced.
    cuadros->expectMessage("El Fichero ya existe ¿Desea sobreescribirlo?", Answer::Yes);
    EXPECT_TRUE(gestor()->booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(leer(dir.path() / "existe.QVD").substr(0, 10), "185       ");
    // The archive's own folder must hold no temporary file once the save is over, whichever way it
    // ended.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(Copia, NothingRegisteredGivesTheBareHeaderAndAMemberInASubFolderKeepsItsCase) {
    // No file is registered, so the archive has no member lines and no body: its size and its
    // length field are both the bare 120.
    clsGestorCopiaSeguridad vacio(ventanas);
    vacio.strClave = Clave;
    vacio.strCarpetaTrabajo = trabajo.string();
    ventanas->guardar = (dir.path() / "vacia.QVD").string();
    std::string fichero;
    bool cancelado = false;
    ASSERT_TRUE(vacio.booSalvar(fichero, cancelado));
    EXPECT_EQ(leer(fichero).size(), 120u);
    EXPECT_EQ(leer(fichero).substr(0, 10), "120       ");

    fs::create_directories(trabajo / "Datos");
    escribir(trabajo / "Datos" / "Notas.txt", "contenido");
    clsGestorCopiaSeguridad sub(ventanas);
    sub.strClave = Clave;
    sub.strCarpetaTrabajo = trabajo.string();
    sub.booAgregarFichero("Datos", "Notas.txt");
    ventanas->guardar = (dir.path() / "sub.QVD").string();
    EXPECT_TRUE(sub.booSalvar(fichero, cancelado));

    // Restoring: the empty archive has nothing to put in place; the member of a sub-folder is
    // extracted into that sub-folder of the restore folder, which does not exist.
    cuadros->expectMessage("No se pudo completar la restauración ya que no se encontró el archivo temporal de la copia: ''.");
    ventanas->restaurar = (dir.path() / "vacia.QVD").string();
    // The quotes in the message are empty because the archive has no member whose file could be
    // named.
    EXPECT_FALSE(vacio.booRestaurar(cancelado, false));
    cuadros->expectMessage("no reconocido").titled("Comprobar Base de Datos");  // one member: is it a database?
    cuadros->expectMessage("No se ha podido descomprimir el fichero").titled("QVD");
    // The member is recorded under the sub-path "Datos". The restore fails with two boxes, first
    // the check of a file that is no database and then the extraction, and the file in the work
    // folder keeps its content.
    ventanas->restaurar = (dir.path() / "sub.QVD").string();
    EXPECT_FALSE(sub.booRestaurar(cancelado, false));
    EXPECT_EQ(os::readFile(trabajo / "Datos" / "Notas.txt"), "contenido");
}

// Header of an archive with the given member lines and body, as a crafted file would hold it.
std::string archivoA(const std::vector<std::array<std::string, 4>>& miembros, const std::string& cuerpo,
                     long longitud = -1) {
    // Cuts or pads to exactly `w` characters: "12x" in a field of 9 becomes "12x" and six spaces,
    // and a name of 20 in a field of 15 loses its last 5. The `min` keeps the unsigned subtraction
    // from wrapping when the text is longer than the field.
    auto campo = [](std::string t, std::size_t w) { return t.substr(0, w) + std::string(w - std::min(w, t.size()), ' '); };
    // The length goes in blank at first because it depends on the member lines that are still to
    // be added.
    std::string h = campo("", 10) + campo(Clave, 40) + campo("01/01/2007", 12) + campo("10:00:00", 10) +
                    campo("Comentario", 40) + campo(std::to_string(miembros.size()), 6) + "\r\n";
    for (const auto& m : miembros) h += campo(m[0], 30) + campo(m[1], 15) + campo(m[2], 9) + campo(m[3], 9) + "\r\n";
    // A negative `longitud` means the true header size, for instance 185 with one member; any
    // other value is written as given, so a test can make the field disagree with the header. Both
    // sides of the replacement are 10 bytes long, so nothing moves.
    h.replace(0, 10, campo(std::to_string(longitud < 0 ? static_cast<long>(h.size()) : longitud), 10));
    return h + cuerpo;
}

// Each archive breaks one rule of the header or of a member's path, and all must be refused under
// the same box title, while the headers are read and before anything is extracted. A refusal is a
// failure, so `cancelado` stays false.
TEST_F(Copia, CraftedArchivesAreRefusedAndNothingIsWrittenOutsideTheRestoreFolder) {
    // Five bytes, which is why the member lines below record "5" as the original size. The stream
    // is a valid one from the real compressor, so in the cases about names the path is the only
    // thing wrong.
    escribir(dir.path() / "plano", "fuera");
    ASSERT_TRUE(wrappers::clsCompresorPkware().bPKWCompress((dir.path() / "plano").string(),
                                                            (dir.path() / "flujo").string()));
    const std::string flujo = leer(dir.path() / "flujo");
    const std::string n = std::to_string(flujo.size());
    const std::string absoluta = (dir.path() / "Fuera").string();
    // The numeric cases are out by little or by a lot: the length says 190 where the header has
    // 185, the compressed size is one more than the body, and the count of 40 would need 120 + 40
    // × 65 = 2720 bytes of header in a file with a single line. The last archive stops at byte 60,
    // half way through the fixed part.
    struct Caso {
        const char* que;
        std::string archivo;
    } casos[] = {
        {"name climbing out", archivoA({{"", "../escapado", n, "5"}}, flujo)},
        {"name that is ..", archivoA({{"", "..", n, "5"}}, flujo)},
        {"name with a backslash", archivoA({{"", "..\\escapado", n, "5"}}, flujo)},
        {"absolute sub-path", archivoA({{absoluta, "escapado", n, "5"}}, flujo)},
        {"sub-path climbing out", archivoA({{"a/../..", "escapado", n, "5"}}, flujo)},
        {"member longer than the file", archivoA({{"", "RERARI06.MDB", std::to_string(flujo.size() + 1), "5"}}, flujo)},
        {"header length off", archivoA({{"", "RERARI06.MDB", n, "5"}}, flujo, 190)},
        {"count beyond the file", archivoA({{"", "RERARI06.MDB", n, "5"}}, flujo).replace(112, 6, "40    ")},
        {"size that is no number", archivoA({{"", "RERARI06.MDB", "12x", "5"}}, flujo)},
        {"truncated header", archivoA({}, "").substr(0, 60)},
    };
    const std::string antes = leer(trabajo / "RERARI06.MDB");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        escribir(dir.path() / "malo.QVD", caso.archivo);
        cuadros->expectMessage("").titled("Recuperar cabeceras");
        bool cancelado = false;
        EXPECT_FALSE(restaurar((dir.path() / "malo.QVD").string(), cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(leer(trabajo / "RERARI06.MDB"), antes);
        // Taken from the work folder, both "../escapado" and "a/../.." with "escapado" lead here,
        // so a member that climbed out of it would be found at this path.
        EXPECT_FALSE(fs::exists(dir.path() / "escapado"));
        EXPECT_FALSE(fs::exists(dir.path() / "Fuera"));
        EXPECT_FALSE(fs::exists(trabajo / "_TmpCs"));
    }
}

TEST_F(Copia, ASavedArchiveWhoseOriginalSizeIsNoNumberIsReportedDamaged) {
    // An archive the program wrote itself, so everything but the field under test is right. It is
    // kept unchanged, and each pass alters a copy.
    const std::string guardada = leer(salvar("copia.QVD"));
    const std::string antes = leer(trabajo / "RERARI06.MDB");
    const std::string archivo = (dir.path() / "malo.QVD").string();
    // The original size is the last field of the member line, positions 55-63.
    for (const char* campo : {"         ", "12x      ", "-5       ", "+5       ", "1 2      ", "\t5       "}) {
        SCOPED_TRACE(std::string("'") + campo + "'");
        // The field begins at 120 + 54 = 174 and both the old and the new text take 9 bytes, so
        // the rest of the archive stays where it was. A lenient conversion such as `stoul` would
        // accept several of these values: "12x" as 12, "1 2" as 1, and a leading sign or tab
        // without complaint.
        escribir(archivo, std::string(guardada).replace(120 + 54, 9, campo));
        cuadros->expectMessage("La copia de seguridad '" + archivo + "' está dañada o no es una copia de seguridad.")
            .titled("Recuperar cabeceras");
        bool cancelado = true;
        EXPECT_FALSE(restaurar(archivo, cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(leer(trabajo / "RERARI06.MDB"), antes);
        EXPECT_FALSE(fs::exists(trabajo / "_TmpCs"));
        EXPECT_EQ(temporal.restos(), std::vector<std::string>{});
    }
}

TEST(ComponerRutaCopia, JoinsWithOneSeparatorAndKeepsTheCase) {
    // Outer spaces are dropped, and the backslash that opens the second part becomes the single
    // separator.
    EXPECT_EQ(clsGestorCopiaSeguridad::strComponerRutaCopia(" /Datos/Trabajo ", "\\Rerari06.mdb"),
              "/Datos/Trabajo/Rerari06.mdb");
    // A slash at the end of the folder is not doubled, and backslashes inside the second part turn
    // into slashes.
    EXPECT_EQ(clsGestorCopiaSeguridad::strComponerRutaCopia("/Datos/", "Sub\\F.txt"), "/Datos/Sub/F.txt");
    // An empty folder still gets the separator, so the result is a path from the root and not a
    // relative one.
    EXPECT_EQ(clsGestorCopiaSeguridad::strComponerRutaCopia("", "F"), "/F");
}

}  // namespace

namespace {

// With two members the restore takes a shorter way: no report is shown, and of the files in the
// archive just the last registered, the database, goes into place. notas.txt keeps the text
// written after the save.
TEST_F(Copia, AnArchiveOfTwoMembersIsRestoredWithoutReportAndOnlyItsLastFileIsPutInPlace) {
    escribir(trabajo / "notas.txt", "antes");
    // Used for the save and for the restore alike, so both register the same files in the same
    // order; that order decides which file is the last.
    auto dos = [&] {
        auto g = std::make_unique<clsGestorCopiaSeguridad>(ventanas);
        g->strClave = Clave;
        g->strCarpetaTrabajo = trabajo.string();
        g->booAgregarFichero("", "notas.txt");
        g->booAgregarFichero("", "RERARI06.MDB");
        return g;
    };
    ventanas->guardar = (dir.path() / "dos.QVD").string();
    std::string fichero;
    bool cancelado = false;
    ASSERT_TRUE(dos()->booSalvar(fichero, cancelado));
    // Two member lines: 120 + 2 × 65 = 250.
    EXPECT_EQ(leer(fichero).substr(0, 10), "250       ");
    escribir(trabajo / "notas.txt", "despues");
    poner(trabajo / "RERARI06.MDB", "DESPUES");
    ventanas->restaurar = fichero;
    auto g = dos();
    g->colConsultas = {"RESUMEN_DECLARANTES"};
    EXPECT_TRUE(g->booRestaurar(cancelado, false));
    EXPECT_TRUE(ventanas->informes.empty());
    EXPECT_EQ(nombre(trabajo / "RERARI06.MDB"), "ANTES");
    EXPECT_EQ(leer(trabajo / "notas.txt"), "despues");
}

}  // namespace

namespace {

// The name takes 8 bytes in UTF-8, because Ñ needs two, and 7 in the archive, where it is the
// single byte D1. Fields are measured in bytes, so an unconverted name would shift what follows or
// use up room in its 15.
TEST_F(Copia, NamesAreWrittenInWindows1252OneByteACharacterAndComeBackTheSame) {
    escribir(trabajo / "AÑO.txt", "datos");
    clsGestorCopiaSeguridad g(ventanas);
    g.strClave = Clave;
    g.strCarpetaTrabajo = trabajo.string();
    g.booAgregarFichero("", "AÑO.txt");
    ventanas->guardar = (dir.path() / "nombre.QVD").string();
    std::string fichero;
    bool cancelado = false;
    ASSERT_TRUE(g.booSalvar(fichero, cancelado));
    const std::string bytes = leer(fichero);
    EXPECT_EQ(bytes.substr(0, 10), "185       ");
    // The name field begins at 120 + 30 = 150, after the sub-path. The escape \xD1 ends by itself
    // because the O after it is no hexadecimal digit.
    EXPECT_EQ(bytes.substr(150, 7), "A\xD1O.txt");
}

}  // namespace

namespace {

// An archive of one member: the file compressed as the backup compresses it, with the
// original size its line records (the file's own unless given).
std::string archivoDe(const fs::path& fichero, const std::string& nombre = "RERARI06.MDB", long tamaño = -1,
                      const std::string& subruta = "") {
    // The compressed stream is written next to the source and removed once it has been read, so
    // the tests that list a folder afterwards do not find it.
    const fs::path flujo = fichero.string() + ".dcl";
    EXPECT_TRUE(wrappers::clsCompresorPkware().bPKWCompress(fichero.string(), flujo.string()));
    const std::string cuerpo = leer(flujo);
    fs::remove(flujo);
    // A negative `tamaño` records the file's true size. Tests pass another number to make the line
    // disagree with what the stream expands to.
    const std::string original = std::to_string(tamaño < 0 ? static_cast<long>(fs::file_size(fichero)) : tamaño);
    return archivoA({{subruta, nombre, std::to_string(cuerpo.size()), original}}, cuerpo);
}

// The archive's header, sizes and stream are all right; only the content of the database is
// damaged. The restore therefore has to look inside the extracted file, and do so before the
// report and before the current data are set aside.
TEST_F(Copia, ADatabaseWithOneChangedBitIsRefusedBeforeItsReportAndTheCurrentOneStays) {
    // Accented names under the program's collation: a sound database passes the check.
    poner(trabajo / "RERARI06.MDB", "AÑO ÁLVAREZ");
    const std::string sana = salvar("sana.QVD");
    // The damage goes into a copy, so the work folder keeps a sound database and `sana` remains a
    // good archive for the last step.
    fs::copy_file(trabajo / "RERARI06.MDB", dir.path() / "DAÑADA.MDB");
    // One bit of the person's NIF in the table, not in its index.
    testing_support::flipBit(dir.path() / "DAÑADA.MDB", "11111111HAÑO", 8);
    ASSERT_TRUE(db::checkDatabase((dir.path() / "DAÑADA.MDB").string()));
    // Packed with its true size, since a wrong one would have it refused for that reason and the
    // content would never be looked at.
    escribir(dir.path() / "dañada.QVD", archivoDe(dir.path() / "DAÑADA.MDB"));
    poner(trabajo / "RERARI06.MDB", "DESPUES");
    const std::string antes = leer(trabajo / "RERARI06.MDB");
    cuadros->expectMessage("No se ha podido descomprimir el fichero\r\nNo se puede abrir la base de datos").titled("QVD");
    bool cancelado = true;
    EXPECT_FALSE(restaurar((dir.path() / "dañada.QVD").string(), cancelado));
    EXPECT_FALSE(cancelado) << "a damaged backup is a failed restore, not a cancelled one";
    EXPECT_TRUE(ventanas->informes.empty());
    EXPECT_EQ(leer(trabajo / "RERARI06.MDB"), antes);
    EXPECT_FALSE(fs::exists(trabajo / "_bak"));
    // Through the version transfer as well; the sound backup still restores.
    cuadros->expectMessage("No se ha podido descomprimir el fichero\r\nNo se puede abrir la base de datos").titled("QVD");
    // The last argument chooses the version transfer in place of the file copy; the damaged
    // database must be stopped on that way too.
    EXPECT_FALSE(restaurar((dir.path() / "dañada.QVD").string(), cancelado, true));
    EXPECT_EQ(leer(trabajo / "RERARI06.MDB"), antes);
    EXPECT_TRUE(restaurar(sana, cancelado));
    EXPECT_EQ(nombre(trabajo / "RERARI06.MDB"), "AÑO ÁLVAREZ");
    EXPECT_EQ(temporal.restos(), std::vector<std::string>{});
}

// The archive it would have replaced stays as it was.
TEST_F(Copia, TheBackupOfADamagedDatabaseFailsItsOwnCheck) {
    // The bytes of the first archive are kept to show that a failed save over it, even one the
    // user agreed to, leaves it as it was.
    const std::string anterior = leer(salvar("copia.QVD"));
    poner(trabajo / "RERARI06.MDB", "AÑO ÁLVAREZ");
    testing_support::flipBit(trabajo / "RERARI06.MDB", "11111111HAÑO", 8);
    ventanas->guardar = (dir.path() / "copia.QVD").string();
    cuadros->expectMessage("El Fichero ya existe ¿Desea sobreescribirlo?", Answer::Yes);
    // The save checks what it has just packed, and reports it with the same text a restore gives
    // for a damaged database.
    cuadros->expectMessage("No se ha podido descomprimir el fichero\r\nNo se puede abrir la base de datos").titled("QVD");
    std::string fichero;
    bool cancelado = true;
    EXPECT_FALSE(gestor()->booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(temporal.restos(), std::vector<std::string>{});
    // Compared inside EXPECT_TRUE so that a mismatch prints this sentence and not two whole
    // archives.
    EXPECT_TRUE(leer(dir.path() / "copia.QVD") == anterior) << "the archive that failed its check took its place";
    // The folder may hold nothing but the work folder and the old archive, so the rejected new one
    // must not stay beside it under another name.
    EXPECT_EQ(testing_support::namesIn(dir.path()), (std::set<std::string>{"Trabajo", "copia.QVD"}));
}

// The recorded original size works as an exact limit: a member that yields one byte more or one
// byte less is refused like the one that yields far too much.
TEST_F(Copia, AMemberThatExpandsPastItsRecordedSizeIsStoppedAndOneThatFallsShortRefused) {
    const std::string antes = leer(trabajo / "RERARI06.MDB");
    // Twenty megabytes of one byte fit in a member of a few hundred kilobytes.
    escribir(dir.path() / "inundacion", std::string(20'000'000, '\0'));
    // The true size of the database, from which the cases take one byte or add one. The flood
    // records it as well, so its line looks like that of an ordinary backup.
    const long real = static_cast<long>(fs::file_size(trabajo / "RERARI06.MDB"));
    const struct {
        const char* que;
        std::string archivo;
    } casos[] = {
        {"flood", archivoDe(dir.path() / "inundacion", "RERARI06.MDB", real)},
        {"one byte past", archivoDe(trabajo / "RERARI06.MDB", "RERARI06.MDB", real - 1)},
        {"one byte short", archivoDe(trabajo / "RERARI06.MDB", "RERARI06.MDB", real + 1)},
    };
    // The archives in `casos` already hold their compressed bodies, so the large source is no
    // longer needed.
    fs::remove(dir.path() / "inundacion");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        escribir(dir.path() / "malo.QVD", caso.archivo);
        cuadros->expectMessage("No se ha podido descomprimir el fichero").titled("QVD");
        bool cancelado = true;
        EXPECT_FALSE(restaurar((dir.path() / "malo.QVD").string(), cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(leer(trabajo / "RERARI06.MDB"), antes);
        EXPECT_FALSE(fs::exists(trabajo / "_TmpCs"));
        EXPECT_EQ(temporal.restos(), std::vector<std::string>{});
    }
}

// The archive must hold the registered file, under its registered sub-path, and nothing else.
// Every archive here is well formed, so the refusal comes from comparing the members with the
// registered one, and the order of the members makes no difference.
TEST_F(Copia, AnArchiveOfOtherMembersThanTheRegisteredOneIsRefusedWholeBeforeAnythingIsExtracted) {
    escribir(trabajo / "TELVO_2006.INI", "[Opciones]\r\nIdioma=C\r\n");
    fs::create_directories(trabajo / "_Usuarios");
    escribir(trabajo / "_Usuarios" / "Usuario_0001.TXT", "");
    escribir(dir.path() / "intruso", "[Opciones]\r\nIdioma=X\r\n");
    // Its text says Idioma=X where the file in the work folder says Idioma=C, so an overwrite
    // would show.
    const std::string ini = archivoDe(dir.path() / "intruso", "TELVO_2006.INI");
    const std::string base = archivoDe(trabajo / "RERARI06.MDB");
    // Both source archives have a single member, so their bodies begin at byte 185.
    const std::string cuerpoBase = base.substr(185);
    const std::string cuerpoIni = ini.substr(185);
    // Takes the four fields back out of a one-member archive, at 120, 150, 165 and 174. They
    // already have their full widths, so `archivoA` writes them again unchanged.
    const auto linea = [](const std::string& a) {
        return std::array<std::string, 4>{a.substr(120, 30), a.substr(150, 15), a.substr(165, 9), a.substr(174, 9)};
    };
    // Where there are two members, the bodies are joined in the order of their lines, as the lines
    // record sizes but no offsets.
    const struct {
        const char* que;
        std::string archivo;
    } casos[] = {
        {"another file of the work folder", ini},
        {"the database under another sub-path", archivoDe(trabajo / "RERARI06.MDB", "RERARI06.MDB", -1, "_Usuarios")},
        {"another file, then the database", archivoA({linea(ini), linea(base)}, cuerpoIni + cuerpoBase)},
        {"the database, then another file", archivoA({linea(base), linea(ini)}, cuerpoBase + cuerpoIni)},
        {"nothing", archivoA({}, "")},
    };
    const std::string antes = leer(trabajo / "RERARI06.MDB");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        escribir(dir.path() / "otro.QVD", caso.archivo);
        cuadros->expectMessage("No se pudo encontrar la base de datos del programa.");
        bool cancelado = true;
        EXPECT_FALSE(restaurar((dir.path() / "otro.QVD").string(), cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_TRUE(ventanas->informes.empty());
        EXPECT_EQ(leer(trabajo / "TELVO_2006.INI"), "[Opciones]\r\nIdioma=C\r\n");
        EXPECT_EQ(leer(trabajo / "RERARI06.MDB"), antes);
        EXPECT_FALSE(fs::exists(trabajo / "_bak"));
        EXPECT_FALSE(fs::exists(trabajo / "_TmpCs"));
    }
}

TEST_F(Copia, InAFolderSharedByAGroupEveryFileKeepsTheModeOfTheOneItReplaces) {
    struct UmaskDeGrupo {
        // `umask` sets the new mask and returns the old one, so this one line does both. The
        // destructor puts the old one back even when an ASSERT leaves the test early; otherwise
        // the mask would stay for the tests that follow in the same process.
        mode_t antes = ::umask(002);
        ~UmaskDeGrupo() { ::umask(antes); }
    } grupo;
    ::chmod((trabajo / "RERARI06.MDB").c_str(), 0664);
    const std::string archivo = salvar("copia.QVD");
    // A new archive gets the ordinary mode under the mask: 0666 without 002 is 0664.
    EXPECT_EQ(testing_support::modeOf(archivo), 0664u) << "a new backup archive";
    ::chmod(archivo.c_str(), 0660);
    cuadros->expectMessage("El Fichero ya existe ¿Desea sobreescribirlo?", Answer::Yes);
    // The archive now has mode 0660, which differs from the 0664 a new file would get, so the
    // check that follows can tell a mode that was kept from a default one.
    salvar("copia.QVD");
    EXPECT_EQ(testing_support::modeOf(archivo), 0660u) << "a backup archive written over another";
    // A killed restore's working copy, its journal and lock, beside the database.
    for (const char* resto : {".RERARI06.MDB.123456.tmp", ".RERARI06.MDB.123456.tmp-journal", ".RERARI06.MDB.123456.tmp.lck"})
        escribir(trabajo / resto, "x");
    for (const bool conversor : {false, true}) {
        SCOPED_TRACE(conversor ? "version transfer" : "file copy");
        if (conversor) {
            auto b = db::Database::open((trabajo / "RERARI06.MDB").string(), db::OpenMode::Shared);
            // Makes the current database's version differ from the archive's before the version
            // transfer.
            b->execute("UPDATE T_VERSION SET NUMERO = NUMERO + 1");
        }
        // The manager is built here and not through `restaurar` because the version transfer needs
        // its tables registered, and because `strFicheroBAK` is read from it after the restore.
        auto g = gestor();
        ventanas->restaurar = archivo;
        g->colConsultas = {"RESUMEN_DECLARANTES"};
        for (const char* t : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"})
            g->objConversorBD.booAgregarTabla(t, true);
        g->objConversorBD.booAgregarTabla("T_DESTINOS", false);
        g->objConversorBD.booAgregarTabla("T_VERSION", false);
        bool cancelado = true;
        ASSERT_TRUE(g->booRestaurar(cancelado, conversor));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(nombre(trabajo / "RERARI06.MDB"), "ANTES");
        EXPECT_EQ(testing_support::modeOf(trabajo / "RERARI06.MDB"), 0664u) << "the restored database";
        EXPECT_EQ(testing_support::modeOf(g->strFicheroBAK), 0664u) << "the copy of the data it replaced";
        std::vector<std::string> nombres;
        for (const auto& e : fs::directory_iterator(trabajo)) nombres.push_back(e.path().filename().string());
        // The leftovers planted before the loop must be gone after the first restore, and neither
        // restore may add any of its own.
        EXPECT_EQ(nombres.size(), 2u) << "RERARI06.MDB and _bak, nothing left aside";
    }
    EXPECT_EQ(temporal.restos(), std::vector<std::string>{});
}

}  // namespace

namespace {

// Guards a mend: another account of the group puts a link where the restore makes its
// folders, to a folder of its choosing; the restore stops, naming the path, and deletes and
// writes nothing through the link.
TEST_F(Copia, ALinkPlantedWhereTheRestoreMakesAFolderStopsItAndNothingGoesThroughIt) {
    // Planting the link as another account needs the right to switch accounts, so the test is
    // skipped for an ordinary user.
    if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
    const std::string archivo = salvar("copia.QVD");
    poner(trabajo / "RERARI06.MDB", "DESPUES");
    const std::string antes = leer(trabajo / "RERARI06.MDB");
    temporal.abrirAOtrasCuentas();
    // The other account needs write access to the work folder, or its link could not be made and
    // there would be nothing to check.
    testing_support::compartirEntreCuentas(trabajo);
    const fs::path ajena = dir.path() / "ajena";  // a folder the link leads to
    fs::create_directories(ajena);
    // Has the same name as the file the restore handles, so writing or deleting through the link
    // would change or remove it.
    escribir(ajena / "RERARI06.MDB", "de otro");
    escribir(ajena / "notas.txt", "notas");
    for (const char* carpeta : {"_TmpCs", "_bak"}) {
        SCOPED_TRACE(carpeta);
        const fs::path enlace = trabajo / carpeta;
        // The planted call returns its result as text; "0" means that the link was made.
        ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaIntrusa,
                                              [&] { return std::to_string(::symlink(ajena.c_str(), enlace.c_str())); }),
                  "0");
        cuadros->expectMessage("No se pudo crear '" + enlace.string() + "'.\r\nError de acceso a la ruta o al archivo")
            .titled("KQ06_GESCS");
        bool cancelado = true;
        EXPECT_FALSE(restaurar(archivo, cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(testing_support::namesIn(ajena), (std::set<std::string>{"RERARI06.MDB", "notas.txt"}));
        EXPECT_TRUE(leer(ajena / "RERARI06.MDB") == "de otro");
        EXPECT_TRUE(leer(trabajo / "RERARI06.MDB") == antes);
        EXPECT_TRUE(fs::is_symlink(enlace));
        // Removes the link so that the next pass meets only its own. With _TmpCs still linked, the
        // restore would stop there and _bak would not be tried.
        fs::remove(enlace);
    }
}

// Guards a mend: a folder where the account may not write the archive is named in the box, and
// the path chosen stays for the caller's message, in either language.
TEST_F(Copia, AFolderWhereTheArchiveCannotBeWrittenIsNamedInBothLanguages) {
    const fs::path copias = dir.path() / "copias";
    fs::create_directories(copias);
    temporal.abrirAOtrasCuentas();
    testing_support::TempDir comun;  // a temporary folder the other user may write
    ::chmod(comun.path().c_str(), 01777);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // All that is to be checked comes back in one string: the result, whether it was
        // cancelled, the path the save gives back, and each box with its title and text.
        const std::string visto = testing_support::sinEscrituraEn(copias, [&] {
            // The fixture's own temporary folder belongs to the account running the tests, so the
            // save is sent to the shared one; otherwise it could fail there and not at the
            // archive's folder.
            setenv("TMPDIR", comun.path().c_str(), 1);
            cuadros->expectMessage("").anyTimes();  // every box is told back below
            ventanas->guardar = (copias / "copia.QVD").string();
            auto g = gestor();
            g->strIdioma = idioma;
            std::string fichero;
            bool cancelado = true;
            std::string dicho = g->booSalvar(fichero, cancelado) ? "hecho" : "fallo";
            dicho += std::string(cancelado ? " cancelado" : "") + "\n" + fichero;
            for (const auto& caja : cuadros->messages()) dicho += "\n" + caja.title + ": " + caja.prompt;
            return dicho;
        });
        // Read line by line: a failure that is not a cancellation, the path chosen by the user,
        // and a single box that names the folder and not the file. The text is the same for both
        // languages.
        EXPECT_EQ(visto, "fallo\n" + (copias / "copia.QVD").string() + "\nCrear fichero: Permiso denegado: " + copias.string());
    }
    EXPECT_EQ(testing_support::namesIn(copias), std::set<std::string>{});
}

// The archive's chosen folder: through the account's own link the archive is written where it
// leads; below a link a group member put in a shared folder (aimed at a world-writable folder)
// nothing is written, and the box names the link.
TEST_F(Copia, TheArchivesFolderIsReachedThroughALinkOnlyWhereTheFolderHoldingItIsTheAccountsOwn) {
    const fs::path real = dir.path() / "real", compartida = dir.path() / "compartida", mundo = dir.path() / "mundo";
    fs::create_directories(real);
    fs::create_directory_symlink(real, dir.path() / "propias");
    // The path given back is the one chosen, with the link's name in it, although the file itself
    // lies in `real`.
    EXPECT_EQ(salvar("propias/copia.QVD"), (dir.path() / "propias/copia.QVD").string());
    EXPECT_TRUE(fs::is_regular_file(real / "copia.QVD"));

    testing_support::compartirEntreCuentas(compartida);
    // Open to everyone, so nothing but the refusal to follow the link can keep the archive out; an
    // empty folder at the end proves that refusal.
    fs::create_directories(mundo);
    ::chmod(mundo.c_str(), 0777);
    fs::create_directory_symlink(mundo, compartida / "Copias");
    // The box names the link itself and not the folder it leads to.
    cuadros->expectMessage(os::linkNotFollowedText(compartida / "Copias")).titled("Crear fichero");
    ventanas->guardar = (compartida / "Copias" / "copia.QVD").string();
    std::string fichero;
    bool cancelado = true;
    EXPECT_FALSE(gestor()->booSalvar(fichero, cancelado));
    EXPECT_TRUE(fs::is_empty(mundo));
}

}  // namespace
