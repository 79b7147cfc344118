// The form-190 print module run as a process on data files the record engine wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/UTL_FINI.h"
#include "support/PdfInspection.h"
#include "e2e/CodigosBarras.h"
#include "e2e/Datos190.h"
#include "e2e/Programas.h"
#include "platform/os/Process.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace fs = std::filesystem;

namespace {

struct Entrada {
    std::string codigo, tipo, texto;
};

class KQM19006 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { datos = new e2e::Datos190(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB"); }
    static void TearDownTestSuite() { delete datos; }

    // An emptied output folder of the road, kept after the test.
    void carpeta(const std::string& camino) {
        dir = fs::path(TELVO_E2E_DIR) / "KQM19006" / camino;
        fs::remove_all(dir);
        fs::create_directories(dir / "disco");
    }

    std::string parametros(const std::string& internet = "", const std::string& extra = "", const char* copias = "1") {
        const std::string ini = (dir / "QVDPAR.TXT").string();
        auto poner = [&](const char* clave, const std::string& valor) {
            UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
        };
        poner("FICHERODATOS", (dir / "QVDDAT.TXT").string());
        poner("FICHEROERRORES", (dir / "QVDERR.TXT").string());
        poner("FICHEROINTERNET", internet);
        poner("IDIOMA", "C");
        poner("COPIASINTERESADO", copias);
        poner("COPIASADMINISTRACION", copias);
        poner("UNIDAD", (dir / "disco").string());
        poner("TIPO_ORIGEN", "C");
        if (!extra.empty()) poner("TIPOCARACTERES", extra);
        return ini;
    }

    // Printed documents go to the road's folder as PDF files; the diagnostic copies to its own
    // temporary folder.
    int ejecutar(const std::string& ini) {
        fs::create_directories(dir / "impresos");
        fs::create_directories(dir / "tmp");
        setenv("TELVO_PRINT_DIR", (dir / "impresos").c_str(), 1);
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        const auto r = e2e::ejecutar(TELVO_KQM19006, {ini});
        salidaError = r.error;
        return r.codigo;
    }
    std::string salidaError;  // the last run's standard error, where a run without a display writes its boxes

    // The entries of the error file: code and type of each first line, with its text.
    std::vector<Entrada> errores() const {
        std::vector<Entrada> lista;
        std::ifstream f(dir / "QVDERR.TXT", std::ios::binary);
        std::string linea;
        while (std::getline(f, linea)) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            linea = vb::decode(linea, vb::CodePage::Windows1252);
            const std::string codigo = vb::Trim(vb::Mid(linea, 21, 4)), tipo = vb::Trim(vb::Mid(linea, 26, 5));
            if (tipo == "-----") {
                lista.back().texto += " " + vb::Trim(vb::Mid(linea, 32));
                continue;
            }
            lista.push_back({codigo, tipo, vb::Trim(vb::Mid(linea, 32))});
        }
        return lista;
    }

    std::vector<std::string> codigos() const {
        std::vector<std::string> c;
        for (const auto& e : errores()) c.push_back(e.codigo);
        return c;
    }

    static std::vector<std::string> lineas(const fs::path& ruta) {
        std::vector<std::string> l;
        std::ifstream f(ruta, std::ios::binary);
        std::string linea;
        while (std::getline(f, linea)) l.push_back(linea);
        return l;
    }

    static e2e::Datos190* datos;
    fs::path dir;
};

e2e::Datos190* KQM19006::datos = nullptr;

TEST_F(KQM19006, DisketteRoadOfOneDeclarationEndsWith102AndWritesTheSubmissionFile) {
    carpeta("disquete");
    e2e::Declarante190 d;
    d.perceptores.push_back({"87654321X", "PEREZ MARTIN LUIS", "A", 0, 200000, 30000});
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({d}, nullptr));
    EXPECT_EQ(ejecutar(parametros()), 0);
    const auto lista = codigos();
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.front(), "094");
    EXPECT_EQ(lista.back(), "102") << ::testing::PrintToString(lista);
    const auto rt = lineas(dir / "disco" / "RT2006");
    ASSERT_EQ(rt.size(), 3u);
    EXPECT_EQ(rt[0].substr(0, 1), "1");
    EXPECT_EQ(rt[1].substr(0, 1), "2");
}

