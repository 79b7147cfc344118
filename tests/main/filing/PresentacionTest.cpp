// The form-190 filing run end to end against the stand-in print module.
#include <gtest/gtest.h>

#include <optional>

#include "formats/clsProcesadorFicheros.h"
#include "main/filing/EntregaPresentacion.h"
#include "platform/vb/Strings.h"
#include "printmodule/support/clsGestorParametros.h"
#include "support/TablaPrueba.h"
#include "support/TempDir.h"
#include "main/filing/EntornoFiling.h"

namespace {

using namespace filing_test;

class Presentacion : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts with this one valid declarant and its single recipient; tests that
        // need more add their own.
        w.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", {{"54362315K", "GARCIA PEREZ LUIS", "1000", "150"}});
    }
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoFiling w;
};

TEST_F(Presentacion, ACleanRunHandsOverItsFilesAndMarksTheDeclarant) {
    auto filas = w.filas({"A13585625"});
    // Starts as false, the opposite of what a successful run must leave in it.
    bool refresco = false;
    auto siguiente = EntornoFiling::opciones();
    EXPECT_TRUE(w.presentar(filas, "P", refresco));
    EXPECT_TRUE(w.errores().empty()) << ::testing::PrintToString(w.errores());
    EXPECT_TRUE(refresco);
    // The text before the bar is the stored destination, here the "P" the run was started with; a
    // declarant not yet presented gives a text that begins with the bar.
    EXPECT_EQ(vb::Left(w.destino("A13585625"), 2), "P|");
    // Records "1", "8" and "2", byte for byte.
    EXPECT_EQ(leer(w.conservado("QVDDAT.TXT")), leer(fs::path(TELVO_TEST_DIR) / "fixtures" / "QVDDAT_individual.TXT"));
}

}  // namespace

