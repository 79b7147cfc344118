#include "common/UTL_FINI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ini/IniFile.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using testing_support::ScopedScriptedDialogs;
using testing_support::TempDir;

TEST(UTL_FINI, ReadsTrimmedValuesAndDefaultsAndWritesNewFiles) {
    TempDir dir;
    const std::string fichero = dir.file("prog.ini");
    EXPECT_EQ(UTL_FINI::strLeerValorINI(fichero, "Opciones", "Idioma", "  C  "), "C");
    EXPECT_EQ(UTL_FINI::strLeerValorINI(fichero, "Opciones", "Idioma", ""), "");

    ASSERT_TRUE(UTL_FINI::GuardarValorINI(fichero, "Opciones", "Idioma", "  E s  "));
    ASSERT_TRUE(UTL_FINI::GuardarValorINI(fichero, "Opciones", "Largo", std::string(300, 'x')));
    ASSERT_TRUE(UTL_FINI::GuardarValorINI(fichero, "Opciones", "Vacio", ""));
    EXPECT_EQ(UTL_FINI::strLeerValorINI(fichero, "OPCIONES", "idioma", "C"), "E s");
    EXPECT_EQ(UTL_FINI::strLeerValorINI(fichero, "Opciones", "Largo", ""), std::string(255, 'x'));
    EXPECT_EQ(UTL_FINI::strLeerValorINI(fichero, "Opciones", "Vacio", "def"), "");
}

TEST(UTL_FINI, AFailedWriteIsShownAndDoesNotReportSuccess) {
    TempDir dir;
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Error de acceso");
    const std::string fichero = dir.file("no-existe/prog.ini");
    EXPECT_FALSE(UTL_FINI::GuardarValorINI(fichero, "Opciones", "Idioma", "E"));
    EXPECT_EQ(UTL_FINI::strLeerValorINI(fichero, "Opciones", "Idioma", "C"), "C");
}

}  // namespace

namespace {

TEST(UTL_FINI, TheDataFolderOfAnotherHelpProgram) {
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir windows, programa;
    setenv("TELVO_WINDIR", windows.path().c_str(), 1);
    const std::string qvd = windows.file("QVD.INI");
    EXPECT_EQ(UTL_FINI::strObtenerCarpetaDatos("KQ05", "TELVO_2005.INI"), "");  // not listed, no box
    ini::writeString(qvd, "PROGRAMAS DE AYUDA", "KQ05", programa.file("TELVO_2005.EXE"));
    ini::writeString(qvd, "PROGRAMAS DE AYUDA", "KQ04", "SINBARRA.EXE");
    EXPECT_EQ(UTL_FINI::strObtenerCarpetaDatos("KQ05", "TELVO_2005.INI"), programa.path().string() + "/");
    EXPECT_EQ(UTL_FINI::strObtenerCarpetaDatos("KQ04", "TELVO_2004.INI"), "");
    ini::writeString(programa.file("TELVO_2005.INI"), "Instalacion", "TipoInstalacion", " Red ");
    ini::writeString(programa.file("TELVO_2005.INI"), "Instalacion", "CarpetaRed", "/red/Datos2005");
    EXPECT_EQ(UTL_FINI::strObtenerCarpetaDatos("KQ05", "TELVO_2005.INI"), "/red/Datos2005");
    unsetenv("TELVO_WINDIR");
}

TEST(UTL_FINI, WithoutInstalIniTheOriginMarkIsI) {
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir dir;
    UTL_FINI::GrabarMarcaOrigenPrograma(dir.file("PARAM.INI"));
    EXPECT_EQ(ini::readString(dir.file("PARAM.INI"), "Parametros", "TIPO_ORIGEN"), "I");
}

}  // namespace
