// Installation file copies listed in the program INI.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CarpetaPrograma.h"
#include "common/UTL_FIC.h"
#include "main/shell/clsInstalacion.h"
#include "platform/os/Paths.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so a copy that was not made fails the
// comparison with its text.
std::string leer(const std::string& ruta) {
    std::ifstream f(ruta);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(Instalacion, CopiesEachListedFileToTheDestinationsThatAreMissing) {
    shell_test::CarpetaPrograma c;
    testing_support::ScopedScriptedDialogs cuadros;
    std::ofstream(c.ruta("Ayuda.Html")) << "nuevo";
    fs::create_directory(c.ruta("Docs"));
    std::ofstream(c.ruta("Docs/Ayuda.Html")) << "viejo";
    // The count is the highest entry number that is read, so sections 1 and 2 are both considered.
    c.escribirIni("Configuracion", "ArchivosInstalacion", "2");
    // The token is in lower case here and in upper case below; both spellings must lead to the
    // program folder.
    c.escribirIni("ArchivosInstalacion1", "NombreOrigen", "($apppath)\\Ayuda.Html");
    // In this fixture the Windows folder is the windows directory inside the program folder, where
    // the copy is looked for below.
    c.escribirIni("ArchivosInstalacion1", "NombreDestino1", "($WINPATH)\\Ayuda.Html");
    c.escribirIni("ArchivosInstalacion1", "NombreDestino2", "($APPPATH)\\Docs\\Ayuda.Html");
    // An entry whose first destination is empty copies nothing.
    c.escribirIni("ArchivosInstalacion2", "NombreOrigen", "($APPPATH)\\Ayuda.Html");
    c.escribirIni("ArchivosInstalacion2", "NombreDestino2", "($APPPATH)\\Otra.Html");
    clsInstalacion instalacion(c.carpeta());
    EXPECT_TRUE(instalacion.booCompletarInstalacion(c.carpeta(), "TELVO_2006.INI"));
    // The copy keeps the name's case; an existing file is left as it was.
    EXPECT_EQ(leer(c.ruta("windows/Ayuda.Html")), "nuevo");
    EXPECT_EQ(leer(c.ruta("Docs/Ayuda.Html")), "viejo");
    EXPECT_FALSE(fs::exists(c.ruta("Otra.Html")));
}

// The count is the settings file's word: one far beyond the entries it holds is no reason to
// stop the start, and the entries it does hold are all copied.
TEST(Instalacion, ACountFarBeyondTheEntriesCopiesThemAll) {
    shell_test::CarpetaPrograma c;
    testing_support::ScopedScriptedDialogs cuadros;
    std::ofstream(c.ruta("A.txt")) << "a";
    // Still within a signed 32-bit integer, whose maximum is 2147483647, so it reads as a valid
    // number. Trying every section number up to it would take far too long.
    c.escribirIni("Configuracion", "ArchivosInstalacion", "2000000000");
    // The first section is an ordinary one. The second lies just under the count and is written in
    // lower case, so names must match whatever their case. The third is one past the count and
    // must be left out.
    for (const auto& [seccion, destino] : {std::pair{"ArchivosInstalacion1", "B.txt"},
                                           {"archivosinstalacion1999999999", "C.txt"},
                                           {"ArchivosInstalacion2000000001", "D.txt"}}) {
        c.escribirIni(seccion, "NombreOrigen", "($APPPATH)\\A.txt");
        c.escribirIni(seccion, "NombreDestino1", std::string("($APPPATH)\\") + destino);
    }
    clsInstalacion instalacion(c.carpeta());
    EXPECT_TRUE(instalacion.booCompletarInstalacion(c.carpeta(), "TELVO_2006.INI"));
    EXPECT_EQ(leer(c.ruta("B.txt")), "a");
    EXPECT_EQ(leer(c.ruta("C.txt")), "a");
    EXPECT_FALSE(fs::exists(c.ruta("D.txt")));  // beyond the count
}

TEST(Instalacion, PathsOutsideTheProgramAndSettingsFoldersAreRefused) {
    shell_test::CarpetaPrograma c;
    testing_support::ScopedScriptedDialogs cuadros;
    clsInstalacion instalacion(c.carpeta());
    // Three ways out: up from the program folder, an absolute path, and two levels up from the
    // Windows folder, which itself lies one level inside the program folder. The loop variable is
    // a modifiable copy because the call changes its argument.
    for (std::string ruta : {"($APPPATH)\\..\\fuera.txt", "/etc/fuera.txt", "($WINPATH)\\..\\..\\fuera.txt"}) {
        cuadros->expectMessage("queda fuera de la carpeta del programa").titled("Resolver Fichero");
        EXPECT_EQ(instalacion.strResolverFichero(ruta), "") << ruta;
    }
    std::string dentro = " ($SysPath)\\Lib.Dll ";
    EXPECT_EQ(instalacion.strResolverFichero(dentro), os::nativePath(UTL_FIC::strDirectorioSystem() + "/Lib.Dll"));
    // The argument is changed too: blanks are trimmed and the token is taken off, so "
    // ($SysPath)\Lib.Dll " is left as "\Lib.Dll" while the full path is returned.
    EXPECT_EQ(dentro, "\\Lib.Dll");
}

TEST(Instalacion, AFailedCopyIsReportedAndACountThatIsNoNumberFails) {
    shell_test::CarpetaPrograma c;
    testing_support::ScopedScriptedDialogs cuadros;
    std::ofstream(c.ruta("A.txt")) << "a";
    c.escribirIni("Configuracion", "ArchivosInstalacion", "1");
    c.escribirIni("ArchivosInstalacion1", "NombreOrigen", "($APPPATH)\\A.txt");
    // The folder NoExiste is not created, which makes this copy fail.
    c.escribirIni("ArchivosInstalacion1", "NombreDestino1", "($APPPATH)\\NoExiste\\A.txt");
    cuadros->expectMessage("No se pudo copiar el archivo de instalación.").titled("Completar Instalación");
    clsInstalacion instalacion(c.carpeta());
    // A failed copy is told to the user but does not count as a failed installation: the result is
    // still true.
    EXPECT_TRUE(instalacion.booCompletarInstalacion(c.carpeta(), "TELVO_2006.INI"));
    // The INI is read again on each call, so the same object meets the new count.
    c.escribirIni("Configuracion", "ArchivosInstalacion", "dos");
    cuadros->expectMessage("No coinciden los tipos").titled("Completar Instalación");
    EXPECT_FALSE(instalacion.booCompletarInstalacion(c.carpeta(), "TELVO_2006.INI"));
}

}  // namespace
