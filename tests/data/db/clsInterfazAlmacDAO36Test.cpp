/*
 * Exercises the database access class against a small SQLite file built anew for each test:
 * connecting and closing, running statements, reading rows, loading code lists and checking the
 * design. The setup closes the file, so a test must connect before it reads or writes. Results
 * land in collections that count from 1 and may also be keyed by column name. Failures come back
 * as false, and where a box is due the test queues it, with its answer, before the call.
 */
#include "data/db/clsInterfazAlmacDAO36.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/SqliteDatabase.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

class InterfazAlmac : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("datos.db");
        auto base = db::Database::create(path);
        // NOCASE on the key and the name matters below: it makes '11111111h' a duplicate of
        // '11111111H' and lets "o'brien" find "O'Brien".
        base->execute(
            "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, EJERCICIO INTEGER)");
        // The blanks around the name tell apart the reads that trim from those that give values as
        // stored. The NULL name below shows what each read makes of a missing value.
        base->execute("INSERT INTO PERSONAS VALUES ('11111111H', ' Ana ', 2006)");
        base->execute("INSERT INTO PERSONAS VALUES ('22222222J', 'O''Brien', 2005)");
        base->execute("INSERT INTO PERSONAS VALUES ('33333333P', NULL, 2006)");
        base->execute("CREATE TABLE LISTA_PROVINCIAS (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT)");
        base->execute("INSERT INTO LISTA_PROVINCIAS VALUES ('48', 'Bizkaia', 'Bizkaia')");
        // The leading zero is there for the numeric code lists, where "01" becomes 1.
        base->execute("INSERT INTO LISTA_PROVINCIAS VALUES ('01', ' Álava ', 'Araba')");
        base->execute("CREATE TABLE LISTA_VACIA (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT)");
        base->createQueryDef("V_PERSONAS", "SELECT NIF, NOMBRE FROM PERSONAS");
        base->createQueryDef("Q_PERSONA", "PARAMETERS P1 Text; SELECT NIF, NOMBRE FROM PERSONAS WHERE NIF = [P1]");
        // Closed so that the connection under test is the first to hold the file; the exclusive
        // test depends on who has it open.
        base->close();
    }

    bool conectar() { return almac.booConectar(path, false, false); }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::string path;
    // Last member, so it is destroyed first, while the folder with its file still exists.
    clsInterfazAlmacDAO36 almac;
};

TEST_F(InterfazAlmac, SharedConnectToAMissingFileOffersRetryAndCancelGivesFalse) {
    dialogs->expectMessage("", ui::Answer::Cancel).titled("Base de Datos");
    // The box is queued with Cancel, which ends the attempt; the class is left with no database.
    EXPECT_FALSE(almac.booConectar(dir.file("no.db"), false, false));
    EXPECT_EQ(dialogs->last()->buttons, ui::Buttons::RetryCancel);
    EXPECT_EQ(almac.Dtb(), nullptr);
}

// Answers Retry after creating the missing file.
class CreaAlReintentar : public ui::ScriptedDialogs {
public:
    explicit CreaAlReintentar(std::string path) : path_(std::move(path)) {}
    ui::Answer message(const ui::MessageBoxRequest& box) override {
        ++boxes;
        title = box.title;
        // The file is created and closed before Retry is returned, so the next attempt finds it.
        db::Database::create(path_)->close();
        return ui::Answer::Retry;
    }
    int boxes = 0;
    std::string title;

private:
    std::string path_;
};

TEST_F(InterfazAlmac, RetryOpensOnceTheCauseHasGone) {
    const std::string later = dir.file("later.db");
    auto retrying = std::make_shared<CreaAlReintentar>(later);
    // Takes the place of the fixture's dialogs for one call. They are put back before the checks,
    // so a failing check can't leave the replacement installed.
    auto previous = ui::installDialogs(retrying);
    const bool connected = almac.booConectar(later, false, false);
    ui::installDialogs(previous);
    EXPECT_TRUE(connected);
    // One box means that the second attempt succeeded without asking again.
    EXPECT_EQ(retrying->boxes, 1);
    EXPECT_EQ(retrying->title, "Base de Datos");
    EXPECT_NE(almac.Dtb(), nullptr);
}

