// The form-10T print module run as a process on certificate data files the record engine wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/UTL_BAS.h"
#include "common/UTL_FINI.h"
#include "platform/db/Database.h"
#include "e2e/CodigosBarras.h"
#include "e2e/Datos10T.h"
#include "e2e/Datos190.h"
#include "e2e/Programas.h"
#include "platform/os/Process.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "support/PdfInspection.h"

namespace fs = std::filesystem;

namespace {

// One line of the error file as errores() cuts it, with the column padding trimmed from all four
// fields. texto can come from several lines, because continuation lines are joined to the entry
// they follow.
struct Entrada {
    std::string codigo, tipo, referencia, texto;
};

// Reads in binary so that line ends and code page bytes compare exactly as they lie on disk. A
// path that cannot be opened gives an empty string and no error, so a comparison proves something
// only when one side is known to have content.
std::string contenido(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Tests share one order of calls: carpeta() first, because the other helpers build their paths on
// dir, then escribir() for the data file, then ejecutar() with the path parametros() returns.
// After the run, errores(), codigos(), pdfs() and qvd() read what it left below dir.
class KQM10T06 : public ::testing::Test {
protected:
    // One instance serves the whole suite, built from the catalogue before the first test and
    // deleted after the last. Tests use it just to turn certificates into record lines and keep
    // their own state in the Certificado10T objects.
    static void SetUpTestSuite() { datos = new e2e::Datos10T(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB"); }
    static void TearDownTestSuite() { delete datos; }

    // An emptied output folder of the case, kept after the test.
    void carpeta(const std::string& caso) {
        // A test may call this more than once to give each run a folder of its own; dir then moves
        // on, and the readers see the newest case alone. Emptying the folder keeps an earlier
        // execution's output out of the counts.
        dir = fs::path(TELVO_E2E_DIR) / "KQM10T06" / caso;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Writes PARAM.INI and returns its path, ready to be the module's argument. The defaults and
    // extra are merged before anything is written, so an extra FICHERODATOS replaces the default
    // entry, while SOLOUNDOCUMENTO, which has no default, is added.
    std::string parametros(const std::map<std::string, std::string>& extra = {}) {
        const std::string ini = (dir / "PARAM.INI").string();
        std::map<std::string, std::string> claves = {{"FICHERODATOS", (dir / "DATOS.TXT").string()},
                                                     {"FICHEROERRORES", (dir / "ERRORES.TXT").string()},
                                                     {"IDIOMA", "C"},
                                                     {"COPIASADMINISTRACION", "1"}};
        for (const auto& [k, v] : extra) claves[k] = v;
        for (const auto& [k, v] : claves) UTL_FINI::GuardarValorINI(ini, "Parametros", k, v);
        return ini;
    }

    void escribir(const std::vector<std::string>& lineas) {
        e2e::Datos190::escribir((dir / "DATOS.TXT").string(), lineas);
    }

    // Printed documents go to the case's folder as PDF files, the diagnostic copies below tmp.
    void entorno() {
        // Both folders must exist before a run, since carpeta() has removed them, and pdfs() and
        // qvd() iterate over them afterwards: a directory iterator throws on a folder that is not
        // there. The variables are set in the test's own process, from which the started program
        // inherits them.
        fs::create_directories(dir / "impresos");
        fs::create_directories(dir / "tmp");
        setenv("TELVO_PRINT_DIR", (dir / "impresos").c_str(), 1);
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
    }
    int ejecutar(const std::vector<std::string>& argumentos) {
        entorno();
        const auto r = os::runProcess(TELVO_KQM10T06, argumentos);
        // A program that did not start is reported here, but the exit code is still returned, so
        // the caller's comparison runs as well.
        EXPECT_TRUE(r.started);
        return r.exitCode;
    }

    // Cuts the error file by fixed columns counted from 1: reference at 7 to 19, code at 21 to 24,
    // type at 26 to 30, text from 32. A file that does not exist gives an empty list.
    std::vector<Entrada> errores() const {
        std::vector<Entrada> lista;
        std::ifstream f(dir / "ERRORES.TXT", std::ios::binary);
        std::string linea;
        while (std::getline(f, linea)) {
            // The stream is binary, so getline leaves the carriage return of a CRLF line end in
            // place; without this step it would end up in the entry's text.
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            linea = vb::decode(linea, vb::CodePage::Windows1252);
            const std::string codigo = vb::Trim(vb::Mid(linea, 21, 4)), tipo = vb::Trim(vb::Mid(linea, 26, 5));
            // Five hyphens in the type column mark the continuation of a long text. It is added to
            // the entry before with one blank and makes no entry, so the number of entries does
            // not depend on how texts were wrapped. It needs an entry already in the list.
            if (tipo == "-----") {
                lista.back().texto += " " + vb::Trim(vb::Mid(linea, 32));
                continue;
            }
            lista.push_back({codigo, tipo, vb::Trim(vb::Mid(linea, 7, 13)), vb::Trim(vb::Mid(linea, 32))});
        }
        return lista;
    }

    // "code type" of every entry after the opening 094.
    std::vector<std::string> codigos() const {
        std::vector<std::string> c;
        for (const auto& e : errores()) c.push_back(e.codigo + " " + e.tipo);
        // Drops the opening entry alone and only at the front, so a run that stops before writing
        // it keeps its first entry. errores() still contains it: there the first certificate's
        // entry has index 1.
        if (!c.empty() && c.front() == "094 MEN") c.erase(c.begin());
        return c;
    }

    std::vector<fs::path> pdfs() const {
        std::vector<fs::path> l;
        for (const auto& e : fs::directory_iterator(dir / "impresos")) l.push_back(e.path());
        // Directory iteration has no defined order, so the paths are sorted to make results
        // repeatable. No extension is filtered, which means a stray file in the folder also
        // changes the counts the tests compare.
        std::sort(l.begin(), l.end());
        return l;
    }

    // The name of the run's folder below tmp is not known here, so each entry is tried until one
    // holds the file under KQM10T06. An empty path means none does; contenido() would turn that
    // into an empty string.
    fs::path qvd(const std::string& nombre) const {
        for (const auto& e : fs::directory_iterator(dir / "tmp"))
            if (fs::exists(e.path() / "KQM10T06" / nombre)) return e.path() / "KQM10T06" / nombre;
        return {};
    }

    // Runs the module on the data file written: one certificate printed, in `documento`, and
    // the one symbol read from its page at a scanner's 300 dpi.
    void imprimirYLeer(fs::path& documento, std::vector<e2e::SimboloImpreso>& simbolos) {
        EXPECT_EQ(ejecutar({parametros()}), 0);
        EXPECT_EQ(codigos(), (std::vector<std::string>{"098 MEN"}));
        const auto documentos = pdfs();
        // A fatal assertion leaves this helper but not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE, because documento and simbolos are not usable after
        // such an exit.
        ASSERT_EQ(documentos.size(), 1u);
        documento = documentos[0];
        simbolos = e2e::simbolosImpresos(documento, 1, 300, dir / "pagina");
        ASSERT_EQ(simbolos.size(), 1u);
    }

    // The payload of the symbols of a certificate with every box filled (control record in front)
    // cut by the barcode layout, each field compared with the data file's record or box it comes
    // from; `carga` receives the payload read in code page 850, without its control record and
    // line end.
    void cargaSegunDatos(const std::string& conRC, const fs::path& documento, std::string& carga) {
        ASSERT_GT(conRC.size(), 100u);
        // The nine digits from offset 11 of the 100-byte control record give the number of bytes
        // after it, line end included: 2100 bytes in all must say 2000. The comparison uses the
        // raw bytes, before decoding can change the length.
        EXPECT_EQ(std::stoul(conRC.substr(11, 9)), conRC.size() - 100) << "the control record's size";
        carga = vb::decode(conRC.substr(100), vb::CodePage::Oem850);
        ASSERT_EQ(carga.substr(carga.size() - 2), "\r\n");
        // The line end belongs to no field of the layout, so it goes before the payload is cut; a
        // caller that compares with a file has to add it again.
        carga.resize(carga.size() - 2);

        // The data file's records cut by their layouts: R01, R04 and R05 by field, the box records by box.
        const std::string catalogo = std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB";
        const e2e::Disposicion entrada(catalogo, "MI_FORMATO_ENTRADA");
        std::map<std::string, std::string> porPropiedad;  // "OBJECT.PROPERTY" -> text of its record field
        // Box number to its whole cut record, since some boxes are compared by VALOR and others by
        // SIGNO and IMPORTE together.
        std::map<long, std::vector<e2e::CampoRegistro>> porCasilla;
        auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);
        auto vinculos =
            UTL_BAS::colConsultaDAO(*base, "SELECT TIPO_REG, NOMBRE, OBJETO, PROPIEDAD FROM MI_FORMATO_ENTRADA", 0);
        std::ifstream f(dir / "DATOS.TXT", std::ios::binary);
        for (std::string linea; std::getline(f, linea);) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            linea = vb::decode(linea, vb::CodePage::Windows1252);
            // Box records are told apart by five characters and the others by three, and the
            // layouts are looked up by that type: a line beginning R05 is cut as R05, one
            // beginning P00 by its first five characters.
            const std::string tipo = linea.substr(0, 3) == "P00" ? linea.substr(0, 5) : linea.substr(0, 3);
            const auto campos = entrada.cortar(tipo, linea);
            if (tipo.substr(0, 3) == "P00") {
                porCasilla[std::stol(e2e::Disposicion::campo(campos, "PARTIDA").texto)] = campos;
                continue;
            }
            for (long i = 1; i <= vinculos->count(); ++i) {
                const auto& v = vinculos->item(i);
                // A record field with an empty OBJETO is bound to no property and is left out. The
                // others are filed under the joined name, such as DEC10T.EJERCICIO, by which the
                // barcode fields are looked up below.
                if (v.item("TIPO_REG") == tipo && !v.item("OBJETO").empty())
                    porPropiedad[v.item("OBJETO") + "." + v.item("PROPIEDAD")] =
                        e2e::Disposicion::campo(campos, v.item("NOMBRE")).texto;
                // The reference gets the key DEC10T.IMP_REFERENCIA whatever binding its row has,
                // because that is the property the barcode layout asks for.
                if (v.item("TIPO_REG") == tipo && v.item("NOMBRE") == "REFERENCIA")
                    porPropiedad["DEC10T.IMP_REFERENCIA"] = e2e::Disposicion::campo(campos, "REFERENCIA").texto;
            }
        }
        // The map counts distinct boxes, so a repeated one would not make up for a gap.
        // certificadoLleno() fills 1 to 48: 43 amounts, the two years in 28 and 31, and the three
        // texts in 46 to 48.
        EXPECT_EQ(porCasilla.size(), 48u) << "every box filled";
        auto propiedades = UTL_BAS::colConsultaDAO(*base, "SELECT OBJETO, CAMPO, CONTADOR, PARTIDA FROM MI_OBJETOS", 0);
        const e2e::Disposicion disposicion(catalogo, "MI_FORMATO_PDF");
        const std::string texto = testing_support::pdfText(documento.string());
        const std::string ejercicio = porPropiedad.at("DEC10T.EJERCICIO");
        // Values no record carries: the origin and currency of the filing, the postal code no record
        // gives, the version printed on the form.
        const std::map<std::string, std::string> calculados = {
            {"OTROS.ORIGEN", "2"}, {"OTROS.ORIGEN_RANGO", "2-" + ejercicio}, {"OTROS.MONEDA", "E"},
            {"DECLARANTE.CP", "0"}, {"OTROS.CP_PROVINCIA", "0"}, {"OTROS.CP_NUMERO", "0"}};
        for (const auto& c : disposicion.cortar("PDF10T", carga)) {
            SCOPED_TRACE(c.nombre);
            // Counter 0 stands for no property: the field is the constant that opens the payload.
            if (c.contador == 0) {
                EXPECT_EQ(c.texto, "PDF10T");
                continue;
            }
            std::string propiedad;
            long casilla = 0;
            for (long i = 1; i <= propiedades->count(); ++i) {
                const auto& p = propiedades->item(i);
                // The layout gives a counter and this table turns it into a property and perhaps a
                // box. The loop does not stop at a match, so the last fitting row counts, and rows
                // of the object PDF10T are passed over. A counter without a row fails the
                // assertion after the loop.
                if (std::stol(p.item("CONTADOR")) != c.contador || p.item("OBJETO") == "PDF10T") continue;
                propiedad = p.item("OBJETO") + "." + p.item("CAMPO");
                // An empty PARTIDA means the value belongs to no box and becomes 0; std::stol
                // would throw on the empty text.
                casilla = p.item("PARTIDA").empty() ? 0 : std::stol(p.item("PARTIDA"));
            }
            ASSERT_FALSE(propiedad.empty()) << "a property of counter " << c.contador;
            std::string esperado;
            if (casilla > 0) {
                ASSERT_TRUE(porCasilla.count(casilla)) << casilla;
                const auto& p = porCasilla.at(casilla);
                // The payload has sign and amount in one field, the data record in two. Both sides
                // are turned into cents, with the record's minus sign passed on as the N that
                // centimosRegistro takes, so differences of padding or sign position do not
                // matter.
                if (c.tipo == "CENT+-") {
                    const std::string signo = e2e::Disposicion::campo(p, "SIGNO").texto;
                    const std::string importe = e2e::Disposicion::campo(p, "IMPORTE").texto;
                    EXPECT_EQ(e2e::centimosCampo(c.texto), e2e::centimosRegistro(importe, signo == "-" ? "N" : ""));
                    continue;
                }
                esperado = e2e::Disposicion::campo(p, "VALOR").texto;
            } else if (porPropiedad.count(propiedad)) {
                esperado = porPropiedad.at(propiedad);
            } else if (calculados.count(propiedad)) {
                esperado = calculados.at(propiedad);
            } else {
                // The version is the one property left with no expected value, so it is checked
                // against the text printed on the page. Any other property that reaches this point
                // fails the assertion, which makes a new barcode field show up here.
                ASSERT_EQ(propiedad, "DEC10T.IMP_VERSION");
                EXPECT_NE(texto.find(vb::Trim(c.texto)), std::string::npos) << "the printed version";
                continue;
            }
            // Numbers compare by value, as zero padding may differ between the two layouts: 0005
            // equals 5. Texts compare without their outer blanks for the same reason.
            if (c.tipo == "NUM")
                EXPECT_EQ(std::stoll(c.texto), std::stoll(esperado));
            else
                EXPECT_EQ(vb::Trim(c.texto), vb::Trim(esperado));
        }
    }

    static e2e::Datos10T* datos;
    fs::path dir;
};

e2e::Datos10T* KQM10T06::datos = nullptr;

TEST_F(KQM10T06, ThreeCleanCertificatesArePrintedEachWithItsOwnBarcode) {
    carpeta("limpios");
    e2e::Certificado10T a, b, c;
    b.nif = "12345678Z";
    b.nombre = "GARCIA LOPEZ ANE";
    b.importes = {{1, 500000}, {3, 500000}, {4, 50000}, {36, 200000}, {37, 30000}};
    c.nif = "X5253868R";
    c.nombre = "SMITH JOHN";
    c.referencia = "CERT-0003";
    c.idioma = "E";
    escribir(datos->fichero({a, b, c}));
    EXPECT_EQ(ejecutar({parametros()}), 0);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"098 MEN", "098 MEN", "098 MEN"}));
    const auto lista = errores();
    // Three certificates give four entries because the opening 094 is counted here, so indexes 1
    // and 3 are the first and the third certificate.
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[1].referencia, "REF0000001");
    EXPECT_EQ(lista[3].referencia, "CERT-0003") << "the certificate's own reference";

    // Without one print job for the run, each certificate is a document of its own, named after
    // its declarant and recipient in the certificate's language.
    const auto documentos = pdfs();
    ASSERT_EQ(documentos.size(), 3u);
    // Both lists follow the order of the data file. The sorted documentos would put the 10T eredua
    // name before those that begin with Modelo, so it serves for the count and each PDF is opened
    // by name.
    const std::vector<std::string> nifs = {"87654321X", "12345678Z", "X5253868R"};
    const std::vector<std::string> nombres = {"Modelo 10T A13585625 87654321X.pdf", "Modelo 10T A13585625 12345678Z.pdf",
                                              "10T eredua A13585625 X5253868R.pdf"};
    std::string ultima;
    for (std::size_t i = 0; i < documentos.size(); ++i) {
        const fs::path pdf = dir / "impresos" / nombres[i];
        ASSERT_TRUE(fs::exists(pdf));
        EXPECT_EQ(testing_support::pdfPageCount(pdf.string()), 1);
        bool visto = false;
        // Whole words are compared, so a NIF that is merely part of a longer printed word does not
        // count as seen.
        for (const auto& w : testing_support::pdfWords(pdf.string())) visto = visto || w.text == nifs[i];
        EXPECT_TRUE(visto) << nifs[i];
        const std::string carga = e2e::cargaCertificado10T(pdf, 1, dir / ("bloques" + std::to_string(i)));
        ASSERT_GE(carga.size(), 8u);
        EXPECT_EQ(carga.substr(0, 6), "PDF10T");
        EXPECT_NE(carga.find(nifs[i]), std::string::npos) << "its own payload record";
        EXPECT_EQ(carga.substr(carga.size() - 2), "\r\n");
        // Overwritten on each pass, so after the loop it holds the third certificate's payload,
        // the one QVDPDF.TXT must equal byte for byte, line end included.
        ultima = carga;
    }
    const fs::path copia = qvd("QVDPDF.TXT");
    ASSERT_FALSE(copia.empty());
    EXPECT_EQ(contenido(copia), ultima) << "the last payload";
    // Masks out the owner's bits: the copy may have no right of any kind for group or others,
    // while the owner's own rights are not compared.
    EXPECT_EQ(fs::status(copia).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(contenido(qvd("QVDDAT.TXT")), contenido(dir / "DATOS.TXT"));
    EXPECT_FALSE(qvd("QVDERR.TXT").empty());
    // The signature line of the Castilian certificate.
    bool firma = false;
    for (const auto& w : testing_support::pdfWords((dir / "impresos" / nombres[0]).string()))
        firma = firma || w.text == "DICIEMBRE";
    EXPECT_TRUE(firma);
}

