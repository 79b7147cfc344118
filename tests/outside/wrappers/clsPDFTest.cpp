/*
 * Takes files through clsPDF into PDF417 bitmaps and reads them back with ZXing, so the symbols
 * are checked by an independent decoder. A generation puts a 100-byte control record before the
 * source, compresses both and cuts the result into one or more blocks, one bitmap each; the tests
 * reverse those steps. Further cases measure the encoder's geometry and error correction directly,
 * and check the settings, the lifetime of the bitmaps, and the building and verifying of the
 * control record. The fixture redirects the Windows folder through an environment variable, which
 * has to be set before a clsPDF is used.
 */
#include "outside/wrappers/clsPDF.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include <QImage>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include "FicherosPrueba.h"
#include "common/UTL_FINI.h"
#include "outside/wrappers/CodificadorPDF417.h"
#include "outside/wrappers/UtilidadesEnvoltorio.h"
#include "platform/compress/Dcl.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

using wrappers::clsPDF;
using wrappers_test::escribir;
using wrappers_test::leer;
namespace fs = std::filesystem;

namespace {

// What one bitmap yields: the decoded bytes, its place in a macro sequence and its size in pixels.
struct Simbolo {
    std::vector<std::uint8_t> bytes;
    int indice = -1;
    int total = -1;
    std::string id;
    int ancho = 0;
    int alto = 0;
};

// Failures here are EXPECTs, so a bad bitmap is reported with its path and the calling test goes
// on with whatever was decoded.
Simbolo decodificar(const std::string& bmp) {
    QImage imagen;
    EXPECT_TRUE(imagen.load(QString::fromStdString(bmp), "BMP")) << bmp;
    imagen = imagen.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    // The view does not own the pixels, so the image has to outlive the read. The stride is passed
    // because QImage pads its scan lines to four bytes and a row may be longer than the width.
    const ZXing::ImageView vista(imagen.constBits(), imagen.width(), imagen.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(imagen.bytesPerLine()));
    const ZXing::Result leido = ZXing::ReadBarcode(vista, hints);
    EXPECT_TRUE(leido.isValid()) << bmp;
    return {std::vector<std::uint8_t>(leido.bytes().begin(), leido.bytes().end()), leido.sequenceIndex(),
            leido.sequenceSize(), leido.sequenceId(), imagen.width(), imagen.height()};
}

// The fixed seed makes the bytes reproducible, so a test can call this again for the expected
// value instead of keeping a copy. Random bytes hardly compress, which keeps the payload size
// close to the requested length.
std::string aleatorio(std::size_t longitud, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::string s(longitud, '\0');
    for (char& c : s) c = static_cast<char>(azar());
    return s;
}

// Eight lines of 66 bytes, 528 in all. They are so alike that they compress well and fit in a
// single symbol together with the control record.
std::string declaracion() {
    std::string texto;
    for (int i = 0; i < 8; ++i) {
        texto += "2190200648123456B" + std::to_string(70000000 + i * 13) + "X  ETXEBARRIA URIARTE MIREN    " +
                 std::to_string(100000 + i * 7) + "00\r\n";
    }
    return texto;
}

class PDFTest : public ::testing::Test {
protected:
    // The temporary folder is a member, so it already exists when this body runs. The destructor
    // clears the variable before the folder goes, leaving no stale path for later tests.
    PDFTest() { setenv("TELVO_WINDIR", ventanas.path().c_str(), 1); }
    ~PDFTest() override { unsetenv("TELVO_WINDIR"); }

    void ajuste(const char* clave, const char* valor) {
        UTL_FINI::GuardarValorINI(wrappers::strFicheroINIComun(), "PDF", clave, valor);
    }

