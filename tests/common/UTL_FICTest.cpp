/*
 * Exercises the file helpers on real files in temporary folders: composing and splitting paths,
 * creating, listing, deleting, copying, appending and emptying. Most helpers report failure by
 * returning false, and several also show a dialog, which the tests script beforehand so that its
 * title and text can be checked. The full-disk cases run the helper inside a callback that returns
 * the outcome as text. After a failure the tests also read the target again, since it must hold
 * what it held before.
 */
#include "common/UTL_FIC.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using testing_support::ScopedScriptedDialogs;
using testing_support::TempDir;
using namespace UTL_FIC;

// The temporary stream closes at the end of the statement, so the bytes are in the file when the
// function returns. An existing file is overwritten.
void escribir(const std::string& ruta, const std::string& bytes) { std::ofstream(ruta, std::ios::binary) << bytes; }
std::string leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Copies the list into a vector, so that one comparison covers its content and its order.
std::vector<std::string> items(const vb::Collection<std::string>& c) {
    std::vector<std::string> v;
    for (const std::string& s : c) v.push_back(s);
    return v;
}

// Exactly one slash joins the parts. One leading slash is taken off the name, so "//A.TXT" keeps
// its second. With no folder the trimmed name stands alone, and with no name the folder keeps its
// closing slash.
TEST(UTL_FIC, ComposesPaths) {
    EXPECT_EQ(strComponerRuta("/dir", "A.TXT"), "/dir/A.TXT");
    EXPECT_EQ(strComponerRuta("/dir/", "A.TXT"), "/dir/A.TXT");
    EXPECT_EQ(strComponerRuta("/dir", "/A.TXT"), "/dir/A.TXT");
    EXPECT_EQ(strComponerRuta("/dir", "//A.TXT"), "/dir//A.TXT");
    EXPECT_EQ(strComponerRuta("", "  A.TXT  "), "A.TXT");
    EXPECT_EQ(strComponerRuta("/dir", ""), "/dir/");
    EXPECT_EQ(strComponerRuta("datos", "Año.mdb"), "datos/Año.mdb");
    EXPECT_EQ(strComponerRuta("C:\\DIR", "\\A.TXT"), "C:/DIR/A.TXT");  // "\" of settings files
}

// The flag true drops the closing slash, except for the root, which would otherwise become empty.
// The extension is what follows the last dot of the file name; a dot in a folder name such as
// "/d.x/" does not count.
TEST(UTL_FIC, SplitsPaths) {
    EXPECT_EQ(strExtraerRuta("  /dir/A.TXT  "), "/dir/");
    EXPECT_EQ(strExtraerRuta("/dir/A.TXT", true), "/dir");
    EXPECT_EQ(strExtraerRuta("dir/sub/A.TXT", true), "dir/sub");
    EXPECT_EQ(strExtraerRuta("/A.TXT", true), "/");
    EXPECT_EQ(strExtraerRuta("A.TXT"), "");
    EXPECT_EQ(strExtraerNombreFichero("/dir/A.TXT"), "A.TXT");
    EXPECT_EQ(strExtraerNombreFichero("/dir/"), "");
    EXPECT_EQ(strExtraerNombreFichero("A.TXT"), "A.TXT");
    EXPECT_EQ(strExtraerExtension("/d.x/A.B.TXT"), "TXT");
    EXPECT_EQ(strExtraerExtension("README"), "");
    EXPECT_EQ(strExtraerExtension("A."), "");
    EXPECT_EQ(strExtraerNombreSinExtension("/dir/A.B.TXT"), "A.B");
    EXPECT_EQ(strExtraerNombreSinExtension("README"), "README");
    EXPECT_EQ(strExtraerNombreSinExtension(".INI"), "");
    EXPECT_EQ(strQuitarBarrasExtremos("\\DIR\\"), "DIR");
}

