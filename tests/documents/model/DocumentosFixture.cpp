/*
 * Gives each test its own copy of the database and page backgrounds in a temporary folder, and
 * starts the managers on it, so what one test stores does not reach the next. Values given as
 * property pairs become an instance of the letter's object, then a collection keyed by the
 * object's name, which is the shape booMEM_BAS stores and booBAS_MEM fills. The printing fixture
 * adds its own folders on top once the base set-up is done, and undoes its part before the base
 * does.
 */
#include "DocumentosFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "documents/model/PRINCIPAL.h"
#include "platform/print/Printer.h"
#include "support/qt/QtTestApplication.h"

void DocumentosFixture::SetUp() {
    testing_support::qtApplication();
    std::filesystem::create_directories(carpeta.path() / "_RU" / "_WMF");
    std::filesystem::copy_file(std::string(TELVO_DATA_DIR) + "/RU06.MDB", carpeta.path() / "_RU" / "RU06.MDB");
    for (const auto& svg : std::filesystem::directory_iterator(std::string(TELVO_SOURCE_DIR) + "/catalog/RU06/_WMF"))
        std::filesystem::copy_file(svg.path(), carpeta.path() / "_RU" / "_WMF" / svg.path().filename());
    // The folder has to be set, with the database already copied into it, before booInicializar
    // runs, as the start-up fails on a folder without one.
    documentos::CarpetaComponente(carpeta.path());
    ASSERT_TRUE(documentos::booInicializar("REQ", "C"));
}

void DocumentosFixture::TearDown() { documentos::LiberarGestores(); }

ValoresObjeto DocumentosFixture::instancia(documentos::clsCarta& carta,
                                           const std::vector<std::pair<std::string, vb::Variant>>& valores) {
    ValoresObjeto i;
    // Values are assigned over a fresh instance. A refused property is reported by name and the
    // remaining ones are still assigned.
    carta.booNuevo(i);
    for (const auto& [propiedad, v] : valores)
        EXPECT_TRUE(documentos::objetos().AsignarValor(carta.definicion().strObjeto, propiedad, v, i)) << propiedad;
    return i;
}

DatosObjetos DocumentosFixture::datos(documentos::clsCarta& carta,
                                      const std::vector<std::pair<std::string, vb::Variant>>& valores) {
    DatosObjetos d;
    d.add(instancia(carta, valores), carta.definicion().strObjeto);
    return d;
}

std::string DocumentosFixture::valor(const std::string& objeto, const std::string& propiedad, const DatosObjetos& d) {
    vb::Variant v = d.item(objeto).item(propiedad);
    return v.toString();
}

long DocumentosFixture::filas(const std::string& sql) {
    ResultadoConsulta r;
    EXPECT_TRUE(documentos::baseDatos().booRecuperarDatosSQL(sql, r, false));
    // Reads the first column of the first row as a number, which suits COUNT queries; no rows
    // counts as 0.
    return r.empty() ? 0 : static_cast<long>(vb::Val(r.item(1).item(1)));
}

void ImpresionFixture::SetUp() {
    DocumentosFixture::SetUp();
    // Points the machine-wide settings at the test's folder, so that options saved while printing
    // stay out of the real ones.
    setenv("TELVO_WINDIR", (carpeta.path() / "windows").c_str(), 1);
    std::filesystem::create_directories(carpeta.path() / "windows");
    std::filesystem::create_directories(carpeta.path() / "pdf");
    print::printer().setOutputFolder(carpeta.path() / "pdf");
}

void ImpresionFixture::TearDown() {
    unsetenv("TELVO_WINDIR");
    DocumentosFixture::TearDown();
}

std::vector<std::string> ImpresionFixture::pdfs() {
    std::vector<std::string> r;
    for (const auto& f : std::filesystem::directory_iterator(carpeta.path() / "pdf")) r.push_back(f.path().string());
    // Directory order is unspecified, so sorting lets tests compare the list and index the copies.
    std::sort(r.begin(), r.end());
    return r;
}

void ImpresionFixture::guardarContestacion(documentos::clsRequerimiento& carta) {
    auto d = datos(carta, {{"CONT_ORGANO", "O"}, {"CONT_CONC_IMP", "Modelo 190"}, {"CONT_EJERCICIO", std::int32_t{2006}},
                           {"CONT_PERIODO", "0"}, {"CONT_NUM_REQ", "1"}, {"CONT_CON_NIF", "12345678Z"},
                           {"CONT_CON_NOM", "ANE"}, {"CONT_CON_VIA", "K"}, {"CONT_CON_CPO", "48001"},
                           {"CONT_CON_MUN", "B"}, {"CONT_CON_PRO", "B"}, {"CONT_CON_DOC", "Copia del DNI"}});
    // The header comes first and is the one stored as new here. ASSERT_TRUE leaves just this
    // function, so a calling test carries on after a failed store.
    for (const char* conexion : {"CABECERA_REQUERIMIENTO", "CONTESTACION_REQUERIMIENTO", "REQ_DOCUMENTACION"})
        ASSERT_TRUE(carta.booMEM_BAS(d, "C", conexion, std::string(conexion) == "CABECERA_REQUERIMIENTO", false));
    ASSERT_TRUE(carta.booMEM_BAS(d, "C", "PERSONA_CONTRIBUYENTE_REQ", true, true));
}