    // The payload as the administration reads it back: the blocks in order, exploded.
    std::string leerCodigo(const clsPDF& pdf) {
        std::map<int, std::vector<std::uint8_t>> bloques;
        for (std::int16_t i = 1; i <= pdf.intNum_Bloques(); ++i) {
            const Simbolo s = decodificar(pdf.strNF_Bloque(i));
            // A lone symbol is not checked for sequence data; with several, the decoder counts
            // from 0 while strNF_Bloque counts from 1.
            if (pdf.intNum_Bloques() > 1) {
                EXPECT_EQ(s.total, pdf.intNum_Bloques());
                EXPECT_EQ(s.indice, i - 1);
            }
            bloques[i] = s.bytes;
        }
        std::vector<std::uint8_t> flujo;
        for (auto& [i, b] : bloques) flujo.insert(flujo.end(), b.begin(), b.end());
        // The blocks are slices of one compressed stream, so they are joined before exploding; a
        // slice cannot be expanded on its own.
        const auto datos = compress::explode(flujo);
        return {datos.begin(), datos.end()};
    }

    testing_support::TempDir ventanas;
    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
};

}  // namespace

TEST_F(PDFTest, OneBlockDecodesToTheRecordAndThePayload) {
    const std::string origen = carpeta.file("PDF10T.TXT");
    escribir(origen, declaracion());
    clsPDF pdf;
    // Keeps the bitmap past the object's release, so the test removes it by hand at the end.
    pdf.booBorrarBMPsCreados = false;
    pdf.intFormato(24);
    pdf.strNF_Origen(origen);
    bool conRC = false;
    ASSERT_TRUE(pdf.booGenerar(conRC));
    // The flag went in as false and comes back true, and the decoded payload does carry the
    // record.
    EXPECT_TRUE(conRC);
    ASSERT_EQ(pdf.intNum_Bloques(), 1);
    const std::string leido = leerCodigo(pdf);
    EXPECT_EQ(leido.substr(0, 11), "QVDASISTEA1");
    // The source follows the 100-byte record unchanged; the first 11 characters of that record are
    // the fixed QVDASISTE and the two-character type.
    EXPECT_EQ(leido.substr(100), declaracion());
    EXPECT_EQ(leido.substr(0, 100), pdf.strRegistroControl("A1", origen));
    const std::string bloque = pdf.strNF_Bloque(1);
    EXPECT_EQ(fs::path(bloque).filename().string().substr(0, 3), "QVD");
    fs::remove(bloque);
}

TEST_F(PDFTest, BlocksAreAMacroSequenceWithinTheMaximum) {
    const std::string origen = carpeta.file("PDF190.TXT");
    escribir(origen, aleatorio(900, 3));
    // One block allowed: refused, at the declarations' format and at the certificates' when the
    // payload is beyond its largest symbol.
    escribir(carpeta.file("grande.txt"), aleatorio(1100, 4));
    // Both refusals must give error 30 and leave no block behind, so that a payload that is too
    // large does not end up as a partial set of bitmaps.
    for (const auto& [formato, fichero] : {std::pair{58, origen}, std::pair{24, carpeta.file("grande.txt")}}) {
        clsPDF uno;
        uno.intFormato(static_cast<std::int16_t>(formato));
        uno.strNF_Origen(fichero);
        bool conRC = true;
        EXPECT_FALSE(uno.booGenerar(conRC)) << formato;
        EXPECT_EQ(uno.intError(), 30) << formato;
        EXPECT_EQ(uno.intNum_Bloques(), 0) << formato;
        EXPECT_EQ(uno.strNF_Bloque(1), "") << formato;
    }
    clsPDF pdf;
    pdf.intNum_Maximo_Bloques(8);
    pdf.strNF_Origen(origen);
    bool conRC = true;
    ASSERT_TRUE(pdf.booGenerar(conRC));
    ASSERT_EQ(pdf.intNum_Bloques(), 2);
    EXPECT_NE(pdf.strNF_Bloque(1), pdf.strNF_Bloque(2));
    // Block numbers run from 1 to the count; a number outside that range gives an empty name
    // rather than an error.
    EXPECT_EQ(pdf.strNF_Bloque(0), "");
    EXPECT_EQ(pdf.strNF_Bloque(3), "");
    const Simbolo primero = decodificar(pdf.strNF_Bloque(1));
    const Simbolo segundo = decodificar(pdf.strNF_Bloque(2));
    // A shared identifier marks the two symbols as parts of the same sequence.
    EXPECT_EQ(primero.id, segundo.id);
    EXPECT_EQ(primero.ancho, segundo.ancho);
    EXPECT_EQ(primero.alto, segundo.alto);
    EXPECT_EQ(leerCodigo(pdf).substr(100), aleatorio(900, 3));
    const std::string a = pdf.strNF_Bloque(1), b = pdf.strNF_Bloque(2);
    pdf.Borrar();
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(b));
}

