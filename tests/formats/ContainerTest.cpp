// The multi-file container: layout, round trip, and entry names that try to leave the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "formats/clsFicheroMultiple.h"
#include "platform/os/Paths.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using formats::clsFicheroMultiple;

// Binary mode keeps the bytes as given, without newline translation, and trunc replaces an
// existing file. The stream closes on return, so the data is written out before a container opens
// the file.
void escribir(const std::string& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::string leer(const std::string& ruta) { return os::readFile(ruta); }

// The file starts with a nine-digit length, a blank and the header text. The 19 counts the 17
// characters of {120},{A.TXT},{x} plus CR LF, so the header ends at byte 29 and the content starts
// at 30, counted from 1.
TEST(Container, HeaderLayoutOfTheWorkedExample) {
    testing_support::ScopedScriptedDialogs dialogs;
    testing_support::TempDir dir;
    escribir(dir.file("A.TXT"), std::string(120, 'a'));
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(dir.file("caja.mul")));
    EXPECT_EQ(fs::file_size(dir.file("caja.mul")), 0u);
    EXPECT_EQ(c.lngItemNumero(), 0);
    ASSERT_TRUE(c.booAgregarFichero(dir.file("A.TXT"), " x "));
    std::string bytes = leer(dir.file("caja.mul"));
    EXPECT_EQ(bytes.substr(0, 29), "000000019 {120},{A.TXT},{x}\r\n");
    EXPECT_EQ(bytes.size(), 29u + 120u);
    ASSERT_EQ(c.lngItemNumero(), 1);
    EXPECT_EQ(c.lngItemPosicion(1), 30);
    EXPECT_EQ(c.lngItemTamaño(1), 120);
    EXPECT_EQ(c.strItemDescripcion(1), "x");
    // Items count from 1; an index of 0 or past the end gives an empty text or 0.
    EXPECT_EQ(c.strItemNombre(0), "");
    EXPECT_EQ(c.lngItemTamaño(2), 0);
}

TEST(Container, RoundTripOfSeveralFiles) {
    testing_support::ScopedScriptedDialogs dialogs;
    testing_support::TempDir dir;
    fs::create_directory(dir.path() / "in");
    fs::create_directory(dir.path() / "out");
    std::string grande(10000, '\0');
    // The step of 7 runs through all 256 byte values, since 7 and 256 share no factor, so the
    // content includes zero bytes, line ends and braces that must not be taken for header parts.
    for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>(i * 7);
    escribir(dir.file("in/vacio.dat"), "");
    escribir(dir.file("in/cinco.bin"), std::string(5000, 'z'));
    escribir(dir.file("in/grande.bin"), grande);

    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(dir.file("caja.mul")));
    ASSERT_TRUE(c.booAgregarFichero(dir.file("in/vacio.dat"), "sin datos"));
    ASSERT_TRUE(c.booAgregarFichero(dir.file("in/cinco.bin"), "coma, dentro"));
    ASSERT_TRUE(c.booAgregarFichero(dir.file("in/grande.bin"), "corta}aquí"));

    clsFicheroMultiple otra;
    ASSERT_TRUE(otra.booAbrir(dir.file("caja.mul")));
    ASSERT_EQ(otra.lngItemNumero(), 3);
    EXPECT_EQ(otra.lngItemTamaño(1), 0);
    EXPECT_EQ(otra.strItemDescripcion(2), "coma, dentro");
    // A closing brace ends the description, so the text after it is lost, while a comma inside the
    // braces is kept.
    EXPECT_EQ(otra.strItemDescripcion(3), "corta");
    // Each content starts after the previous one, the 10 bytes of length and blank, and its header.
    EXPECT_EQ(otra.lngItemPosicion(2),
              otra.lngItemPosicion(1) + 0 + 10 + static_cast<long>(std::string("{5000},{cinco.bin},{coma, dentro}").size()) + 2);
    EXPECT_GT(otra.lngItemPosicion(3), otra.lngItemPosicion(2) + 5000);

    // Index 0 extracts all items under their stored names and ignores the new name. The arguments
    // are variables because the call can write to them, as the folder shows further down.
    std::int32_t todos = 0;
    std::string carpeta = dir.file("out");
    std::string nuevo = "ignorado.bin";
    ASSERT_TRUE(otra.booExtraerFichero(todos, carpeta, nuevo));
    EXPECT_EQ(leer(dir.file("out/vacio.dat")), "");
    EXPECT_EQ(leer(dir.file("out/cinco.bin")), std::string(5000, 'z'));
    EXPECT_EQ(leer(dir.file("out/grande.bin")), grande);
    EXPECT_FALSE(fs::exists(dir.file("out/ignorado.bin")));

    std::int32_t uno = 3;
    std::string junto;
    std::string renombrado = "copia.bin";
    ASSERT_TRUE(otra.booExtraerFichero(uno, junto, renombrado));
    // An empty folder means the container's own folder, and the call writes that path back into
    // junto with a closing slash.
    EXPECT_EQ(junto, dir.path().string() + "/");
    EXPECT_EQ(leer(dir.file("copia.bin")), grande);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().extension() == ".tmp", false) << e.path();
}