// The certificate's barcode box on its page, from the form's background: twips from the top-left corner.
struct Caja {
    double x = 0, y = 0, ancho = 0, alto = 0;
};

// The box of the value of a counter on the certificate's form background.
Caja cajaDelFondo(long contador, const std::string& fondo = "1001C.SVG") {
    const std::string svg = contenido(fs::path(TELVO_DATA_DIR) / "M10T" / "_WMF" / fondo);
    // The closing quote is part of the search text, so counter 5 cannot match the element of
    // counter 56.
    const auto en = svg.find("data-contador=\"" + std::to_string(contador) + "\"");
    EXPECT_NE(en, std::string::npos) << fondo << " " << contador;
    auto atributo = [&](const std::string& nombre) {
        // The search starts at the counter's own position, so the four attributes have to come
        // after data-contador in the element. The added 2 skips the equals sign and the opening
        // quote: for data-x the number begins 8 characters after the name does.
        const auto desde = svg.find(nombre + "=\"", en) + nombre.size() + 2;
        return std::stod(svg.substr(desde, svg.find('"', desde) - desde));
    };
    return {atributo("data-x"), atributo("data-y"), atributo("data-w"), atributo("data-h")};
}

// The printed value of a box of page 1: the words of its value line (below its caption) that
// begin inside it, joined by blanks; each must also end inside it.
std::string valorEnCaja(const std::vector<testing_support::PdfWord>& palabras, const Caja& caja) {
    std::string valor;
    for (const auto& w : palabras) {
        // PDF words are measured in points and the boxes in twips, 20 to the point: a word at 10
        // points lies at 200 twips.
        const double x = w.xMin * 20, arriba = w.yMin * 20, abajo = w.yMax * 20;
        // The left edge decides which box a word belongs to. The box's own left edge counts and
        // its right edge does not, so a word on the border of two boxes falls in one. The first
        // 150 twips, 7.5 points, are left to the caption.
        if (w.page != 1 || arriba < caja.y + 150 || abajo > caja.y + caja.alto || x < caja.x || x >= caja.x + caja.ancho)
            continue;
        // A word that runs over the right edge is reported but still joins the value, so the
        // caller's comparison shows the whole text.
        EXPECT_LE(w.xMax * 20, caja.x + caja.ancho) << w.text << " leaves its box";
        valor += (valor.empty() ? "" : " ") + w.text;
    }
    return valor;
}

