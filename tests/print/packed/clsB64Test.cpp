// The Base64 coder of packed documents and their logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/Paths.h"
#include "print/packed/clsB64.h"
#include "support/TempDir.h"

namespace {

TEST(clsB64Test, StandardAlphabetFollowsTheRfcVectors) {
    clsB64 coder;
    ASSERT_TRUE(coder.booInicializarModoStandard());
    struct Caso {
        const char* texto;
        const char* codigo;
    };
    for (const Caso& caso : {Caso{"f", "Zg=="}, Caso{"fo", "Zm8="}, Caso{"foo", "Zm9v"}, Caso{"foob", "Zm9vYg=="},
                             Caso{"fooba", "Zm9vYmE="}, Caso{"foobar", "Zm9vYmFy"}, Caso{"año", "YfFv"}}) {
        std::string codificado, decodificado;
        EXPECT_TRUE(coder.booCodificarCadena(caso.texto, codificado, false));
        EXPECT_EQ(codificado, caso.codigo);
        EXPECT_TRUE(coder.booDecodificarCadena(codificado, decodificado));
        EXPECT_EQ(decodificado, caso.texto);
    }
}

TEST(clsB64Test, PrivateAlphabetRoundTripsAndBreaksLinesAt76) {
    clsB64 coder;  // private alphabet from creation
    const std::string texto(200, 'x');
    std::string codificado, decodificado;
    ASSERT_TRUE(coder.booCodificarCadena(texto, codificado, true));
    EXPECT_EQ(codificado.find("\r\n"), 76u);
    EXPECT_NE(codificado.substr(0, 4), "eHh4");  // not the standard alphabet
    ASSERT_TRUE(coder.booDecodificarCadena(codificado, decodificado));
    EXPECT_EQ(decodificado, texto);
    // 57 bytes make exactly one full line: no break after it.
    ASSERT_TRUE(coder.booCodificarCadena(std::string(57, 'y'), codificado, true));
    EXPECT_EQ(codificado.size(), 76u);
}

TEST(clsB64Test, FailuresAreCollectedNotShown) {
    clsB64 coder;
    std::string codificado = "previo", texto = "previo";
    EXPECT_FALSE(coder.booCodificarCadena("", codificado, false));
    EXPECT_EQ(codificado, "");
    EXPECT_FALSE(coder.booDecodificarCadena("A=", texto));
    EXPECT_EQ(texto, "previo");
    EXPECT_FALSE(coder.booInicializarModoPersonalizado("corta"));
    ASSERT_EQ(coder.colErrores.size(), 3u);
    EXPECT_EQ(coder.colErrores[2], "booInicializarModoPersonalizado: La tabla debe tener 64 posiciones.");
    EXPECT_FALSE(coder.booCodificarFichero("/no/existe", "/tmp/x.b64", true));
    EXPECT_EQ(coder.colErrores.back(), "booCodificarFichero: No se encuentra: /no/existe");
}

TEST(clsB64Test, FilesRoundTripInLinesOf76) {
    testing_support::TempDir carpeta;
    std::string bytes;
    for (int i = 0; i < 10000; ++i) bytes.push_back(static_cast<char>(i * 37));
    {
        std::ofstream(carpeta.file("origen.bin"), std::ios::binary) << bytes;
        std::ofstream(carpeta.file("vacio.bin"), std::ios::binary);
    }
    clsB64 coder;
    ASSERT_TRUE(coder.booCodificarFichero(carpeta.file("origen.bin"), carpeta.file("codigo.b64"), true));
    const std::string codigo = os::readFile(carpeta.file("codigo.b64"));
    EXPECT_EQ(codigo.find("\r\n"), 76u);
    EXPECT_NE(codigo.substr(codigo.size() - 2), "\r\n");
    ASSERT_TRUE(coder.booDecodificarFichero(carpeta.file("codigo.b64"), carpeta.file("vuelta.bin")));
    EXPECT_EQ(os::readFile(carpeta.file("vuelta.bin")), bytes);
    ASSERT_TRUE(coder.booCodificarFichero(carpeta.file("vacio.bin"), carpeta.file("vacio.b64"), true));
    EXPECT_EQ(std::filesystem::file_size(carpeta.file("vacio.b64")), 0u);
}

}  // namespace
