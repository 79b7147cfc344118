// The import callback (checking and storing an official file's records) and the monthly
// totals from the form-110 help program's database.
#include <gtest/gtest.h>

#include "common/UTL_FINI.h"
#include "filing/errortree/clsArbolErrores.h"
#include "main/filing/EntornoFiling.h"
#include "main/filing/clsImportador.h"
#include "main/model/clsDeclaracion.h"
#include "platform/vb/Strings.h"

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
    vb::Collection<std::string> errores;
    bool siguiente = false;
    auto d = datos(declarante());
    ASSERT_TRUE(importador.booIniciarImportacion());
    importador.booImportar(d, "RETENEDOR", siguiente, false, true, errores);
    ASSERT_TRUE(importador.booTerminarImportacion(true));
    EXPECT_EQ(w.e.filas("RETENEDOR"), 0);
    EXPECT_EQ(w.e.filas("MARCAS_IMPORTACION"), 0);
}

}  // namespace