std::string contenido(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(KQM19006, CollectiveDisketteRoadPrintsFormsBarcodesAndLabels) {
    carpeta("impresos");
    e2e::Declarante190 a, b;
    b.nif = "A48000004";
    b.nombre = "TALLERES DEL SUR SA";
    b.referencia = "REF0000000002";
    b.perceptores = {{"87654321X", "PEREZ MARTIN LUIS", "A", 0, 300000, 20000}, e2e::Perceptor190{}};
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({a, b}, &p));
    EXPECT_EQ(ejecutar(parametros()), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    // Named after the presenter of the collective filing and the copy they hold.
    const fs::path administracion = dir / "impresos" / "Modelo 190 B95000527 - Ejemplar para la Administración.pdf";
    const fs::path interesado = dir / "impresos" / "Modelo 190 B95000527 - Ejemplar para el interesado.pdf";
    ASSERT_TRUE(fs::exists(administracion));
    ASSERT_TRUE(fs::exists(interesado));
    // Without a display the module tells where they went on standard error, once for the run.
    EXPECT_NE(salidaError.find("KQM19006: Los documentos se han guardado en estos ficheros:\r\n" +
                               administracion.string() + "\r\n" + interesado.string()),
              std::string::npos)
        << salidaError;
    // Presenter page, each declaration's page and barcode sheet, one label.
    EXPECT_EQ(testing_support::pdfPageCount(administracion.string()), 6);
    EXPECT_EQ(testing_support::pdfPageCount(interesado.string()), 3);
    // The second declaration's withholder on its page, in the identification box at the top.
    bool visto = false;
    for (const auto& w : testing_support::pdfWords(administracion.string())) {
        if (w.text != "A48000004" || w.page != 4) continue;
        visto = true;
        EXPECT_LT(w.yMin, 842.0 / 3) << "identification box";
    }
    EXPECT_TRUE(visto);
    // The run's seal, which closes the submission file's first record, on the presenter's page
    // and on each declaration's page of both copies, and on the diskette label.
    const auto rt = lineas(dir / "disco" / "RT2006");
    ASSERT_FALSE(rt.empty());
    const std::string sello = vb::Trim(rt[0].substr(237, 13));
    ASSERT_EQ(sello.substr(0, 4), "QVD ");
    for (const auto& [pdf, paginas] : {std::pair{administracion, std::vector<int>{1, 2, 4, 6}},
                                       std::pair{interesado, std::vector<int>{1, 2, 3}}}) {
        std::set<int> con;
        for (const auto& w : testing_support::pdfWords(pdf.string()))
            if (w.text == sello.substr(4)) con.insert(w.page);
        EXPECT_EQ(con, std::set<int>(paginas.begin(), paginas.end())) << pdf;
    }
    // The last barcode sheet holds the last payload behind its control record.
    const std::string carga = e2e::payloadPagina(administracion, 5, dir / "bloques");
    ASSERT_GT(carga.size(), 100u);
    int copias = 0;
    for (const auto& e : fs::directory_iterator(dir / "tmp")) {
        const fs::path qvdpdf = e.path() / "KQM19006" / "QVDPDF.txt";
        if (!fs::exists(qvdpdf)) continue;
        ++copias;
        EXPECT_EQ(carga.substr(100), contenido(qvdpdf));
        EXPECT_EQ(fs::status(qvdpdf).permissions() & fs::perms::group_all, fs::perms::none);
        // Its first line is the declaration's S01 record, then one S02 record per recipient.
        const auto registros = lineas(qvdpdf);
        ASSERT_EQ(registros.size(), 3u);
        EXPECT_EQ(registros[0].substr(0, 3), "S01");
        EXPECT_EQ(registros[1].substr(0, 3), "S02");
    }
    EXPECT_EQ(copias, 1) << "the diagnostic copy of the last payload, in the per-user folder";
    // The first declaration's sheet decodes too.
    EXPECT_EQ(e2e::payloadPagina(administracion, 3, dir / "bloques").substr(100, 3), "S01");
}

TEST_F(KQM19006, CollectiveInternetRoadWritesTheZippedFile) {
    carpeta("internet");
    e2e::Declarante190 a, b;
    b.nif = "A48000004";
    b.nombre = "TALLERES DEL SUR SA";
    b.referencia = "REF0000000002";
    b.perceptores = {{"87654321X", "PEREZ MARTIN LUIS", "B", 2, 300000, 20000}};
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({a, b}, &p));
    const std::string internet = (dir / "DECLARACION.190").string();
    EXPECT_EQ(ejecutar(parametros(internet)), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    ASSERT_TRUE(fs::exists(internet));
    // The zip holds the declaration text: Python reads it back.
    const std::string script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\nnames=z.namelist()\n"
                               "t=z.read(names[0]).decode('latin-1')\n"
                               "sys.exit(0 if len(names)==1 and t.count('<DECLAR')==3 and '<IMPRESOS' in t and 'A48000004' in t and 'B95000527' in t else 1)\n";
    std::ofstream((dir / "leer.py").string()) << script;
    const auto r = os::runProcess("python3", {(dir / "leer.py").string(), internet});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(fs::exists(dir / "disco" / "RT2006"));
    // The cover sheet, the only printed document of the road, with the filing's totals.
    const std::string hoja =
        (dir / "impresos" / "Modelo 190 B95000527 - Hoja de presentación por Internet.pdf").string();
    ASSERT_TRUE(fs::exists(hoja));
    EXPECT_EQ(testing_support::pdfPageCount(hoja), 1);
    EXPECT_NE(testing_support::pdfText(hoja).find("350,00 EUR"), std::string::npos);
    EXPECT_NE(testing_support::pdfText(hoja).find("AURKEZLEA / PRESENTADOR"), std::string::npos);
    // The copies of the hand-over files, readable by their owner only.
    for (const char* copia : {"QVDPAR.TXT", "QVDDAT.TXT", "QVDERR.TXT", "QVDNET.TXT"}) {
        const fs::path ruta = dir / "tmp" / ("telvo-" + std::to_string(::getuid())) / "KQM19006" / copia;
        ASSERT_TRUE(fs::exists(ruta)) << copia;
        EXPECT_EQ(fs::status(ruta).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << copia;
    }
    // An internet file that is not a ".190" file is refused before reading.
    EXPECT_NE(ejecutar(parametros((dir / "DECLARACION.TXT").string())), 0);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094", "1000", "103"}));
}

TEST_F(KQM19006, InternetFileOfTooManyEntriesIsRefused) {
    carpeta("internet_limite");
    // 101 declarations and the presenter's entry: one entry beyond the limit.
    std::vector<e2e::Declarante190> declarantes(101);
    for (long i = 0; i < 101; ++i) declarantes[i].nif = e2e::nifSociedad(2000 + i);
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero(declarantes, &p));
    const std::string internet = (dir / "DECLARACION.190").string();
    EXPECT_NE(ejecutar(parametros(internet)), 0);
    const auto lista = codigos();
    ASSERT_GE(lista.size(), 2u);
    EXPECT_EQ(lista[lista.size() - 2], "105");
    EXPECT_EQ(lista.back(), "103");
    EXPECT_FALSE(fs::exists(internet));
    EXPECT_TRUE(!fs::exists(dir / "impresos") || fs::is_empty(dir / "impresos")) << "no cover sheet";
}

TEST_F(KQM19006, SeveralDiskettesWhenTheFileIsLarge) {
    carpeta("volumenes");
    // 300 declarations of 19 recipients: 6001 records of 250 characters, beyond one volume.
    std::vector<e2e::Declarante190> declarantes(300);
    for (long i = 0; i < 300; ++i) {
        declarantes[i].nif = e2e::nifSociedad(1000 + i);
        declarantes[i].perceptores.assign(19, e2e::Perceptor190{});
    }
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero(declarantes, &p));
    EXPECT_EQ(ejecutar(parametros("", "", "0")), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    EXPECT_TRUE(fs::exists(dir / "disco" / "RT2006.001"));
    EXPECT_TRUE(fs::exists(dir / "disco" / "RT2006.002"));
    EXPECT_FALSE(fs::exists(dir / "disco" / "RT2006.003"));
    EXPECT_EQ(lineas(dir / "disco" / "RT2006.001").size() + lineas(dir / "disco" / "RT2006.002").size(), 6001u);
}

TEST_F(KQM19006, LineEndsCharacterSetAndEmptyFiles) {
    carpeta("entrada");
    e2e::Declarante190 d;
    d.nombre = "PEÑA Y CÍA SA";
    const auto registros = datos->fichero({d}, nullptr);
    // LF-only line ends are read like CR LF.
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), registros, "\n");
    EXPECT_EQ(ejecutar(parametros()), 0);
    EXPECT_EQ(codigos().back(), "102");
    // The host set: the Ñ kept, accents dropped, on the submission file.
    const auto rt = lineas(dir / "disco" / "RT2006");
    ASSERT_FALSE(rt.empty());
    EXPECT_NE(vb::decode(rt[0], vb::CodePage::Windows1252).find("PEÑA Y CIA SA"), std::string::npos);

    // An OEM data file read with TIPO_CARACTERES ASCII.
    {
        std::ofstream f(dir / "QVDDAT.TXT", std::ios::binary | std::ios::trunc);
        for (const auto& l : registros) f << vb::encodeOrRaise(l, vb::CodePage::Oem850) << "\r\n";
    }
    fs::remove_all(dir / "disco");
    fs::create_directories(dir / "disco");
    EXPECT_EQ(ejecutar(parametros("", "ASCII")), 0);
    EXPECT_NE(vb::decode(lineas(dir / "disco" / "RT2006")[0], vb::CodePage::Windows1252).find("PEÑA Y CIA SA"),
              std::string::npos);

    // Blank lines only: the empty file's serious error, then 103.
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), {"   ", "", "  "});
    EXPECT_NE(ejecutar(parametros()), 0);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094", "826", "103"}));
}

