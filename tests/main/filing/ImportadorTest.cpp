// The import callback (checking and storing an official file's records) and the monthly
// totals from the form-110 help program's database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <optional>

#include "common/UTL_FINI.h"
#include "filing/errortree/clsArbolErrores.h"
#include "main/filing/AsistenteImportacion.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPresentador.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/vb/Strings.h"
#include "tools/import/ProcesoImportacion.h"
#include "tools/import/clsVorEduortacion.h"

namespace {

using namespace filing_test;

// The wizard as the callback sees it: its error tree, and a yes/no answer given in advance.
class WizardPrueba : public InterfazGestorImportacion {
public:
    clsArbolErrores arbol;
    long respuesta = 6;
    std::vector<std::string> preguntas;
    clsArbolErrores& objArbolErrores() override { return arbol; }
    long PreguntaSiNo(const std::string& p_strPregunta) override {
        preguntas.push_back(p_strPregunta);
        return respuesta;
    }
};

std::string lineas(const clsArbolErrores& arbol) {
    std::string texto;
    for (const auto& grupo : arbol.colErrores)
        for (const ErrorArbol& e : grupo->colErrores) texto += grupo->strClave + ": " + e.item(1) + " " + e.item(2) + "\n";
    return texto;
}

std::shared_ptr<MAC> mac(const std::vector<std::pair<std::string, std::string>>& valores) {
    auto m = std::make_shared<MAC>();
    for (const auto& [clave, valor] : valores) m->add(valor, clave);
    return m;
}

class Importador : public ::testing::Test {
protected:
    Importador() {
        w.base().execute("DELETE FROM PRESENTADOR");
        w.base().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO) VALUES "
                         "('PRESENTADOR', 'B64717838', 'ANA LOPEZ')");
    }
    std::shared_ptr<MAC> declarante(const std::string& nif = "A13585625") {
        return mac({{"K_103", nif},
                    {"K_105", "INDUSTRIAS DEL NORTE SA"},
                    {"K_108", "JON ETXEBARRIA"},
                    {"K_107", "944111111"},
                    {"K_807", "AV"},
                    {"K_808", "LEHENDAKARI AGIRRE"},
                    {"K_809", "00010"},
                    {"K_814", "BILBAO"},
                    {"K_816", "VIZCAYA"},
                    {"K_817", "48"},
                    {"K_818", "48014"}});
    }
    std::shared_ptr<MAC> perceptor(const std::string& nifRetenedor, const std::string& nif, const std::string& gastos) {
        return mac({{"K_203", nifRetenedor},
                    {"K_205", nif},
                    {"K_207", "GARCIA PEREZ LUIS"},
                    {"K_208", "48"},
                    {"K_209", "A"},
                    {"K_212", "0000000100050"},
                    {"K_213", "0000000015000"},
                    {"K_222", gastos},
                    {"K_218", "0000"},
                    {"K_220", " "},
                    {"K_219", "2"}});
    }
    // A record's data as the wizard hands it: its values and its parent's.
    static DatosRegistro datos(const std::shared_ptr<MAC>& ret, const std::shared_ptr<MAC>& per = {}) {
        DatosRegistro d;
        if (per) d.add(per, "PERCEPTOR");
        d.add(ret, "RETENEDOR");
        return d;
    }
    // One declarant imported in a run of its own, confirmed at the end.
    void importarDeclarante() {
        vb::Collection<std::string> errores;
        bool siguiente = false;
        auto d = datos(declarante());
        ASSERT_TRUE(importador.booIniciarImportacion());
        importador.booImportar(d, "RETENEDOR", siguiente, false, true, errores);
        ASSERT_TRUE(importador.booTerminarImportacion(true));
    }

    testing_support::ScopedScriptedDialogs dialogos;
    EntornoFiling w;
    clsImportador importador{w.servicios()};
    WizardPrueba wizard;
};

