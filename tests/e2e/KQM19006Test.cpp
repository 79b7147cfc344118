// The form-190 print module run as a process on data files the record engine wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <zip.h>

#include "common/UTL_BAS.h"
#include "common/UTL_FINI.h"
#include "platform/db/Database.h"
#include "platform/os/AsideFile.h"
#include "support/FileChecks.h"
#include "support/PdfInspection.h"
#include "e2e/CodigosBarras.h"
#include "e2e/Datos10T.h"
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

const std::string Catalogo = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";

// The amounts of the records whose sign is a field of its own: amount's counter -> sign's counter.
const std::map<long, long> SignoDe = {{114, 113}, {212, 211}, {215, 214}};

// Where the catalogue binds box numbers, and where page 19001 prints the declared totals.
struct Catalogo190 {
    std::map<long, long> contadorDeCasilla;          // box -> counter of the amount's property
    std::map<long, std::pair<long, long>> impresos;  // counter -> (x, y) on page 19001, twips
    std::map<long, std::pair<long, long>> presentador;  // the same on the presenter's page 19011

    Catalogo190() {
        auto base = db::Database::open(Catalogo, db::OpenMode::ReadOnly);
        auto casillas = UTL_BAS::colConsultaDAO(*base, "SELECT PARTIDA, CONTADOR FROM MI_OBJETOS WHERE PARTIDA > 0", 0);
        for (long i = 1; i <= casillas->count(); ++i)
            contadorDeCasilla[std::stol(casillas->item(i).item("PARTIDA"))] =
                std::stol(casillas->item(i).item("CONTADOR"));
        for (auto [pagina, campos] : {std::pair{"19001", &impresos}, std::pair{"19011", &presentador}}) {
            auto filas = UTL_BAS::colConsultaDAO(
                *base, std::string("SELECT CONTADORPARTIDA, PX, PY FROM MI_DEFIMP_CAMPOS WHERE ID_PAGINA = '") + pagina + "'", 0);
            for (long i = 1; i <= filas->count(); ++i) {
                const auto& f = filas->item(i);
                (*campos)[std::stol(f.item("CONTADORPARTIDA"))] = {std::stol(f.item("PX")), std::stol(f.item("PY"))};
            }
        }
    }
};

// `cuantos` declarants of 19 recipients each, their NIFs numbered from `primero`.
std::vector<e2e::Declarante190> declarantesGrandes(long cuantos, long primero) {
    std::vector<e2e::Declarante190> declarantes(cuantos);
    for (long i = 0; i < cuantos; ++i) {
        declarantes[i].nif = e2e::nifSociedad(primero + i);
        declarantes[i].perceptores.assign(19, e2e::Perceptor190{});
    }
    return declarantes;
}