TEST_F(KQM19006, StartAndParameterFailuresLeaveASeriousLineAndFail) {
    carpeta("arranque");
    const std::string ini = parametros();
    fs::remove(dir / "QVDDAT.TXT");
    EXPECT_NE(ejecutar(ini), 0);
    auto lista = errores();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].codigo, "1007");
    EXPECT_EQ(lista[0].tipo, "GRV");

    // A parameter file without the data file's entry fails its validation.
    fs::remove(dir / "QVDERR.TXT");
    UTL_FINI::GuardarValorINI(ini, "Parametros", "FICHERODATOS", "");
    EXPECT_NE(ejecutar(ini), 0);
    lista = errores();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].codigo, "1006");
    // No parameter file at all: nothing is known of the error file; the run still fails.
    EXPECT_NE(ejecutar((dir / "NO_EXISTE.TXT").string()), 0);
    // Without a display an empty command line cannot open the parameter-entry window.
    EXPECT_NE(os::runProcess(TELVO_KQM19006, {}).exitCode, 0);

    // Without a display and without a drive, no destination is accepted: warning 304.
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({e2e::Declarante190{}}, nullptr));
    UTL_FINI::GuardarValorINI(ini, "Parametros", "FICHERODATOS", (dir / "QVDDAT.TXT").string());
    UTL_FINI::GuardarValorINI(ini, "Parametros", "UNIDAD", "");
    EXPECT_NE(ejecutar(ini), 0);
    const auto fin = codigos();
    ASSERT_GE(fin.size(), 2u);
    EXPECT_EQ(fin[fin.size() - 2], "304");
    EXPECT_EQ(fin.back(), "103");
}

