/*
 * Takes clsGestorParametros through its whole sequence: parameter definitions are loaded from a
 * table, values are read from an INI file or the entry form, and the result is then queried and
 * validated. The Parametros fixture wraps those steps as configurar, leer and validar, which a
 * test calls in that order. Definitions supply the default for an entry the file lacks, and
 * validation runs on the values left after that. A temporary directory holds the database and INI
 * files, and scripted dialogs catch the messages.
 */
#include "printmodule/support/clsGestorParametros.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/UTL_FINI.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/TablaPrueba.h"

namespace {

using fixture::Celda;
using testing_support::NextModalWindow;

// NOMBRE, SECCION_INI, ENTRADA_INI, VALOR_DEFECTO, OBLIGATORIO, TIPO_DATO, TIPO_CONTROL_PANTALLA, SECUENCIA
const std::vector<std::string> Columnas = {"NOMBRE",      "SECCION_INI", "ENTRADA_INI",          "VALOR_DEFECTO",
                                           "OBLIGATORIO", "TIPO_DATO",   "TIPO_CONTROL_PANTALLA", "SECUENCIA"};
// Rows follow Columnas, and their SECUENCIA order matters to the tests: positional lookup and the
// first reported gap both depend on it. Only F_DATOS and F_ERRORES are mandatory without a
// default. The padded " $(printer) " default resolves to the default printer when the file names
// none.
std::vector<std::vector<Celda>> definicionesM190() {
    return {
        {"F_DATOS", "Parametros", "FICHERODATOS", "", "S", "TXT", "SFC", "1"},
        {"F_ERRORES", "Parametros", "FICHEROERRORES", "", "S", "TXT", "SFC", "2"},
        {"F_INTERNET", "Parametros", "FICHEROINTERNET", "", "N", "TXT", "SFC", "3"},
        {"IDIOMA", "Parametros", "IDIOMA", "C", "S", "TXT", "TXT", "4"},
        {"COP_INT", "Parametros", "COPIASINTERESADO", "0", "N", "NUM", "TXT", "5"},
        {"COP_ADM", "Parametros", "COPIASADMINISTRACION", "0", "N", "NUM", "TXT", "6"},
        {"IMPRESORA", "Parametros", "IMPRESORA", " $(printer) ", "N", "TXT", "PRI", "7"},
        {"SOLO_UN_DOC", "Parametros", "SOLOUNDOCUMENTO", "N", "N", "TXT", "TXT", "8"},
        {"UNIDAD", "Parametros", "UNIDAD", "", "N", "TXT", "TXT", "9"},
        {"TIPO_ORIGEN", "Parametros", "TIPO_ORIGEN", "I", "N", "TXT", "TXT", "10"},
        {"TIPO_CARACTERES", "Parametros", "TIPOCARACTERES", "", "N", "TXT", "TXT", "11"},
        {"PREVISUALIZAR", "Parametros", "PREVISUALIZAR", "", "N", "TXT", "TXT", "12"},
    };
}

class Parametros : public ::testing::Test {
protected:
    // Hands back the load result unchecked, because one test expects the load to fail.
    bool configurar(const std::vector<std::vector<Celda>>& filas) {
        base = db::Database::create(dir.file("cat.db"));
        fixture::crearTabla(*base, "MI_PARAMETROS", Columnas, filas);
        return gestor.booCargarConfiguracion(*base, "MI_PARAMETROS");
    }
    // Reading a named file must always report aceptado as true, since no form is there to be
    // cancelled.
    bool leer(const std::string& fichero) {
        bool aceptado = false, valDef = false;
        const bool ok = gestor.booCargar_FicParametros(fichero, aceptado, valDef);
        EXPECT_TRUE(aceptado);
        return ok;
    }
    // Also checks that the returned flag and the text agree: success goes with an empty error,
    // failure with a filled one. Callers therefore need to compare only the text.
    std::string validar() {
        std::string error;
        const bool ok = gestor.booValidarParametros(error);
        EXPECT_EQ(ok, error.empty());
        return error;
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::unique_ptr<db::Database> base;
    // The directory passed here is where the entry form's ~FicPar.ini ends up, so the form tests
    // stay inside the temporary directory.
    mi::clsGestorParametros gestor{dir.path().string()};
};

// The hand-over file as the filing run writes it: nine entries in order, the origin mark and the marks file.
TEST_F(Parametros, ReadsTheParameterFileOfTheFilingRun) {
    ASSERT_TRUE(configurar(definicionesM190()));
    const std::string fichero = dir.file("QVD1A2B3.tmp");
    // QVD has no row in the definitions; it is read from the file all the same and reaches the
    // caller through strParametro and BooQvd.
    const std::pair<const char*, const char*> entradas[] = {
        {"FICHERODATOS", "/tmp/QVD0001.tmp"}, {"FICHEROERRORES", "/tmp/QVD0003.tmp"}, {"FICHEROINTERNET", ""},
        {"COPIASINTERESADO", "2"}, {"COPIASADMINISTRACION", "0"}, {"IMPRESORA", "Oficina"}, {"QVD", "S"},
        {"IDIOMA", "E"}, {"PREVISUALIZAR", " "}, {"TIPO_ORIGEN", "C"}};
    for (const auto& [clave, valor] : entradas) ASSERT_TRUE(UTL_FINI::GuardarValorINI(fichero, "Parametros", clave, valor));
    ASSERT_TRUE(UTL_FINI::GuardarValorINI(fichero, "QVD", "FicheroMarcasImportacion", "/tmp/QVD0004.tmp"));

    ASSERT_TRUE(leer(fichero));
    EXPECT_EQ(gestor.strFicheroParametros, fichero);
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/tmp/QVD0001.tmp");
    EXPECT_EQ(gestor.strParametro("f_errores"), "/tmp/QVD0003.tmp");
    EXPECT_EQ(gestor.strParametro("F_INTERNET"), "");
    EXPECT_EQ(gestor.lngParametro("COP_INT"), 2);
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "Oficina");
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "E");
    EXPECT_EQ(gestor.strParametro("TIPO_ORIGEN"), "C");
    EXPECT_EQ(gestor.strParametro("SOLO_UN_DOC"), "N");  // not written: its default
    EXPECT_EQ(gestor.strParametro(" qvd "), "S");
    EXPECT_TRUE(gestor.BooQvd());
    // Positions count from 1: IMPRESORA is the seventh definition. A position past the end gives
    // "" and no message.
    EXPECT_EQ(gestor.strParametroCont(7), "Oficina");
    EXPECT_EQ(gestor.strParametroCont(99), "");
    EXPECT_EQ(validar(), "");
}