// The share of correction codewords is at least a tenth of the symbol's, at the lowest level.
void esperarECC(const wrappers::GeometriaPDF417& g) {
    const int total = g.filas * g.columnas;
    EXPECT_GE((2 << g.nivelECC) * 10, total) << "a tenth of the codewords";
    EXPECT_LT((1 << g.nivelECC) * 10, total) << "the lowest such level";
}

TEST_F(PDFTest, DeclarationFormatCutsEveryPayloadIntoSymbolsOfOneSize) {
    using wrappers::CodificadorPDF417;
    const auto formato = CodificadorPDF417::formato(58);
    ASSERT_TRUE(formato);
    const CodificadorPDF417 codificador(*formato, 10);
    // The two lengths show that the geometry stays at 58 by 15 whether the payload is 3 bytes in
    // one block or 2000 bytes in three.
    for (std::size_t largo : {3u, 2000u}) {
        const std::string datos = aleatorio(largo, 5);
        const auto bytes = std::vector<std::uint8_t>(datos.begin(), datos.end());
        const auto [g, bloques] = codificador.dividir(bytes);
        EXPECT_EQ(g, (wrappers::GeometriaPDF417{58, 15, 6})) << largo;
        esperarECC(g);
        EXPECT_EQ(bloques.size(), largo < 500 ? 1u : 3u) << largo;
        const QImage imagen = codificador.imagen(g, bloques.front(), 1, static_cast<int>(bloques.size()));
        const int margen = 2 * CodificadorPDF417::ModulosMargen * CodificadorPDF417::PixelesModulo;
        // A row has 17 modules for each data column, plus four more columns for the start and stop
        // patterns and the two row indicators, and one extra module because the stop pattern has
        // 18. With 15 columns that is 17 * 19 + 1 = 324 modules, before the margin on both sides.
        EXPECT_EQ(imagen.width(), (17 * (g.columnas + 4) + 1) * CodificadorPDF417::PixelesModulo + margen);
        EXPECT_EQ(imagen.height(), g.filas * CodificadorPDF417::ModulosFila * CodificadorPDF417::PixelesModulo + margen);
        // Drawn at its own resolution a module is 0.01 inch.
        EXPECT_NEAR(imagen.dotsPerMeterX() * 0.0254, 200.0, 0.5);
    }
    // A block larger than the geometry holds is refused, not drawn taller.
    EXPECT_THROW(codificador.imagen({58, 15, 6}, std::vector<std::uint8_t>(1200, 7), 1, 1), vb::Error);
    EXPECT_FALSE(CodificadorPDF417::formato(30));
    // 60% of 870 is 522 codewords, and level 8, the highest in PDF417, provides 512.
    EXPECT_FALSE(CodificadorPDF417::admite(*formato, 60)) << "no level reaches 60% of 870 codewords";
}

