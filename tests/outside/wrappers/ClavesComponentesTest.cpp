/*
 * Checks that each key is read from the CLAVES section of the common INI file at every call, and
 * falls back to its built-in default when the setting is missing or empty.
 */
#include "outside/wrappers/ClavesComponentes.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "common/UTL_FINI.h"
#include "outside/wrappers/UtilidadesEnvoltorio.h"
#include "support/TempDir.h"

TEST(ClavesComponentes, EachKeyIsOneSettingWithItsDefault) {
    testing_support::TempDir ventanas;
    // Set before the first read, so the INI file lies in the scratch folder.
    setenv("TELVO_WINDIR", ventanas.path().c_str(), 1);
    EXPECT_EQ(wrappers::strPasswordZipVisor(), "Qwelatra Sove Mipuchel");
    const std::string defecto = wrappers::strClaveSello();
    EXPECT_EQ(defecto.size(), 22u);
    UTL_FINI::GuardarValorINI(wrappers::strFicheroINIComun(), "CLAVES", "ZipVisor", "otra clave");
    UTL_FINI::GuardarValorINI(wrappers::strFicheroINIComun(), "CLAVES", "Sello", "");
    EXPECT_EQ(wrappers::strPasswordZipVisor(), "otra clave");
    EXPECT_EQ(wrappers::strClaveSello(), defecto);
    unsetenv("TELVO_WINDIR");
}