class KQM19006 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        datos = new e2e::Datos190(Catalogo);
        entrada = new e2e::Disposicion(Catalogo, "MI_FORMATO_ENTRADA");
        cargas = new e2e::Disposicion(Catalogo, "MI_FORMATO_PDF");
        catalogo = new Catalogo190;
    }
    static void TearDownTestSuite() {
        delete datos;
        delete entrada;
        delete cargas;
        delete catalogo;
    }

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

    // The payload of a barcode sheet read from the page as a scanner at 300 dpi sees it.
    std::string hoja(const fs::path& pdf, int pagina) const {
        return e2e::cargaSimbolos(e2e::simbolosImpresos(pdf, pagina, 300, dir / "paginas"));
    }

    // The printed text of a field of page 19001 (or of the page whose fields are `campos`): the
    // words of its line from its left edge up to the next field's.
    static std::string impreso(const std::vector<testing_support::PdfWord>& palabras, int pagina, long contador,
                               const std::map<long, std::pair<long, long>>* campos = nullptr) {
        if (!campos) campos = &catalogo->impresos;
        const auto [x, y] = campos->at(contador);
        long hasta = 12000;
        for (const auto& [otro, posicion] : *campos)
            if (posicion.second == y && posicion.first > x) hasta = std::min(hasta, posicion.first);
        std::string texto;
        for (const auto& w : palabras)
            if (w.page == pagina && std::abs(w.yMin * 20 - y) < 60 && w.xMin * 20 >= x - 20 && w.xMin * 20 < hasta)
                texto += (texto.empty() ? "" : " ") + w.text;
        return texto;
    }

    // The barcode payload of one declaration against its records in RT2006 (its type-1 record at
    // `primera`, then its type-2 records; the presenter's type-0 record first when there is one)
    // and against the totals its page (`pagina` of `pdf`) prints. Every field of S01 and of each
    // S02 is cut by the catalogue's layout; amounts compare as signed cents.
    static void compararCarga(const std::string& conRC, const std::vector<std::string>& rt, std::size_t primera,
                              const fs::path& pdf, int pagina) {
        ASSERT_GT(conRC.size(), 100u);
        const std::string carga = conRC.substr(100);
        EXPECT_EQ(conRC.substr(0, 11), "QVDASISTEA1");
        EXPECT_EQ(std::stoul(conRC.substr(11, 9)), carga.size()) << "the control record's size";
        std::vector<std::string> registros;
        for (std::size_t desde = 0; desde < carga.size();) {
            const std::size_t fin = carga.find("\r\n", desde);
            ASSERT_NE(fin, std::string::npos) << "records end in CR LF";
            registros.push_back(vb::decode(carga.substr(desde, fin - desde), vb::CodePage::Oem850));
            desde = fin + 2;
        }
        auto texto = [&](std::size_t i) {
            std::string linea = rt[i];
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            return vb::decode(linea, vb::CodePage::Windows1252);
        };
        std::vector<std::string> recibidos;  // the declaration's records in RT2006
        for (std::size_t i = primera; i < rt.size() && (i == primera || rt[i][0] == '2'); ++i) recibidos.push_back(texto(i));
        ASSERT_EQ(registros.size(), recibidos.size()) << "one payload record per record filed";
        const bool conPresentador = rt[0][0] == '0';
        const auto presentador = conPresentador ? entrada->cortar("0", texto(0)) : std::vector<e2e::CampoRegistro>{};
        const auto palabras = testing_support::pdfWords(pdf.string());
        for (std::size_t r = 0; r < registros.size(); ++r) {
            const std::string tipo = r == 0 ? "1" : "2";
            SCOPED_TRACE("payload record " + std::to_string(r + 1) + ": " + registros[r]);
            const auto campos = cargas->cortar("S0" + tipo, registros[r]);
            const auto fuente = entrada->cortar(tipo, recibidos[r]);
            auto deRegistro = [&](const std::vector<e2e::CampoRegistro>& lista, long contador) -> const e2e::CampoRegistro* {
                for (const auto& c : lista)
                    if (c.contador == contador) return &c;
                return nullptr;
            };
            for (const auto& c : campos) {
                SCOPED_TRACE(c.nombre);
                if (c.contador == 0) {
                    EXPECT_EQ(c.texto, "S0" + tipo);
                    continue;
                }
                if (c.tipo == "CENT+-") {
                    const long contador = catalogo->contadorDeCasilla.at(c.contador);
                    const auto* importe = deRegistro(fuente, contador);
                    ASSERT_NE(importe, nullptr);
                    const auto signo = SignoDe.find(contador);
                    const std::string marca = signo == SignoDe.end() ? "" : deRegistro(fuente, signo->second)->texto;
                    EXPECT_EQ(e2e::centimosCampo(c.texto), e2e::centimosRegistro(importe->texto, marca));
                    if (catalogo->impresos.count(contador)) {
                        EXPECT_EQ(e2e::centimosCampo(c.texto), e2e::centimosImpresos(impreso(palabras, pagina, contador)));
                    }
                    continue;
                }
                const e2e::CampoRegistro* origen = deRegistro(fuente, c.contador);
                std::string esperado;
                if (origen) esperado = origen->texto;
                else if (const auto* p = deRegistro(presentador, c.contador)) esperado = p->texto;
                else if (c.nombre == "SELLO") esperado = e2e::Disposicion::campo(fuente, "SELLO").texto;
                else ASSERT_TRUE(c.nombre == "NIF_PRE_0" && !conPresentador) << "a field of no record";
                if (c.tipo == "NUM") {
                    EXPECT_EQ(std::stoll(c.texto), vb::Trim(esperado).empty() ? 0 : std::stoll(esperado));
                    if (catalogo->impresos.count(c.contador) && r == 0) {
                        EXPECT_EQ(vb::Trim(impreso(palabras, pagina, c.contador)), std::to_string(std::stoll(c.texto)));
                    }
                } else {
                    EXPECT_EQ(vb::Trim(c.texto), vb::Trim(esperado));
                }
            }
        }
    }

    static e2e::Datos190* datos;
    static e2e::Disposicion* entrada;
    static e2e::Disposicion* cargas;
    static Catalogo190* catalogo;
    fs::path dir;
};

e2e::Datos190* KQM19006::datos = nullptr;
e2e::Disposicion* KQM19006::entrada = nullptr;
e2e::Disposicion* KQM19006::cargas = nullptr;
Catalogo190* KQM19006::catalogo = nullptr;

// The printed copy of a run, named after the declarant (or the presenter of a collective filing).
fs::path copiaImpresa(const fs::path& carpeta, const std::string& nif, bool administracion) {
    return carpeta / ("Modelo 190 " + nif + " - Ejemplar para " +
                      (administracion ? "la Administración" : "el interesado") + ".pdf");
}