// A certificate as full as the form allows: every amount box at a large value within the rules,
// both arrears years, the representative, and every text at its full length.
e2e::Certificado10T certificadoLleno() {
    e2e::Certificado10T c;
    c.nombre = "ZUBIZARRETA ARRIZABALAGA MIREN ARANTZAZU";
    c.retNombre = "CONSTRUCCIONES METALICAS DEL NERVION SAL";
    c.referencia = "CERT2006X0042";
    c.localidad = "ARRASATE-MONDRAGON GIPUZKOA EU";
    c.dia = "28";
    c.mes = "SEPTIEMBRE";
    c.textos = {{46, "12345678Z"}, {47, "GOIKOETXEA URIARTE JOSE IGNACIO MARTINEZ"},
                {48, "ADMINISTRADOR SOLIDARIO Y APODERADO GRAL"}};
    c.enteros = {{28, 2005}, {31, 2004}};
    // The fixed seed makes every call return the same amounts. The test of the fullest certificate
    // relies on it: it calls this function once to write the data and again to know what to
    // expect.
    std::mt19937 azar(10);
    // Draws between half the limit and the limit, so amounts stay long enough to strain the width
    // of their boxes.
    auto grande = [&](std::int64_t hasta) { return std::uniform_int_distribution<std::int64_t>(hasta / 2, hasta)(azar); };
    const std::int64_t techo = 9999999999999;
    c.importes.clear();
    // Starting at 1, 5 and 9 this fills boxes 1 to 12. The second of each pair is drawn up to one
    // cent below the first, since 165 and 166 are raised when box 2 exceeds 1 or box 4 exceeds 3.
    for (int b : {1, 5, 9}) {  // payment, non-integrable part, base, withholding
        c.importes[b] = grande(techo);
        c.importes[b + 1] = grande(c.importes[b] - 1);
        c.importes[b + 2] = grande(techo);
        c.importes[b + 3] = grande(c.importes[b + 2] - 1);
    }
    // Each payment is at most half the valuation less one cent, so the two together stay below it.
    // Equality is not enough: 500 and 500 against 1000 give code 167.
    for (int b : {13, 16, 19, 22}) {  // valuation and its two payments on account
        c.importes[b] = grande(techo);
        c.importes[b + 1] = grande(c.importes[b] / 2 - 1);
        c.importes[b + 2] = grande(c.importes[b] / 2 - 1);
    }
    for (int b : {29, 32}) {  // arrears and their withholding
        c.importes[b] = grande(techo);
        c.importes[b + 1] = grande(c.importes[b]);
    }
    for (int b : {25, 26, 27, 34, 35}) c.importes[b] = grande(techo);
    // Has to follow the loop above, which also draws box 25. This puts one amount exactly at the
    // ceiling, the value whose printed form the test checks literally.
    c.importes[25] = techo;
    for (int b : {36, 38, 40, 42, 44}) {  // amounts and their withholdings
        c.importes[b] = grande(techo);
        c.importes[b + 1] = grande(c.importes[b]);
    }
    return c;
}