// Prefixes are cut to three characters and upper-cased, so "abcd" gives "ABC"; a blank one gives
// "_$$".
TEST(UTL_FIC, TemporaryNamesAreNewEmptyFilesNamedAfterThePrefix) {
    const std::string a = strNombreFicheroTemporal("  ");
    const std::string b = strNombreFicheroTemporal("abcd");
    const std::string c = strNombreFicheroTemporal("abcd");
    EXPECT_EQ(strExtraerNombreFichero(a).substr(0, 3), "_$$");
    EXPECT_EQ(strExtraerNombreFichero(b).substr(0, 3), "ABC");
    EXPECT_NE(b, c);
    // Each name comes with a file already created, which keeps the next call from choosing it
    // again. The caller has to delete it.
    for (const auto& ruta : {a, b, c}) {
        EXPECT_TRUE(booExisteFichero(ruta));
        EXPECT_EQ(fs::file_size(ruta), 0u);
        EXPECT_TRUE(booBorrarFichero(ruta));
    }
    EXPECT_EQ(strDirectorioTemporal().back(), '/');
}

TEST(UTL_FIC, CreatesAbsoluteAndRelativeFolderPaths) {
    TempDir dir;
    const std::string absoluta = dir.file("a/b/c");
    ASSERT_EQ(absoluta.front(), '/');
    EXPECT_TRUE(booCrearRuta(absoluta));
    EXPECT_TRUE(booExisteCarpeta(absoluta));
    EXPECT_TRUE(booCrearRuta(absoluta + "/"));  // all exist: nothing to create

    // The relative path is resolved against the current folder, which belongs to the whole
    // process. It is put back before the check, so that later tests and the removal of the
    // temporary folder are not affected.
    const fs::path previa = fs::current_path();
    fs::current_path(dir.path());
    EXPECT_TRUE(booCrearRuta("rel\\x\\y"));
    fs::current_path(previa);
    EXPECT_TRUE(booExisteCarpeta(dir.file("rel/x/y")));

    escribir(dir.file("fichero"), "x");
    // A file stands where a folder is needed, so the path cannot be made.
    EXPECT_FALSE(booCrearRuta(dir.file("fichero/sub")));
    // Unlike booCrearRuta, which accepts a path that is already there, creating a single folder
    // fails if it exists.
    EXPECT_FALSE(booCrearCarpeta(absoluta));  // exists already
    EXPECT_FALSE(booExisteCarpeta(dir.file("fichero")));
    EXPECT_FALSE(booExisteFichero(absoluta));
}

// The default reading trims the path and takes a blank one as nothing to delete, which succeeds.
// RutaExacta uses the path as given, so an empty one fails and a leading blank names a different
// file.
TEST(UTL_FIC, DeletesFilesInBothReadingsOfThePath) {
    TempDir dir;
    EXPECT_TRUE(booBorrarFichero("  "));
    EXPECT_FALSE(booBorrarFichero("", BorradoFichero::RutaExacta));
    EXPECT_FALSE(booBorrarFichero(dir.file("falta.txt")));

    const std::string protegido = dir.file("ro.txt");
    escribir(protegido, "x");
    ::chmod(protegido.c_str(), 0444);
    // A read-only file is deleted all the same.
    EXPECT_TRUE(booBorrarFichero("  " + protegido + "  "));
    EXPECT_FALSE(fs::exists(protegido));

    escribir(protegido, "x");
    EXPECT_FALSE(booBorrarFichero(" " + protegido, BorradoFichero::RutaExacta));
    EXPECT_TRUE(booBorrarFichero(protegido, BorradoFichero::RutaExacta));

    // A folder is refused and keeps its protection.
    const std::string carpeta = dir.file("carpeta");
    fs::create_directory(carpeta);
    ::chmod(carpeta.c_str(), 0500);
    // The refusal must come before any change of permissions: the folder still has 0500
    // afterwards.
    EXPECT_FALSE(booBorrarFichero(carpeta));
    EXPECT_EQ(fs::status(carpeta).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_exec);
    ::chmod(carpeta.c_str(), 0700);
}