// Broken records, each giving its serious code, the reading stopping there.
TEST_F(KQM19006, BrokenRecordsGiveTheirSeriousCodes) {
    carpeta("errores");
    const e2e::Presentador190 presentador;
    struct Caso {
        const char* nombre;
        std::function<std::vector<std::string>()> fichero;
        std::string codigo;
    };
    auto uno = [&](std::function<void(e2e::Declarante190&)> cambio) {
        e2e::Declarante190 d;
        cambio(d);
        return datos->fichero({d}, nullptr);
    };
    auto perceptor = [&](std::function<void(e2e::Perceptor190&)> cambio) {
        return uno([&](e2e::Declarante190& d) { cambio(d.perceptores[0]); });
    };
    const std::vector<Caso> casos = {
        // A record of the wrong length passes the format check on the fields it has and is
        // refused by the record-length check; an unknown type is a format error.
        {"short presenter record", [&] { auto f = datos->fichero({e2e::Declarante190{}}, &presentador); f[0].pop_back(); return f; }, "005"},
        {"unknown record type", [&] { auto f = uno([](auto&) {}); f.push_back("9" + std::string(249, ' ')); return f; }, "050"},
        {"presenter record after a declaration", [&] { auto f = datos->fichero({e2e::Declarante190{}, e2e::Declarante190{}}, &presentador); std::swap(f[0], f[2]); std::swap(f[1], f[3]); return f; }, "1001"},
        {"type-6 record first", [&] { auto f = datos->fichero({e2e::Declarante190{}}, &presentador); std::swap(f[0], f[1]); return f; }, "805"},
        {"presenter totals differ", [&] { e2e::Declarante190 b; b.nif = "A48000004"; auto f = datos->fichero({e2e::Declarante190{}, b}, &presentador); f[0] = datos->registroPresentador0(presentador, 3, 2); return f; }, "800"},
        {"one withholder twice", [&] { return datos->fichero({e2e::Declarante190{}, e2e::Declarante190{}}, &presentador); }, "994"},
        {"recipient before the declarant's second record", [&] { auto f = uno([](auto&) {}); std::swap(f[1], f[2]); return f; }, "804"},
        {"second type-8 record", [&] { auto f = uno([](auto&) {}); f.insert(f.begin() + 2, f[1]); return f; }, "803"},
        {"declaration without recipients", [&] { auto f = uno([](auto&) {}); f.pop_back(); return f; }, "806"},
        {"two declarations without presenter", [&] { e2e::Declarante190 b; b.nif = "A48000004"; return datos->fichero({e2e::Declarante190{}, b}, nullptr); }, "1001"},
        {"presenter only", [&] { return std::vector<std::string>{datos->registroPresentador0(presentador, 2, 2), datos->registroPresentador6(presentador)}; }, "812"},
        {"recipient count differs", [&] { auto f = uno([](auto&) {}); f.push_back(f.back()); return f; }, "801"},
        {"payment key J", [&] { return perceptor([](auto& p) { p.clave = "J"; }); }, "818"},
        {"payment key D", [&] { return perceptor([](auto& p) { p.clave = "D"; }); }, "818"},
        {"invalid recipient NIF", [&] { return perceptor([](auto& p) { p.nif = "12345678A"; }); }, "810"},
        {"short name", [&] { return perceptor([](auto& p) { p.nombre = "GARCIA"; }); }, "012"},
        {"no payment", [&] { return perceptor([](auto& p) { p.importe = 0; p.retencion = 0; }); }, "950"},
        {"withholding above the payment", [&] { return perceptor([](auto& p) { p.retencion = 200000; }); }, "964"},
        {"subkey not listed", [&] { return perceptor([](auto& p) { p.subclave = 7; }); }, "945"},
        {"withholder's own NIF", [&] { return perceptor([](auto& p) { p.nif = "A13585625"; }); }, "995"},
        {"wrong declarant NIF", [&] { return uno([](auto& d) { d.nif = "A13585626"; }); }, "802"},
        {"another withholder's recipient", [&] { return perceptor([](auto& p) { p.otros[203] = "A48000004"; }); }, "814"},
        {"recipient of another year", [&] { return perceptor([](auto& p) { p.otros[204] = "2005"; }); }, "834"},
        {"recipient and representative", [&] { return perceptor([](auto& p) { p.otros[206] = "87654321X"; }); }, "941"},
        {"negative payment of the year", [&] { return perceptor([](auto& p) { p.otros[211] = "N"; }); }, "947"},
        {"accrual before 1996", [&] { return perceptor([](auto& p) { p.otros[218] = "1990"; }); }, "926"},
        {"accrual after the year", [&] { return perceptor([](auto& p) { p.otros[218] = "2007"; }); }, "946"},
        {"disability not listed", [&] { return perceptor([](auto& p) { p.otros[220] = "5"; }); }, "999"},
        {"key L with withholding", [&] { return perceptor([](auto& p) { p.clave = "L"; p.subclave = 1; }); }, "952"},
        {"too many descendants", [&] { return perceptor([](auto& p) { p.otros[224] = "41"; }); }, "962"},
        {"descendants on key E", [&] { return perceptor([](auto& p) { p.clave = "E"; p.otros[224] = "2"; }); }, "963"},
        {"unknown recipient province", [&] { return perceptor([](auto& p) { p.otros[208] = "99"; }); }, "829"},
        {"declared payments differ", [&] { return uno([](auto& d) { d.otros1[114] = "000000000100001"; }); }, "840"},
        {"complementary and substitutive", [&] { return uno([](auto& d) { d.otros1[110] = "C"; d.otros1[111] = "S"; }); }, "839"},
        {"declarant of another year", [&] { return uno([](auto& d) { d.otros1[104] = "2005"; }); }, "834"},
    };
    for (const auto& c : casos) {
        e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), c.fichero());
        EXPECT_NE(ejecutar(parametros()), 0) << c.nombre;
        const auto lista = codigos();
        EXPECT_NE(std::find(lista.begin(), lista.end(), c.codigo), lista.end()) << c.nombre << ": " << ::testing::PrintToString(lista);
        EXPECT_EQ(lista.back(), "103") << c.nombre;
        EXPECT_FALSE(fs::exists(dir / "disco" / "RT2006")) << c.nombre;
    }
}

TEST_F(KQM19006, TwoRunsOfOneInputDifferOnlyInSealAndDate) {
    carpeta("repeticion");
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({e2e::Declarante190{}}, nullptr));
    EXPECT_EQ(ejecutar(parametros()), 0);
    auto primero = lineas(dir / "disco" / "RT2006");
    auto errores1 = codigos();
    fs::rename(dir / "disco" / "RT2006", dir / "RT2006.primero");
    EXPECT_EQ(ejecutar(parametros()), 0);
    auto segundo = lineas(dir / "disco" / "RT2006");
    ASSERT_EQ(primero.size(), segundo.size());
    for (std::size_t i = 0; i < primero.size(); ++i) {
        // The seal closes the type-1 record.
        if (primero[i][0] == '1') {
            EXPECT_EQ(primero[i].substr(0, 237), segundo[i].substr(0, 237));
            EXPECT_EQ(primero[i].substr(237, 4), "QVD ");
        } else {
            EXPECT_EQ(primero[i], segundo[i]);
        }
    }
    EXPECT_EQ(errores1, codigos());
}

}  // namespace