TEST_F(KQM10T06, TheFullestCertificateIsPrintedAndItsBarcodeCarriesItsRecords) {
    carpeta("lleno");
    escribir(datos->registros(certificadoLleno()));
    fs::path documento;
    std::vector<e2e::SimboloImpreso> simbolos;
    ASSERT_NO_FATAL_FAILURE(imprimirYLeer(documento, simbolos));
    // The one symbol lies inside the form's barcode box.
    const Caja caja = cajaDelFondo(56);
    EXPECT_GT(simbolos[0].izquierda, caja.x);
    EXPECT_GT(simbolos[0].arriba, caja.y);
    EXPECT_LT(simbolos[0].derecha, caja.x + caja.ancho);
    EXPECT_LT(simbolos[0].abajo, caja.y + caja.alto);
    std::string carga;
    cargaSegunDatos(e2e::cargaSimbolos(simbolos), documento, carga);

    // Every amount whole in its box, the largest one included, and the representative's title
    // beside the representative's name.
    const e2e::Certificado10T c = certificadoLleno();
    const auto palabras = testing_support::pdfWords(documento.string());
    for (const auto& [casilla, centimos] : c.importes) {
        SCOPED_TRACE("box " + std::to_string(casilla));
        // On the background an amount box has the counter 100 plus its number, so box 25 is found
        // at 125. The texts of boxes 47 and 48 have the counters 16 and 17 instead.
        const std::string impreso = valorEnCaja(palabras, cajaDelFondo(100 + casilla));
        ASSERT_FALSE(impreso.empty());
        EXPECT_EQ(e2e::centimosImpresos(impreso), centimos) << impreso;
    }
    EXPECT_EQ(valorEnCaja(palabras, cajaDelFondo(125)), "99.999.999.999,99");
    EXPECT_EQ(valorEnCaja(palabras, cajaDelFondo(16)), c.textos.at(47));
    EXPECT_EQ(valorEnCaja(palabras, cajaDelFondo(17)), c.textos.at(48));
    EXPECT_NE(testing_support::pdfText(documento.string()).find(c.textos.at(48)), std::string::npos);
}