namespace {

// An error-file line of the log format: declaration, reference, code, type, text.
std::string lineaLog(const std::string& tipo) {
    // Pads with blanks on the right to a fixed width. The text must not be longer than n, because
    // the difference is unsigned: "AVI" in 5 gets two blanks, "GRAVE" gets none.
    auto ancho = [](std::string t, std::size_t n) { return t.append(n - t.size(), ' '); };
    return "00001|" + ancho("A13585625", 13) + "|E001|" + ancho(tipo, 5) + "|" + ancho("Mensaje", 80) + "\r\n";
}

TEST_F(Presentacion, OnlyAnExitZeroWithoutASeriousLineMarksTheDeclarants) {
    struct Caso {
        const char* nombre;
        std::string errores;  // content of the error file; "BORRAR": the module removes it
        const char* estado;
        bool correcto;
    };
    const Caso casos[] = {
        {"empty file", "", "0", true},
        {"warnings only", "\r\n" + lineaLog("AVI") + lineaLog("MEN"), "0", true},
        {"GRV after a blank line", "   \r\n" + lineaLog("GRV"), "0", false},
        {"GRAVE", lineaLog("GRAVE"), "0", false},
        {"line of no format", "no es una linea del registro\r\n", "0", false},
        {"missing error file", "BORRAR", "0", false},
        {"exit status 3", "", "3", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one declarant, and a successful case marks it. Without this reset the
        // "I" of the first case would still be there when a later, failing case checks for no
        // mark.
        w.base().execute("UPDATE RETENEDOR SET DESTINO = NULL, FECHA = NULL");
        const std::string contenido = w.e.dir.file("errores.txt");
        { std::ofstream(contenido, std::ios::binary) << c.errores; }
        setenv("SIMULADO_ERRORES", c.errores == "BORRAR" ? "BORRAR" : contenido.c_str(), 1);
        setenv("SIMULADO_ESTADO", c.estado, 1);
        // A serious outcome shows the error file, or says that the module left none to show.
        if (!c.correcto && (c.errores.empty() || c.errores == "BORRAR"))
            dialogos->expectMessage("El módulo de impresión no ha terminado correctamente");
        auto siguiente = EntornoFiling::opciones();
        std::optional<testing_support::NextModalWindow> visor;
        // The counterpart of the condition above: a failing case with content in its error file
        // opens the viewer, the others show the message box. The handler closes the viewer, which
        // would otherwise keep the modal run waiting.
        if (!c.correcto && !c.errores.empty() && c.errores != "BORRAR")
            visor.emplace(testing_support::NextModalWindow::act([](QWidget& v) { v.close(); }));
        auto filas = w.filas({"A13585625"});
        bool refresco = false;
        // Return value, refresh flag and stored mark must agree: a failed run changes none of the
        // declarants, even though the module was started.
        EXPECT_EQ(w.presentar(filas, "I", refresco), c.correcto);
        EXPECT_EQ(refresco, c.correcto);
        EXPECT_EQ(vb::Left(w.destino("A13585625"), 1), c.correcto ? "I" : "|");
    }
}

TEST_F(Presentacion, TheParameterFileReadsBackThroughThePrintModulesParameterManager) {
    const std::string modos = w.e.dir.file("modos.txt");
    setenv("SIMULADO_MODOS", modos.c_str(), 1);
    // Two different numbers, so that swapped copy counts would show: the first comes back as
    // COP_INT, the second as COP_ADM.
    auto siguiente = EntornoFiling::opciones("2", "0");
    auto filas = w.filas({"A13585625"});
    bool refresco = false;
    ASSERT_TRUE(w.presentar(filas, "P", refresco));
    // A small catalogue that tells the manager where each name is found: COP_INT, for instance, is
    // the entry COPIASINTERESADO of the section Parametros, numeric and 0 by default.
    auto catalogo = db::Database::create(w.e.dir.file("mi.db"));
    fixture::crearTabla(*catalogo, "MI_PARAMETROS",
                        {"NOMBRE", "SECCION_INI", "ENTRADA_INI", "VALOR_DEFECTO", "OBLIGATORIO", "TIPO_DATO", "TIPO_CONTROL_PANTALLA", "SECUENCIA"},
                        {{"DATOS", "Parametros", "FICHERODATOS", "", "S", "TXT", "TXT", "1"},
                         {"ERRORES", "Parametros", "FICHEROERRORES", "", "S", "TXT", "TXT", "2"},
                         {"INTERNET", "Parametros", "FICHEROINTERNET", "", "N", "TXT", "TXT", "3"},
                         {"COP_INT", "Parametros", "COPIASINTERESADO", "0", "N", "NUM", "TXT", "4"},
                         {"COP_ADM", "Parametros", "COPIASADMINISTRACION", "0", "N", "NUM", "TXT", "5"},
                         {"IDIOMA", "Parametros", "IDIOMA", "C", "S", "TXT", "TXT", "6"},
                         {"TIPO_ORIGEN", "Parametros", "TIPO_ORIGEN", "", "N", "TXT", "TXT", "7"},
                         {"MARCAS", "QVD", "FicheroMarcasImportacion", "", "N", "TXT", "TXT", "8"}});
    mi::clsGestorParametros parametros;
    // The configuration comes first, since it defines the names under which the entries of the
    // parameter file are then looked up.
    ASSERT_TRUE(parametros.booCargarConfiguracion(*catalogo, "MI_PARAMETROS"));
    bool aceptado = false, valDef = false;
    ASSERT_TRUE(parametros.booCargar_FicParametros(w.conservado("QVDPAR.TXT").string(), aceptado, valDef));
    EXPECT_TRUE(parametros.BooQvd());
    EXPECT_EQ(parametros.strParametro("COP_INT"), "2");
    EXPECT_EQ(parametros.strParametro("COP_ADM"), "0");
    // The entry is optional and defaults to empty, so a paper run reads back as having no internet
    // file.
    EXPECT_EQ(parametros.strParametro("INTERNET"), "");
    EXPECT_EQ(parametros.strParametro("IDIOMA"), "C");
    EXPECT_EQ(parametros.strParametro("TIPO_ORIGEN"), "I");
    EXPECT_NE(parametros.strParametro("MARCAS").find("QVD"), std::string::npos);
    // While the module ran, only the user could read the hand-over files.
    EXPECT_EQ(leer(modos), "PARAMETROS 600\nFICHERODATOS 600\nFICHEROERRORES 600\nFicheroMarcasImportacion 600\n");
    // The hand-over files left the temporary folder; only the kept copies remain.
    EXPECT_FALSE(fs::exists(parametros.strParametro("DATOS")));
    // The kept parameter file still carries the temporary paths the module was given, which is why
    // they can be used here to check that those files are gone.
    EXPECT_FALSE(fs::exists(parametros.strParametro("ERRORES")));
}

TEST_F(Presentacion, ACollectiveRunRewritesThePresenterRecordsWithTheGrandTotals) {
    w.declarante("A48265169", "BEBIDAS DEL SUR SA",
                 {{"30000032M", "ZUBIRI LASA ANE", "2000", "300"}, {"16050614H", "ARANA GOITI MIKEL", "500", "50"}});
    const std::string copia = w.e.dir.file("entregado.txt");
    setenv("SIMULADO_COPIA_DATOS", copia.c_str(), 1);
    auto siguiente = EntornoFiling::opciones();
    auto filas = w.filas({"A13585625", "A48265169"});
    bool refresco = false;
    ASSERT_TRUE(w.presentar(filas, "P", refresco)) << ::testing::PrintToString(w.errores());
    const std::string datos = leer(copia);
    EXPECT_EQ(datos, leer(w.conservado("QVDDAT.TXT")));
    std::vector<std::string> lineas;
    // Cuts at each CRLF and steps over its two characters. A last piece without a line end would
    // not be counted, so the size check below also requires that every record is terminated.
    for (std::size_t p = 0, q; (q = datos.find("\r\n", p)) != std::string::npos; p = q + 2)
        lineas.push_back(datos.substr(p, q - p));
    // Two presenter records, then "1", "8" and a "2" for each recipient: three records for the
    // first declarant and four for the second. It is an ASSERT because the loop below indexes the
    // type string by record.
    ASSERT_EQ(lineas.size(), 2u + 3u + 4u);
    const char* tipos = "061821822";
    for (std::size_t i = 0; i < lineas.size(); ++i) EXPECT_EQ(lineas[i][0], tipos[i]) << i;
    formats::clsProcesadorFicheros& registros = w.e.registros;
    // Val compares the fields as numbers, whatever their padding. The totals are two declarants
    // and 1 + 2 = 3 recipients.
    EXPECT_EQ(vb::Val(registros.strFTO_ExtraerCampo(lineas[0], "TOT_RETENEDORES", {}, 0, {})), 2);
    EXPECT_EQ(vb::Val(registros.strFTO_ExtraerCampo(lineas[0], "TOT_PERCEPTORES", {}, 0, {})), 3);
    EXPECT_EQ(vb::Left(w.destino("A48265169"), 2), "P|");
}

// The declarant's NIF as another account wrote it into the shared database: it names no file
// outside the internet folder; the run stops with the file name's box, before the options.
TEST_F(Presentacion, ANifThatIsNoFileNameStopsTheRunBeforeAnyFileIsNamed) {
    w.declarante("../../x1", "INTRUSA SL", {{"54362315K", "GARCIA PEREZ LUIS", "1000", "150"}});
    // The box shows the name in upper case, so the search at the end looks for "X1." and not for
    // the NIF as it was stored.
    dialogos->expectMessage("'../../X1'").titled("Nombre de Fichero Internet");
    auto filas = w.filas({"../../x1"});
    bool refresco = false;
    EXPECT_FALSE(w.presentar(filas, "I", refresco));
    EXPECT_FALSE(refresco);
    EXPECT_EQ(vb::Left(w.destino("../../x1"), 1), "|");
    EXPECT_EQ(leer(w.conservado("QVDPAR.TXT")), "");  // the print module was never started
    // Walks the whole temporary tree and not just the internet folder, since the "../" parts of
    // the name would lead out of that folder.
    for (const auto& entrada : fs::recursive_directory_iterator(w.e.dir.path()))
        EXPECT_EQ(entrada.path().filename().string().find("X1."), std::string::npos) << entrada.path();
}

TEST_F(Presentacion, ACancelledOptionsDialogLeavesThePreviousKeptFiles) {
    // Stands for the result of an earlier run; it must survive because the dialog is cancelled
    // before this run has anything to keep.
    std::ofstream(w.conservado("QVDDAT.TXT")) << "anterior";
    auto siguiente = EntornoFiling::cancelar();
    auto filas = w.filas({"A13585625"});
    bool refresco = false;
    EXPECT_FALSE(w.presentar(filas, "P", refresco));
    EXPECT_EQ(leer(w.conservado("QVDDAT.TXT")), "anterior");
    EXPECT_EQ(vb::Left(w.destino("A13585625"), 1), "|");
}

TEST_F(Presentacion, ASelectionIsRefusedWhenEmptyTooLargeForInternetOrOfMixedYears) {
    ClsPresentacion presentacion(w.servicios());
    auto mixtas = w.filas({"A13585625"});
    auto otra = w.filas({"A48265169"}, "2005");
    mixtas.push_back(otra.front());
    // One row repeated 101 times, just over the limit of 100. The limit counts rows, so it makes
    // no difference that they all name the same declarant.
    std::vector<FilaConsulta> ciento(101, w.filas({"A13585625"}).front());
    struct Caso {
        std::vector<FilaConsulta>* filas;
        std::string tipo;
        std::string mensaje;
    };
    std::vector<FilaConsulta> vacias;
    // The same 101 rows are refused for "I" and accepted for "P", so the limit belongs to the
    // internet filing alone. An empty message stands for a selection that is accepted.
    const Caso casos[] = {{&vacias, "I", "No ha seleccionado ninguna declaración."},
                          {&ciento, "I", "Por Internet se pueden presentar como máximo 100 declaraciones a la vez."},
                          {&ciento, "P", ""},
                          {&mixtas, "P", "Todas las declaraciones de una presentación deben ser del mismo ejercicio."}};
    for (const Caso& c : casos) {
        DatosPresentacion datos;
        // The selection holds pointers to the rows, so the vectors above have to stay alive and
        // unchanged while it is checked.
        for (const auto& f : *c.filas) datos.push_back(&f);
        vb::Collection<std::string> errores;
        // A copy, because the cases are const and the method takes the type as a modifiable
        // string.
        std::string tipo = c.tipo;
        EXPECT_EQ(presentacion.booValidarSeleccion(datos, tipo, errores), c.mensaje.empty()) << c.mensaje;
        // Collection items are numbered from 1.
        EXPECT_EQ(errores.empty() ? "" : errores.item(1), c.mensaje);
    }
}

}  // namespace

namespace {

TEST_F(Presentacion, AnInvalidDeclarationShowsTheTreeAndHandsNothingOver) {
    // No recipients and a summary not reviewed: one cause for each of the two errors expected on
    // K_5.
    w.declarante("A48265169", "BEBIDAS DEL SUR SA", {}, "N");
    auto siguiente = EntornoFiling::opciones();
    // Armed in addition to the options, because the error tree opens later in the same run and has
    // to be answered too.
    auto arbol = EntornoFiling::arbol();
    auto filas = w.filas({"A13585625", "A48265169"});
    bool refresco = false;
    EXPECT_FALSE(w.presentar(filas, "P", refresco));
    EXPECT_FALSE(refresco);
    // Presenter K_1, first declarant K_2 (recipients K_3, recipient K_4), second declarant K_5.
    EXPECT_EQ(w.errores(), (std::vector<std::string>{
                               "K_5: No se ha revisado el resumen de retenciones de la declaración. =",
                               "K_5: El declarante no tiene perceptores. ="}));
    // The first declarant is valid on its own, yet stays unmarked: one invalid declaration stops
    // the whole presentation.
    EXPECT_EQ(vb::Left(w.destino("A13585625"), 1), "|");
    EXPECT_EQ(leer(w.conservado("QVDPAR.TXT")), "");
    // The placeholders and the first declaration's records, nothing of the second.
    const std::string datos = leer(w.conservado("QVDDAT.TXT"));
    std::string tipos;
    // Collects the first character of each record. This relies on every record ending in CRLF, so
    // that two characters past the match the next record begins.
    for (std::size_t p = 0; p < datos.size(); p = datos.find("\r\n", p) + 2) tipos += datos[p];
    EXPECT_EQ(tipos, "06182");
}

}  // namespace

namespace {

TEST_F(Presentacion, RecordsAreWrittenWholeOrNotAtAll) {
    ClsPresentacion presentacion(w.servicios());
    const std::string fichero = w.e.dir.file("datos.txt");
    // Creates the file empty, so that the content compared below comes from these calls alone.
    std::ofstream(fichero, std::ios::binary).flush();
    auto lista = [](std::vector<std::string> registros) {
        vb::Collection<std::string> c;
        for (auto& r : registros) c.add(r);
        return c;
    };
    auto r = lista({"0AAA", "6BBBBB"});
    // With false the records are added at the end of the file. The collection is emptied once they
    // are written, so the caller can go on filling the same one.
    ASSERT_TRUE(presentacion.booGuardarRegistros(r, fichero, false));
    EXPECT_TRUE(r.empty());
    // The letter takes two bytes in the source text and must reach the file as the single byte F1
    // of Windows-1252.
    auto mas = lista({"1ñ"});
    ASSERT_TRUE(presentacion.booGuardarRegistros(mas, fichero, false));
    // The final presenter records replace the placeholders of their length only.
    auto finales = lista({"0XYZ", "6QWERT"});
    // With true writing begins at the start of the file. "0XYZ" and "6QWERT" are as long as "0AAA"
    // and "6BBBBB", so the record that follows them keeps its place.
    ASSERT_TRUE(presentacion.booGuardarRegistros(finales, fichero, true));
    EXPECT_EQ(leer(fichero), "0XYZ\r\n6QWERT\r\n1\xF1\r\n");
    struct Caso {
        std::vector<std::string> registros;
        bool desdeInicio;
        const char* mensaje;
    };
    // "0XY" has three characters where the record in place has four. In the second case "1A" is
    // good by itself, but the empty record after it keeps both out of the file.
    const Caso casos[] = {{{"0XY", "6QWERT"}, true, "El registro nuevo no tiene la longitud del que sustituye."},
                          {{"1A", ""}, false, "Registro vacío."}};
    for (const Caso& c : casos) {
        dialogos->expectMessage(c.mensaje).titled("Guardar Registros");
        auto l = lista(c.registros);
        EXPECT_FALSE(presentacion.booGuardarRegistros(l, fichero, c.desdeInicio));
        EXPECT_EQ(leer(fichero), "0XYZ\r\n6QWERT\r\n1\xF1\r\n");
    }
}

}  // namespace

namespace {

TEST(ResultadoModulo, AnErrorFileIsOnlyCleanWhenItsLogFormatLoads) {
    testing_support::ScopedScriptedDialogs dialogos;
    // A box may appear or not; this test judges only the result.
    dialogos->expectMessage("").anyTimes();
    testing_support::TempDir dir;
    const std::string errores = dir.file("errores.txt");
    std::ofstream(errores, std::ios::binary).flush();
    auto catalogo = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    // A database without any tables, so the log format cannot be loaded from it. Error file and
    // exit status are the same in both calls, which leaves the catalogue as the only cause of the
    // different result.
    auto sinFormato = db::Database::create(dir.file("vacio.db"));
    EXPECT_EQ(entrega::ResultadoModulo(*catalogo, errores, 0), entrega::Resultado::Correcto);
    EXPECT_EQ(entrega::ResultadoModulo(*sinFormato, errores, 0), entrega::Resultado::Grave);
}

}  // namespace