TEST(Container, EntryNamesCannotLeaveTheFolder) {
    testing_support::ScopedScriptedDialogs dialogs;
    testing_support::TempDir dir;
    fs::create_directory(dir.path() / "out");
    // Builds an entry by hand, since booAgregarFichero takes the name from the file it adds. For
    // "../fuera.txt" and "uno" the text is 22 characters, so the length field reads 000000024.
    auto entrada = [](const std::string& nombre, const std::string& contenido) {
        std::string texto = "{" + std::to_string(contenido.size()) + "},{" + nombre + "},{d}";
        std::string largo = std::to_string(texto.size() + 2);
        return std::string(9 - largo.size(), '0') + largo + " " + texto + "\r\n" + contenido;
    };
    escribir(dir.file("malo.mul"), entrada("../fuera.txt", "uno") + entrada("/tmp/absoluto.txt", "dos") +
                                       entrada("..\\..\\win.txt", "tres") + entrada("..", "cuatro"));
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booAbrir(dir.file("malo.mul")));
    ASSERT_EQ(c.lngItemNumero(), 4);
    // Only the last part of a stored name is used, after either kind of slash. The name ".."
    // leaves nothing to use, so that item gives the message and makes the call return false, while
    // the other three are still written.
    dialogs->expectMessage("Nombre de archivo incorrecto: '..'");
    std::int32_t todos = 0;
    std::string carpeta = dir.file("out");
    std::string nuevo;
    EXPECT_FALSE(c.booExtraerFichero(todos, carpeta, nuevo));
    EXPECT_EQ(leer(dir.file("out/fuera.txt")), "uno");
    EXPECT_EQ(leer(dir.file("out/absoluto.txt")), "dos");
    EXPECT_EQ(leer(dir.file("out/win.txt")), "tres");
    EXPECT_FALSE(fs::exists(dir.file("fuera.txt")));
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "win.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "out"), fs::directory_iterator()), 3);
}

TEST(Container, ShortOrDamagedContainersDoNotOpen) {
    testing_support::ScopedScriptedDialogs dialogs;
    testing_support::TempDir dir;
    escribir(dir.file("corto.mul"), "000000019 {");
    clsFicheroMultiple c;
    EXPECT_FALSE(c.booAbrir(dir.file("corto.mul")));  // 1 to 12 bytes: no message
    EXPECT_EQ(c.strNombre(), "");

    // The header promises 120 bytes but 9 follow; the open fails and no name is kept.
    escribir(dir.file("truncado.mul"), "000000019 {120},{A.TXT},{x}\r\nsolo esto");
    dialogs->expectMessage("").titled("Cargar");
    EXPECT_FALSE(c.booAbrir(dir.file("truncado.mul")));
    EXPECT_EQ(c.strNombre(), "");
}

TEST(Container, FailedAddLeavesTheContainerWhole) {
    testing_support::ScopedScriptedDialogs dialogs;
    testing_support::TempDir dir;
    escribir(dir.file("a.txt"), "abc");
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(dir.file("caja.mul")));
    ASSERT_TRUE(c.booAgregarFichero(dir.file("a.txt"), "uno"));
    // One entry is stored first, so comparing the bytes would show a header written before the
    // missing file was noticed.
    auto antes = leer(dir.file("caja.mul"));
    dialogs->expectMessage("").titled("Agregar Archivo: '" + dir.file("falta.txt") + "'.");
    EXPECT_FALSE(c.booAgregarFichero(dir.file("falta.txt"), "dos"));
    EXPECT_EQ(leer(dir.file("caja.mul")), antes);
    EXPECT_EQ(c.lngItemNumero(), 1);
}

}  // namespace