TEST_F(KQM19006, DisketteRoadOfOneDeclarationEndsWith102AndWritesTheSubmissionFile) {
    carpeta("disquete");
    e2e::Declarante190 d;
    d.perceptores.push_back({"87654321X", "PEREZ MARTIN LUIS", "A", 0, 200000, 30000, {}});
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
    // Without a presenter: the declaration's page, its barcode sheet, the label.
    const fs::path administracion = copiaImpresa(dir / "impresos", d.nif, true);
    ASSERT_EQ(testing_support::pdfPageCount(administracion.string()), 3);
    compararCarga(hoja(administracion, 2), rt, 0, administracion, 1);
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
    // A's payments add up to a negative total: a refund of an earlier year's payment in money
    // outweighs the year's payments, one of them partly in kind.
    a.perceptores.push_back({"87654321X", "PEREZ MARTIN LUIS", "A", 0, 250000, 0, {{211, "N"}, {218, "2005"}}});
    a.perceptores.push_back({"44556677L", "URIARTE GOIKOETXEA JON", "A", 0, 70000, 9000, {{215, "30000"}, {216, "4500"}}});
    b.nif = "A48000004";
    b.nombre = "TALLERES DEL SUR SA";
    b.referencia = "REF0000000002";
    b.perceptores = {{"87654321X", "PEREZ MARTIN LUIS", "A", 0, 300000, 20000, {}}, e2e::Perceptor190{}};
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
    // Each barcode sheet, read from its page, says what the declaration's records and its page say.
    const std::string cargaA = hoja(administracion, 3);
    const std::string cargaB = hoja(administracion, 5);
    compararCarga(cargaA, rt, 1, administracion, 2);
    compararCarga(cargaB, rt, 5, administracion, 4);
    EXPECT_EQ(e2e::centimosImpresos(impreso(testing_support::pdfWords(administracion.string()), 2, 114)), -50000);
    // The diagnostic copy of the last payload, in the per-user folder.
    int copias = 0;
    for (const auto& e : fs::directory_iterator(dir / "tmp")) {
        const fs::path qvdpdf = e.path() / "KQM19006" / "QVDPDF.txt";
        if (!fs::exists(qvdpdf)) continue;
        ++copias;
        EXPECT_EQ(cargaB.substr(100), contenido(qvdpdf));
        EXPECT_EQ(fs::status(qvdpdf).permissions() & fs::perms::group_all, fs::perms::none);
    }
    EXPECT_EQ(copias, 1);
}

// The widest amounts the records carry, positive and negative, printed whole on the
// declarations' pages and on the presenter's: A declares the largest payment and withholding
// and months at both ends, B the most negative payments, C a negative total of 15 characters.
TEST_F(KQM19006, TheLargestAndMostNegativeAmountsArePrintedWhole) {
    carpeta("extremos");
    const std::int64_t techo = 9999999999999, mes = 99999999999;
    e2e::Declarante190 a, b, c;
    a.perceptores = {{"87654321X", "PEREZ MARTIN LUIS", "A", 0, techo, techo - 1, {}}};
    const std::map<int, std::int64_t> meses = {{820, -12345678901}, {821, mes}, {822, -mes}};
    std::int64_t suma = 0;
    for (int contador = 820; contador <= 831; ++contador) {
        const std::int64_t importe = meses.count(contador) ? meses.at(contador) : 0;
        a.otros8[contador] = std::to_string(importe);
        suma += importe;
    }
    a.otros8[832] = std::to_string(suma);
    b.nif = "A48000004";
    b.referencia = "REF0000000002";
    b.perceptores = {{"44556677L", "URIARTE GOIKOETXEA JON", "A", 0, techo, 0, {{211, "N"}, {218, "2005"}}}};
    c.nif = e2e::nifSociedad(1234567);
    c.referencia = "REF0000000003";
    c.perceptores = {{"12345678Z", "GARCIA LOPEZ ANA", "A", 0, 12345678901, 0, {{211, "N"}, {218, "2005"}}}};
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({a, b, c}, &p));
    EXPECT_EQ(ejecutar(parametros()), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());

    // The recipient's copy: the presenter's page, then one page for each declaration.
    const auto palabras = testing_support::pdfWords(copiaImpresa(dir / "impresos", p.nif, false).string());
    struct Importe {
        int pagina;
        long contador;
        std::int64_t centimos;
    };
    std::vector<Importe> esperados = {{2, 114, techo}, {2, 115, techo - 1}, {2, 832, suma}, {3, 114, -techo},
                                      {4, 114, -12345678901}};
    for (const auto& [contador, importe] : meses) esperados.push_back({2, contador, importe});
    for (const auto& e : esperados) {
        SCOPED_TRACE("page " + std::to_string(e.pagina) + " counter " + std::to_string(e.contador));
        EXPECT_EQ(e2e::centimosImpresos(impreso(palabras, e.pagina, e.contador)), e.centimos);
    }
    EXPECT_EQ(impreso(palabras, 2, 114), "99.999.999.999,99");
    EXPECT_EQ(impreso(palabras, 3, 114), "-99.999.999.999,99");
    EXPECT_EQ(impreso(palabras, 2, 820), "-123.456.789,01");
    EXPECT_EQ(impreso(palabras, 2, 822), "-999.999.999,99");
    // The presenter's totals of the three declarations.
    EXPECT_EQ(impreso(palabras, 1, 963, &catalogo->presentador), "-123.456.789,01");
    EXPECT_EQ(impreso(palabras, 1, 964, &catalogo->presentador), "99.999.999.999,98");
}

