/*
 * Builds whole declaration files with clsGestor_XML and compares their text line by line. The
 * fixture loads a small format table and sets the limits and the print-record reader; each test
 * then adds entries with agregar, calls booGenerarFichero and reads the zip back through
 * descomprimir. An entry's MAC feeds the RI and RP sections, its records go to DATOS and its print
 * file to IMPRESOS, while the R0 values come with the generating call. Other tests cover a broken
 * print record, an empty writer and the limits on entries and zip size.
 */
#include "outside/xml/clsGestor_XML.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "outside/wrappers/ClavesComponentes.h"
#include "outside/wrappers/clsMD5.h"
#include "platform/os/Paths.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TablaPrueba.h"

namespace {

namespace fs = std::filesystem;
using Lineas = std::vector<std::string>;

// Print-record lines "TYPE:NAME='value' ..." as the form printing engine writes them.
class LectorPrueba : public xml::LectorFicheroDOC {
public:
    // The type is the text before the first colon, trimmed and in capitals; the rest is passed on
    // untouched. A line with no colon, or with nothing before it, is refused, which is how a test
    // makes a broken record.
    bool booDescomponerRegistroImpresion(const std::string& linea, std::string& tipo, std::string& resto) const override {
        const auto dos = linea.find(':');
        if (dos == std::string::npos || dos == 0) return false;
        tipo = vb::UCase(vb::Trim(linea.substr(0, dos)));
        resto = linea.substr(dos + 1);
        return true;
    }
    // The 7 skips GRUPO=' to reach the value, which ends at the next quote. Capitals make 'a' and
    // 'A' the same group. A page without GRUPO gives an empty group, not a missing one.
    std::optional<std::string> strGrupoPagina(const std::string& resto) const override {
        const auto at = resto.find("GRUPO='");
        if (at == std::string::npos) return std::string();
        return vb::UCase(vb::Trim(resto.substr(at + 7, resto.find('\'', at + 7) - at - 7)));
    }
};

class FicheroInternet : public ::testing::Test {
protected:
    // The counters tie the format to the test data: 101 and 102 are filled by r0(), 1004 and 105
    // by datos(). The format must be loaded before a test generates a file.
    void SetUp() override {
        base = db::Database::create(dir.file("cat.db"));
        fixture::crearTabla(*base, "MI_FORMATO_XML", {"TIPO_REG", "ORDEN", "NOMBRE", "CONTADOR", "TRATABLE", "IMPRIMIBLE"},
                            {{"RC", "11", "FCREAC"}, {"RC", "12", "HCREAC"}, {"RC", "13", "HASH"},
                             {"R0", "21", "MODELO", "101"}, {"R0", "22", "EJERCICIO", "102"},
                             {"RI", "31", "NIF", "1004"}, {"RP", "41", "NOMBRE", "105", "S", "N"}});
        xmlw = std::make_unique<xml::clsGestor_XML>();
        xmlw->strQVDNET = dir.file("QVDNET.TXT");
        xmlw->lngMaxDeclaraciones = 101;
        xmlw->lngMaxTamaño = 5000000;
        xmlw->objLectorImpresos = std::make_shared<LectorPrueba>();
        ASSERT_TRUE(xmlw->booCargarFormato(*base, "MI_FORMATO_XML"));
    }
    std::shared_ptr<MAC> datos(const std::string& nif, const std::string& nombre) {
        auto m = std::make_shared<MAC>();
        m->add(nif, "K_1004");
        m->add(nombre, "K_105");
        return m;
    }
    // The name is derived from the nif, so P1 gives Nombre P1 in the expected lines.
    void agregar(const std::string& nif, Lineas registros, bool presentador = false, const std::string& impresos = {}) {
        xmlw->AddDeclaracion(datos(nif, "Nombre " + nif), std::make_shared<xml::TablasXML>(),
                             std::make_shared<Lineas>(std::move(registros)), presentador, impresos);
    }
    // The stream closes when the function returns, so the file is complete before the writer opens
    // it.
    std::string impresos(const std::string& nombre, const Lineas& lineas) {
        const std::string ruta = dir.file(nombre);
        std::ofstream f(ruta, std::ios::binary);
        for (const auto& l : lineas) f << l << "\r\n";
        return ruta;
    }
    // The text file inside the zip, read by Python's zipfile: its name and its lines.
    Lineas descomprimir(const std::string& zip, std::string& nombre) {
        const std::string salida = dir.file("unzip.txt");
        // The script fails, and with it the EXPECT on its exit code, if the zip holds more than
        // one file or an encrypted one. It writes the inner name, a line feed and then the raw
        // bytes, so the first line feed separates the two.
        const std::string orden = "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); n=z.namelist(); "
                                  "assert len(n)==1 and not z.infolist()[0].flag_bits & 1; d=z.read(n[0]); "
                                  "open(sys.argv[2],'wb').write(n[0].encode()+b'\\n'+d)\" '" +
                                  zip + "' '" + salida + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0);
        const std::string todo = os::readFile(salida);
        nombre = todo.substr(0, todo.find('\n'));
        std::string texto = todo.substr(todo.find('\n') + 1);
        EXPECT_TRUE(texto.ends_with("\r\n"));
        Lineas lineas = vb::Split(texto, "\r\n");
        // The text ends in CR LF, so the split leaves an empty last item that is not a line.
        lineas.pop_back();
        return lineas;
    }
    MAC r0() {
        MAC m;
        m.add("190", "K_101");
        m.add("2006", "K_102");
        return m;
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::unique_ptr<db::Database> base;
    std::unique_ptr<xml::clsGestor_XML> xmlw;
};

TEST_F(FicheroInternet, ACollectiveFilingIsWrittenSealedAndZipped) {
    const vb::FixedClock reloj(vb::Date::fromYMDHMS(2007, 1, 20, 9, 5, 0));
    // Three PAG records make three REG blocks, because the file is generated with true as last
    // argument. The DOC record is repeated at the head of each block, and a CAM record stays with
    // the page before it.
    const std::string paginas = impresos("portada.txt", {"DOC:NOMBRE='portada'", "PAG:NUM='1'", "CAM:X='1'",
                                                         "PAG:NUM='2'", "CAM:X='<&>'", "PAG:NUM='3'"});
    agregar("P1", {"0190PRESENTADOR"}, true, paginas);
    agregar("D1", {"1190DECLARANTE1", "2190PERCEPTOR A&B"});
    agregar("D2", {"1190DECLARANTE2"});
    const std::string zip = dir.file("Internet190.XML");
    ASSERT_TRUE(xmlw->booGenerarFichero(zip, r0(), true));
    EXPECT_EQ(xmlw->strCodigoError, "");
    // The writer deletes the print file it was given once its records are in the output.
    EXPECT_FALSE(fs::exists(paginas));

    std::string nombre;
    const Lineas l = descomprimir(zip, nombre);
    EXPECT_EQ(nombre, "Internet190_XML.tmp");
    // The presenter comes first and is counted, so one presenter and two declarers give
    // NUMERO='3'. The date and time follow the fixed clock. The item HASH marks the line that the
    // loop skips, since its value is worked out further down. Values are written unescaped, as A&B
    // shows.
    const Lineas esperado = {
        "<ENVIO>", "<RC>", "<FCREAC>20070120</FCREAC>", "<HCREAC>090500</HCREAC>", "HASH", "</RC>",
        "<R0>", "<MODELO>190</MODELO>", "<EJERCICIO>2006</EJERCICIO>", "</R0>", "<RD NUMERO='3'>",
        "<DECLAR NAME='1'>", "<RI>", "<NIF>P1</NIF>", "</RI>", "<RP>", "<CMP ID='NOMBRE' IMP='N' PRC='S'>Nombre P1</CMP>",
        "</RP>", "</DECLAR>",
        "<DECLAR NAME='2'>", "<RI>", "<NIF>D1</NIF>", "</RI>", "<RP>", "<CMP ID='NOMBRE' IMP='N' PRC='S'>Nombre D1</CMP>",
        "</RP>", "</DECLAR>",
        "<DECLAR NAME='3'>", "<RI>", "<NIF>D2</NIF>", "</RI>", "<RP>", "<CMP ID='NOMBRE' IMP='N' PRC='S'>Nombre D2</CMP>",
        "</RP>", "</DECLAR>", "</RD>",
        "<DATOS>", "<REG NAME='1'>", "<SUBREG ORDEN='1'>0190PRESENTADOR</SUBREG>", "</REG>",
        "<REG NAME='2'>", "<SUBREG ORDEN='1'>1190DECLARANTE1</SUBREG>", "<SUBREG ORDEN='2'>2190PERCEPTOR A&B</SUBREG>",
        "</REG>", "<REG NAME='3'>", "<SUBREG ORDEN='1'>1190DECLARANTE2</SUBREG>", "</REG>", "</DATOS>",
        "<IMPRESOS>",
        "<REG NAME='1'>", "<SUBREG ORDEN='1'>DOC:NOMBRE='portada'</SUBREG>", "<SUBREG ORDEN='2'>PAG:NUM='1'</SUBREG>",
        "<SUBREG ORDEN='3'>CAM:X='1'</SUBREG>",
        "</REG>", "<REG NAME='2'>", "<SUBREG ORDEN='1'>DOC:NOMBRE='portada'</SUBREG>", "<SUBREG ORDEN='2'>PAG:NUM='2'</SUBREG>",
        "<SUBREG ORDEN='3'>CAM:X='<&>'</SUBREG>",
        "</REG>", "<REG NAME='3'>", "<SUBREG ORDEN='1'>DOC:NOMBRE='portada'</SUBREG>", "<SUBREG ORDEN='2'>PAG:NUM='3'</SUBREG>",
        "</REG>", "</IMPRESOS>", "</ENVIO>"};
    ASSERT_EQ(l.size(), esperado.size());
    for (std::size_t i = 0; i < l.size(); ++i)
        if (esperado[i] != "HASH") {
            EXPECT_EQ(l[i], esperado[i]) << "line " << i + 1;
        }

    // HASH is the keyed digest of the body: from R0 up to the closing tag of IMPRESOS, whose
    // line break is not part of it.
    std::string cuerpo;
    for (std::size_t i = 6; i + 1 < l.size(); ++i) cuerpo += l[i] + (i + 2 < l.size() ? "\r\n" : "");
    const std::string copia = dir.file("cuerpo.txt");
    // The unnamed stream is closed at the end of this statement, so the digest below reads the
    // complete file.
    std::ofstream(copia, std::ios::binary) << cuerpo;
    const std::string clave = wrappers::strClaveSello();
    const std::string digest = wrappers::clsMD5().DigestFileToHexStr(copia, 0, &clave);
    EXPECT_EQ(l[4], "<HASH>" + digest + "</HASH>");
    EXPECT_EQ(digest.size(), 32u);

    // The plain copy is the zipped text, readable by its owner only; the presenter's values are read back.
    EXPECT_EQ(fs::status(xmlw->strQVDNET).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    // The extra item is the empty one after the final CR LF, which descomprimir removes from its
    // own list.
    EXPECT_EQ(vb::Split(os::readFile(xmlw->strQVDNET), "\r\n").size(), l.size() + 1);
    EXPECT_EQ(xmlw->colObtenerMAC_RP(true, 0)->item("K_1004"), "P1");
    // Declarers are numbered from 1 and the presenter is kept apart, so D1 is number 1. Number 3
    // does not exist although three entries were added: it gives a box and a null pointer.
    EXPECT_EQ(xmlw->colObtenerMAC_RP(false, 1)->item("K_1004"), "D1");
    dialogs->expectMessage("No se encuentra el MAC_RC número 3. (Número de MAC_RP cargados= 2 ).");
    EXPECT_EQ(xmlw->colObtenerMAC_RP(false, 3), nullptr);
}

TEST_F(FicheroInternet, AWriterWithoutEntriesWritesAnEmptyDeclarationList) {
    dialogs->expectMessage("No se ha agregado ningún MAC_RP al objeto");
    EXPECT_EQ(xmlw->colObtenerMAC_RP(true, 1), nullptr);
    const std::string zip = dir.file("vacio.zip");
    ASSERT_TRUE(xmlw->booGenerarFichero(zip, r0(), true));
    std::string nombre;
    const Lineas l = descomprimir(zip, nombre);
    // Guards the iterator arithmetic below, which needs at least six lines.
    ASSERT_GE(l.size(), 6u);
    const Lineas cola(l.end() - 6, l.end());
    // With no print records an empty line stands where the IMPRESOS block would be, and the file
    // is still produced successfully.
    EXPECT_EQ(cola, (Lineas{"<RD NUMERO='0'>", "</RD>", "<DATOS>", "</DATOS>", "", "</ENVIO>"}));
}

TEST_F(FicheroInternet, InGroupModePagesOfOneGroupShareARegNumberedFromTheEntry) {
    agregar("D1", {"R1"});
    agregar("D2", {"R2"});
    // The third entry is the first with print records, so its first block is number 3. The groups
    // 'a' and 'A' share that block with the CAM record; group B opens number 4, again headed by
    // the DOC record.
    agregar("D3", {"R3"}, false,
            impresos("i.txt", {"DOC:A='1'", "PAG:GRUPO='a'", "PAG:GRUPO='A'", "CAM:X='1'", "PAG:GRUPO='B'"}));
    const std::string zip = dir.file("g.zip");
    ASSERT_TRUE(xmlw->booGenerarFichero(zip, r0(), false));
    std::string nombre;
    const Lineas l = descomprimir(zip, nombre);
    // Without "<" or "&" in its values the file is well-formed XML.
    std::string texto;
    for (const auto& linea : l) texto += linea + "\n";
    const std::string plano = dir.file("plano.xml");
    std::ofstream(plano, std::ios::binary) << texto;
    // A real XML parser confirms the structure, independently of the line comparison below.
    const std::string orden = "python3 -c \"import sys, xml.etree.ElementTree as E; r=E.parse(sys.argv[1]).getroot(); "
                              "assert r.tag=='ENVIO' and r.find('RD').get('NUMERO')=='3'; "
                              "assert [g.get('NAME') for g in r.find('IMPRESOS')]==['3','4']; "
                              "assert len(r.find('RC').find('HASH').text)==32\" '" + plano + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0);
    const auto desde = std::find(l.begin(), l.end(), "<IMPRESOS>");
    ASSERT_NE(desde, l.end());
    EXPECT_EQ(Lineas(desde, l.end()),
              (Lineas{"<IMPRESOS>", "<REG NAME='3'>", "<SUBREG ORDEN='1'>DOC:A='1'</SUBREG>",
                      "<SUBREG ORDEN='2'>PAG:GRUPO='a'</SUBREG>", "<SUBREG ORDEN='3'>PAG:GRUPO='A'</SUBREG>",
                      "<SUBREG ORDEN='4'>CAM:X='1'</SUBREG>", "</REG>", "<REG NAME='4'>",
                      "<SUBREG ORDEN='1'>DOC:A='1'</SUBREG>", "<SUBREG ORDEN='2'>PAG:GRUPO='B'</SUBREG>",
                      "</REG>", "</IMPRESOS>", "</ENVIO>"}));
}

TEST_F(FicheroInternet, ABrokenPrintRecordStillProducesTheFileButFails) {
    agregar("D1", {"R1"}, false, impresos("mal.txt", {"DOC:A='1'", "PAG:GRUPO='A'", "sin dos puntos", "CAM:X='1'"}));
    // The third line has no colon, so LectorPrueba refuses it. The result is false, yet the zip
    // exists and its closing tags are complete.
    dialogs->expectMessage("Error al descomponer el registro 'sin dos puntos'.");
    const std::string zip = dir.file("m.zip");
    EXPECT_FALSE(xmlw->booGenerarFichero(zip, r0(), true));
    std::string nombre;
    const Lineas l = descomprimir(zip, nombre);
    EXPECT_EQ(Lineas(l.end() - 3, l.end()), (Lineas{"</REG>", "</IMPRESOS>", "</ENVIO>"}));
}

TEST_F(FicheroInternet, TooManyEntriesOrTooLargeAZipAreRefused) {
    // Three entries exceed a limit of 2, so the writer refuses with E1 and leaves no zip.
    xmlw->lngMaxDeclaraciones = 2;
    for (const char* nif : {"P", "D1", "D2"}) agregar(nif, {"R"});
    EXPECT_FALSE(xmlw->booGenerarFichero(dir.file("e1.zip"), r0(), true));
    EXPECT_EQ(xmlw->strCodigoError, "E1");
    EXPECT_FALSE(fs::exists(dir.file("e1.zip")));

    // The same content is zipped to the same size: a limit of exactly that size keeps it.
    const auto generar = [&](std::int32_t limite, const std::string& zip) {
        xml::clsGestor_XML w;
        w.strQVDNET = dir.file("QVDNET.TXT");
        w.lngMaxTamaño = limite;
        EXPECT_TRUE(w.booCargarFormato(*base, "MI_FORMATO_XML"));
        w.AddDeclaracion(datos("D1", "N"), nullptr, std::make_shared<Lineas>(Lineas{"R"}), false, "");
        const bool ok = w.booGenerarFichero(zip, r0(), true);
        return std::make_pair(ok, w.strCodigoError);
    };
    // The creation date and time are part of the text, so the clock is fixed to give the three
    // runs the same content.
    const vb::FixedClock reloj(vb::Date::fromYMDHMS(2007, 1, 20, 9, 5, 0));
    ASSERT_TRUE(generar(5000000, dir.file("a.zip")).first);
    const auto tamano = static_cast<std::int32_t>(fs::file_size(dir.file("a.zip")));
    // The limit is inclusive: a zip of exactly tamano bytes is kept, while one byte less in the
    // limit gives E2 and leaves no file.
    EXPECT_EQ(generar(tamano, dir.file("b.zip")), std::make_pair(true, std::string()));
    EXPECT_EQ(generar(tamano - 1, dir.file("c.zip")), std::make_pair(false, std::string("E2")));
    EXPECT_FALSE(fs::exists(dir.file("c.zip")));
}

}  // namespace