TEST(UTL_FIC, ListsFilesAndFolders) {
    TempDir dir;
    escribir(dir.file("a.txt"), "");
    escribir(dir.file("b.log"), "");
    escribir(dir.file(".oculto.txt"), "");
    fs::create_directories(dir.file("sub/hondo"));
    escribir(dir.file("sub/c.TXT"), "");
    escribir(dir.file("sub/hondo/d.txt"), "");

    vb::Collection<std::string> lista;
    // This entry shows the effect of the last argument: false adds to the list, true empties it
    // first.
    lista.add("previo");
    EXPECT_TRUE(booObtenerListaArchivos(dir.path().string(), "*.txt", lista, false, 0, false));
    EXPECT_EQ(items(lista), (std::vector<std::string>{"previo", "a.txt"}));
    EXPECT_TRUE(booObtenerListaArchivos(dir.path().string(), "", lista, false, 0, true));
    EXPECT_EQ(items(lista), (std::vector<std::string>{"a.txt", "b.log"}));
    // The limit of 1 stops after the first file, while 0 above means no limit.
    EXPECT_TRUE(booObtenerListaArchivos(dir.path().string(), "", lista, false, 1, true));
    EXPECT_EQ(items(lista), (std::vector<std::string>{"a.txt"}));

    // The next call adds to the list, so the earlier entries have to go first.
    lista.clear();
    EXPECT_TRUE(booObtenerListaArchivos(dir.path().string(), "*.txt", lista, true, 0, false));
    // A recursive listing gives full paths instead of bare names, with the deepest folder first.
    // The pattern ignores case, so c.TXT matches, and the hidden file is left out.
    EXPECT_EQ(items(lista), (std::vector<std::string>{dir.file("sub/hondo/d.txt"), dir.file("sub/c.TXT"),
                                                      dir.file("a.txt")}));

    EXPECT_TRUE(booObtenerListaCarpetas(dir.path().string(), lista));
    // The folder list replaces what was there and holds direct subfolders only: "hondo" does not
    // appear.
    EXPECT_EQ(items(lista), (std::vector<std::string>{"sub"}));

    ScopedScriptedDialogs scoped;
    scoped->expectMessage("").titled("Funciones generales de ficheros:Obtener lista carpetas");
    EXPECT_FALSE(booObtenerListaCarpetas(dir.file("falta"), lista));
}

TEST(UTL_FIC, AppendsInBlocksAndRefusesAMissingSource) {
    TempDir dir;
    const std::string destino = dir.file("destino.bin");
    // 12345 is not a multiple of any usual block size, so the last block is a partial one. Since 7
    // and 256 share no factor, i * 7 runs through all byte values, zero included, which would
    // expose text handling.
    std::string origen(12345, '\0');
    for (std::size_t i = 0; i < origen.size(); ++i) origen[i] = static_cast<char>(i * 7);
    escribir(dir.file("origen.bin"), origen);
    escribir(destino, "cabecera");
    EXPECT_TRUE(booAgregarFichero(destino, dir.file("origen.bin")));
    EXPECT_EQ(leer(destino), "cabecera" + origen);

    escribir(dir.file("vacio.bin"), "");
    // An empty source is a success that leaves the target at 8 + 12345 bytes, unlike the missing
    // source further down.
    EXPECT_TRUE(booAgregarFichero(destino, dir.file("vacio.bin")));
    EXPECT_EQ(leer(destino).size(), 8u + 12345u);

    // A file appended to itself is copied once, as long as it was when the append began.
    escribir(dir.file("doble.bin"), origen);
    EXPECT_TRUE(booAgregarFichero(dir.file("doble.bin"), dir.file("doble.bin")));
    EXPECT_EQ(leer(dir.file("doble.bin")), origen + origen);

    // Guards a mend: a missing source is refused, not appended as nothing and reported done.
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("No se ha encontrado el archivo").titled("booAgregarFichero");
    EXPECT_FALSE(booAgregarFichero(destino, dir.file("falta.bin")));
    EXPECT_EQ(leer(destino).size(), 8u + 12345u);
    // Opening the missing source must not create it as an empty file.
    EXPECT_FALSE(fs::exists(dir.file("falta.bin")));
}