TEST_F(Importador, ACheckedFileIsStoredWholeWithItsExpensesMarkAndImportMark) {
    auto ret = declarante();
    auto per = perceptor(" a13585625 ", "54362315K", "0000000000000");
    vb::Collection<ErrorArbol> sinCorrecciones;
    bool rechazar = false, existe = false;
    auto dRet = datos(ret);
    EXPECT_TRUE(importador.booValidar(dRet, "RETENEDOR", wizard, "K_1", "", rechazar, existe, sinCorrecciones))
        << lineas(wizard.arbol);
    EXPECT_FALSE(rechazar);
    auto dPer = datos(ret, per);
    // Its Ceuta and Melilla mark 2 makes it erroneous, but it is kept and stored as 0.
    EXPECT_FALSE(importador.booValidar(dPer, "PERCEPTOR", wizard, "K_2", "K_1", rechazar, existe, sinCorrecciones));
    EXPECT_NE(lineas(wizard.arbol).find("K_2: La marca de Ceuta y Melilla"), std::string::npos);
    EXPECT_FALSE(rechazar);
    EXPECT_FALSE(existe);
    ASSERT_EQ(wizard.preguntas.size(), 1u);
    EXPECT_EQ(per->item("K_225"), "S");  // the mark travels in the wizard's own values

    ASSERT_TRUE(importador.booIniciarImportacion());
    vb::Collection<std::string> errores;
    bool siguiente = false;
    EXPECT_TRUE(importador.booImportar(dRet, "RETENEDOR", siguiente, false, true, errores));
    EXPECT_TRUE(importador.booImportar(dPer, "PERCEPTOR", siguiente, false, true, errores));
    ASSERT_TRUE(importador.booTerminarImportacion(true));
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(w.e.consulta("SELECT EJERCICIO || '|' || TIPO_CONTACTO || '|' || TIPO FROM RETENEDOR"), "2006|O|N");
    EXPECT_EQ(w.e.consulta("SELECT COALESCE(NIF, '?') || '|' || COALESCE(IMP_PERC_INT, '?') || '|' || "
                           "COALESCE(MARCAGASTOS, '?') || '|' || COALESCE(DISCAPACIDAD, '?') || '|' || "
                           "COALESCE(CEUTAMELILLA, 0) FROM PERCEPTOR"),
              "54362315K|1000.5|S|0|0");
    EXPECT_EQ(w.e.consulta("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION"), "A13585625");
}

TEST_F(Importador, ABrokenFileIsRefusedAndNothingOfItStays) {
    // An empty declarant NIF rejects the record and every further one.
    auto sinNif = declarante("");
    vb::Collection<ErrorArbol> sinCorrecciones;
    bool rechazar = false, existe = false;
    auto d = datos(sinNif);
    importador.booValidar(d, "RETENEDOR", wizard, "K_1", "", rechazar, existe, sinCorrecciones);
    EXPECT_TRUE(rechazar);
    EXPECT_TRUE(importador.booRechazarTodo);
    // A recipient of another declarant is rejected alone.
    importador.booRechazarTodo = false;
    rechazar = false;
    auto dPer = datos(declarante(), perceptor("B64717838", "54362315K", "0000000010000"));
    EXPECT_TRUE(importador.booValidar(dPer, "PERCEPTOR", wizard, "K_2", "K_1", rechazar, existe, sinCorrecciones));
    EXPECT_TRUE(rechazar);
    EXPECT_FALSE(importador.booRechazarTodo);

    // A run the wizard abandons leaves nothing stored.
    const std::string antes = w.e.volcado();
    ASSERT_TRUE(importador.booIniciarImportacion());
    vb::Collection<std::string> errores;
    bool siguiente = false;
    auto dRet = datos(declarante());
    importador.booImportar(dRet, "RETENEDOR", siguiente, false, true, errores);
    ASSERT_TRUE(importador.booTerminarImportacion(false));
    EXPECT_EQ(w.e.volcado(), antes);
}

TEST_F(Importador, AnExistingDeclarantIsKeptAndInReplaceModeLosesItsRecipients) {
    w.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", {{"54362315K", "GARCIA PEREZ LUIS", "1000", "150"}});
    vb::Collection<std::string> errores;
    bool siguiente = false;
    auto dRet = datos(declarante());
    ASSERT_TRUE(importador.booIniciarImportacion());
    EXPECT_TRUE(importador.booImportar(dRet, "RETENEDOR", siguiente, true, true, errores));
    ASSERT_TRUE(importador.booTerminarImportacion(true));
    ASSERT_EQ(errores.count(), 1);
    EXPECT_EQ(errores.item(1), "Ya existe un declarante con este NIF. (A13585625)");
    EXPECT_EQ(w.e.filas("PERCEPTOR"), 0);
    EXPECT_EQ(w.e.consulta("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION"), "A13585625");
}

