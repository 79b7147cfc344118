/*
 * Tests the presentation manager without its selection screen: loading the catalogue and the saved
 * settings, building the query, reading declarations, naming Internet files, starting the print
 * module and closing. The fixture stores three declarations and creates the manager, but each test
 * loads the configuration itself, because several must prepare the ini first or make the load
 * fail. Filters and sort order travel from the ini into the manager's columns, from there into the
 * SQL, and back to the ini on Cerrar. Messages are matched against the scripted dialogs.
 */
#include "filing/manager/clsGesPresentacion.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EntornoPresentacion.h"
#include "platform/ini/IniFile.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

using testing_support::ScopedScriptedDialogs;

class GesPresentacion : public ::testing::Test {
protected:
    void SetUp() override {
        // One total is zero, one name contains an apostrophe and one year differs, which the
        // amount, quoting and filter tests rely on.
        entorno.declarantes({{"11111111H", "ZUBIRI SL", "2006", "1234.5", "P"},
                             {"22222222J", "ARANA", "2006", "0", ""},
                             {"33333333P", "BIDEA O'NEILL", "2005", "10", "I"}});
        gestor = entorno.gestor();
    }
    // Gives one column of the loaded rows in query order, so a single comparison checks both the
    // filter and the sorting.
    std::vector<std::string> columna(const std::string& nombre) const {
        std::vector<std::string> valores;
        for (const FilaConsulta& fila : gestor->colDeclaraciones) valores.push_back(fila[nombre]);
        return valores;
    }

    ScopedScriptedDialogs dialogos;
    EntornoPresentacion entorno;
    // Declared last and so destroyed first, before the environment and the dialogs that it may
    // still use.
    std::unique_ptr<clsGesPresentacion> gestor;
};

TEST_F(GesPresentacion, LoadsTheCatalogueAndReadsTheDeclarationsInTheInitialOrder) {
    ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
    EXPECT_EQ(gestor->colCampos.count(), 9);
    EXPECT_EQ(gestor->colCombos.count(), 2);
    EXPECT_EQ(gestor->strListaOrdenacion(), "Nombre o razón social");
    EXPECT_EQ(gestor->strSQL_SELECT(),
              "SELECT NIF,NOMBRE,EJERCICIO,NUM_PERCEPTORES,TOTAL,DESTINO,FECHA,HORA,TIPO FROM LST03 ORDER BY NOMBRE");
    ASSERT_TRUE(gestor->booCargarDeclaraciones());
    EXPECT_EQ(columna("NIF"), (std::vector<std::string>{"22222222J", "33333333P", "11111111H"}));
    // Rows are in name order. A total of 0 becomes an empty text, and 1234.5 gains a thousands
    // point and a second decimal.
    EXPECT_EQ(columna("TOTAL"), (std::vector<std::string>{"", "10,00", "1.234,50"}));  // amounts in screen form
    // TOTAL is the fifth column of the SELECT, so rewriting the amount must not move its key to
    // the end of the row.
    EXPECT_EQ(gestor->colDeclaraciones[1].keyAt(5), "TOTAL");  // in its place
}

TEST_F(GesPresentacion, FiltersAndSortOrderComeBackFromTheIniAndAreQuoted) {
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion", "2");
    // Written in lower case on purpose: the saved name still finds the column EJERCICIO, and the
    // SQL uses the catalogue's spelling.
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 1", "ejercicio");
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 2", "NIF");
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Numero Campos", "1");
    ini::writeString(entorno.ini, "PRESENTACION - Campo 1", "Nombre", "NOMBRE");
    ini::writeString(entorno.ini, "PRESENTACION - Campo 1", "Valor Seleccion", " BIDEA O'NEILL ");
    ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
    EXPECT_EQ(gestor->strListaOrdenacion(), "Ejercicio, NIF del declarante");
    const std::string sql = gestor->strSQL_SELECT();
    // The blanks around the saved value are gone and the apostrophe is doubled, which keeps the
    // name a single SQL literal.
    EXPECT_NE(sql.find(" WHERE NOMBRE='BIDEA O''NEILL' ORDER BY EJERCICIO,NIF"), std::string::npos) << sql;
    ASSERT_TRUE(gestor->booCargarDeclaraciones());
    EXPECT_EQ(columna("NIF"), (std::vector<std::string>{"33333333P"}));

    // A number column takes only a plain number unquoted; anything else is a text literal.
    clsCampoConsulta& ejercicio = *gestor->colCampos["EJERCICIO"];
    // The blanks around 2006 are removed and an empty value becomes NULL. "1e3" is quoted even
    // though it can be read as a number, and "2006 OR 1=1" stays one text value instead of adding
    // a condition to the query.
    for (const auto& [valor, literal] : std::vector<std::pair<std::string, std::string>>{
             {" 2006 ", "2006"}, {"", "NULL"}, {"2006 OR 1=1", "'2006 OR 1=1'"}, {"1e3", "'1e3'"}}) {
        ejercicio.strValorSeleccion = valor;
        EXPECT_EQ(ejercicio.strValorSQL(), literal) << valor;
    }

    // Closing writes the current state back.
    gestor->colCampos["NOMBRE"]->strValorSeleccion.clear();
    gestor->colCampos["EJERCICIO"]->strValorSeleccion = "2005";
    gestor->Cerrar();
    const ini::IniFile fichero(entorno.ini);
    // All nine columns are written, not just the one that the ini listed before. Numbering now
    // follows the catalogue, so "Campo 3" is EJERCICIO, whereas the hand-written "Campo 1" held
    // NOMBRE.
    EXPECT_EQ(fichero.get("Gestion de Presentaciones - PRESENTACION", "Numero Campos"), "9");
    EXPECT_EQ(fichero.get("PRESENTACION - Campo 3", "Nombre"), "EJERCICIO");
    EXPECT_EQ(fichero.get("PRESENTACION - Campo 3", "Valor Seleccion"), "2005");
    EXPECT_EQ(fichero.get("Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 2"), "NIF");
}