TEST(UTL_FIC, CopiesOverTheTargetAndShowsAFailedCopy) {
    TempDir dir;
    escribir(dir.file("o.txt"), "nuevo");
    // The old content is longer than the new one, so a copy that failed to cut the file would
    // leave a tail behind.
    escribir(dir.file("d.txt"), "viejo contenido");
    EXPECT_TRUE(booCopiarFichero(dir.file("o.txt"), dir.file("d.txt")));
    EXPECT_EQ(leer(dir.file("d.txt")), "nuevo");

    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Origen: " + dir.file("falta.txt") + "\r\nDestino: " + dir.file("d.txt") + "\r\nError: ")
        .titled("Funciones generales de ficheros:booCopiarFichero");
    EXPECT_FALSE(booCopiarFichero(dir.file("falta.txt"), dir.file("d.txt")));
    // The target still holds the earlier copy: a missing source must be noticed before the target
    // is emptied.
    EXPECT_EQ(leer(dir.file("d.txt")), "nuevo");
}

// An append that the disk cannot take names the folder to free, and the target is put back.
TEST(UTL_FIC, AnAppendOnAFullDiskNamesTheFolderAndPutsTheTargetBack) {
    TempDir dir;
    fs::create_directories(dir.file("destino"));
    escribir(dir.file("o.bin"), std::string(5000, 'n'));
    const std::string destino = dir.file("destino/d.bin");
    escribir(destino, "cabecera");
    // The callback returns text that begins with "agregado" if the append reported success.
    // Comparing the whole text therefore checks the false result, the title and the message at
    // once.
    const std::string caja = testing_support::conDiscoLleno([&] {
        ScopedScriptedDialogs cuadros;
        cuadros->onUnexpected([](const ui::ShownDialog&) {});
        const bool agregado = booAgregarFichero(destino, dir.file("o.bin"));
        const ui::ShownDialog* cuadro = cuadros->last();
        return std::string(agregado ? "agregado" : "") + (cuadro ? cuadro->title + ": " + cuadro->prompt : "");
    });
    EXPECT_EQ(caja, "booAgregarFichero: Disco lleno: " + dir.file("destino"));
    // Bytes that did reach the target before the disk filled up must be taken off again.
    EXPECT_EQ(leer(destino), "cabecera");
}

// A copy that the disk cannot take names the folder to free, and the target stays.
TEST(UTL_FIC, ACopyOnAFullDiskNamesTheFolderAndKeepsTheTarget) {
    TempDir dir;
    fs::create_directories(dir.file("destino"));
    escribir(dir.file("o.txt"), std::string(5000, 'n'));
    const std::string destino = dir.file("destino/d.txt");
    escribir(destino, "viejo");
    // The third argument chooses between the two kinds of copy. Both must show the same message
    // and leave the target untouched.
    for (const bool trabajo : {false, true}) {
        SCOPED_TRACE(trabajo ? "working copy" : "durable copy");
        const std::string caja = testing_support::conDiscoLleno([&] {
            ScopedScriptedDialogs cuadros;
            cuadros->onUnexpected([](const ui::ShownDialog&) {});
            const bool copiado = booCopiarFichero(dir.file("o.txt"), destino, trabajo);
            const ui::ShownDialog* cuadro = cuadros->last();
            return std::string(copiado ? "copiado" : "") + (cuadro ? cuadro->prompt : "");
        });
        EXPECT_EQ(caja, "Origen: " + dir.file("o.txt") + "\r\nDestino: " + destino +
                            "\r\nError: Disco lleno: " + dir.file("destino"));
        EXPECT_EQ(leer(destino), "viejo");
    }
}

TEST(UTL_FIC, EmptiesAFolderButKeepsItsSubFolders) {
    TempDir dir;
    escribir(dir.file("a.txt"), "");
    escribir(dir.file("b"), "");
    fs::create_directories(dir.file("sub"));
    escribir(dir.file("sub/c.txt"), "");
    VaciarCarpeta(dir.path().string());
    EXPECT_FALSE(fs::exists(dir.file("a.txt")));
    EXPECT_FALSE(fs::exists(dir.file("b")));
    EXPECT_TRUE(fs::exists(dir.file("sub/c.txt")));
    // Deleting a folder does not delete its content, so one that still holds c.txt remains.
    BorrarCarpeta(dir.file("sub"));  // not empty: stays
    EXPECT_TRUE(booExisteCarpeta(dir.file("sub")));
}