TEST_F(InterfazAlmac, AFailedConnectKeepsNoHandleToTheClosedDatabase) {
    ASSERT_TRUE(conectar());
    dialogs->expectMessage("", ui::Answer::Cancel).titled("Base de Datos");
    // The failed attempt also gives up the connection that was open, so a caller can't go on using
    // the old database by mistake.
    EXPECT_FALSE(almac.booConectar(dir.file("no.db"), false, false));
    EXPECT_EQ(almac.Dtb(), nullptr);
    // Members that need a database fail as told for them.
    ResultadoConsulta filas;
    dialogs->expectMessage("").titled("Consulta SQL");
    EXPECT_FALSE(almac.booRecuperarDatosSQL("SELECT * FROM PERSONAS", filas));
    // With both flags false the failure is told by the result alone; no box is queued for it.
    EXPECT_FALSE(almac.booEjecutarSQL("DELETE FROM PERSONAS", false, false));
}

TEST_F(InterfazAlmac, ExclusiveConnectWhileAnotherHoldsTheFileFailsSilently) {
    ASSERT_TRUE(conectar());
    clsInterfazAlmacDAO36 otra;
    // Unlike the shared connect to a missing file, no Retry box is expected here, just false.
    EXPECT_FALSE(otra.booConectar(path, true, false));
    EXPECT_EQ(otra.Dtb(), nullptr);
}

TEST_F(InterfazAlmac, CloseTwiceShowsNothing) {
    // Closing before any connection is allowed too, so cleanup code needn't know whether
    // connecting worked.
    almac.CerrarBD();
    ASSERT_TRUE(conectar());
    almac.CerrarBD();
    almac.CerrarBD();
    EXPECT_EQ(almac.Dtb(), nullptr);
}

// The signal describes the last statement, not the connection: the duplicate sets it, the
// successful UPDATE clears it, and a failure of another kind leaves it false. Read it before
// running anything else.
TEST_F(InterfazAlmac, DuplicateKeySignal) {
    ASSERT_TRUE(conectar());
    const std::string insert = "INSERT INTO PERSONAS VALUES ('11111111h', 'Otra', 2006)";
    EXPECT_FALSE(almac.booEjecutarSQL(insert, true, false));  // no box for the duplicate key
    EXPECT_TRUE(almac.booClaveDuplicada());
    dialogs->expectMessage(insert).titled("Error de grabación en Base de Datos ");
    // The last flag asks for a box on a duplicate key as well; the signal is set either way.
    EXPECT_FALSE(almac.booEjecutarSQL(insert, true, true));
    EXPECT_TRUE(almac.booClaveDuplicada());
    EXPECT_TRUE(almac.booEjecutarSQL("UPDATE PERSONAS SET NOMBRE='Otra' WHERE NIF='11111111H'", true, false));
    EXPECT_FALSE(almac.booClaveDuplicada());
    // The expected text is a part of the message: the statement follows the error after a blank
    // line, and its VALUES part is left out here.
    dialogs->expectMessage("\r\n\r\nINSERT INTO NADA").titled("Error de grabación en Base de Datos ");
    EXPECT_FALSE(almac.booEjecutarSQL("INSERT INTO NADA VALUES (1)", true, false));
    EXPECT_FALSE(almac.booClaveDuplicada());
}

// A statement that meets a full disk says so with the database's folder, above the
// statement, not a general error.
TEST_F(InterfazAlmac, AFullDiskOnSaveSaysTheDiskIsFull) {
    ASSERT_TRUE(conectar());
    auto& nativa = dynamic_cast<db::SqliteDatabase&>(*almac.Dtb());
    nativa.executeNative("PRAGMA max_page_count = 1");  // no page beyond those the file has
    // 100,000 characters can't fit in the free space of the few pages there are, so the insert
    // must ask for a new one and fail.
    const std::string insert = "INSERT INTO PERSONAS VALUES ('44444444A', '" + std::string(100000, 'x') + "', 2006)";
    // Resolved to its canonical form to match the folder in the message, as a temporary folder may
    // be reached through a link.
    const std::string carpeta = std::filesystem::canonical(path).parent_path().string();
    dialogs->expectMessage("Disco lleno: " + carpeta + "\r\n\r\n" + insert)
        .titled("Error de grabación en Base de Datos ");
    EXPECT_FALSE(almac.booEjecutarSQL(insert, true, false));
}

