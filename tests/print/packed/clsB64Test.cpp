// The Base64 coder of packed documents and their logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/Paths.h"
#include "print/packed/clsB64.h"
#include "support/TempDir.h"

namespace {

// What a shell command writes on its standard output.
std::string salida(const std::string& orden) {
    // Runs the command through the shell and reads until it closes its output. Error output is not
    // captured, and a command that cannot be started gives an empty string.
    std::string texto;
    if (FILE* tubo = ::popen(orden.c_str(), "r")) {
        char bloque[4096];
        // Appends by length and not as C text, so zero bytes in the output survive.
        for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, tubo)) > 0;) texto.append(bloque, n);
        ::pclose(tubo);
    }
    return texto;
}

TEST(clsB64Test, StandardAlphabetFollowsTheRfcVectors) {
    clsB64 coder;
    // A new coder starts with the private alphabet, so the standard one has to be chosen before
    // comparing with published codes.
    ASSERT_TRUE(coder.booInicializarModoStandard());
    struct Caso {
        const char* texto;
        const char* codigo;
    };
    // The last case shows that text is coded in a one-byte character set and not in UTF-8: "año"
    // becomes the three bytes 61 F1 6F, whose four groups 24, 31, 5 and 47 are "YfFv". In UTF-8 it
    // would be four bytes and eight symbols. Decoding turns it back into UTF-8.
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
    // 200 bytes make 67 groups, 268 symbols: three lines of 76 and one of 40.
    const std::string texto(200, 'x');
    std::string codificado, decodificado;
    ASSERT_TRUE(coder.booCodificarCadena(texto, codificado, true));
    EXPECT_EQ(codificado.find("\r\n"), 76u);
    // "eHh4" is what "xxx" gives in the standard alphabet.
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
    // Coding an empty text is a failure and empties the result, while the failed decoding below
    // leaves its result as it was.
    EXPECT_FALSE(coder.booCodificarCadena("", codificado, false));
    EXPECT_EQ(codificado, "");
    // Once "=" is dropped a single symbol is left: 6 bits, too few for a byte.
    EXPECT_FALSE(coder.booDecodificarCadena("A=", texto));
    EXPECT_EQ(texto, "previo");
    EXPECT_FALSE(coder.booInicializarModoPersonalizado("corta"));
    // One entry for each of the three failed calls. Each entry begins with the name of the method
    // that failed.
    ASSERT_EQ(coder.colErrores.size(), 3u);
    EXPECT_EQ(coder.colErrores[2], "booInicializarModoPersonalizado: La tabla debe tener 64 posiciones.");
    EXPECT_FALSE(coder.booCodificarFichero("/no/existe", "/tmp/x.b64", true));
    EXPECT_EQ(coder.colErrores.back(), "booCodificarFichero: No se encuentra: /no/existe");
}

TEST(clsB64Test, FilesRoundTripInLinesOf76) {
    testing_support::TempDir carpeta;
    std::string bytes;
    // The cast keeps the low byte. As 37 is odd, any 256 bytes in a row hold all 256 values, zero
    // and those above 127 included.
    for (int i = 0; i < 10000; ++i) bytes.push_back(static_cast<char>(i * 37));
    {
        // Both streams are temporaries that close at the end of their statements, so the files are
        // complete before they are read; the second one just creates an empty file.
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
    // An empty file is coded without complaint into an empty one, unlike an empty text, which is a
    // failure.
    ASSERT_TRUE(coder.booCodificarFichero(carpeta.file("vacio.bin"), carpeta.file("vacio.b64"), true));
    EXPECT_EQ(std::filesystem::file_size(carpeta.file("vacio.b64")), 0u);
}

}  // namespace