TEST_F(GesPresentacion, ASavedColumnThatIsNoLongerInTheCatalogueStopsTheRestOfTheSettings) {
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion", "2");
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 1", "NIF");
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 2", "NIF; DROP TABLE X");
    ini::writeString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Numero Campos", "1");
    ini::writeString(entorno.ini, "PRESENTACION - Campo 1", "Nombre", "NIF");
    ini::writeString(entorno.ini, "PRESENTACION - Campo 1", "Valor Seleccion", "11111111H");
    dialogos->expectMessage("").titled("Cargar Configuracion Personal");
    // The load still succeeds: an unknown saved column gives a message but does not keep the
    // manager from working.
    ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
    // The sort columns are read before the filters. NIF was accepted before the unknown name
    // stopped the reading, so it stays, while the saved filter on NIF is never reached.
    EXPECT_EQ(gestor->strListaOrdenacion(), "NIF del declarante");
    EXPECT_EQ(gestor->colCampos["NIF"]->strValorSeleccion, "");
    EXPECT_EQ(gestor->strSQL_SELECT().find("DROP"), std::string::npos);
}

TEST_F(GesPresentacion, CommonFieldCheck) {
    ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
    ASSERT_TRUE(gestor->booCargarDeclaraciones());
    DatosPresentacion filas;
    // With no rows there is nothing to differ, so the answer is true.
    EXPECT_TRUE(gestor->booComprobarCampoComun("EJERCICIO", filas));
    // The selection holds pointers into colDeclaraciones, so the declarations must not be loaded
    // again while it is in use.
    for (const FilaConsulta& fila : gestor->colDeclaraciones) filas.push_back(&fila);
    EXPECT_FALSE(gestor->booComprobarCampoComun("EJERCICIO", filas));
    // In name order the second row is BIDEA, the one declaration of 2005.
    filas.erase(filas.begin() + 1);  // ARANA and ZUBIRI, both of 2006
    EXPECT_TRUE(gestor->booComprobarCampoComun("EJERCICIO", filas));
}

TEST_F(GesPresentacion, InternetFileNames) {
    testing_support::TempDir internet;
    const std::string anio = std::to_string(vb::Now().year());
    // One call and its outcome: the expected file name and, where an argument has to be corrected,
    // part of the message shown.
    struct Caso {
        short ejercicio;
        std::string periodicidad;
        short periodo;
        long declaraciones;
        std::string nombre, mensaje;
    };
    // A name is the year, the period type, two digits for the period, then "i" with eight
    // characters of the NIF for a single declaration, or "cE" with a six-digit counter otherwise,
    // and the model as extension. An unknown type becomes X but keeps its period, as in X03. A
    // period outside its type becomes 00: 5 is too high for T, 13 is too high for M and 0 is too
    // low for M. The year 10000 gives way to the current one.
    const Caso casos[] = {
        {2006, "a", 0, 1, "2006A00i12345678.190", ""},
        {2006, "Q", 3, 1, "2006X03i12345678.190", "Periodicidad para el nombre del fichero de internet incorrecta: 'Q'"},
        {2006, "T", 5, 1, "2006T00i12345678.190", "Número de periodo erróneo '5' para una periodicidad 'T'.(Se asume 0)."},
        {2006, "M", 13, 1, "2006M00i12345678.190", "Número de periodo erróneo '13' se asume 0"},
        {2006, "M", 0, 1, "2006M00i12345678.190", "para una periodicidad 'M'"},
        {10000, "A", 0, 1, anio + "A00i12345678.190", "Ejercicio incorrecto '10000' se asume '" + anio + "'"},
        {2006, "A", 0, 0, "2006A00cE000001.190", ""},
    };
    for (const Caso& c : casos) {
        if (!c.mensaje.empty()) dialogos->expectMessage(c.mensaje);
        // The padded NIF is trimmed and cut to eight characters, so " 123456789z " yields
        // 12345678, and " 190 " becomes the extension 190.
        const std::string ruta = gestor->strNombreFicheroInternet(c.ejercicio, c.periodicidad, c.periodo, c.declaraciones,
                                                                  " 123456789z ", " 190 ", internet.path().string());
        EXPECT_EQ(ruta, internet.file(c.nombre)) << c.nombre;
    }
    // With numbers 1 and 2 taken, the next name gets 000003. The files' contents do not matter,
    // only that they exist.
    for (const char* nombre : {"2006A00cE000001.190", "2006A00cE000002.190"}) std::ofstream(internet.file(nombre)) << "x";
    EXPECT_EQ(gestor->strNombreFicheroInternet(2006, "A", 0, 5, "", "190", internet.path().string()),
              internet.file("2006A00cE000003.190"));
}