// Certificates: one symbol as small as holds the payload, within 15 to 17 columns and 54 rows,
// up to the 918 codewords of the largest symbol; beyond that the payload takes two.
TEST_F(PDFTest, CertificateFormatTakesTheSmallestSymbolThatHoldsThePayload) {
    using wrappers::CodificadorPDF417;
    const auto formato = CodificadorPDF417::formato(24);
    ASSERT_TRUE(formato);
    const CodificadorPDF417 codificador(*formato, 10);
    struct Caso {
        std::size_t largo;
        std::size_t bloques;
    };
    for (const Caso& caso : {Caso{1, 1}, Caso{120, 1}, Caso{350, 1}, Caso{600, 1}, Caso{800, 1}, Caso{900, 1},
                             Caso{1000, 2}}) {
        SCOPED_TRACE(caso.largo);
        const std::string datos = aleatorio(caso.largo, static_cast<unsigned>(caso.largo));
        const auto bytes = std::vector<std::uint8_t>(datos.begin(), datos.end());
        const auto [g, bloques] = codificador.dividir(bytes);
        ASSERT_EQ(bloques.size(), caso.bloques);
        EXPECT_GE(g.columnas, 15);
        EXPECT_LE(g.columnas, 17);
        EXPECT_LE(g.filas, 54);
        // PDF417 allows at most 928 codewords in a symbol; the format's own limit of 17 columns by
        // 54 rows gives 918.
        EXPECT_LE(g.filas * g.columnas, 928);
        esperarECC(g);
        // The checks below rebuild a single symbol from the whole payload, so they do not apply
        // once it has been divided.
        if (caso.bloques > 1) continue;
        EXPECT_EQ(bloques.front(), bytes);
        const std::string bmp = carpeta.file("c" + std::to_string(caso.largo) + ".bmp");
        ASSERT_TRUE(codificador.imagen(g, bytes, 1, 1).save(QString::fromStdString(bmp), "BMP"));
        const Simbolo s = decodificar(bmp);
        // The encoder is called directly here, without control record or compression, so the
        // decoded bytes are compared with the input as they stand.
        EXPECT_EQ(s.bytes, bytes);
        // Narrower, or as wide and shorter, the payload does not fit at the level its size asks.
        for (const wrappers::GeometriaPDF417 menor : {wrappers::GeometriaPDF417{54, g.columnas - 1, 0},
                                                     wrappers::GeometriaPDF417{g.filas - 1, g.columnas, 0}}) {
            // Sizes below 15 columns are outside the format and PDF417 needs at least 3 rows, so a
            // refusal there would say nothing about the fit.
            if (menor.columnas < 15 || menor.filas < 3) continue;
            // The level is worked out again for the smaller size, because fewer codewords may ask
            // for a lower level and so leave more room for data. At a tenth, 645 codewords need
            // level 6 but 630 need only level 5.
            const auto nivel = CodificadorPDF417::nivelECC(menor.filas * menor.columnas, 10);
            ASSERT_TRUE(nivel);
            EXPECT_THROW(codificador.imagen({menor.filas, menor.columnas, *nivel}, bytes, 1, 1), vb::Error)
                << menor.filas << " x " << menor.columnas;
        }
    }
}

TEST_F(PDFTest, UnknownFormatOrNoSourceFails) {
    clsPDF nuevo;
    bool conRC = false;
    EXPECT_FALSE(nuevo.booGenerar(conRC));
    EXPECT_TRUE(conRC);
    // Without a source the call fails with the error still at 0, so callers have to look at the
    // return value and not only at intError.
    EXPECT_EQ(nuevo.intError(), 0);

    escribir(carpeta.file("p.txt"), "datos");
    clsPDF pdf;
    pdf.intFormato(33);
    pdf.strNF_Origen(carpeta.file("p.txt"));
    EXPECT_FALSE(pdf.booGenerar(conRC));
    EXPECT_EQ(pdf.intError(), 20);
}