// A file that does not exist is no read error; it only leaves every entry to its default. IDIOMA
// is mandatory but passes with its default C, whereas F_DATOS and F_ERRORES both stay empty and
// only the earlier one is named.
TEST_F(Parametros, AMissingFileGivesEveryDefaultAndTheFirstMandatoryGapIsReported) {
    ASSERT_TRUE(configurar(definicionesM190()));
    ASSERT_TRUE(leer(dir.file("no-existe.ini")));
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "PDF");  // the default printer
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "C");
    EXPECT_FALSE(gestor.BooQvd());
    EXPECT_EQ(validar(), "Error en Fichero de Parámetros. Se espera un valor en la entrada 'FICHERODATOS' de la "
                         "sección 'Parametros'");
}

// The flag is case-sensitive, so "s" does not make a value mandatory, while the type is trimmed
// and case-folded, as " num " shows. A mandatory number must exceed 0, and an empty one gets that
// same message, but "abc" is reported as not numeric whatever the flag. An empty optional number
// passes, and so does an empty mandatory value of type FEC.
TEST_F(Parametros, ValuesAreCheckedByTypeAndMandatoryFlag) {
    struct {
        const char *obligatorio, *tipo, *valor, *error;
    } casos[] = {
        {"S", "NUM", "0", "Se espera un valor numérico mayor que 0"},
        {"S", "NUM", "-2", "Se espera un valor numérico mayor que 0"},
        {"S", "NUM", "", "Se espera un valor numérico mayor que 0"},
        {"S", "NUM", "3", ""},
        {"N", "NUM", "", ""},
        {"N", "NUM", "abc", "No hay un dato numérico"},
        {"S", " num ", "abc", "No hay un dato numérico"},
        {"S", "TXT", "", "Se espera un valor en la entrada"},
        {"s", "TXT", "", ""},
        {"S", "FEC", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.obligatorio) + c.tipo + "[" + c.valor + "]");
        mi::clsGestorParametros g;
        // The index of the case, &c - casos, goes into the file name so that each case creates its
        // own database: c0.db, c1.db and so on.
        auto b = db::Database::create(dir.file(std::string("c") + std::to_string(&c - casos) + ".db"));
        // Row B is mandatory but always receives "x" below, so an error can only come from row A.
        fixture::crearTabla(*b, "MI_PARAMETROS", Columnas,
                            {{"A", "S1", "E1", "", c.obligatorio, c.tipo, "TXT", "1"},
                             {"B", "S1", "E2", "", "S", "TXT", "TXT", "2"}});
        ASSERT_TRUE(g.booCargarConfiguracion(*b, "MI_PARAMETROS"));
        const std::string fichero = dir.file("p.ini");
        // p.ini is shared by all the cases; both entries are rewritten each time, so no value
        // carries over from the case before.
        UTL_FINI::GuardarValorINI(fichero, "S1", "E1", c.valor);
        UTL_FINI::GuardarValorINI(fichero, "S1", "E2", "x");
        bool aceptado, valDef = false;
        ASSERT_TRUE(g.booCargar_FicParametros(fichero, aceptado, valDef));
        std::string error;
        EXPECT_EQ(g.booValidarParametros(error), std::string(c.error).empty());
        // For a case without an error, c.error is empty and find returns 0, so this line passes;
        // the EXPECT_EQ above is the one that decides there.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (*c.error) {
            EXPECT_NE(error.find("'E1' de la sección 'S1'"), std::string::npos) << error;
        }
    }
}