TEST_F(InterfazAlmac, FieldListQueryQuotesTextAndRefusesANumberThatIsNone) {
    ASSERT_TRUE(conectar());
    ListaNombres campos, tablas, orden;
    campos.add("NIF");
    campos.add("NOMBRE");
    tablas.add("PERSONAS");
    orden.add("NIF");
    // The type decides how a value enters the condition: a text is quoted, with its apostrophe
    // escaped, while a NUMERICO goes in as a number.
    OpcionesConsulta opciones{{"NOMBRE", "", "o'brien"}, {"EJERCICIO", "NUMERICO", "2005"}};
    ResultadoConsulta filas;
    ASSERT_TRUE(almac.booRecuperarDatos(campos, tablas, opciones, orden, filas));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas[1][1], "22222222J");
    EXPECT_EQ(filas[1][2], "O'Brien");

    OpcionesConsulta ninguna;
    // With no options there is no condition, so all three rows return.
    ASSERT_TRUE(almac.booRecuperarDatos(campos, tablas, ninguna, orden, filas));
    ASSERT_EQ(filas.count(), 3);
    EXPECT_EQ(filas[1][2], "Ana");  // trimmed
    EXPECT_EQ(filas[3][2], "");     // NULL

    // Since a number isn't quoted, this text would turn the condition into one that holds for all
    // rows. It is refused before the query runs, and the rows of the earlier read are cleared.
    OpcionesConsulta inyectada{{"EJERCICIO", "NUMERICO", "2006 OR 1=1"}};
    dialogs->expectMessage("2006 OR 1=1").titled("Construir Where");
    EXPECT_FALSE(almac.booRecuperarDatos(campos, tablas, inyectada, orden, filas));
    EXPECT_TRUE(filas.empty());
}

TEST_F(InterfazAlmac, SelectTextOfAFieldList) {
    clsSGBD sgbd;
    ListaNombres campos, tablas, orden, ninguno;
    campos.add("CODIGO");
    campos.add("TXT_CAS");
    tablas.add("LISTA_MESES");
    orden.add("CODIGO");
    // The two blanks before ORDER BY are part of the expected text when there is no condition.
    EXPECT_EQ(sgbd.strConstruirSELECT(campos, tablas, "", orden),
              "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_MESES]  ORDER BY [CODIGO]");
    ListaNombres uno, t;
    uno.add("A");
    t.add("T");
    // A condition of blanks counts as none; otherwise the text would end in a WHERE with nothing
    // after it.
    EXPECT_EQ(sgbd.strConstruirSELECT(uno, t, "   ", ninguno), "SELECT DISTINCT [A] FROM [T]");
    EXPECT_EQ(sgbd.strConstruirSELECT(uno, t, "[A]=1", ninguno), "SELECT DISTINCT [A] FROM [T] WHERE [A]=1");
}

TEST_F(InterfazAlmac, QueryTextRowsByPositionOrByName) {
    ASSERT_TRUE(conectar());
    ResultadoConsulta filas;
    // The last argument asks for keys by column name. Without it the rows are read by position,
    // and contains("NIF") is false.
    ASSERT_TRUE(almac.booRecuperarDatosSQL("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF", filas, true));
    ASSERT_EQ(filas.count(), 3);
    EXPECT_EQ(filas[1]["NOMBRE"], "Ana");
    EXPECT_EQ(filas[2][1], "22222222J");
    // Finding no rows is a success with an empty result, so callers must test the result as well
    // as the return value.
    ASSERT_TRUE(almac.booRecuperarDatosSQL("SELECT NIF FROM PERSONAS WHERE NIF='X'", filas));
    EXPECT_TRUE(filas.empty());
    ASSERT_TRUE(almac.booRecuperarDatosSQL("SELECT NIF FROM PERSONAS", filas, false));
    EXPECT_FALSE(filas[1].contains("NIF"));
    dialogs->expectMessage("").titled("Consulta SQL");
    EXPECT_FALSE(almac.booRecuperarDatosSQL("SELECT * FROM NADA", filas));
}