TEST_F(PDFTest, SettingsChooseTheRecordTypeAndThePrivateLog) {
    const std::string origen = carpeta.file("p.txt");
    escribir(origen, declaracion());
    // The type is accepted with spaces around it and in lower case, as is the Debug switch below.
    ajuste("TipoRC", " a0 ");
    ajuste("Debug", "s");
    ajuste("CopiaRC", "S");
    clsPDF pdf;
    pdf.intFormato(24);
    pdf.booBorrarBMPsCreados = true;
    pdf.strNF_Origen(origen);
    bool conRC = false;
    ASSERT_TRUE(pdf.booGenerar(conRC));
    EXPECT_EQ(leerCodigo(pdf).substr(0, 11), "QVDASISTEA0");
    const fs::path diagnostico = wrappers::strCarpetaDiagnostico();
    // The diagnostic copies hold the declaration in plain text, hence the check that group and
    // others have no permission on the folder.
    EXPECT_EQ(fs::status(diagnostico).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    const std::string log = leer((diagnostico / "Qvd.log").string());
    EXPECT_NE(log.find("  Tipo de RC: A0\r\n"), std::string::npos);
    EXPECT_NE(log.find("  Funcion Codificaci\xF3n: Ok\r\n"), std::string::npos);
    EXPECT_EQ(leer((diagnostico / "QVDPDF_SIN_RC.TXT").string()), declaracion());
    // The second copy is longer by exactly the 100 bytes of the control record.
    EXPECT_EQ(leer((diagnostico / "QVDPDF_CON_RC.TXT").string()).size(), declaracion().size() + 100);
    const std::string bloque = pdf.strNF_Bloque(1);

    // An unknown type falls back to A1, and the same object picks up the changed setting on its
    // next generation.
    ajuste("TipoRC", "B2");
    // A blank source leaves the object started, and the next generation still succeeds.
    pdf.strNF_Origen("   ");
    EXPECT_TRUE(pdf.booIniciado());
    ASSERT_TRUE(pdf.booGenerar(conRC));
    EXPECT_EQ(leerCodigo(pdf).substr(0, 11), "QVDASISTEA1");
    fs::remove(bloque);  // a new generation forgets the earlier bitmaps without deleting them
}

TEST_F(PDFTest, ReleaseDeletesTheBitmapsOnlyWhenAsked) {
    const std::string origen = carpeta.file("p.txt");
    escribir(origen, "corto");
    std::string conservado, borrado;
    {
        clsPDF pdf;
        pdf.booBorrarBMPsCreados = false;
        pdf.strNF_Origen(origen);
        bool conRC = true;
        ASSERT_TRUE(pdf.booGenerar(conRC));
        conservado = pdf.strNF_Bloque(1);
    }
    {
        clsPDF pdf;
        pdf.strNF_Origen(origen);
        bool conRC = true;
        ASSERT_TRUE(pdf.booGenerar(conRC));
        borrado = pdf.strNF_Bloque(1);
    }
    EXPECT_TRUE(fs::exists(conservado));
    EXPECT_FALSE(fs::exists(borrado));
    fs::remove(conservado);
}

TEST_F(PDFTest, ControlRecordLayouts) {
    clsPDF pdf;
    escribir(carpeta.file("a0"), std::string(1234, 'x'));
    // A0 holds just the length in nine digits: 11 + 9 characters, 77 spaces and the closing QVD
    // add up to 100.
    EXPECT_EQ(pdf.strRegistroControl("A0", carpeta.file("a0")),
              "QVDASISTEA0000001234" + std::string(77, ' ') + "QVD");
    escribir(carpeta.file("a1"), "AB 12\r\n");
    // A1 adds three nine-digit counts to the length, so the filler shrinks to 50 spaces and the
    // total stays at 100. Here 7 is the size with its CRLF.
    EXPECT_EQ(pdf.strRegistroControl("A1", carpeta.file("a1")),
              "QVDASISTEA1000000007000000001000000002000000001" + std::string(50, ' ') + "QVD");
    // Of these 11 bytes, the count of 4 fits the plain vowels i, e, O and u; the two accented ones
    // are not included.
    escribir(carpeta.file("acentos"), "\xE1\xC9 ie\t9\r\nOu");
    EXPECT_EQ(pdf.strRegistroControl("A1", carpeta.file("acentos")).substr(11, 36),
              "000000011000000004000000001000000001");

    dialogos->expectMessage("No se encuentra el archivo '" + carpeta.file("no") + "'.").titled("strRegistroControl");
    EXPECT_EQ(pdf.strRegistroControl("A1", carpeta.file("no")), "");
    // A type in lower case is refused here, although the TipoRC setting accepts one. Both messages
    // are queued before the call that shows them.
    dialogos->expectMessage("Error de longitud en el área de datos");
    dialogos->expectMessage("No se pudo generar el registro de control del PDF");
    EXPECT_EQ(pdf.strRegistroControl("a1", carpeta.file("a1")), "");
}

TEST_F(PDFTest, ExtractingTheRecordChecksIt) {
    clsPDF pdf;
    const std::string payload = carpeta.file("payload");
    escribir(payload, "Las cuentas de 2006\r\n");
    const std::string registro = pdf.strRegistroControl("A1", payload);
    // Writes the content, extracts it and returns the verdict. The file without the record is
    // created by booExtraerRC, so it is read before being removed here.
    auto extraer = [&](const std::string& contenido, std::string& codigo, std::string* resto = nullptr) {
        const std::string ruta = carpeta.file("con_rc");
        escribir(ruta, contenido);
        std::string sinRC;
        const bool hecho = pdf.booExtraerRC(ruta, sinRC, codigo);
        if (resto) *resto = leer(sinRC);
        fs::remove(sinRC);
        return hecho;
    };
    std::string codigo, resto;
    EXPECT_TRUE(extraer(registro + "Las cuentas de 2006\r\n", codigo, &resto));
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(resto, "Las cuentas de 2006\r\n");
    // Content shorter than the 100 bytes of a record, or long enough but without one, counts as
    // success and comes back whole.
    EXPECT_TRUE(extraer(std::string(60, 'q'), codigo, &resto));
    EXPECT_EQ(resto, std::string(60, 'q'));
    EXPECT_TRUE(extraer(std::string(150, 'q'), codigo, &resto));
    EXPECT_EQ(resto, std::string(150, 'q'));

    std::string cambiado = registro;
    // Each damaged record starts again from the good one, so a single fault explains each code. B1
    // is no known type, and position 15 falls inside the length digits; both give F.
    cambiado.replace(9, 2, "B1");
    EXPECT_FALSE(extraer(cambiado + "Las cuentas de 2006\r\n", codigo));
    EXPECT_EQ(codigo, "F");
    cambiado = registro;
    cambiado[15] = 'x';
    EXPECT_FALSE(extraer(cambiado + "Las cuentas de 2006\r\n", codigo));
    EXPECT_EQ(codigo, "F");
    // The payload grows from 21 to 23 bytes, so the length check fails and gives L.
    EXPECT_FALSE(extraer(registro + "Las cuentas de 2007\r\n\r\n", codigo));
    EXPECT_EQ(codigo, "L");
    // The length is the same, but a vowel has become a consonant, so the counts no longer match
    // and the code is V.
    EXPECT_FALSE(extraer(registro + "Lss cuentas de 2006\r\n", codigo));
    EXPECT_EQ(codigo, "V");
    const std::string a0 = pdf.strRegistroControl("A0", payload);
    // The same altered text passes with an A0 record, which stores the length and no counts.
    EXPECT_TRUE(extraer(a0 + "Lss cuentas de 2006\r\n", codigo));
    cambiado = registro;
    // In lower case the type gets past the format check, but the record cannot be generated again
    // for comparison, hence the two messages and V instead of F.
    cambiado.replace(9, 2, "a1");
    dialogos->expectMessage("Error de longitud en el área de datos");
    dialogos->expectMessage("No se pudo generar el registro de control del PDF");
    EXPECT_FALSE(extraer(cambiado + "Las cuentas de 2006\r\n", codigo));
    EXPECT_EQ(codigo, "V");

    dialogos->expectMessage("No se encontró el fichero para extraer el RC");
    std::string sinRC;
    EXPECT_FALSE(pdf.booExtraerRC(carpeta.file("no"), sinRC, codigo));
    // A missing file has its own code, and the output name stays empty.
    EXPECT_EQ(codigo, "-");
    EXPECT_EQ(sinRC, "");
}

TEST(UtilidadesEnvoltorio, HeadSplitAndDigits) {
    testing_support::TempDir carpeta;
    std::string contenido;
    for (int i = 0; i < 250; ++i) contenido += static_cast<char>('a' + i % 26);
    escribir(carpeta.file("origen"), contenido);
    std::string cabecera;
    // The first 100 bytes go to the string and the other 150 to the destination file.
    ASSERT_TRUE(wrappers::booExtraerCadenaFichero(carpeta.file("origen"), carpeta.file("destino"), 100, cabecera));
    EXPECT_EQ(cabecera, contenido.substr(0, 100));
    EXPECT_EQ(leer(carpeta.file("destino")), contenido.substr(100));
    // An empty string counts as all digits, so a caller that needs a number has to check for
    // emptiness itself.
    EXPECT_TRUE(wrappers::booTodoDigitos(""));
    EXPECT_TRUE(wrappers::booTodoDigitos("000123"));
    EXPECT_FALSE(wrappers::booTodoDigitos("12a"));
}