// The form-110 program's database: its LST03 with NIF, PERIODO and PARTIDA39.
class Resumen110 : public Importador {
protected:
    Resumen110() {
        const fs::path carpeta = w.e.dir.path() / "telma";
        fs::create_directories(carpeta);
        auto base = db::Database::create((carpeta / "RAZEZO05.RIV").string());
        base->execute("CREATE TABLE AUTOLIQUIDACIONES (NIF TEXT(9) COLLATE NOCASE, PERIODO TEXT(3) COLLATE NOCASE, "
                      "PARTIDA39 CURRENCY)");
        base->createQueryDef("LST03", "SELECT NIF, PERIODO, PARTIDA39 FROM AUTOLIQUIDACIONES");
        for (const char* fila : {"'3M', 100", "'1T', 50", "'5M', 1234.567", "'13M', 9", "'4T', 1234.5"})
            base->execute(std::string("INSERT INTO AUTOLIQUIDACIONES VALUES ('A13585625', ") + fila + ")");
        base->close();
        UTL_FINI::GuardarValorINI((w.e.dir.path() / "QVD.INI").string(), "PROGRAMAS DE AYUDA", "KT05",
                                  (carpeta / "TELMA.EXE").string());
        importador.strTipo = "110/111";
        importador.strNombreBaseDatosAnterior = "RAZEZO05.RIV";
        importador.strConsultaRecuperacion =
            "SELECT SUM(PARTIDA39), PERIODO FROM LST03 WHERE NIF = 'A13585625' GROUP BY PERIODO";
    }
};

TEST_F(Resumen110, MonthlyAndQuarterlyRowsFillTheMonthsAndAnUnknownPeriodIsReportedAndSkipped) {
    DatosObjetos datos;
    ValoresObjeto declaracion = w.e.nuevo("DEC_190");
    w.e.poner("DEC_190", declaracion, "ENERO", vb::Currency::fromInteger(77));
    datos.add(std::move(declaracion), "DEC_190");
    dialogos->expectMessage("El periodo no es de los modelos 110 y 111 y su importe no se ha sumado: '13M'");
    bool cancelado = false;
    EXPECT_TRUE(importador.booRecuperarResumen(datos, cancelado));
    EXPECT_FALSE(cancelado);
    const ValoresObjeto& d = datos.item("DEC_190");
    EXPECT_EQ(d.item("ENERO").toCurrency().toString(), "0");
    EXPECT_EQ(d.item("MARZO").toCurrency().toString(), "150");
    EXPECT_EQ(d.item("MAYO").toCurrency().toString(), "1234.57");
    EXPECT_EQ(d.item("DICIEMBRE").toCurrency().toString(), "1234.5");
    EXPECT_EQ(d.item("ABRIL").toCurrency().toString(), "0");
}

TEST_F(Resumen110, NoRowForTheDeclarantSaysSoAndFails) {
    importador.strConsultaRecuperacion = "SELECT SUM(PARTIDA39), PERIODO FROM LST03 WHERE NIF = 'X' GROUP BY PERIODO";
    DatosObjetos datos;
    datos.add(w.e.nuevo("DEC_190"), "DEC_190");
    dialogos->expectMessage("No hay datos del modelo 110 para este NIF.");
    bool cancelado = false;
    EXPECT_FALSE(importador.booRecuperarResumen(datos, cancelado));
}

}  // namespace