TEST_F(KQM19006, ADeclarationTooLargeForItsBarcodeSheetIsPrintedWithoutIt) {
    carpeta("grande");
    e2e::Declarante190 grande, mediana;
    grande.perceptores = e2e::perceptoresVariados(400, 1);
    mediana.nif = "A48000004";
    mediana.nombre = "TALLERES DEL SUR SA";
    mediana.referencia = "REF0000000002";
    mediana.perceptores = e2e::perceptoresVariados(100, 2);
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({grande, mediana}, &p));
    EXPECT_EQ(ejecutar(parametros("", "", "1")), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    const auto rt = lineas(dir / "disco" / "RT2006");
    ASSERT_EQ(rt.size(), 1u + 1 + 400 + 1 + 100);
    const fs::path administracion = copiaImpresa(dir / "impresos", p.nif, true);
    const fs::path interesado = copiaImpresa(dir / "impresos", p.nif, false);
    // The presenter's page, the large declaration's page alone, the other's page and sheet, a label.
    ASSERT_EQ(testing_support::pdfPageCount(administracion.string()), 5);
    EXPECT_EQ(testing_support::pdfPageCount(interesado.string()), 3);
    const auto palabras = testing_support::pdfWords(administracion.string());
    std::map<int, std::set<std::string>> enPagina;
    for (const auto& w : palabras) enPagina[w.page].insert(w.text);
    EXPECT_TRUE(enPagina[2].count(grande.nif));
    EXPECT_TRUE(enPagina[3].count(mediana.nif));
    EXPECT_TRUE(enPagina[4].count(mediana.nif)) << "the sheet heads with its declarant";
    EXPECT_EQ(e2e::payloadPagina(administracion, 2, dir / "bloques"), "") << "no barcode on the declaration's page";
    compararCarga(hoja(administracion, 4), rt, 402, administracion, 3);
    // The large declaration's page still prints its totals, and nothing is left of the images.
    EXPECT_EQ(vb::Trim(impreso(palabras, 2, 112)), "400");
    for (const auto& e : fs::recursive_directory_iterator(dir / "tmp"))
        EXPECT_FALSE(e.is_regular_file() && e.path().extension() == ".TMP") << e.path();
}