// " qvd" is trimmed and case-folded before the comparison with the reserved name. The row is
// dropped and the load returns false, yet IDIOMA after it is kept, hence the count of 1. Asking
// for QVD before any file is read warns and answers "N"; an undefined name warns and gives "".
TEST_F(Parametros, QvdIsNoParameterName) {
    dialogs->expectMessage("No se puede utilizar QVD como parametro");
    EXPECT_FALSE(configurar({{" qvd", "Parametros", "QVD", "", "N", "TXT", "TXT", "1"},
                             {"IDIOMA", "Parametros", "IDIOMA", "C", "S", "TXT", "TXT", "2"}}));
    EXPECT_EQ(gestor.Definiciones().count(), 1);
    dialogs->expectMessage("No se puede recupera Qvd antes de cargar el fichero de parámetros");
    EXPECT_EQ(gestor.strParametro("QVD"), "N");
    dialogs->expectMessage("").titled("strParametro");
    EXPECT_EQ(gestor.strParametro("NO_DEFINIDO"), "");
}

TEST_F(Parametros, ADefaultReplacedKeepsItsPlaceAndTakesEffectAtTheNextReading) {
    ASSERT_TRUE(configurar(definicionesM190()));
    gestor.FicheroDatosDefecto("/datos.txt", "F_DATOS");
    const FilaConsulta& fila = gestor.Definiciones().item("F_DATOS");
    // keyAt counts from 1, and VALOR_DEFECTO is the fourth column. Replacing the value must not
    // move it to the end of the row, or access by position would hit another column.
    EXPECT_EQ(fila.keyAt(4), "VALOR_DEFECTO");
    ASSERT_TRUE(leer(dir.file("no-existe.ini")));
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/datos.txt");
    // A name without a definition raises a message instead of adding a row.
    dialogs->expectMessage("").titled("Establecer valor Parámetro");
    gestor.FicheroLOGDefecto("x", "NINGUNO");
}

// An empty command line: the entry form, whose file is then read like a parameter file.
TEST_F(Parametros, AnEmptyCommandLineReadsWhatTheEntryFormAccepted) {
    testing_support::qtApplication();
    ASSERT_TRUE(configurar(definicionesM190()));
    {
        // The action has to be armed before the call below, which does not return until the form
        // is closed. The enclosing block ends its life before the second one is set up.
        auto next = NextModalWindow::act([](QWidget& form) {
            auto* datos = qobject_cast<QLineEdit*>(qtui::findControlByTag(form, "F_DATOS"));
            ASSERT_NE(datos, nullptr);
            datos->setText("/datos/QVDDAT.TXT");
            form.findChild<QPushButton*>("cmdAceptar")->click();
        });
        bool aceptado = false, valDef = false;
        ASSERT_TRUE(gestor.booCargar_FicParametros("", aceptado, valDef));
        EXPECT_TRUE(aceptado);
    }
    EXPECT_EQ(gestor.strFicheroParametros, dir.file("~FicPar.ini"));
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/datos/QVDDAT.TXT");
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "C");  // typed empty: the default
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "PDF");

    // The next start offers the accepted values; a cancel still reads them but says so.
    auto next = NextModalWindow::act([](QWidget& form) {
        auto* datos = qobject_cast<QLineEdit*>(qtui::findControlByTag(form, "F_DATOS"));
        EXPECT_EQ(datos->text().toStdString(), "/datos/QVDDAT.TXT");
        form.findChild<QPushButton*>("cmdCancelar")->click();
    });
    // Starts as true so that the false checked below can only have been written by the call.
    bool aceptado = true, valDef = false;
    EXPECT_TRUE(gestor.booCargar_FicParametros("", aceptado, valDef));
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/datos/QVDDAT.TXT");
}

}  // namespace
