// INI values by folder or path, outside programs and the version suffix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/B_Utilidades_Comun.h"
#include "support/ScopedScriptedDialogs.h"
#include "platform/os/Paths.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// TELVO_WINDIR stands in for the Windows folder. The placeholder is recognised in lower or upper
// case and with blanks around it.
TEST(B_Utilidades_Comun, IniValuesByFolderWithTheWindowsFolderPlaceholder) {
    testing_support::TempDir dir;
    setenv("TELVO_WINDIR", dir.path().c_str(), 1);
    EXPECT_TRUE(B_Utilidades_Comun::EscribirINI(" ($windir) ", "QVD.INI", "S", "K", "valor"));
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(dir.path().string(), "QVD.INI", "S", "K", "x"), "valor");
    // No section "Opciones" was written, so the default passed as the last argument comes back.
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI("($WINDIR)", "QVD.INI", "Opciones", "Idioma", "C"), "C");
    EXPECT_TRUE(B_Utilidades_Comun::EscribirINIRuta(dir.file("Otro.ini"), "VRX", "ArchivoVRX", "a b.VRX"));
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(dir.path().string(), "Otro.ini", "VRX", "ArchivoVRX", ""), "a b.VRX");
    // The variable belongs to the whole process, so it is removed to keep later tests from
    // inheriting it.
    unsetenv("TELVO_WINDIR");
}

// A value that cannot be written says why: the disk is full, or the folder may not be written.
TEST(B_Utilidades_Comun, AFailedIniWriteSaysWhetherTheDiskIsFullOrTheFolderCannotBeWritten) {
    testing_support::TempDir dir;
    fs::create_directories(dir.file("datos"));
    const std::string ruta = dir.file("datos/TELVO_2006.INI");
    std::ofstream(ruta) << "[VRX]\r\nArchivoVRX=viejo.VRX\r\n";
    // The owner may still write the file itself, so the refusal expected below concerns its
    // folder, which is what the message names.
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Packs the outcome into one string: "escrito" if the write reported success, then title and
    // prompt of the last dialog. The expected texts lack "escrito", so comparing them also proves
    // that the write returned false.
    const auto escribir = [&] {
        testing_support::ScopedScriptedDialogs cuadros;
        cuadros->onUnexpected([](const ui::ShownDialog&) {});  // the parent is told what was shown
        const bool escrito = B_Utilidades_Comun::EscribirINIRuta(ruta, "VRX", "ArchivoVRX", "nuevo.VRX");
        const ui::ShownDialog* cuadro = cuadros->last();
        return std::string(escrito ? "escrito" : "") + (cuadro ? cuadro->title + "|" + cuadro->prompt : "");
    };
    EXPECT_EQ(testing_support::conDiscoLleno(escribir), "Leer INI|Disco lleno: " + dir.file("datos"));
    EXPECT_EQ(testing_support::sinEscrituraEn(dir.file("datos"), escribir), "Leer INI|Permiso denegado: " + dir.file("datos"));
    // After both failed writes the old value must still be there, so a failure does not cost the
    // user the existing settings.
    EXPECT_NE(os::readFile(ruta).find("viejo.VRX"), std::string::npos);
}

// The new key goes to the end of its section with a CRLF ending. The permissions must stay at
// 0600, so a write that replaces the file has to carry them over.
TEST(B_Utilidades_Comun, AWorkingFileWriteKeepsTheOtherKeysAndTheOwnerOnlyFile) {
    testing_support::TempDir dir;
    const std::string ruta = dir.file("PARAMETROS.INI");
    std::ofstream(ruta, std::ios::binary) << "[Parametros]\r\nFICHERODATOS=/tmp/d\r\n";
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(B_Utilidades_Comun::EscribirINIRutaTrabajo(ruta, "Parametros", "QVD", "S"));
    EXPECT_EQ(os::readFile(ruta), "[Parametros]\r\nFICHERODATOS=/tmp/d\r\nQVD=S\r\n");
    EXPECT_EQ(std::filesystem::status(ruta).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// estado starts at -2 so that a status left unset cannot pass for the expected 3. With sh -c, the
// argument after the command becomes $0, so the text with blanks does not alter the exit status.
TEST(B_Utilidades_Comun, AProcessStartedWithArgumentsGivesItsExitStatusWhenWaitedFor) {
    testing_support::ScopedScriptedDialogs cuadros;
    int estado = -2;
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso("/bin/sh", {"-c", "exit 3", "un argumento con blancos"}, true, &estado));
    EXPECT_EQ(estado, 3);
    // A blank program name counts as nothing to start: it succeeds without a dialog, while a
    // program that does not exist shows one and fails.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso("  ", {}, true));
    cuadros->expectMessage("").titled("booLanzarProceso");
    EXPECT_FALSE(B_Utilidades_Comun::booLanzarProceso("/no/existe", {}, true));
}

// 6.0.0 loses its last part and gets no mark, giving (v6.0). 6.1.12 keeps its three parts and is
// marked as a test build.
TEST(B_Utilidades_Comun, TheVersionSuffixNamesTestBuilds) {
    EXPECT_EQ(B_Utilidades_Comun::strTituloConVersion("Modelo 190", "6.0.0"), "Modelo 190 (v6.0)");
    EXPECT_EQ(B_Utilidades_Comun::strTituloConVersion("Modelo 190", "6.1.12"), "Modelo 190 (Test v6.1.12)");
}

}  // namespace