// Letters beyond ASCII travel in the barcode as a reader of its code page reads them.
TEST_F(KQM10T06, TheBarcodeCarriesTheLettersOfTheRecordsAsTheyStand) {
    carpeta("enes");
    e2e::Certificado10T c = certificadoLleno();
    c.nombre = "IBAÑEZ MUÑOZ IÑIGO";
    c.retNombre = "CONSTRUCCIONES ORDUÑA SA";
    c.localidad = "IRUÑA";
    c.textos[47] = "NUÑEZ PEÑA BEGOÑA";
    escribir(datos->registros(c));
    fs::path documento;
    std::vector<e2e::SimboloImpreso> simbolos;
    ASSERT_NO_FATAL_FAILURE(imprimirYLeer(documento, simbolos));
    std::string carga;
    cargaSegunDatos(e2e::cargaSimbolos(simbolos), documento, carga);
    for (const char* texto : {"IBAÑEZ MUÑOZ IÑIGO", "CONSTRUCCIONES ORDUÑA SA", "IRUÑA", "NUÑEZ PEÑA BEGOÑA"})
        EXPECT_NE(carga.find(texto), std::string::npos) << texto;
    // carga comes back decoded and without control record or line end, so it is encoded again and
    // the line end restored before the byte comparison with the module's copy.
    EXPECT_EQ(contenido(qvd("QVDPDF.TXT")), vb::encodeOrRaise(carga, vb::CodePage::Oem850) + "\r\n");
}

