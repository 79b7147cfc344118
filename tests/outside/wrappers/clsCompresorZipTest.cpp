/*
 * Runs the archiver against outside tools: python3 reads what it packs, while the zip command,
 * libzip and Python scripts make archives for it to open. The usual path is `AddFile`,
 * `booComprimir` and then `booDescomprimir`, after which `colFiles` holds the entry names and
 * `strArchivo`, counting from 1, gives the path of each extracted file. A refusal is judged by the
 * false answer and, in the tests of hostile names and sizes, by an empty list or path and by no
 * file where one could have landed. The tests need python3 and zip to be installed.
 */
#include "outside/wrappers/clsCompresorZip.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <zip.h>

#include "FicherosPrueba.h"
#include "platform/vb/Strings.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

using wrappers::clsCompresorZip;
using wrappers_test::escribir;
using wrappers_test::leer;
namespace fs = std::filesystem;

namespace {

// Answers 0 when the command succeeded. The text goes to the shell as it is, without quoting, so
// the paths put into it must hold no blanks.
int ejecutar(const std::string& orden) { return std::system(orden.c_str()); }

// An archive whose one entry has the given name, written by libzip itself.
void archivoConNombre(const std::string& ruta, const std::string& nombre) {
    int error = 0;
    // Truncating lets a loop use the same path again: each call starts from an empty archive.
    zip_t* archivo = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    static const char datos[] = "dentro";
    // libzip does not copy the buffer and reads it only in `zip_close`, so the data must live
    // until then; it is static, and the final 0 tells libzip not to free it. The length 6 leaves
    // out the terminating zero.
    zip_source_t* fuente = zip_source_buffer(archivo, datos, 6, 0);
    zip_file_add(archivo, nombre.c_str(), fuente, 0);
    zip_close(archivo);
}

// gtest builds a new fixture for each test, so every test starts with its own scratch folder.
class ZipTest : public ::testing::Test {
protected:
    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
};

}  // namespace

TEST_F(ZipTest, ZipIsReadByPythonWithNamesInTheirCase) {
    const std::string a = carpeta.file("Cabecera.Txt");
    const std::string b = carpeta.file("otro.TXT");
    escribir(a, "linea 1\r\nlinea 2\r\n");
    escribir(b, std::string(5000, 'x'));
    const std::string zip = carpeta.file("Salida.zip");
    // What stands at the archive's name need not be an archive: these five bytes must not stop the
    // packing.
    escribir(zip, "viejo");
    clsCompresorZip compresor;
    // Blanks around a path are dropped and a path of blanks alone is ignored; otherwise the
    // listing below would not hold exactly two entries.
    compresor.AddFile("  " + a + " ");
    compresor.AddFile("   ");
    compresor.AddFile(b);
    ASSERT_TRUE(compresor.booComprimir(zip));
    // A successful packing empties the list, so the same object can start another archive.
    EXPECT_EQ(compresor.colFiles.count(), 0);
    const std::string listado = carpeta.file("listado.txt");
    ASSERT_EQ(ejecutar("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
                       "print('|'.join(i.filename for i in z.infolist())); print(z.read('Cabecera.Txt').decode())\" " +
                       zip + " > " + listado),
              0);
    // The last line break comes from Python's `print`; the \r\n before it belongs to the packed
    // file.
    EXPECT_EQ(leer(listado), "Cabecera.Txt|otro.TXT\nlinea 1\r\nlinea 2\r\n\n");
    // A second zip without new files packs nothing.
    ASSERT_TRUE(compresor.booComprimir(zip));
    // The archive written from the emptied list replaced the one with two entries: it still opens,
    // and holds none.
    clsCompresorZip lector;
    ASSERT_TRUE(lector.booDescomprimir(zip, carpeta.file("vacio")));
    EXPECT_EQ(lector.colFiles.count(), 0);
    // An index beyond the list answers an empty string, not an error.
    EXPECT_EQ(lector.strArchivo(1), "");
}

// The archive is written anew: what an earlier archive of that name held is not carried over.
TEST_F(ZipTest, ANewArchiveOverAnOldOneHoldsOnlyTheNewEntries) {
    // The extension plays no part: the file is a zip whatever its name says.
    const std::string zip = carpeta.file("Internet190.XML");
    archivoConNombre(zip, "viejo.txt");
    escribir(carpeta.file("nuevo.txt"), "nuevo");
    clsCompresorZip compresor;
    compresor.AddFile(carpeta.file("nuevo.txt"));
    ASSERT_TRUE(compresor.booComprimir(zip));
    const std::string listado = carpeta.file("listado.txt");
    ASSERT_EQ(ejecutar("python3 -c \"import zipfile,sys; print('|'.join(zipfile.ZipFile(sys.argv[1]).namelist()))\" " +
                       zip + " > " + listado),
              0);
    EXPECT_EQ(leer(listado), "nuevo.txt\n");
}