namespace {

// Coded files against coreutils and Python: 76-symbol lines joined by CR LF, none after the
// last, across the 3000-byte chunks of the file coder.
TEST(clsB64Test, CodedFilesMatchCoreutilsAndPythonLineForLine) {
    testing_support::TempDir carpeta;
    clsB64 coder;
    ASSERT_TRUE(coder.booInicializarModoStandard());
    struct Caso {
        std::size_t bytes;
        std::size_t simbolos;
    };
    // Sizes include the breaks. 58 bytes give 80 symbols and one break, 82. 7000 bytes give 2334
    // groups, 9336 symbols on 123 lines, and 122 breaks of two make 9580. That case also needs
    // three chunks, and 3000 bytes are 4000 symbols, not a whole number of lines, so the place in
    // the line has to carry over from one chunk to the next.
    for (const Caso caso : {Caso{57, 76}, Caso{58, 82}, Caso{114, 154}, Caso{1, 4}, Caso{7000, 9580}}) {
        std::string bytes;
        for (std::size_t i = 0; i < caso.bytes; ++i) bytes.push_back(static_cast<char>((i * 151 + 7) % 256));
        const std::string origen = carpeta.file("o.bin"), codigo = carpeta.file("o.b64");
        std::ofstream(origen, std::ios::binary) << bytes;
        ASSERT_TRUE(coder.booCodificarFichero(origen, codigo, true));
        const std::string nuestro = os::readFile(codigo);
        EXPECT_EQ(nuestro.size(), caso.simbolos) << caso.bytes;
        // The command ends its lines with LF, the last one too; sed puts a CR before each, and the
        // final pair is then cut off.
        std::string coreutils = salida("base64 -w 76 '" + origen + "' | sed 's/$/\\r/'");
        coreutils.resize(coreutils.size() - 2);  // no break after the last line
        EXPECT_EQ(nuestro, coreutils) << caso.bytes;
        // A second reference that joins the lines itself, so it has no final break to remove.
        const std::string python = salida("python3 -c \"import base64,sys; d=open(sys.argv[1],'rb').read(); "
                                          "e=base64.b64encode(d).decode(); "
                                          "sys.stdout.write('\\r\\n'.join(e[i:i+76] for i in range(0,len(e),76)))\" '" +
                                          origen + "'");
        EXPECT_EQ(nuestro, python) << caso.bytes;
        ASSERT_TRUE(coder.booDecodificarFichero(codigo, carpeta.file("v.bin")));
        EXPECT_EQ(os::readFile(carpeta.file("v.bin")), bytes);
    }
}

// The 48 bytes whose 64 six-bit groups are 0 to 63 code as the alphabet itself.
TEST(clsB64Test, ThePrivateAlphabetIsAPermutationThatPythonDecodesOnceTranslated) {
    std::string bytes;
    // Each round packs the four values i to i+3 into three bytes. For i = 0 the values 0, 1, 2, 3
    // give 00 10 83; 16 rounds give the 48 bytes.
    for (int i = 0; i < 64; i += 4)
        for (int b : {(i << 2) | ((i + 1) >> 4), (((i + 1) & 15) << 4) | ((i + 2) >> 2), (((i + 2) & 3) << 6) | (i + 3)})
            bytes.push_back(static_cast<char>(b));
    clsB64 coder;
    ASSERT_TRUE(coder.booInicializarModoAsiste());
    std::string privado;
    ASSERT_TRUE(coder.booCodificarBytes(bytes, privado, false, "prueba"));
    const std::string estandar = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    ASSERT_EQ(privado.size(), 64u);
    EXPECT_NE(privado, estandar);
    // Sorted, both alphabets must be equal: the private one holds the same 64 symbols, each once,
    // in another order. That is what makes a symbol-by-symbol translation possible.
    std::string ordenado = privado, esperado = estandar;
    std::sort(ordenado.begin(), ordenado.end());
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(ordenado, esperado);

    testing_support::TempDir carpeta;
    std::string datos;
    for (int i = 0; i < 500; ++i) datos.push_back(static_cast<char>(i * 97));
    std::ofstream(carpeta.file("d.bin"), std::ios::binary) << datos;
    ASSERT_TRUE(coder.booCodificarFichero(carpeta.file("d.bin"), carpeta.file("d.b64"), true));
    // Python opens the file as text, which turns CR LF into LF, so removing LF is enough. Each
    // private symbol is then replaced by the standard one at the same place; "=" is in neither
    // table and stays. The alphabet can stand between single quotes in the command because it
    // holds just letters, digits, "+" and "/".
    const std::string vuelta = salida("python3 -c \"import base64,sys; t=open(sys.argv[1]).read().replace('\\n',''); "
                                      "sys.stdout.buffer.write(base64.b64decode(t.translate(str.maketrans(sys.argv[2], "
                                      "sys.argv[3]))))\" '" + carpeta.file("d.b64") + "' '" + privado + "' '" + estandar + "'");
    EXPECT_EQ(vuelta, datos);
}

TEST(clsB64Test, DecodingIsTolerant) {
    clsB64 coder;
    ASSERT_TRUE(coder.booInicializarModoStandard());
    struct Caso {
        const char* codigo;
        std::string bytes;
    };
    // "Zm9vY" leaves 6 bits after "foo", too few for a byte. In "Zm9v*mFy" the second group reads
    // as 0, 38, 5, 50, which gives 02 61 72. CR LF is removed as a pair, so an LF by itself is
    // read as an unknown symbol. The letters after \x02 are written in hexadecimal because a plain
    // "a" would be taken as part of that escape.
    for (const Caso& caso : {Caso{"Zm9v\r\nYmFy", "foobar"}, Caso{"Zm=9v=YmFy", "foobar"},  // "=" dropped anywhere
                             Caso{"Zm9vY", "foo"},                                    // a lone last symbol is ignored
                             Caso{"Zm9v*mFy", std::string("foo\x02\x61\x72", 6)},     // an unknown symbol is 0
                             Caso{"Zm9v\nmFy", std::string("foo\x02\x61\x72", 6)}}) {  // a lone LF stays
        std::string bytes;
        ASSERT_TRUE(coder.booDecodificarBytes(caso.codigo, bytes, "prueba")) << caso.codigo;
        EXPECT_EQ(bytes, caso.bytes) << caso.codigo;
    }
}

}  // namespace