// The place and date of signature on the printed certificate, for places of the data file's
// full 30 characters and the longest months, in both languages: the whole line, every word
// inside the form's box and left of the box beside it.
TEST_F(KQM10T06, ThePlaceAndDateOfSignatureArePrintedWholeInsideTheirBox) {
    struct Firma {
        const char* idioma;
        const char* localidad;
        const char* dia;
        const char* mes;
        const char* linea;  // its words joined by one blank
    };
    const Firma casos[] = {
        {"C", "SANTA MARIA DE LA PEÑA DE ALAV", "30", "SEPTIEMBRE",
         "En SANTA MARIA DE LA PEÑA DE ALAV, a 30 de SEPTIEMBRE de 2006"},
        {"E", "ARRASATE-MONDRAGON GIPUZKOA EU", "30", "SEPTIEMBRE",
         "Non ARRASATE-MONDRAGON GIPUZKOA EU n, 2006.eko SEPTIEMBRE aren 30(e)(a)n"},
        {"E", "SANTA MARIA DE LA PEÑA DE ALAV", "28", "URTARRILA",
         "Non SANTA MARIA DE LA PEÑA DE ALAV n, 2006.eko URTARRILA aren 28(e)(a)n"},
        {"C", "BILBAO", "31", "DICIEMBRE", "En BILBAO, a 31 de DICIEMBRE de 2006"},
        {"E", "BILBAO", "31", "ABENDUA", "Non BILBAO n, 2006.eko ABENDUA aren 31(e)(a)n"},
    };
    int n = 0;
    for (const Firma& f : casos) {
        SCOPED_TRACE(std::string(f.idioma) + " " + f.localidad + " " + f.mes);
        // Counts characters, not bytes: the place with PEÑA has exactly 30 characters, although
        // its Ñ takes two bytes in UTF-8. A longer place would test the data file's limit and not
        // the printing.
        ASSERT_LE(vb::Len(f.localidad), 30) << "the place field of the data file";
        carpeta("firma_" + std::to_string(++n));
        e2e::Certificado10T c;
        c.idioma = f.idioma;
        c.localidad = f.localidad;
        c.dia = f.dia;
        c.mes = f.mes;
        escribir(datos->registros(c));
        EXPECT_EQ(ejecutar({parametros({{"IDIOMA", f.idioma}})}), 0);
        EXPECT_EQ(codigos(), (std::vector<std::string>{"098 MEN"}));
        const auto documentos = pdfs();
        ASSERT_EQ(documentos.size(), 1u);

        // The words on the box's line, in points; none reaches the box beside it.
        const Caja caja = cajaDelFondo(29, std::string("1001") + f.idioma + ".SVG");
        const Caja vecina = cajaDelFondo(30, std::string("1001") + f.idioma + ".SVG");
        std::string linea;
        for (const auto& w : testing_support::pdfWords(documentos[0].string())) {
            // Words that begin at or beyond the neighbour's left edge belong to it and are
            // skipped. There is no such filter on the left side, so a word that begins before the
            // box reaches the check below and is reported.
            if (w.page != 1 || w.yMin * 20 < caja.y || w.yMax * 20 > caja.y + caja.alto || w.xMin * 20 >= vecina.x)
                continue;
            EXPECT_GE(w.xMin * 20, caja.x) << w.text;
            EXPECT_LE(w.xMax * 20, caja.x + caja.ancho) << w.text << " leaves the box";
            EXPECT_LT(w.xMax * 20, vecina.x) << w.text;
            // Caption words are held to the box's edges too, but the line compared is built from
            // those at least 150 twips below its top.
            if (w.yMin * 20 >= caja.y + 150) linea += (linea.empty() ? "" : " ") + w.text;  // below the caption
        }
        EXPECT_EQ(linea, f.linea);
    }
}

// One change to a default certificate and the entries it must give. The last entry also tells the
// test whether the run fails, so esperado has to end with the closing code.
struct Caso {
    const char* nombre;
    std::function<void(e2e::Certificado10T&)> cambio;
    std::vector<std::string> esperado;  // entries after 094, the closing ones included
};

// A GRV entry closes the certificate with 099 and an AVI entry still lets it close with 098. Some
// rows mark the accepted side of a rule: 9999999999999 cents pass in box 25 and one cent more
// gives 148; the month FEBRERO alone brings no entry.
const std::vector<Caso> Casos = {
    {"declarant_legal_entity", [](auto& c) { c.nif = "A48000004"; }, {"161 GRV", "099 MEN"}},
    {"withholder_bad_nif", [](auto& c) { c.retNif = "A13585626"; }, {"162 GRV", "099 MEN"}},
    {"resident_two_words", [](auto& c) { c.nombre = "PEREZ LUIS"; }, {"012 GRV", "099 MEN"}},
    {"foreigner_one_word", [](auto& c) { c.nif = "X5253868R"; c.nombre = "SMITH"; }, {"013 GRV", "099 MEN"}},
    {"foreigner_two_words", [](auto& c) { c.nif = "X5253868R"; c.nombre = "SMITH,JOHN"; }, {"098 MEN"}},
    {"missing_name", [](auto& c) { c.nombre = ""; }, {"095 GRV", "099 MEN"}},
    {"model_other_than_10T", [](auto& c) { c.modelo = "190"; }, {"005 GRV", "099 MEN"}},
    {"day_32", [](auto& c) { c.dia = "32"; }, {"026 AVI", "098 MEN"}},
    {"day_31_of_february", [](auto& c) { c.mes = "FEBRERO"; }, {"098 MEN"}},
    {"language_x", [](auto& c) { c.idioma = "X"; }, {"002 AVI", "098 MEN"}},
    {"minor_representative", [](auto& c) { c.textos = {{46, "K1234567L"}, {47, "MENOR GARCIA ANA"}}; },
     {"163 GRV", "099 MEN"}},
    {"representative_without_name", [](auto& c) { c.textos = {{46, "12345678Z"}}; }, {"164 GRV", "099 MEN"}},
    {"negative_amount", [](auto& c) { c.importes[2] = -100; }, {"174 GRV", "099 MEN"}},
    {"non_integrable_over_gross", [](auto& c) { c.importes[2] = 1300000; }, {"165 GRV", "099 MEN"}},
    {"withholding_over_base", [](auto& c) { c.importes[4] = 1300000; }, {"166 GRV", "099 MEN"}},
    {"payments_on_account_equal_valuation",
     [](auto& c) { c.importes.insert({{13, 1000}, {14, 500}, {15, 500}}); }, {"167 GRV", "099 MEN"}},
    {"arrears_of_another_year", [](auto& c) { c.ejercicio = "2005"; c.enteros = {{28, 2004}}; c.importes[29] = 100; },
     {"176 GRV", "099 MEN"}},
    {"arrears_year_not_before", [](auto& c) { c.enteros = {{28, 2006}}; }, {"168 GRV", "099 MEN"}},
    {"arrears_withholding_over_amount",
     [](auto& c) { c.enteros = {{28, 2005}}; c.importes.insert({{29, 1000}, {30, 2000}}); }, {"169 GRV", "099 MEN"}},
    {"upper_pair", [](auto& c) { c.importes.insert({{42, 100}, {43, 200}}); }, {"171 GRV", "099 MEN"}},
    {"pair", [](auto& c) { c.importes.insert({{40, 100}, {41, 200}}); }, {"170 GRV", "099 MEN"}},
    {"box_over_ceiling", [](auto& c) { c.importes[25] = 10000000000000; }, {"148 GRV", "099 MEN"}},
    {"box_at_ceiling", [](auto& c) { c.importes[25] = 9999999999999; }, {"098 MEN"}},
    {"unknown_box", [](auto& c) { c.importes[99] = 100; }, {"158 GRV", "099 MEN"}},
    {"year_box_as_amount", [](auto& c) { c.importes[28] = 100; }, {"148 GRV", "099 MEN"}},
};