// The only member of a zip archive, read back through libzip (empty when it cannot be read).
std::string miembroUnico(const std::string& archivo) {
    int error = 0;
    zip_t* z = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
    if (!z) return {};
    std::string datos;
    if (zip_get_num_entries(z, 0) == 1) {
        if (zip_file_t* f = zip_fopen_index(z, 0, 0)) {
            char trozo[8192];
            for (zip_int64_t n; (n = zip_fread(f, trozo, sizeof trozo)) > 0;)
                datos.append(trozo, static_cast<std::size_t>(n));
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return datos;
}

// The elements of the RP section of each entry of an internet file: ID -> value, empty for an
// empty element.
std::vector<std::map<std::string, std::string>> seccionesRP(const std::string& texto) {
    static const std::regex elemento("<CMP ID='([^']*)'[^>]*?(?:/>|>([^<]*)</CMP>)");
    std::vector<std::map<std::string, std::string>> entradas;
    for (std::size_t desde = texto.find("<RP>"); desde != std::string::npos; desde = texto.find("<RP>", desde)) {
        const std::size_t hasta = texto.find("</RP>", desde);
        const std::string rp = texto.substr(desde, hasta - desde);
        auto& campos = entradas.emplace_back();
        for (auto m = std::sregex_iterator(rp.begin(), rp.end(), elemento); m != std::sregex_iterator(); ++m)
            campos[(*m)[1]] = (*m)[2];
        desde = hasta;
    }
    return entradas;
}

TEST_F(KQM19006, CollectiveInternetRoadWritesTheZippedFile) {
    carpeta("internet");
    e2e::Declarante190 a, b, c;
    b.nif = "A48000004";
    b.nombre = "TALLERES DEL SUR SA";
    b.referencia = "REF0000000002";
    b.perceptores = {{"87654321X", "PEREZ MARTIN LUIS", "B", 2, 300000, 20000, {}}};
    // C's payments add up to a negative total: the refund of an earlier year's payment outweighs
    // the year's.
    c.nif = e2e::nifSociedad(3000);
    c.nombre = "FUNDICIONES DEL OESTE SA";
    c.referencia = "REF0000000003";
    c.perceptores = {{"87654321X", "PEREZ MARTIN LUIS", "A", 0, 80000000, 0, {{211, "N"}, {218, "2005"}}},
                     {"44556677L", "URIARTE GOIKOETXEA JON", "A", 0, 3598150, 500000, {}}};
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({c, a, b}, &p));
    // A path longer than the cover sheet's shortened name.
    fs::create_directories(dir / "destino_de_la_declaracion_presentada_por_internet");
    const std::string internet = (dir / "destino_de_la_declaracion_presentada_por_internet" / "DECLARACION.190").string();
    ASSERT_GT(internet.size(), 60u);
    EXPECT_EQ(ejecutar(parametros(internet)), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    ASSERT_TRUE(fs::exists(internet));
    // The zip holds the declaration text: Python reads it back.
    const std::string script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\nnames=z.namelist()\n"
                               "t=z.read(names[0]).decode('latin-1')\n"
                               "sys.exit(0 if len(names)==1 and t.count('<DECLAR')==4 and '<IMPRESOS' in t and 'A48000004' in t and 'B95000527' in t else 1)\n";
    std::ofstream((dir / "leer.py").string()) << script;
    const auto r = os::runProcess("python3", {(dir / "leer.py").string(), internet});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(fs::exists(dir / "disco" / "RT2006"));
    // The cover sheet, the only printed document of the road, with the filing's totals.
    const std::string hoja =
        (dir / "impresos" / "Modelo 190 B95000527 - Hoja de presentación por Internet.pdf").string();
    ASSERT_TRUE(fs::exists(hoja));
    EXPECT_EQ(testing_support::pdfPageCount(hoja), 1);
    EXPECT_NE(testing_support::pdfText(hoja).find("5350,00 EUR"), std::string::npos);
    EXPECT_NE(testing_support::pdfText(hoja).find("AURKEZLEA / PRESENTADOR"), std::string::npos);
    // The file's size in bytes with its thousands grouped, and its name shortened to 60.
    std::string tamano = std::to_string(fs::file_size(internet));
    for (int i = static_cast<int>(tamano.size()) - 3; i > 0; i -= 3) tamano.insert(static_cast<std::size_t>(i), ".");
    bool visto = false;
    std::string nombre;
    for (const auto& w : testing_support::pdfWords(hoja)) {
        visto = visto || w.text == tamano;
        if (w.text.ends_with("DECLARACION.190")) nombre = w.text;
    }
    EXPECT_TRUE(visto) << tamano;
    EXPECT_EQ(nombre.size(), 60u) << nombre;
    EXPECT_NE(nombre.find("..."), std::string::npos) << nombre;
    // The copies of the hand-over files, readable by their owner only.
    for (const char* copia : {"QVDPAR.TXT", "QVDDAT.TXT", "QVDERR.TXT", "QVDNET.TXT"}) {
        const fs::path ruta = dir / "tmp" / ("telvo-" + std::to_string(::getuid())) / "KQM19006" / copia;
        ASSERT_TRUE(fs::exists(ruta)) << copia;
        EXPECT_EQ(fs::status(ruta).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << copia;
    }

    // Every amount of each declaration's entry as a reader takes it (a sign element beside it
    // applied, an empty element zero) against the amount and sign field of the declaration's
    // records in the data file.
    std::map<std::string, std::map<long, std::string>> registros;  // declarant's NIF -> counter -> field text
    for (std::string linea : lineas(dir / "QVDDAT.TXT")) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        linea = vb::decode(linea, vb::CodePage::Windows1252);
        if (linea[0] != '1' && linea[0] != '8') continue;
        const auto campos = entrada->cortar(linea.substr(0, 1), linea);
        auto& delDeclarante = registros[vb::Trim(e2e::Disposicion::campo(campos, "NIF_RET").texto)];
        for (const auto& f : campos) delDeclarante[f.contador] = f.texto;
    }
    std::map<std::string, long> contadorXML;  // element -> counter
    std::map<long, std::string> elementoXML;  // counter -> element
    std::set<long> importes;                  // counters of the declaration's amounts
    {
        auto base = db::Database::open(Catalogo, db::OpenMode::ReadOnly);
        auto filas =
            UTL_BAS::colConsultaDAO(*base, "SELECT NOMBRE, CONTADOR FROM MI_FORMATO_XML WHERE TIPO_REG = 'RP'", 0);
        for (long i = 1; i <= filas->count(); ++i) {
            const long contador = std::stol(filas->item(i).item("CONTADOR"));
            contadorXML[filas->item(i).item("NOMBRE")] = contador;
            elementoXML[contador] = filas->item(i).item("NOMBRE");
        }
        auto cur = UTL_BAS::colConsultaDAO(
            *base, "SELECT CONTADOR FROM MI_OBJETOS WHERE OBJETO = 'DEC_190' AND TIPO = 'CUR'", 0);
        for (long i = 1; i <= cur->count(); ++i) importes.insert(std::stol(cur->item(i).item("CONTADOR")));
    }
    const auto entradas = seccionesRP(vb::decode(miembroUnico(internet), vb::CodePage::Windows1252));
    ASSERT_EQ(entradas.size(), 4u);
    std::set<std::string> declarantes;
    long comparados = 0;
    for (const auto& rp : entradas) {
        const std::string nif = rp.count("NIFDECLARANTE") ? rp.at("NIFDECLARANTE") : "";
        if (nif.empty()) continue;  // the presenter's entry
        SCOPED_TRACE(nif);
        declarantes.insert(nif);
        ASSERT_TRUE(registros.count(nif));
        const auto& fuente = registros.at(nif);
        for (const auto& [nombre, valor] : rp) {
            ASSERT_TRUE(contadorXML.count(nombre)) << nombre;
            const long contador = contadorXML.at(nombre);
            if (!importes.count(contador)) continue;
            SCOPED_TRACE(nombre + " '" + valor + "'");
            std::int64_t leido = vb::Trim(valor).empty() ? 0 : e2e::centimosImpresos(valor);
            const auto signo = SignoDe.find(contador);
            if (signo != SignoDe.end() && elementoXML.count(signo->second) && rp.count(elementoXML.at(signo->second)) &&
                vb::Trim(rp.at(elementoXML.at(signo->second))) == "N")
                leido = -leido;
            ASSERT_TRUE(fuente.count(contador));
            const std::string marca = signo == SignoDe.end() ? "" : fuente.at(signo->second);
            EXPECT_EQ(leido, e2e::centimosRegistro(fuente.at(contador), marca));
            ++comparados;
        }
    }
    EXPECT_EQ(declarantes, (std::set<std::string>{a.nif, b.nif, c.nif}));
    EXPECT_EQ(comparados, 3 * static_cast<long>(importes.size())) << "every amount in every entry";
    EXPECT_EQ(entradas[1].at("IMPPERCEPCIONES"), "-764.018,50");
    // The diskette road prints the same amount, sign included, on the declaration's page.
    fs::remove_all(dir / "impresos");
    EXPECT_EQ(ejecutar(parametros()), 0);
    const fs::path administracion = copiaImpresa(dir / "impresos", p.nif, true);
    EXPECT_EQ(impreso(testing_support::pdfWords(administracion.string()), 2, 114), "-764.018,50");

    // An internet file that is not a ".190" file is refused before reading.
    EXPECT_NE(ejecutar(parametros((dir / "DECLARACION.TXT").string())), 0);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"094", "1000", "103"}));
}

