/*
 * Seals small files with clsQvdMD5 and checks them again, fixing both the bytes a seal adds and
 * the errors a failed check reports. A seal is a line of 35 bytes appended to the content: a Z, 32
 * hexadecimal digits and CR LF. The tests write a file in a temporary folder, seal it, change some
 * bytes or the key, and check again, often with a new object so that nothing is carried over from
 * the sealing one. The key comes from a common setting unless strClave gives another.
 */
#include "outside/wrappers/clsQvdMD5.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "FicherosPrueba.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "common/UTL_FINI.h"
#include "outside/wrappers/ClavesComponentes.h"
#include "outside/wrappers/UtilidadesEnvoltorio.h"

using wrappers::clsQvdMD5;
using wrappers_test::escribir;
using wrappers_test::leer;

namespace {

class SelloTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so ventanas already has its folder. The
    // destructor unsets the variable before that folder goes, and no later test in the process
    // inherits it.
    SelloTest() { setenv("TELVO_WINDIR", ventanas.path().c_str(), 1); }
    ~SelloTest() override { unsetenv("TELVO_WINDIR"); }

    // Writes the same fichero.txt on each call, so a second call in one test replaces the first
    // file. Sealing in place makes the returned path the sealed file; a failure is recorded but
    // does not stop the test.
    std::string sellado(const std::string& contenido, clsQvdMD5& sello) {
        const std::string ruta = carpeta.file("fichero.txt");
        escribir(ruta, contenido);
        sello.booUtilizarTemporal = false;
        EXPECT_TRUE(sello.booCodificarFichero(ruta));
        return ruta;
    }

    testing_support::TempDir ventanas;
    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
};

}  // namespace

TEST_F(SelloTest, SealLineIsAppendedAndChecksWithTheSameKey) {
    clsQvdMD5 sello;
    const std::string ruta = sellado("RT2006 contenido\r\n", sello);
    const std::string bytes = leer(ruta);
    // The content is 18 bytes with its CR LF, so the seal starts at offset 18 and the file ends at
    // 53.
    ASSERT_EQ(bytes.size(), 18u + 35u);
    EXPECT_EQ(bytes.substr(18), "Z" + sello.strMD5() + "\r\n");
    EXPECT_EQ(sello.strFicheroCodificado(), ruta);

    clsQvdMD5 comprobacion;
    EXPECT_TRUE(comprobacion.booDeCodificarFichero(ruta));
    EXPECT_EQ(comprobacion.strMarcaFichero(), sello.strMD5());
    EXPECT_EQ(leer(ruta), bytes);

    comprobacion.strClave("otra clave");
    EXPECT_FALSE(comprobacion.booDeCodificarFichero(ruta));
    // A wrong key is told by the negative code -2; a missing or too short file gives a positive
    // one.
    EXPECT_EQ(comprobacion.intError(), -2);
    EXPECT_TRUE(comprobacion.booClaveIncorrecta());
    EXPECT_EQ(comprobacion.strError(), "La clave del fichero no coincide con su contenido.");
    dialogos->expectMessage("La clave del fichero no coincide").titled("MD5");
    comprobacion.MsgBoxError();
}

TEST_F(SelloTest, CheckSeesContentAndDigitsButNotTheFrameBytes) {
    struct Caso {
        const char* nombre;
        std::function<void(std::string&)> cambio;
        bool correcto;
    };
    // Offsets count from the end, where the seal is. Changing the CR passes but dropping it fails,
    // because the Z and the digits then no longer sit 35 and 34 bytes from the end.
    const std::vector<Caso> casos = {
        {"primer byte del contenido", [](std::string& b) { b[0] = 'X'; }, false},
        {"Z cambiada", [](std::string& b) { b[b.size() - 35] = 'Y'; }, true},
        {"CR LF cambiados", [](std::string& b) { b.replace(b.size() - 2, 2, "ab"); }, true},
        {"solo LF", [](std::string& b) { b.erase(b.size() - 2, 1); }, false},
        {"cifras en minusculas",
         [](std::string& b) {
             for (std::size_t i = b.size() - 34; i < b.size() - 2; ++i) b[i] = static_cast<char>(std::tolower(b[i]));
         },
         false},
    };
    for (const Caso& caso : casos) {
        clsQvdMD5 sello;
        // 70 bytes: the key block is always there, so the last chunk counts 6 bytes.
        const std::string ruta = sellado(std::string(70, 'm'), sello);
        std::string bytes = leer(ruta);
        caso.cambio(bytes);
        escribir(ruta, bytes);
        EXPECT_EQ(clsQvdMD5().booDeCodificarFichero(ruta), caso.correcto) << caso.nombre;
    }
}

TEST_F(SelloTest, BytesTheDigestLeavesOutCanChangeUnnoticed) {
    clsQvdMD5 sello;
    // Key block + 128 covered bytes: the last 64 do not enter the digest.
    const std::string ruta = sellado(std::string(128, 'c'), sello);
    std::string bytes = leer(ruta);
    // Offset 100 lies in the second 64 bytes, which the digest skips, and offset 10 in the first
    // 64, which it covers. The first change is still there in the second check, so the refusal
    // comes from offset 10.
    bytes[100] = '#';
    escribir(ruta, bytes);
    EXPECT_TRUE(clsQvdMD5().booDeCodificarFichero(ruta));
    bytes[10] = '#';
    escribir(ruta, bytes);
    EXPECT_FALSE(clsQvdMD5().booDeCodificarFichero(ruta));
}