TEST_F(KQM10T06, BrokenCertificatesGiveTheirCodesAndCloseUnprinted) {
    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.nombre);
        carpeta(std::string("casos/") + caso.nombre);
        e2e::Certificado10T c;
        caso.cambio(c);
        escribir(datos->registros(c));
        // Status and number of documents follow from the closing entry: 099 means exit code 1 and
        // no PDF, 098 means 0 and one PDF, even after a warning.
        const bool grave = caso.esperado.back() == "099 MEN";
        EXPECT_EQ(ejecutar({parametros()}), grave ? 1 : 0);
        EXPECT_EQ(codigos(), caso.esperado);
        EXPECT_EQ(pdfs().size(), grave ? 0u : 1u);
    }
}

TEST_F(KQM10T06, RuleTextsNameTheirBoxesAndNIFsAndKeepTheirSigns) {
    carpeta("textos");
    // Two certificates are needed because box 46 holds one representative: 12345678Z without a
    // name gives 164 in the first, K1234567L with a name gives 163 in the second.
    e2e::Certificado10T c, d;
    c.importes.insert({{13, 1000}, {14, 500}, {15, 500}, {2, 1300000}});
    c.textos = {{46, "12345678Z"}};
    c.nif = "A48000004";     // a limited company as declarant
    c.retNif = "A13585626";  // a wrong control digit
    d.textos = {{46, "K1234567L"}, {47, "MENOR GARCIA ANA"}};
    escribir(datos->fichero({c, d}));
    ejecutar({parametros()});
    std::map<std::string, std::string> textos;
    // Keeps one text per code, the last one read. The codes compared below are each raised by one
    // of the two certificates, so nothing is lost by it.
    for (const auto& e : errores()) textos[e.codigo] = e.texto;
    // The NIF rules quote the NIF itself, right after their message.
    EXPECT_EQ(textos["161"], "El NIF del perceptor no es válido:A48000004");
    EXPECT_EQ(textos["162"], "El NIF del retenedor no es válido:A13585626");
    EXPECT_EQ(textos["163"], "El NIF del representante no es válido:K1234567L");
    EXPECT_EQ(textos["164"], "Falta el nombre del representante: 12345678Z");
    EXPECT_NE(textos["165"].find("( 02 > 01 )"), std::string::npos) << textos["165"];
    EXPECT_NE(textos["167"].find("( (14 + 15) > 13 )"), std::string::npos) << textos["167"];
}

TEST_F(KQM10T06, RecordChecksComeFirstAndStopTheCertificate) {
    carpeta("registros");
    e2e::Certificado10T c;
    auto lineas = datos->registros(c);
    lineas.insert(lineas.begin() + 3, lineas[2]);  // a second R05
    lineas.push_back("X99 NO ES UN REGISTRO");
    escribir(lineas);
    EXPECT_EQ(ejecutar({parametros()}), 1);
    // The data has two faults but one is told: the unknown record gives 050 and ends the checks
    // before the repeated R05 is reported. With the last line taken away, the second run shows the
    // 148. Its list has no trace of the first run, so the error file starts anew.
    EXPECT_EQ(codigos(), (std::vector<std::string>{"050 GRV", "099 MEN"}));
    lineas.pop_back();
    escribir(lineas);
    EXPECT_EQ(ejecutar({parametros()}), 1);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"148 GRV", "099 MEN"}));
    EXPECT_NE(errores()[1].texto.find("R05"), std::string::npos);
}

TEST_F(KQM10T06, OnePrintJobEndsWithTheRunAlthoughTheLastCertificateFails) {
    carpeta("un_documento");
    e2e::Certificado10T a, b, roto;
    b.nif = "12345678Z";
    b.nombre = "GARCIA LOPEZ ANE";
    roto.modelo = "190";
    escribir(datos->fichero({a, b, roto}));
    // One failed certificate is enough for exit code 1, although the two before it are printed.
    // The single document must still be closed, with their two pages.
    EXPECT_EQ(ejecutar({parametros({{"SOLOUNDOCUMENTO", "X"}})}), 1);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"098 MEN", "098 MEN", "005 GRV", "099 MEN"}));
    const auto documentos = pdfs();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(testing_support::pdfPageCount(documentos[0].string()), 2);
}