// Guards a mend: emptying goes through no link, neither one inside the folder nor one that
// stands at the folder's own name, and touches nothing outside the folder.
TEST(UTL_FIC, EmptyingAFolderRemovesTheLinksInItAsLinksAndRefusesALinkInItsPlace) {
    TempDir dir;
    const fs::path fuera = dir.path() / "fuera";
    fs::create_directories(fuera / "sub");
    escribir((fuera / "ajeno.txt").string(), "ajeno");
    escribir((fuera / "sub" / "hondo.txt").string(), "hondo");
    const fs::path carpeta = dir.path() / "carpeta";
    fs::create_directories(carpeta);
    escribir((carpeta / "propio.txt").string(), "");
    // Three links cover the cases: to a file, to a folder and to nothing. Following the second
    // would empty fuera/sub, and a check that follows links would take the third for missing and
    // leave it behind.
    fs::create_symlink(fuera / "ajeno.txt", carpeta / "a_fichero");
    fs::create_symlink(fuera / "sub", carpeta / "a_carpeta");
    fs::create_symlink(dir.path() / "falta", carpeta / "roto");
    VaciarCarpeta(carpeta.string());
    std::set<std::string> quedan;
    // Collecting the names, instead of testing for emptiness, makes a failure print what was left.
    for (const auto& e : fs::directory_iterator(carpeta)) quedan.insert(e.path().filename().string());
    EXPECT_EQ(quedan, std::set<std::string>{});
    EXPECT_EQ(leer((fuera / "ajeno.txt").string()), "ajeno");
    EXPECT_EQ(leer((fuera / "sub" / "hondo.txt").string()), "hondo");

    const fs::path enlace = dir.path() / "enlace";
    fs::create_symlink(fuera, enlace);
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Error de acceso a la ruta o al archivo: " + enlace.string()).titled("Vaciar Carpeta");
    // The path itself is now a link, so the call shows an error and deletes nothing. Both the link
    // and the file behind it must survive.
    VaciarCarpeta(enlace.string());
    EXPECT_EQ(leer((fuera / "ajeno.txt").string()), "ajeno");
    EXPECT_TRUE(fs::is_symlink(enlace));
}

}  // namespace

// The parent is given with forward slashes and a closing slash is ignored. A drive root or a bare
// name has no parent and gives an empty string.
TEST(RutasMostradas, ParentFolderAndShortenedPath) {
    EXPECT_EQ(UTL_FIC::strCarpetaPadre("/A/B"), "/A");
    EXPECT_EQ(UTL_FIC::strCarpetaPadre("/A/B/"), "/A");
    EXPECT_EQ(UTL_FIC::strCarpetaPadre("C:\\A\\B"), "C:/A");
    EXPECT_EQ(UTL_FIC::strCarpetaPadre("C:\\"), "");
    EXPECT_EQ(UTL_FIC::strCarpetaPadre("FILE"), "");
    EXPECT_EQ(UTL_FIC::strCarpetaPadre(""), "");

    const std::string ruta = "C:\\DIR\\SUB\\FILE.190";
    EXPECT_EQ(UTL_FIC::strAcortarRuta(ruta, 30), ruta);
    // The path has 19 characters, and a limit of 19 already shortens it. The root "C:\" and "..."
    // take 6, which leaves the last 13 characters, "\SUB\FILE.190".
    EXPECT_EQ(UTL_FIC::strAcortarRuta(ruta, 19), "C:\\...\\SUB\\FILE.190");
    EXPECT_EQ(UTL_FIC::strAcortarRuta(ruta, 16), "C:\\...B\\FILE.190");
    // After the 6 characters of root and dots, 4 would remain, too few for the name of 8. The name
    // alone fits within 10; under a limit of 5 it does not, and the result is five "#" marks.
    EXPECT_EQ(UTL_FIC::strAcortarRuta(ruta, 10), "FILE.190");
    EXPECT_EQ(UTL_FIC::strAcortarRuta(ruta, 5), "#####");
    // Here the root is "/", so 20 - 1 - 3 leaves the last 16 characters, "ones/empresa.190".
    EXPECT_EQ(UTL_FIC::strAcortarRuta("/home/ana/declaraciones/empresa.190", 20), "/...ones/empresa.190");
}