// Mends: a link at the archive's name, dangling or not, in a folder of the account's own or one
// others may write, counts as no earlier archive: the new one is placed at the name and what the
// link names stays as it was.
TEST_F(ZipTest, ANewArchiveReplacesALinkAtItsNameAndWhatTheLinkNamesStays) {
    escribir(carpeta.file("nuevo.txt"), "nuevo");
    // `ajeno` exists and `falta` does not, which gives a link that leads somewhere and a dangling
    // one; with the two kinds of folder, four cases run.
    const fs::path ajeno = carpeta.path() / "ajeno.txt", falta = carpeta.path() / "falta.txt";
    escribir(ajeno.string(), "de otro");
    for (const bool compartida : {false, true}) {
        const fs::path internet = carpeta.path() / (compartida ? "compartida" : "Internet");
        fs::create_directory(internet);
        if (compartida) testing_support::compartirEntreCuentas(internet);
        for (const fs::path& destino : {ajeno, falta}) {
            SCOPED_TRACE((compartida ? "shared, " : "own, ") + destino.filename().string());
            const fs::path zip = internet / "Internet190.XML";
            // Takes away what the case before left at the name. `remove` acts on the name itself
            // and does not follow a link.
            fs::remove(zip);
            fs::create_symlink(destino, zip);
            clsCompresorZip compresor;
            compresor.AddFile(carpeta.file("nuevo.txt"));
            ASSERT_TRUE(compresor.booComprimir(zip.string()));
            // `symlink_status` does not follow links, so a link still in place would show as one;
            // `status` would report the file behind it as regular.
            EXPECT_EQ(fs::symlink_status(zip).type(), fs::file_type::regular);
            clsCompresorZip lector;
            // From the second case on this folder already exists with a nuevo.txt in it, so
            // extraction must also accept a folder in use.
            ASSERT_TRUE(lector.booDescomprimir(zip.string(), carpeta.file("leido")));
            EXPECT_EQ(leer(lector.strArchivo(1)), "nuevo");
            EXPECT_EQ(leer(ajeno.string()), "de otro");
            // Had the archive been written through the dangling link, a file would have appeared
            // here.
            EXPECT_FALSE(fs::exists(fs::symlink_status(falta)));
        }
    }
}

TEST_F(ZipTest, UnzipListsAndExtractsIntoANewFolder) {
    escribir(carpeta.file("Uno.txt"), "uno");
    escribir(carpeta.file("dos.txt"), "dos");
    const std::string zip = carpeta.file("prueba.zip");
    // Run from inside the folder so that the entries carry bare names, in the order given: Uno.txt
    // is entry 1 and dos.txt entry 2.
    ASSERT_EQ(ejecutar("cd " + carpeta.path().string() + " && zip -q prueba.zip Uno.txt dos.txt"), 0);
    clsCompresorZip compresor;
    // Neither of the two levels exists yet, so extraction has to create both.
    const std::string destino = carpeta.file("no/existe");
    ASSERT_TRUE(compresor.booDescomprimir(zip, destino));
    ASSERT_EQ(compresor.colFiles.count(), 2);
    EXPECT_EQ(compresor.strArchivo(1), destino + "/Uno.txt");
    EXPECT_EQ(leer(compresor.strArchivo(2)), "dos");
    // With two entries, 1 and 2 are the valid indexes; 0 and 3 are the nearest ones outside.
    EXPECT_EQ(compresor.strArchivo(0), "");
    EXPECT_EQ(compresor.strArchivo(3), "");
}