TEST_F(InterfazAlmac, TwoColumnsOfOneNameKeepTheirOwnValues) {
    ASSERT_TRUE(conectar());
    ResultadoConsulta filas;
    ASSERT_TRUE(almac.booRecuperarDatosSQL(
        "SELECT P.NOMBRE, Q.NOMBRE FROM PERSONAS P, PERSONAS Q WHERE P.NIF='11111111H' AND Q.NIF='22222222J'", filas));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas[1][1], "Ana");
    EXPECT_EQ(filas[1][2], "O'Brien");
}

TEST_F(InterfazAlmac, BoundReadsKeyEachResultByItsOwnColumns) {
    // Values as stored, columns keyed by their names in upper case, a repeated name read by
    // position only; the next read of other columns keys those.
    ASSERT_TRUE(conectar());
    ResultadoConsulta filas;
    const std::vector<db::Parameter> ejercicio{{"EJ", vb::Variant(std::int32_t{2006})}};
    ASSERT_TRUE(almac.booRecuperarDatosSQL(
        "SELECT NIF, nombre, NOMBRE FROM PERSONAS WHERE EJERCICIO = [EJ] ORDER BY NIF", ejercicio, filas));
    ASSERT_EQ(filas.count(), 2);
    EXPECT_EQ(filas[1].count(), 3);
    EXPECT_EQ(filas[1]["NOMBRE"], " Ana ");
    // Names are compared in upper case, so nombre and NOMBRE are the same: the first takes the key
    // and the third column has an empty one.
    EXPECT_EQ(filas[1].keyAt(3), "");
    // Lookup ignores case as well, and the NULL name reads as empty text.
    EXPECT_EQ(filas[2]["nombre"], "");
    ASSERT_TRUE(almac.booRecuperarDatosSQL(
        "SELECT NIF, NOMBRE, EJERCICIO FROM PERSONAS WHERE EJERCICIO = [EJ] ORDER BY NIF", ejercicio, filas));
    ASSERT_EQ(filas.count(), 2);
    EXPECT_EQ(filas[1]["EJERCICIO"], "2006");
    EXPECT_EQ(filas[2]["NIF"], "33333333P");
}