TEST_F(KQM10T06, EachCertificateIsPrintedOnTheFormOfItsOwnLanguage) {
    carpeta("idiomas");
    e2e::Certificado10T a, b, c;
    b.nif = "12345678Z";
    b.idioma = "E";
    c.nif = "X5253868R";
    escribir(datos->fichero({a, b, c}));
    EXPECT_EQ(ejecutar({parametros({{"SOLOUNDOCUMENTO", "X"}})}), 0);
    const auto documentos = pdfs();
    ASSERT_EQ(documentos.size(), 1u);
    // Object numbers identify images inside the PDF: pages 1 and 3 with the same number share one
    // stored background, and page 2 must have another. A page without a background would leave
    // fewer than three entries.
    std::map<int, int> fondos;  // page -> image object of its background
    for (const auto& imagen : testing_support::pdfImages(documentos[0].string()))
        if (imagen.background) fondos[imagen.page] = imagen.object;
    ASSERT_EQ(fondos.size(), 3u);
    EXPECT_EQ(fondos[1], fondos[3]) << "one Castilian form";
    EXPECT_NE(fondos[1], fondos[2]) << "the Basque certificate on the Basque form";
}

TEST_F(KQM10T06, AnEmptyDataFileIsASeriousError) {
    carpeta("vacio");
    escribir({});
    // Truncates the file so that it surely has zero bytes whatever escribir() makes of an empty
    // list. The file still exists, which is why 179 is expected here and not the 1007 of an absent
    // data file.
    std::ofstream(dir / "DATOS.TXT", std::ios::trunc).close();
    EXPECT_EQ(ejecutar({parametros()}), 1);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"179 GRV", "099 MEN"}));
}

TEST_F(KQM10T06, AKilledRunsTemporaryFilesGoWithTheNextRun) {
    carpeta("temporales");
    // Forty certificates keep the run busy long enough to be caught while it is printing.
    escribir(datos->fichero(std::vector<e2e::Certificado10T>(40)));
    // lanzar() is called directly and not through ejecutar(), so the folders and variables have to
    // be prepared by hand.
    entorno();
    const int pid = e2e::lanzar(TELVO_KQM10T06, {parametros()});
    ASSERT_GT(pid, 0);
    // The result is kept and asserted after the kill and the wait; asserting at once would leave
    // the program running when the file does not appear.
    const bool imprimiendo = e2e::aparece(dir / "tmp", "KQM10T06.TXT");
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(imprimiendo) << "the print engine's document file";
    // Without this check the last comparison could succeed merely because the killed run had left
    // nothing to remove.
    ASSERT_FALSE(e2e::temporales(dir / "tmp").empty());
    escribir(datos->registros(e2e::Certificado10T{}));
    EXPECT_EQ(ejecutar({parametros()}), 0);
    EXPECT_EQ(e2e::temporales(dir / "tmp"), std::set<fs::path>{});
}

// A regular file this process cannot open for reading, or an empty path when there is none.
fs::path ficheroIlegible(const fs::path& dir) {
    // The effective user decides the method, because removing the permission bits does not keep
    // root from reading. The content is written first, while the file can still be opened.
    if (::geteuid() != 0) {
        const fs::path ruta = dir / "ILEGIBLE.TXT";
        std::ofstream(ruta) << "R01\r\n";
        fs::permissions(ruta, fs::perms::none);
        return ruta;
    }
    // Root reads every file it may: a write-only attribute of the kernel is the exception.
    for (const char* ruta : {"/sys/bus/pci/rescan", "/sys/bus/pci/drivers_probe", "/sys/kernel/uevent_helper"}) {
        std::error_code error;
        // The error_code overload keeps a path absent on this system from throwing. A candidate
        // counts only if it is a regular file and an attempt to open it really fails.
        if (fs::is_regular_file(ruta, error) && !std::ifstream(ruta)) return ruta;
    }
    return {};
}

TEST_F(KQM10T06, TheDataFileIsReadAsItsExistenceWasCheckedOrTheRunFails) {
    carpeta("lectura");
    escribir(datos->registros(e2e::Certificado10T{}));
    // A path written with the other separator names the same file for the check and the reading.
    std::string invertida = (dir / "DATOS.TXT").string();
    std::replace(invertida.begin(), invertida.end(), '/', '\\');
    EXPECT_EQ(ejecutar({parametros({{"FICHERODATOS", invertida}})}), 0);
    EXPECT_EQ(codigos(), (std::vector<std::string>{"098 MEN"}));

    // A file that exists but cannot be opened: nothing is processed and the run has failed.
    const fs::path ilegible = ficheroIlegible(dir);
    // The skip comes after the separator check, so that half of the test runs on any system; the
    // rest needs a file that cannot be opened.
    if (ilegible.empty()) GTEST_SKIP() << "no file here that this process cannot read";
    // Removes the PDF of the successful run, or the final check would find it. ejecutar() creates
    // the folder again through entorno().
    fs::remove_all(dir / "impresos");
    EXPECT_EQ(ejecutar({parametros({{"FICHERODATOS", ilegible.string()}})}), 1);
    EXPECT_EQ(codigos(), std::vector<std::string>{});
    EXPECT_TRUE(pdfs().empty());
}

TEST_F(KQM10T06, FailedStartsLeaveASeriousLineOrANonZeroStatus) {
    carpeta("arranque");
    // The data file is missing: the error file says so.
    EXPECT_EQ(ejecutar({parametros()}), 2);
    const auto lista = errores();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].codigo, "1007");
    EXPECT_EQ(lista[0].tipo, "GRV");
    // Without a display no parameter window can be answered.
    EXPECT_EQ(ejecutar({}), 2);
    // A parameter file without its mandatory entries: no error file is known.
    fs::remove(dir / "ERRORES.TXT");
    std::ofstream(dir / "VACIO.INI") << "[Parametros]\r\n";
    EXPECT_EQ(ejecutar({(dir / "VACIO.INI").string()}), 2);
}

}  // namespace