TEST_F(ZipTest, PasswordProtectsOnPackingAndOpensOnUnpacking) {
    const std::string fichero = carpeta.file("secreto.txt");
    escribir(fichero, "datos personales");
    const std::string zip = carpeta.file("cifrado.zip");
    clsCompresorZip compresor;
    compresor.strPassword = "clave de prueba";
    compresor.AddFile(fichero);
    ASSERT_TRUE(compresor.booComprimir(zip));
    EXPECT_EQ(leer(zip).find("datos personales"), std::string::npos);

    // A new object for each attempt, so that no password or list is carried over from the packing.
    clsCompresorZip sinClave;
    EXPECT_FALSE(sinClave.booDescomprimir(zip, carpeta.file("a")));
    // A failed extraction reports no path, even though the archive does have an entry.
    EXPECT_EQ(sinClave.strArchivo(1), "");
    clsCompresorZip conClave;
    conClave.strPassword = "clave de prueba";
    ASSERT_TRUE(conClave.booDescomprimir(zip, carpeta.file("b")));
    EXPECT_EQ(leer(conClave.strArchivo(1)), "datos personales");

    // The traditional scheme of other zip tools opens too, and an unprotected archive opens
    // with a password given.
    ASSERT_EQ(ejecutar("cd " + carpeta.path().string() + " && zip -q -P clave tradicional.zip secreto.txt"), 0);
    clsCompresorZip tradicional;
    tradicional.strPassword = "clave";
    ASSERT_TRUE(tradicional.booDescomprimir(carpeta.file("tradicional.zip"), carpeta.file("c")));
    EXPECT_EQ(leer(tradicional.strArchivo(1)), "datos personales");
    clsCompresorZip abierto;
    abierto.AddFile(fichero);
    ASSERT_TRUE(abierto.booComprimir(carpeta.file("abierto.zip")));
    // Set only after packing, so the archive was written without protection and the password now
    // given is one that no entry needs.
    abierto.strPassword = "cualquiera";
    EXPECT_TRUE(abierto.booDescomprimir(carpeta.file("abierto.zip"), carpeta.file("d")));
}

TEST_F(ZipTest, ExtractionRefusesNamesOutsideTheFolder) {
    // The forms covered are a climb at the start, an absolute path, a climb hidden behind a
    // folder, a backslash and a drive letter. In a/../../fuera.txt the first .. only cancels a,
    // and the second leaves the folder.
    for (const std::string nombre : {"../fuera.txt", "/tmp/absoluto.txt", "a/../../fuera.txt", "..\\fuera.txt",
                                     "C:\\fuera.txt"}) {
        const std::string zip = carpeta.file("malo.zip");
        archivoConNombre(zip, nombre);
        clsCompresorZip compresor;
        // The destination is two levels deep so that a climb of one level would land in
        // destino/fuera.txt, still inside the scratch folder, where the test can look for it.
        EXPECT_FALSE(compresor.booDescomprimir(zip, carpeta.file("destino/dentro"))) << nombre;
        EXPECT_EQ(compresor.colFiles.count(), 0);
        EXPECT_FALSE(fs::exists(carpeta.file("destino/fuera.txt")));
        EXPECT_FALSE(fs::exists(carpeta.file("fuera.txt")));
    }
    const std::string zip = carpeta.file("bueno.zip");
    // The counterpart: a name with a subfolder stays inside and must be accepted, so a slash alone
    // is no reason to refuse.
    archivoConNombre(zip, "sub/dentro.txt");
    clsCompresorZip compresor;
    ASSERT_TRUE(compresor.booDescomprimir(zip, carpeta.file("destino")));
    EXPECT_EQ(leer(carpeta.file("destino/sub/dentro.txt")), "dentro");
}

// The reported path trims the name: a name that climbs out only once trimmed is refused, and a
// name with blanks around it is found where it is reported.
TEST_F(ZipTest, TheNameIsCheckedAsReportedAndTheFileIsWrittenWhereItIsReported) {
    // The file that ../x would reach from destino. Its text differs from the entry's "dentro", so
    // overwriting it would show.
    escribir(carpeta.file("x"), "fuera");
    // Untrimmed, a first part such as "  .." is an ordinary folder name and would pass a check for
    // climbing; trimmed, it is the parent folder.
    for (const std::string nombre : {"  ../x ", " ../x", "a/../..  ", "  .."}) {
        const std::string zip = carpeta.file("malo.zip");
        archivoConNombre(zip, nombre);
        clsCompresorZip compresor;
        EXPECT_FALSE(compresor.booDescomprimir(zip, carpeta.file("destino"))) << "'" << nombre << "'";
        EXPECT_EQ(compresor.strArchivo(1), "") << "'" << nombre << "'";
        // Not even the destination folder may exist: the name is checked before anything is
        // created.
        EXPECT_FALSE(fs::exists(carpeta.file("destino"))) << "'" << nombre << "'";
        EXPECT_EQ(leer(carpeta.file("x")), "fuera");
    }
    for (const std::string nombre : {"  dentro.txt ", " sub/dentro.txt"}) {
        const std::string zip = carpeta.file("bueno.zip");
        archivoConNombre(zip, nombre);
        clsCompresorZip compresor;
        const std::string destino = carpeta.file("bueno");
        // Clears the case before, since the count of files below must see this case alone.
        fs::remove_all(destino);
        ASSERT_TRUE(compresor.booDescomprimir(zip, destino)) << "'" << nombre << "'";
        ASSERT_EQ(compresor.colFiles.count(), 1);
        // The list keeps the name as the archive has it, while the path uses the trimmed one: "
        // dentro.txt " is listed with its blanks and found at bueno/dentro.txt.
        EXPECT_EQ(compresor.colFiles.item(1), nombre);
        EXPECT_EQ(compresor.strArchivo(1), destino + "/" + vb::Trim(nombre));
        EXPECT_EQ(leer(compresor.strArchivo(1)), "dentro") << "'" << nombre << "'";
        std::size_t ficheros = 0;
        // Folders such as sub add 0 and files add 1. A total of one shows that no second copy was
        // written under the untrimmed name.
        for (const auto& f : fs::recursive_directory_iterator(destino)) ficheros += f.is_regular_file();
        EXPECT_EQ(ficheros, 1u) << "'" << nombre << "'";
    }
}