TEST_F(KQM19006, EveryPostalCodeOfTheInternetFileHasItsFiveDigits) {
    carpeta("internet_cp");
    // Declarants of provinces 01 and 20 and a presenter of 01: codes that begin with a zero.
    e2e::Declarante190 alava, gipuzkoa;
    alava.otros8 = {{814, "VITORIA-GASTEIZ"}, {815, "005"}, {816, "ALAVA"}, {817, "01"}, {818, "01005"}};
    gipuzkoa.nif = "A48000004";
    gipuzkoa.nombre = "TALLERES DEL SUR SA";
    gipuzkoa.referencia = "REF0000000002";
    gipuzkoa.otros8 = {{814, "DONOSTIA"}, {815, "069"}, {816, "GIPUZKOA"}, {817, "20"}, {818, "20069"}};
    e2e::Presentador190 p;
    p.otros0 = {{11, "01"}, {12, "01005"}};
    p.otros6 = {{614, "VITORIA-GASTEIZ"}, {615, "005"}, {616, "ALAVA"}, {617, "01"}, {618, "01005"}};
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({alava, gipuzkoa}, &p));
    const std::string internet = (dir / "DECLARACION.190").string();
    EXPECT_EQ(ejecutar(parametros(internet)), 0);
    ASSERT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    const std::string texto = vb::decode(miembroUnico(internet), vb::CodePage::Windows1252);
    ASSERT_FALSE(texto.empty());

    // Where the printed form of each entry (page 19021, one REG of IMPRESOS per entry) puts the
    // postal code.
    std::string posicion;
    {
        auto base = db::Database::open(Catalogo, db::OpenMode::ReadOnly);
        auto campo = UTL_BAS::colConsultaDAO(
            *base,
            "SELECT C.PX, C.PY FROM MI_DEFIMP_CAMPOS C INNER JOIN MI_OBJETOS O ON O.CONTADOR = C.CONTADORPARTIDA "
            "WHERE C.ID_PAGINA = '19021' AND O.OBJETO = 'INTERNET' AND O.CAMPO = 'XML_CP'",
            0);
        ASSERT_EQ(campo->count(), 1);
        posicion = "PX='" + campo->item(1).item("PX") + "' PY='" + campo->item(1).item("PY") + "'";
    }
    std::vector<std::string> impresos;
    const std::size_t inicioImpresos = texto.find("<IMPRESOS>");
    ASSERT_NE(inicioImpresos, std::string::npos);
    const std::regex valorImpreso("CAM: " + posicion + " VALOR='([^']*)'");
    for (std::size_t desde = texto.find("<REG ", inicioImpresos); desde != std::string::npos;
         desde = texto.find("<REG ", desde + 1)) {
        const std::string reg = texto.substr(desde, texto.find("</REG>", desde) - desde);
        std::smatch m;
        impresos.push_back(std::regex_search(reg, m, valorImpreso) ? m[1].str() : "(none)");
    }

    // Each entry's codes: the plain one of its RI section and the attribute one of its RP section.
    const std::vector<std::string> esperados = {"01005", "01005", "20069"};  // presenter, then each declaration
    std::vector<std::string> ri, rp;
    const std::regex deRI("<CP>([^<]*)</CP>"), deRP("<CMP ID='CP'[^>]*?(?:/>|>([^<]*)</CMP>)");
    for (std::size_t desde = texto.find("<DECLAR "); desde != std::string::npos; desde = texto.find("<DECLAR ", desde + 1)) {
        const std::string declar = texto.substr(desde, texto.find("</DECLAR>", desde) - desde);
        std::smatch m;
        ri.push_back(std::regex_search(declar, m, deRI) ? m[1].str() : "(none)");
        rp.push_back(std::regex_search(declar, m, deRP) ? m[1].str() : "(none)");
    }
    EXPECT_EQ(impresos, esperados) << "the printed forms";
    EXPECT_EQ(ri, esperados);
    EXPECT_EQ(rp, esperados);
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
    const std::vector<e2e::Declarante190> declarantes = declarantesGrandes(300, 1000);
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero(declarantes, &p));
    // The interested party's copy alone: one document.
    const std::string ini = parametros();
    UTL_FINI::GuardarValorINI(ini, "Parametros", "COPIASADMINISTRACION", "0");
    EXPECT_EQ(ejecutar(ini), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    EXPECT_TRUE(fs::exists(dir / "disco" / "RT2006.001"));
    EXPECT_TRUE(fs::exists(dir / "disco" / "RT2006.002"));
    EXPECT_FALSE(fs::exists(dir / "disco" / "RT2006.003"));
    EXPECT_EQ(lineas(dir / "disco" / "RT2006.001").size() + lineas(dir / "disco" / "RT2006.002").size(), 6001u);
    // The one notice of the run names the document and every volume written.
    const fs::path interesado = copiaImpresa(dir / "impresos", p.nif, false);
    ASSERT_TRUE(fs::exists(interesado));
    EXPECT_NE(salidaError.find("KQM19006: El documento se ha guardado en el fichero '" + interesado.string() +
                               "'.\r\nEl fichero de presentación se ha grabado en:\r\n" +
                               (dir / "disco" / "RT2006.001").string() + "\r\n" +
                               (dir / "disco" / "RT2006.002").string() + " [Aceptar]"),
              std::string::npos)
        << salidaError;
}