TEST_F(SelloTest, SealedTwiceAndEmptyFilesCheck) {
    clsQvdMD5 sello;
    const std::string ruta = sellado("datos", sello);
    ASSERT_TRUE(sello.booCodificarFichero(ruta));
    // The second seal goes after the first and covers it as content: 5 + 35 + 35 bytes.
    EXPECT_EQ(leer(ruta).size(), 5u + 70u);
    EXPECT_TRUE(clsQvdMD5().booDeCodificarFichero(ruta));

    clsQvdMD5 vacio;
    const std::string soloSello = sellado("", vacio);
    EXPECT_EQ(leer(soloSello).size(), 35u);
    EXPECT_TRUE(clsQvdMD5().booDeCodificarFichero(soloSello));
}

TEST_F(SelloTest, TemporaryCopyLeavesTheFileAsItWas) {
    const std::string ruta = carpeta.file("cuerpo.txt");
    escribir(ruta, "cuerpo\r\n");
    clsQvdMD5 sello;
    ASSERT_TRUE(sello.booCodificarFichero(ruta));
    EXPECT_EQ(leer(ruta), "cuerpo\r\n");
    const std::string copia = sello.strFicheroCodificado();
    ASSERT_NE(copia, ruta);
    EXPECT_EQ(leer(copia), "cuerpo\r\nZ" + sello.strMD5() + "\r\n");
    EXPECT_EQ(std::filesystem::status(copia).permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none);
    sello.DestruirFicheroTemporal();
    EXPECT_FALSE(std::filesystem::exists(copia));
}

TEST_F(SelloTest, KeyRuleRefusesLongKeysAndEmptyMeansNoKeyBlock) {
    const std::string ruta = carpeta.file("f.txt");
    escribir(ruta, "abc");
    clsQvdMD5 sello;
    sello.booUtilizarTemporal = false;
    ASSERT_TRUE(sello.booCodificarFichero(ruta));
    const std::string conDefecto = sello.strMD5();

    dialogos->expectMessage("La longitud de la clave no puede ser superior a 64 caracteres.").titled("QVD");
    clsQvdMD5 otro;
    otro.strClave(std::string(65, 'x'));
    // The file is written anew before each sealing, because the earlier seal would otherwise count
    // as content and change the digest being compared.
    escribir(ruta, "abc");
    otro.booUtilizarTemporal = false;
    ASSERT_TRUE(otro.booCodificarFichero(ruta));
    EXPECT_EQ(otro.strMD5(), conDefecto);

    clsQvdMD5 sinClave;
    sinClave.strClave("");
    escribir(ruta, "abc");
    sinClave.booUtilizarTemporal = false;
    ASSERT_TRUE(sinClave.booCodificarFichero(ruta));
    // With an empty key no key block comes before the content, so this is the plain MD5 of abc.
    EXPECT_EQ(sinClave.strMD5(), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(sinClave.booDeCodificarFichero(ruta));
    EXPECT_FALSE(clsQvdMD5().booDeCodificarFichero(ruta));
}

TEST_F(SelloTest, SealKeyIsOneSettingWithAFixedDefault) {
    EXPECT_EQ(wrappers::strClaveSello().size(), 22u);
    const std::string ruta = carpeta.file("f.txt");
    escribir(ruta, "abc");
    clsQvdMD5 defecto;
    defecto.booUtilizarTemporal = false;
    ASSERT_TRUE(defecto.booCodificarFichero(ruta));

    UTL_FINI::GuardarValorINI(wrappers::strFicheroINIComun(), "CLAVES", "Sello", "clave del sitio");
    // A new object reads the setting, so the file sealed with the default key no longer checks.
    // Further down, an explicit key with the same text gives a seal that an object without
    // explicit key accepts.
    EXPECT_FALSE(clsQvdMD5().booDeCodificarFichero(ruta));
    clsQvdMD5 explicita;
    explicita.strClave("clave del sitio");
    escribir(ruta, "abc");
    explicita.booUtilizarTemporal = false;
    ASSERT_TRUE(explicita.booCodificarFichero(ruta));
    EXPECT_TRUE(clsQvdMD5().booDeCodificarFichero(ruta));
}

TEST_F(SelloTest, MissingOrShortFilesFailWithAPositiveError) {
    clsQvdMD5 sello;
    EXPECT_FALSE(sello.booCodificarFichero(carpeta.file("no-existe")));
    EXPECT_GT(sello.intError(), 0);
    EXPECT_TRUE(sello.strFicheroCodificado().empty());
    const std::string corto = carpeta.file("corto");
    // 20 bytes cannot hold a 35-byte seal, so the failure is not reported as a wrong key.
    escribir(corto, std::string(20, 'x'));
    EXPECT_FALSE(sello.booDeCodificarFichero(corto));
    EXPECT_GT(sello.intError(), 0);
    EXPECT_FALSE(sello.booClaveIncorrecta());
}