namespace {

// Files are decoded 4,000 coded characters at a time, the symbols of an incomplete group
// carried to the next chunk: around every border, with and without line breaks, the bytes
// come back whole.
TEST(clsB64Test, FilesDecodeWholeAcrossTheChunkBorders) {
    testing_support::TempDir carpeta;
    clsB64 coder;
    for (bool saltos : {false, true})
        for (std::size_t n : {2996u, 2997u, 2998u, 2999u, 3000u, 3001u, 3002u, 3003u, 3004u, 5999u, 6001u, 6002u}) {
            std::string bytes;
            for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<char>((i * 131 + 11) % 256));
            std::ofstream(carpeta.file("o.bin"), std::ios::binary) << bytes;
            ASSERT_TRUE(coder.booCodificarFichero(carpeta.file("o.bin"), carpeta.file("o.b64"), saltos));
            ASSERT_TRUE(coder.booDecodificarFichero(carpeta.file("o.b64"), carpeta.file("v.bin"))) << n;
            EXPECT_EQ(os::readFile(carpeta.file("v.bin")), bytes) << n << (saltos ? " with breaks" : "");
        }
}

// A coded file that holds fewer than two symbols once CR LF and "=" are gone is a failure; an
// empty one decodes to an empty file.
TEST(clsB64Test, ACodedFileOfFewerThanTwoSymbolsFails) {
    testing_support::TempDir carpeta;
    struct Caso {
        std::string codigo;
        bool decodifica;
    };
    // "Q=\r\n=" shrinks to one symbol and fails; "QU" has two, 12 bits, enough for one byte.
    for (const Caso& caso : {Caso{"==", false}, Caso{"\r\n=", false}, Caso{"Q", false}, Caso{"Q=\r\n=", false},
                             Caso{"", true}, Caso{"QU", true}}) {
        std::ofstream(carpeta.file("c.b64"), std::ios::binary) << caso.codigo;
        // A new coder for each case, since errors pile up in it and the count below must be of
        // this case alone. It keeps the private alphabet, which does not matter here because just
        // the size of the result is checked.
        clsB64 coder;
        EXPECT_EQ(coder.booDecodificarFichero(carpeta.file("c.b64"), carpeta.file("c.bin")), caso.decodifica)
            << caso.codigo;
        if (caso.decodifica) {
            EXPECT_TRUE(coder.colErrores.empty());
            EXPECT_EQ(std::filesystem::file_size(carpeta.file("c.bin")), caso.codigo.empty() ? 0u : 1u);
        } else {
            ASSERT_EQ(coder.colErrores.size(), 1u) << caso.codigo;
            // rfind from position 0 finds the text at the very start or not at all, so this checks
            // how the error begins.
            EXPECT_EQ(coder.colErrores[0].rfind("booDecodificarEnByteArray: ", 0), 0u) << coder.colErrores[0];
        }
    }
}

}  // namespace