TEST_F(KQM19006, AFileThatFillsExactlyOneVolumeMakesOneDisketteAndOneLabel) {
    carpeta("un_volumen");
    // The presenter's record and 11 declarations of 508 recipients: 5,600 records of 250
    // characters, 1,411,200 bytes with their line ends; the first volume closes on the last line.
    std::vector<e2e::Declarante190> declarantes(11);
    for (long i = 0; i < 11; ++i) {
        declarantes[i].nif = e2e::nifSociedad(5000 + i);
        declarantes[i].perceptores = e2e::perceptoresVariados(508, static_cast<unsigned>(i + 1));
    }
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero(declarantes, &p));
    const std::string ini = parametros();
    UTL_FINI::GuardarValorINI(ini, "Parametros", "COPIASINTERESADO", "0");
    EXPECT_EQ(ejecutar(ini), 0);
    EXPECT_EQ(codigos().back(), "102") << ::testing::PrintToString(codigos());
    const fs::path volumen = dir / "disco" / "RT2006.001";
    ASSERT_TRUE(fs::exists(volumen));
    EXPECT_EQ(fs::file_size(volumen), 1411200u);
    EXPECT_EQ(lineas(volumen).size(), 5600u);
    EXPECT_FALSE(fs::exists(dir / "disco" / "RT2006.002"));
    EXPECT_FALSE(fs::exists(dir / "disco" / "RT2006"));
    // The presenter's page, each declaration's page (too large for a barcode sheet), one label
    // that reads disk 1 of 1.
    const fs::path administracion = copiaImpresa(dir / "impresos", p.nif, true);
    ASSERT_EQ(testing_support::pdfPageCount(administracion.string()), 13);
    std::map<int, std::set<std::string>> enPagina;
    for (const auto& w : testing_support::pdfWords(administracion.string())) enPagina[w.page].insert(w.text);
    EXPECT_TRUE(enPagina[13].count("1/1")) << ::testing::PrintToString(enPagina[13]);
    EXPECT_FALSE(enPagina[13].count("1/2"));
}

TEST_F(KQM19006, AKilledRunsTemporaryFilesGoWithTheNextRunWhileLiveRunsKeepTheirs) {
    carpeta("temporales");
    const fs::path base = dir;
    const fs::path tmp = base / "tmp";
    // Each run with hand-over files and documents of its own, all in one temporary folder.
    auto preparar = [&](const std::string& nombre) {
        dir = base / nombre;
        fs::create_directories(dir / "disco");
        fs::create_directories(dir / "impresos");
    };
    auto arrancar = [&]() {
        setenv("TELVO_PRINT_DIR", (dir / "impresos").c_str(), 1);
        setenv("TMPDIR", tmp.c_str(), 1);
    };
    preparar("grande");
    const std::vector<e2e::Declarante190> declarantes = declarantesGrandes(60, 4000);
    const e2e::Presentador190 p;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero(declarantes, &p));
    const std::string grande = parametros();
    preparar("pequena");
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({e2e::Declarante190{}}, nullptr));
    const std::string pequena = parametros();
    preparar("certificado");
    const e2e::Datos10T datos10T(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB");
    e2e::Datos190::escribir((dir / "DATOS.TXT").string(), datos10T.registros(e2e::Certificado10T{}));
    const std::string certificado = (dir / "PARAM.INI").string();
    const std::map<std::string, std::string> claves10T = {{"FICHERODATOS", (dir / "DATOS.TXT").string()},
                                                          {"FICHEROERRORES", (dir / "ERRORES.TXT").string()},
                                                          {"IDIOMA", "C"},
                                                          {"COPIASADMINISTRACION", "1"}};
    for (const auto& [clave, valor] : claves10T) UTL_FINI::GuardarValorINI(certificado, "Parametros", clave, valor);
    // Someone else's temporary file, as the main program's hand-over files are named.
    fs::create_directories(tmp / ("telvo-" + std::to_string(::getuid())));
    const fs::path ajeno = tmp / ("telvo-" + std::to_string(::getuid())) / "QVDa1B2c3.TMP";
    std::ofstream(ajeno) << "x";

    // The large filing stopped while it prints: a live run.
    dir = base / "grande";
    arrancar();
    const int pid = e2e::lanzar(TELVO_KQM19006, {grande});
    ASSERT_GT(pid, 0);
    const bool imprimiendo = e2e::aparece(tmp, "KQM19006.TXT");
    ::kill(pid, SIGSTOP);
    ASSERT_TRUE(imprimiendo) << "the print engine's document file";
    const auto vivos = e2e::temporales(tmp);
    ASSERT_GT(vivos.size(), 3u);
    // Runs of both modules beside it remove nothing of it.
    dir = base / "pequena";
    arrancar();
    EXPECT_EQ(e2e::ejecutar(TELVO_KQM19006, {pequena}).codigo, 0);
    dir = base / "certificado";
    arrancar();
    EXPECT_EQ(e2e::ejecutar(TELVO_KQM10T06, {certificado}).codigo, 0);
    for (const auto& f : vivos) EXPECT_TRUE(fs::exists(fs::symlink_status(f))) << f;

    // Killed, it leaves them; the next run of the module removes them and nothing else.
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    dir = base / "pequena";
    arrancar();
    EXPECT_EQ(e2e::ejecutar(TELVO_KQM19006, {pequena}).codigo, 0);
    EXPECT_EQ(e2e::temporales(tmp), std::set<fs::path>{ajeno});
    dir = base;
}