// The NIF comes from the shared database: a name part that is not letters and digits is refused
// before any name is made of it.
TEST_F(GesPresentacion, AnInternetFileNameIsMadeOfLettersAndDigitsOnly) {
    testing_support::TempDir internet;
    // These cover path separators, a dot, a blank inside the value and a letter outside A to Z.
    for (const char* nif : {"../../x1", "/tmp/x", "a.b", "A\\B", "x1 y", "ÑANDU"}) {
        SCOPED_TRACE(nif);
        try {
            gestor->strNombreFicheroInternet(2006, "A", 0, 1, nif, "190", internet.path().string());
            ADD_FAILURE() << "a name was made";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::err::BadFileName);
            // The message quotes the part as it would have gone into the name, in capitals and cut
            // to eight characters: "../../x1" appears as "../../X1".
            EXPECT_NE(e.description().find(vb::Left(vb::UCase(nif), 8)), std::string::npos) << e.description();
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(internet.path()));
}

TEST_F(GesPresentacion, ThePrintModuleIsStartedWithItsArgumentsAndItsStatusComesBack) {
    // An empty program name means there is nothing to start and counts as status 0.
    EXPECT_EQ(gestor->booLlamarModuloImpresion("", {}), 0);
    EXPECT_EQ(gestor->booLlamarModuloImpresion("/bin/sh", {"-c", "exit 3"}), 3);
    const std::string conBlanco = entorno.carpeta.file("con blanco.txt");
    // The extra "sh" fills $0, so the path arrives as $1. The file appears under its full name
    // only if the blank did not split the argument in two.
    EXPECT_EQ(gestor->booLlamarModuloImpresion("/bin/sh", {"-c", "echo hola > \"$1\"", "sh", conBlanco}), 0);
    EXPECT_TRUE(std::filesystem::exists(conBlanco));
    dialogos->expectMessage("").titled("booLanzarProceso");
    // A program that cannot be started gives no value at all, which sets it apart from one that
    // ran and returned a status such as the 3 above.
    EXPECT_FALSE(gestor->booLlamarModuloImpresion(entorno.carpeta.file("KQM19006"), {"x"}).has_value());
}

TEST_F(GesPresentacion, PaymentMessageShowsNothingWithoutDeclarations) {
    ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
    // Starts as true to show that the call itself sets it to false when both counts are zero and
    // no message appears.
    bool cancelado = true;
    gestor->MostrarMensajeDomiciliacionCartaPago(0, 0, cancelado, nullptr);
    EXPECT_FALSE(cancelado);
    dialogos->expectMessage("Declaraciones con domiciliación bancaria: 2\r\nDeclaraciones con carta de pago: 1",
                            ui::Answer::Cancel)
        .titled("Forma de pago");
    // The Cancel scripted for this message is what turns the flag to true.
    gestor->MostrarMensajeDomiciliacionCartaPago(2, 1, cancelado, nullptr);
    EXPECT_TRUE(cancelado);
}

TEST_F(GesPresentacion, ClosingTwiceOrAfterAFailedLoadRaisesNothing) {
    dialogos->expectMessage("").titled("Cargar Configuracion Gestor de Presentacion");
    dialogos->expectMessage("No se pudo encontrar el mensaje 'M_NARVESNET_").repeated(3);  // no messages loaded
    // The failed load leaves the manager without columns or messages, and closing it twice must
    // cope with that state.
    EXPECT_FALSE(gestor->booCargarConfiguracion(entorno.carpeta.file("NO_EXISTE.MDB")));
    gestor->Cerrar();
    gestor->Cerrar();
    EXPECT_FALSE(std::filesystem::exists(entorno.ini));  // nothing loaded, nothing written
}

}  // namespace