namespace {

TEST_F(Importador, ADeclarantThatCouldNotBeStoredIsNotMarkedAsImported) {
    // The database refuses the declarant's row.
    w.base().execute("CREATE TRIGGER RECHAZO BEFORE INSERT ON RETENEDOR BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
    dialogos->expectMessage("INSERT INTO [RETENEDOR]").titled("Error de grabación en Base de Datos ");
    importarDeclarante();
    EXPECT_EQ(w.e.filas("RETENEDOR"), 0);
    EXPECT_EQ(w.e.filas("MARCAS_IMPORTACION"), 0);
}

// Without a presenter row the contact's kind cannot be told: the box gives the engine's own
// words, and the declarant is stored with the contact as another person's.
TEST_F(Importador, AMissingPresenterIsToldInTheEnginesWords) {
    w.base().execute("DELETE FROM PRESENTADOR");
    dialogos->expectMessage("No hay un registro activo.").titled("Dar Formato Retenedor");
    importarDeclarante();
    for (const auto& caja : dialogos->messages())
        EXPECT_EQ(caja.prompt.find("Error definido por la aplicación"), std::string::npos) << caja.prompt;
}

}  // namespace

namespace {

// An official file imported as the wizard does it: its analysis and import through the
// program's callback, over the user database of the fixture.
class ImportacionFichero : public ::testing::Test {
protected:
    ImportacionFichero() { prepararAsistente(asistente, w, w.e.dir.path()); }
    std::string registro(const std::string& tipo, const std::vector<std::pair<std::string, std::string>>& campos) {
        return filing_test::registro(w, tipo, campos);
    }
    std::string declarante(const std::string& nif, const std::string& nombre) {
        return filing_test::declarante(w, nif, nombre);
    }
    void importar(const std::vector<std::string>& lineas) {
        const std::string fichero = ficheroImportacion(w, lineas);
        ProcesoImportacion proceso(asistente);
        proceso.ProcesarFichero(fichero, "ANSI", 1, avance);
        ASSERT_EQ(proceso.lngRechazados(), 0) << filing_test::leer(proceso.strFicheroLog());
        proceso.RealizarImportacion(false, avance);
        ASSERT_TRUE(proceso.booImportacionGuardada());
        noImportados = proceso.lngNoImportados();
    }
    long noImportados = 0;
    // The person row of the NIF, column by column.
    std::map<std::string, std::string> persona(const std::string& nif) {
        std::map<std::string, std::string> fila;
        auto rst = w.base().openRecordset("SELECT * FROM PERSONAS WHERE NIF = " + db::quoteText(nif));
        if (rst->eof()) return fila;
        for (int i = 0; i < rst->fieldCount(); ++i) fila[rst->fieldInfo(i).name] = rst->field(i).text();
        return fila;
    }
    std::string provincia(const std::string& codigo) {
        return w.e.catalogo.Dtb()->openRecordset("SELECT TXT_CAS FROM LISTA_PROVINCIAS WHERE CODIGO = " +
                                                 db::quoteText(codigo))->text("TXT_CAS");
    }

    struct Avance : AvanceImportacion {
        void avanzar(long, const std::string&, const std::string&) override {}
        bool cancelado() override { return false; }
    } avance;
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoFiling w;
    clsVorEduortacion asistente;
};

// The presenter's own company filed as a declarant: its record "1" brings the name, the
// address it does not bring stays.
TEST_F(ImportacionFichero, ADeclarantWhoIsThePresenterKeepsTheAddressItsRecordDoesNotCarry) {
    clsPresentador presentador(*w.e.s);
    ValoresObjeto p;
    ASSERT_TRUE(presentador.booBAS_MEM(p));
    for (const auto& [propiedad, valor] : std::vector<std::pair<std::string, vb::Variant>>{
             {"SIGLAS", "PZ"}, {"VIA", "MOYUA"}, {"NUMERO", std::int32_t{4}}, {"LETRA", "B"}, {"ESCALERA", "2"},
             {"PISO", "3"}, {"MANO", "IZ"}, {"MUNICIPIO", "BILBAO"}, {"MUNICIPIO_COD", std::int32_t{20}},
             {"PROVINCIA", "VIZCAYA"}, {"PROVINCIA_COD", "48"}, {"CP", "48009"}})
        w.e.poner("PRESENTADOR", p, propiedad, valor);
    DatosObjetos d;
    d.add(std::move(p), "PRESENTADOR");
    bool importacion = false;
    ASSERT_TRUE(presentador.booMEM_BAS(d, false, "C", importacion));
    std::map<std::string, std::string> esperada = persona("B64717838");
    ASSERT_EQ(esperada["VIA"], "MOYUA");

    importar({declarante("B64717838", "ASESORIA FISCAL NUEVA SL")});

    esperada["NOMBRE"] = "ASESORIA FISCAL NUEVA SL";
    EXPECT_EQ(persona("B64717838"), esperada);
    EXPECT_EQ(w.e.filas("RETENEDOR"), 1);
}

// Recipients whose NIF has a person row with an address: the row takes the name and the
// province their record gives, and keeps the rest; a name that went to the represented
// person's is no name of the row.
TEST_F(ImportacionFichero, ARecipientKeepsWhatItsRecordDoesNotCarryInTheSharedPersonRow) {
    w.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", {});
    w.declarante("54362315K", "GARCIA PEREZ LUIS", {});
    struct Caso {
        std::string nif, nombre, provincia, marcaRep;
        bool tomaNombre;
    };
    const std::vector<Caso> casos = {
        {"A13585625", "INDUSTRIAS DEL NORTE NUEVA SA", "20", " ", true},
        {"54362315K", "GARCIA ETXEBARRIA ANE", "01", "S", false},
    };
    std::vector<std::string> lineas = {declarante("B64717838", "ASESORIA FISCAL SL")};
    std::map<std::string, std::map<std::string, std::string>> esperadas;
    for (const Caso& c : casos) {
        lineas.push_back(registro("2", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_RET", "B64717838"},
                                        {"NIF_PER", c.nif}, {"NOMBRE", c.nombre}, {"PROVINCIA_COD", c.provincia},
                                        {"CLAVE_PER", "A"}, {"IMP_PERC_INT", "123456"}, {"MARCA_REP", c.marcaRep}}));
        std::map<std::string, std::string>& esperada = esperadas[c.nif] = persona(c.nif);
        ASSERT_FALSE(esperada["VIA"].empty());
        if (c.tomaNombre) esperada["NOMBRE"] = c.nombre;
        esperada["PRO_COD"] = c.provincia;
        esperada["PRO_DES"] = provincia(c.provincia);
    }