// What killed runs of either module left aside goes with the module's next run: the copies in its
// private folder and its documents in the documents folder. A copy a live run is writing stays,
// and so does another program's document written aside.
TEST_F(KQM19006, EachModuleClearsWhatItsKilledRunsLeftAsideAndNothingElse) {
    carpeta("apartes");
    const fs::path usuario = dir / "tmp" / ("telvo-" + std::to_string(::getuid()));
    const fs::path impresos = dir / "impresos";
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({e2e::Declarante190{}}, nullptr));
    const std::string ini190 = parametros();
    const e2e::Datos10T datos10T(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB");
    e2e::Datos190::escribir((dir / "DATOS.TXT").string(), datos10T.registros(e2e::Certificado10T{}));
    const std::string ini10T = (dir / "PARAM.INI").string();
    for (const auto& [clave, valor] : std::map<std::string, std::string>{{"FICHERODATOS", (dir / "DATOS.TXT").string()},
                                                                          {"FICHEROERRORES", (dir / "ERRORES.TXT").string()},
                                                                          {"IDIOMA", "C"},
                                                                          {"COPIASADMINISTRACION", "1"}})
        UTL_FINI::GuardarValorINI(ini10T, "Parametros", clave, valor);
    const struct {
        const char* modulo;
        const char* programa;
        std::string ini;
        const char* documento;  // a document of the module a killed run left aside
    } casos[] = {{"KQM19006", TELVO_KQM19006, ini190, ".Modelo 190 A48000001 - Ejemplar para la Administración.pdf.71.tmp"},
                 {"KQM10T06", TELVO_KQM10T06, ini10T, ".Modelo 10T A13585625 87654321X.pdf.72.tmp"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modulo);
        const fs::path privada = usuario / c.modulo;
        fs::create_directories(privada);
        fs::create_directories(impresos);
        for (const char* dejada : {".QVDDAT.TXT.123456.tmp", ".QVDPAR.TXT.654321.tmp"})
            std::ofstream(privada / dejada) << "a killed run's copy";
        os::AsideFile viva(privada / "QVDDAT.TXT");
        viva.write("a live run's copy");
        std::ofstream(impresos / c.documento) << "%PDF- a killed run's";
        std::ofstream(impresos / ".Informe.pdf.20261229.tmp") << "%PDF- another program's";
        setenv("TELVO_PRINT_DIR", impresos.c_str(), 1);
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        EXPECT_EQ(e2e::ejecutar(c.programa, {c.ini}).codigo, 0);
        std::set<std::string> apartes;
        for (const std::string& nombre : testing_support::namesIn(privada))
            if (nombre.ends_with(".tmp")) apartes.insert(nombre);
        EXPECT_EQ(apartes, std::set<std::string>{viva.path().filename().string()});
        EXPECT_FALSE(fs::exists(impresos / c.documento));
        EXPECT_TRUE(fs::exists(impresos / ".Informe.pdf.20261229.tmp"));
    }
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
    // The barcode says the same in its own code page.
    const fs::path administracion = copiaImpresa(dir / "impresos", d.nif, true);
    compararCarga(hoja(administracion, 2), rt, 0, administracion, 1);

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
    EXPECT_EQ(lista[0].texto.rfind("No se encuentra el fichero de datos", 0), 0u) << lista[0].texto;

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

TEST_F(KQM19006, ADestinationThatKeepsFailingIsGivenUpWithoutADisplay) {
    carpeta("destino");
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos->fichero({e2e::Declarante190{}}, nullptr));
    const std::string ini = parametros();
    UTL_FINI::GuardarValorINI(ini, "Parametros", "UNIDAD", (dir / "no_existe").string());
    EXPECT_NE(ejecutar(ini), 0);
    const auto fin = codigos();
    ASSERT_GE(fin.size(), 2u);
    EXPECT_EQ(fin[fin.size() - 2], "304");
    EXPECT_EQ(fin.back(), "103");
    EXPECT_FALSE(fs::exists(dir / "no_existe"));
    EXPECT_TRUE(fs::is_empty(dir / "impresos")) << "nothing printed";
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
