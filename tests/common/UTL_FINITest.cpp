#include "common/UTL_FINI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