    importar(lineas);

    EXPECT_EQ(w.e.filas("PERCEPTOR"), 2);
    for (const Caso& c : casos) EXPECT_EQ(persona(c.nif), esperadas[c.nif]) << c.nif;
}

// While it lives, the engine refuses every statement that reads the column: a read of the row
// fails while the row is there, and a store that only writes it still works.
class ColumnaIlegible {
public:
    ColumnaIlegible(db::Database& base, std::string columna)
        : base_(dynamic_cast<db::SqliteDatabase&>(base).handle()), columna_(std::move(columna)) {
        sqlite3_set_authorizer(base_, &autorizar, this);
    }
    ~ColumnaIlegible() { sqlite3_set_authorizer(base_, nullptr, nullptr); }

private:
    static int autorizar(void* yo, int accion, const char*, const char* columna, const char*, const char*) {
        const bool leida = accion == SQLITE_READ && columna != nullptr &&
                           vb::EqualText(columna, static_cast<ColumnaIlegible*>(yo)->columna_);
        return leida ? SQLITE_DENY : SQLITE_OK;
    }
    sqlite3* base_;
    std::string columna_;
};

// A record whose person row is there but cannot be read as it is stored (a number column that
// holds no number, or a read the engine refuses) is not stored, and the row stays as it was; the
// read says why.
TEST_F(ImportacionFichero, ARecordWhosePersonRowCannotBeReadIsNotStoredOverIt) {
    w.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", {});
    w.declarante("54362315K", "GARCIA PEREZ LUIS", {});
    w.base().execute("UPDATE PERSONAS SET VIA = 'MOYUA', NUMERO = 'S/N' WHERE NIF = 'B64717838'");
    struct Caso {
        const char* nif;
        std::vector<std::string> lineas;
        const char* columnaIlegible;  // none: the stored row as it is
        const char* mensaje;
        const char* titulo;
    };
    const std::vector<Caso> casos = {
        // A new declarant, the presenter's company, whose street number is a text.
        {"B64717838", {declarante("B64717838", "ASESORIA FISCAL NUEVA SL")}, nullptr, "No coinciden los tipos",
         "Recuperar datos conexion"},
        // A represented recipient of a declarant that is there already.
        {"54362315K",
         {declarante("A13585625", "INDUSTRIAS DEL NORTE SA"),
          registro("2", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_RET", "A13585625"}, {"NIF_PER", "54362315K"},
                         {"NOMBRE", "GARCIA ETXEBARRIA ANE"}, {"PROVINCIA_COD", "01"}, {"CLAVE_PER", "A"},
                         {"IMP_PERC_INT", "123456"}, {"MARCA_REP", "S"}})},
         "PRO_COD", "", "booRecuperarDatos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif);
        const std::map<std::string, std::string> antes = persona(c.nif);
        ASSERT_FALSE(antes.at("VIA").empty());
        const long retenedores = w.e.filas("RETENEDOR");
        dialogos->expectMessage(c.mensaje).titled(c.titulo);
        {
            std::optional<ColumnaIlegible> ilegible;
            if (c.columnaIlegible) ilegible.emplace(w.base(), c.columnaIlegible);
            importar(c.lineas);
        }
        EXPECT_EQ(noImportados, 1);
        EXPECT_EQ(persona(c.nif), antes);
        EXPECT_EQ(w.e.filas("RETENEDOR"), retenedores);
        EXPECT_EQ(w.e.filas("PERCEPTOR"), 0);
        EXPECT_EQ(w.e.consulta("SELECT COUNT(*) FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = " + db::quoteText(c.nif)),
                  "0");
    }
}

}  // namespace
