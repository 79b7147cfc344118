/*
 * Pins the digests that clsMD5 gives for texts, for files and for input fed by hand, comparing
 * them with Qt's MD5 or with fixed values. Agreement with RFC 1321 depends on the input length, so
 * the length sweeps record exactly where the results match and where they differ. The file cases
 * also cover the optional key block put before the data, the trailing mark left out of the digest,
 * and errors that are read from the object after the call.
 */
#include "outside/wrappers/clsMD5.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include "FicherosPrueba.h"
#include "support/TempDir.h"

using wrappers::clsMD5;
using wrappers_test::escribir;

namespace {

// Reference digest in upper-case hex, the form clsMD5 returns, so that the strings can be compared
// directly.
std::string rfc(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toUpper()
        .toStdString();
}

// Printable bytes from '!' to 'z'. The step of 7 shares no factor with 90, so the pattern repeats
// only after 90 bytes and consecutive 64-byte blocks differ.
std::string contenido(std::size_t longitud) {
    std::string bytes;
    for (std::size_t i = 0; i < longitud; ++i) bytes += static_cast<char>('!' + (i * 7) % 90);
    return bytes;
}

}  // namespace

TEST(clsMD5, TextsGiveTheRfcVectors) {
    const std::pair<std::string, std::string> vectores[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {std::string("1234567890") + "1234567890" + "1234567890" + "1234567890" + "1234567890" + "1234567890" +
             "1234567890" + "1234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    // One object serves every vector, so a digest must not depend on the text hashed before it.
    clsMD5 md5;
    for (const auto& [texto, digest] : vectores) EXPECT_EQ(md5.DigestStrToHexStr(texto), digest) << texto;
}

TEST(clsMD5, TextFinishingDepartsFromRfcWhereTheLengthBytesOverwriteTheMessage) {
    clsMD5 md5;
    EXPECT_EQ(md5.DigestStrToHexStr(std::string(56, 'a')), "959729528C4D3149AAED8B0ACA8859BB");
    // Remainders 57 and 63 agree with the RFC in the first block, yet 121 and 127, with the same
    // remainders one block later, do not.
    for (std::size_t n : {55, 57, 63, 64, 119, 128}) {
        EXPECT_EQ(md5.DigestStrToHexStr(std::string(n, 'a')), rfc(std::string(n, 'a'))) << n;
    }
    for (std::size_t n : {120, 121, 127}) {
        EXPECT_NE(md5.DigestStrToHexStr(std::string(n, 'a')), rfc(std::string(n, 'a'))) << n;
    }
}

TEST(clsMD5, FileDigestFollowsRfcExceptAtTheFinishingCases) {
    testing_support::TempDir carpeta;
    const std::string ruta = carpeta.file("datos.bin");
    clsMD5 md5;
    for (std::size_t n = 0; n <= 130; ++n) {
        escribir(ruta, contenido(n));
        // Up to 130 bytes this selects 56, 64, 120 to 127 and 128. Unlike the text digest, the
        // file digest also departs at whole multiples of 64; the empty file is excluded because it
        // matches.
        const bool seAparta = n == 56 || n == 120 || (n > 0 && n % 64 == 0) || (n >= 121 && n % 64 >= 57);
        const std::string digest = md5.DigestFileToHexStr(ruta, 0);
        ASSERT_TRUE(md5.booProcesoOK());
        if (seAparta) {
            EXPECT_NE(digest, rfc(contenido(n))) << n;
        } else {
            EXPECT_EQ(digest, rfc(contenido(n))) << n;
        }
    }
    // Only the finishing block enters the digest of a 64-byte file.
    escribir(ruta, std::string(64, 'x'));
    EXPECT_EQ(md5.DigestFileToHexStr(ruta, 0), "E03F5782CD04D3C197C9945FCD973CE3");
    escribir(ruta, contenido(64));
    EXPECT_EQ(md5.DigestFileToHexStr(ruta, 0), "E03F5782CD04D3C197C9945FCD973CE3");
}

TEST(clsMD5, KeyBlockIsTheKeyPaddedOrCutTo64Characters) {
    testing_support::TempDir carpeta;
    const std::string ruta = carpeta.file("datos.bin");
    escribir(ruta, contenido(40));
    clsMD5 md5;
    const std::string largo(70, 'k');
    const std::string cortado(64, 'k');
    EXPECT_EQ(md5.DigestFileToHexStr(ruta, 0, &largo), md5.DigestFileToHexStr(ruta, 0, &cortado));
    const std::string vacia;
    const std::string espacios(64, ' ');
    // An empty key still adds a block, made of 64 spaces, whereas a null pointer adds none; the
    // next check tells the two apart.
    EXPECT_EQ(md5.DigestFileToHexStr(ruta, 0, &vacia), md5.DigestFileToHexStr(ruta, 0, &espacios));
    EXPECT_NE(md5.DigestFileToHexStr(ruta, 0, &vacia), md5.DigestFileToHexStr(ruta, 0));
    // Key block plus a covered length of 1 to 55 modulo 64 is RFC 1321 over both.
    EXPECT_EQ(md5.DigestFileToHexStr(ruta, 0, &cortado), rfc(cortado + contenido(40)));
    // 60 bytes leave a remainder above 55 after the key block, 124 bytes in total, which falls in
    // the range where the file digest departs.
    escribir(ruta, contenido(60));
    EXPECT_NE(md5.DigestFileToHexStr(ruta, 0, &cortado), rfc(cortado + contenido(60)));
}

TEST(clsMD5, TrailingMarkIsLeftOutAndReadBack) {
    testing_support::TempDir carpeta;
    const std::string ruta = carpeta.file("sello.bin");
    const std::string sello = "Z0123456789ABCDEF0123456789ABCDEF\r\n";
    escribir(ruta, sello);
    clsMD5 md5;
    // The mark takes 35 bytes: a Z, 32 hex digits and CRLF. This file is nothing but the mark, so
    // the covered part is empty.
    EXPECT_EQ(md5.DigestFileToHexStr(ruta, 35), rfc(""));
    EXPECT_EQ(md5.strMarcaFichero(), sello.substr(1, 32));

    const std::string clave(64, 'q');
    escribir(ruta, contenido(100));
    const std::string digest = md5.DigestFileToHexStr(ruta, 0, &clave);
    // Appending the mark must not change the digest, since a sealed file is verified by
    // recomputing it over the first 100 bytes with the same key.
    escribir(ruta, contenido(100) + "Z" + digest + "\r\n");
    EXPECT_EQ(md5.DigestFileToHexStr(ruta, 35, &clave), digest);
    EXPECT_EQ(md5.strMarcaFichero(), digest);
}

TEST(clsMD5, FailuresAreKeptInIntErrorNotRaised) {
    testing_support::TempDir carpeta;
    clsMD5 md5;
    const std::string digest = md5.DigestFileToHexStr(carpeta.file("no-existe"), 0);
    EXPECT_FALSE(md5.booProcesoOK());
    EXPECT_GT(md5.intError(), 0);
    EXPECT_FALSE(md5.strError().empty());
    // A failed call still returns 32 characters, so the string alone does not reveal the failure;
    // booProcesoOK has to be asked.
    EXPECT_EQ(digest.size(), 32u);

    // A mark longer than the file cannot be positioned.
    escribir(carpeta.file("corto"), "12345");
    md5.DigestFileToHexStr(carpeta.file("corto"), 35);
    EXPECT_FALSE(md5.booProcesoOK());
}

TEST(clsMD5, LongLeftRotateTakesTheBitsModulo32) {
    std::int32_t valor = 0x40000001;
    // The count is taken by reference and reduced in place: 33 becomes 1, and 0x40000001 turns
    // into 0x80000002. A negative count leaves both value and count as they were.
    std::int32_t bits = 33;
    EXPECT_EQ(clsMD5::LongLeftRotate(valor, bits), static_cast<std::int32_t>(0x80000002));
    EXPECT_EQ(bits, 1);
    valor = 12345;
    bits = -3;
    EXPECT_EQ(clsMD5::LongLeftRotate(valor, bits), 12345);
    EXPECT_EQ(bits, -3);
}

TEST(clsMD5, HandFedDigestMatchesTheTextDigest) {
    clsMD5 md5;
    md5.MD5Init();
    const std::vector<std::uint8_t> parte{'a', 'b', 'c'};
    md5.MD5Update(3, parte);
    // A zero length adds nothing, even though the vector still holds three bytes.
    md5.MD5Update(0, parte);
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), "900150983CD24FB0D6963F7D28E17F72");
    // The register is the first four digest bytes, 90 01 50 98, read in little-endian order and
    // printed as a signed number, here -1739587184.
    EXPECT_EQ(md5.RegisterA(), std::to_string(static_cast<std::int32_t>(0x98500190)));
}