TEST_F(InterfazAlmac, CodeLists) {
    ASSERT_TRUE(conectar());
    colListas listas;
    // The list name is trimmed and found again in any case. The true marks a numeric code, so "01"
    // is held as "1" under the key K_1.
    ASSERT_TRUE(almac.booAgregarLista("provincias ", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_PROVINCIAS",
                                      listas));
    const ListaCodigos& provincias = listas["PROVINCIAS"];
    ASSERT_EQ(provincias.count(), 2);
    EXPECT_EQ(provincias[1].CODIGO, "1");  // "01" in order of the code column
    EXPECT_EQ(provincias["K_1"].DES_CAS, "Álava");
    EXPECT_EQ(provincias["K_48"].DES_EUS, "Bizkaia");

    ASSERT_TRUE(almac.booAgregarLista("VACIA", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_VACIA", listas));
    // A table with no rows still gives a list, an empty one, and counts as success.
    EXPECT_TRUE(listas["vacia"].empty());

    dialogs->expectMessage("").titled("Agregar Lista");
    // "Vacia" differs from the existing list in case alone, so it is refused and the count stays
    // at 2.
    EXPECT_FALSE(almac.booAgregarLista("Vacia", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_VACIA", listas));
    EXPECT_EQ(listas.count(), 2);

    // As text '1' and '01' are different, but as numbers both give the key K_1. The clash makes
    // the whole list fail, and P2 isn't added even in part.
    ASSERT_TRUE(almac.booEjecutarSQL("INSERT INTO LISTA_PROVINCIAS VALUES ('1', 'Otra', 'Beste')", true, true));
    dialogs->expectMessage("").titled("Crear Lista");
    EXPECT_FALSE(almac.booAgregarLista("P2", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_PROVINCIAS", listas));
    EXPECT_FALSE(listas.contains("P2"));
}

TEST_F(InterfazAlmac, StoredQueryWithAParameter) {
    ASSERT_TRUE(conectar());
    ResultadoConsulta filas;
    ParametrosConsulta parametros{{"P1", vb::Variant("22222222J")}};
    ASSERT_TRUE(almac.booObtenerDatosQuery("Q_PERSONA", parametros, filas));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas[1]["NOMBRE"], "O'Brien");
    // The stored query declares P1, so a value for P9 makes the call fail instead of being
    // ignored.
    ParametrosConsulta desconocido{{"P9", vb::Variant("X")}};
    dialogs->expectMessage("").titled("booObtenerDatosQuery").anyTimes();
    EXPECT_FALSE(almac.booObtenerDatosQuery("Q_PERSONA", desconocido, filas));
}

TEST_F(InterfazAlmac, RowsWithALimitKeyedByUpperCaseName) {
    ASSERT_TRUE(conectar());
    ResultadoConsulta filas;
    // The last argument limits the rows, here to one of three; 0 below means no limit.
    ASSERT_TRUE(almac.booCargarColeccion(filas, "SELECT nif, Nombre FROM PERSONAS ORDER BY NIF", 1));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas[1]["NOMBRE"], " Ana ");  // as stored
    ASSERT_TRUE(almac.booCargarColeccion(filas, "SELECT NIF FROM PERSONAS", 0));
    EXPECT_EQ(filas.count(), 3);
}

// Builds one entry for the design check. Names are passed in square brackets, and the messages
// quote them in that form.
DiseñoTabla entrada(const std::string& tabla, std::initializer_list<const char*> campos) {
    DiseñoTabla e;
    e.TABLA = tabla;
    for (const char* c : campos) e.CAMPOS.add(c);
    return e;
}

TEST_F(InterfazAlmac, DesignCheck) {
    ASSERT_TRUE(conectar());
    ListaDiseño bueno;
    bueno.add(entrada("[PERSONAS]", {"[NIF]", "[nombre]"}));
    // A stored query is accepted where a table name is expected, and its own columns are checked.
    bueno.add(entrada("[V_PERSONAS]", {"[NOMBRE]"}));
    EXPECT_TRUE(almac.booValidarDiseñoBaseDatos(bueno));
    // Checking uses up the list: entries are taken out as they are examined, so build a new list
    // for each call.
    EXPECT_TRUE(bueno.empty());

    ListaDiseño sinTabla;
    sinTabla.add(entrada("[RETENEDOR]", {"[NIF]"}));
    sinTabla.add(entrada("[PERSONAS]", {"[NIF]"}));
    dialogs->expectMessage("No existe la tabla ni la consulta '[RETENEDOR]' en la base de datos.")
        .titled("Comprobación del diseño de la Base de Datos");
    EXPECT_FALSE(almac.booValidarDiseñoBaseDatos(sinTabla));
    // The entry that failed has been taken out as well, which is why one of two is left.
    EXPECT_EQ(sinTabla.count(), 1);  // the later entry stays unchecked

    ListaDiseño sinCampo;
    sinCampo.add(entrada("[PERSONAS]", {"[NIF]", "[EDAD]", "[NOMBRE]"}));
    dialogs->expectMessage("No existe el campo '[EDAD]' en la Tabla '[PERSONAS]' de la base de datos.");
    EXPECT_FALSE(almac.booValidarDiseñoBaseDatos(sinCampo));

    ListaDiseño vista;
    // EJERCICIO exists in PERSONAS, but the query doesn't select it, so the check must look at the
    // query's columns and not at the table beneath.
    vista.add(entrada("[V_PERSONAS]", {"[EJERCICIO]"}));
    dialogs->expectMessage("No existe el campo '[EJERCICIO]' en la consulta '[V_PERSONAS]' de la base de datos.");
    EXPECT_FALSE(almac.booValidarDiseñoBaseDatos(vista));
}

}  // namespace