TEST_F(ZipTest, MissingFilesOrArchivesFailWithoutAMessage) {
    clsCompresorZip compresor;
    // `AddFile` gives no answer about a missing file; the failure shows when the archive is
    // packed.
    compresor.AddFile(carpeta.file("no-existe.txt"));
    EXPECT_FALSE(compresor.booComprimir(carpeta.file("x.zip")));
    EXPECT_FALSE(compresor.booDescomprimir(carpeta.file("no-existe.zip"), carpeta.file("y")));
    // This file exists and can be read, so here it is the content that makes the opening fail.
    escribir(carpeta.file("roto.zip"), "esto no es un zip");
    EXPECT_FALSE(compresor.booDescomprimir(carpeta.file("roto.zip"), carpeta.file("y")));
}

// Archives that expand beyond what any filing holds, or beyond what they declare, are refused
// and leave no file behind: each entry streams to its file, held to its declared size, and
// the declared sizes together are held to the limit.
TEST_F(ZipTest, ArchivesThatExpandTooFarAreRefusedBeforeFillingTheDisk) {
    struct Caso {
        const char* nombre;
        const char* python;  // writes the zip named by sys.argv[1]
    };
    // The first script writes 35 blocks of 4 MiB to each entry, 140 MiB, so 280 MiB in all. The
    // second overwrites the uncompressed size in both places that hold it: at offset 22 of the
    // local header, which starts the file, and at offset 24 of the central directory header, found
    // by its signature.
    const Caso casos[] = {
        // 2 x 140 MiB of zeros: each entry below the limit, both together above it.
        {"bomb", "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED,compresslevel=1)\n"
                 "for n in ('a.txt','b.txt'):\n"
                 "  with z.open(n,'w',force_zip64=True) as f:\n"
                 "    for i in range(35): f.write(bytes(4<<20))\n"
                 "z.close()"},
        // An entry of 100,000 bytes whose headers declare 10.
        {"understated", "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED); z.writestr('a.txt',bytes(100000)); "
                        "z.close(); b=bytearray(open(sys.argv[1],'rb').read())\n"
                        "import struct\n"
                        "struct.pack_into('<I',b,22,10); c=b.rfind(b'PK\\x01\\x02'); struct.pack_into('<I',b,c+24,10)\n"
                        "open(sys.argv[1],'wb').write(b)"},
    };
    for (const Caso& caso : casos) {
        const std::string zip = carpeta.file(std::string(caso.nombre) + ".zip");
        const std::string guion = carpeta.file("hacer.py");
        escribir(guion, std::string("import sys,zipfile\n") + caso.python + "\n");
        // Checked apart from the extraction: if the script failed and left no archive, the refusal
        // below would come for the wrong reason.
        ASSERT_EQ(ejecutar("python3 " + guion + " " + zip), 0) << caso.nombre;
        const std::string destino = carpeta.file(std::string("destino_") + caso.nombre);
        clsCompresorZip compresor;
        EXPECT_FALSE(compresor.booDescomprimir(zip, destino)) << caso.nombre;
        EXPECT_EQ(compresor.colFiles.count(), 0) << caso.nombre;
        EXPECT_EQ(compresor.strArchivo(1), "") << caso.nombre;
        // With an error code the iterator does not throw when the destination was never created;
        // the loop then has nothing to visit. Whatever it does find, file or folder, is a failure.
        std::error_code e;
        for (const auto& f : fs::recursive_directory_iterator(destino, e)) ADD_FAILURE() << f.path();
    }
}
