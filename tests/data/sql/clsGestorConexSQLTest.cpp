/*
 * Checks how object instances become SQL statements and how result rows go back into instances,
 * guided by mappings stored in a database. The shared setup writes a catalogue file with the
 * object definitions and mappings and a data file with the mapped tables, then connects to both
 * and loads the objects and the connections. A test builds an instance, asks the manager for a
 * text, compares it literally and in several cases runs it on the data file. Where a call must
 * complain, the expected message is scripted before the call. One test stands outside the setup
 * with its own catalogue, because it needs a memory type the shared one lacks.
 */
#include "data/sql/clsGestorConexSQL.h"

#include <gtest/gtest.h>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/ObjetosFixture.h"
#include "data/objects/clsgestorObjetos.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using fixture::Propiedad;

// The result is unwrapped straight away, so the text has to be a valid amount.
vb::Currency cur(const char* text) { return vb::Currency::parse(text).value(); }

// One row of INTERFACES_BAS without its OBJETO column, which crearConexiones fills with 'PRUEBA'.
// The rows are initialised by position and all members have the same type, so swapping two members
// here would compile and quietly mix up the columns.
struct Mapeo {
    const char* conexion;
    // May also name a stored query: V_T is one.
    const char* tabla;
    const char* campo;
    // "S" in either case marks a key field; the empty text and "N" do not.
    const char* clave;
    const char* propiedad;
    // NUM, TXT and FEC load. Blanks and case are ignored, so " num" counts as NUM, while another
    // text such as "DAT" stops the load.
    const char* tipo;
};

// Rows deliberately out of order and in mixed case: the load sorts them as the database does.
const Mapeo kMapeos[] = {
    {"UNA", "T", "B", "N", "B", "TXT"},
    {"una", "T", "A", "s", "A", "NUM"},
    {"DOS", "U", "C", "", "C", "TXT"},
    {"DOS", "U", "A", "S", "A", " num"},
    {"DOS", "T", "B", "", "B", "TXT"},
    {"DOS", "T", "A", "S", "A", "NUM"},
    {"ORDEN", "ORDENADA", "nif", "S", "B", "TXT"},
    {"ORDEN", "ORDENADA", "NOMBRE", "", "C", "TXT"},
    {"ORDEN", "ORDENADA", "Apellido", "", "F", "TXT"},
    {"VISTA", "V_T", "A", "S", "A", "NUM"},
    {"VISTA", "V_T", "B", "", "B", "TXT"},
    {"LIT", "L", "I_NUM", "", "I", "NUM"},
    {"LIT", "L", "I_TXT", "", "I", "TXT"},
    {"LIT", "L", "I_FEC", "", "I", "FEC"},
    {"LIT", "L", "M_NUM", "", "M", "NUM"},
    {"LIT", "L", "M4_NUM", "", "M4", "NUM"},
    {"LIT", "L", "M_TXT", "", "M", "TXT"},
    {"LIT", "L", "F_NUM", "", "F", "NUM"},
    {"LIT", "L", "F_TXT", "", "F", "TXT"},
    {"LIT", "L", "F_FEC", "", "F", "FEC"},
    {"LIT", "L", "L_TXT", "", "L", "TXT"},
    {"LIT", "L", "L_FEC", "", "L", "FEC"},
};

// The database must not have the table yet, since CREATE TABLE fails on an existing one.
void crearConexiones(db::Database& base, const std::vector<Mapeo>& mapeos) {
    // NOCASE makes the database compare and sort these columns without regard to case, which is
    // what brings the rows of "una" and "UNA" together.
    base.execute(
        "CREATE TABLE INTERFACES_BAS (CONEXION TEXT COLLATE NOCASE, TABLA TEXT COLLATE NOCASE, CAMPO TEXT COLLATE "
        "NOCASE, CLAVE TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE, TIPO_BAS TEXT "
        "COLLATE NOCASE)");
    for (const auto& m : mapeos)
        base.execute("INSERT INTO INTERFACES_BAS VALUES (" + db::quoteText(m.conexion) + ", " + db::quoteText(m.tabla) +
                     ", " + db::quoteText(m.campo) + ", " + db::quoteText(m.clave) + ", 'PRUEBA', " +
                     db::quoteText(m.propiedad) + ", " + db::quoteText(m.tipo) + ")");
}

// Holds a loaded manager and two open databases, so that a test can compare a text and also run
// it. The files are made anew for each test, so rows or tables changed by one do not reach the
// next.
class GestorConexSQL : public ::testing::Test {
protected:
    // Both files are written and closed before the classes under test open them. The last four
    // steps depend on one another, hence ASSERT: the connections, for instance, are read through
    // cat, which must be connected first.
    void SetUp() override {
        auto catalogo = db::Database::create(dir.file("cat.db"));
        // The num of a CUR property shows in its literals as decimals: 1234.5 gives 1234.50 in M
        // (2) and 1234.5000 in M4 (6), no more than the four a Currency holds. For the text
        // property C, 0 means that the value is not cut.
        fixture::crearTablaObjetos(*catalogo, {
                                                  {.objeto = "PRUEBA", .orden = 1, .campo = "A", .tipo = "LNG", .num = "5"},
                                                  {.objeto = "PRUEBA", .orden = 2, .campo = "B", .num = "10"},
                                                  {.objeto = "PRUEBA", .orden = 3, .campo = "C", .num = "0"},
                                                  {.objeto = "PRUEBA", .orden = 4, .campo = "F", .num = "10"},
                                                  {.objeto = "PRUEBA", .orden = 5, .campo = "I", .tipo = "LNG"},
                                                  {.objeto = "PRUEBA", .orden = 6, .campo = "M", .tipo = "CUR", .num = "2"},
                                                  {.objeto = "PRUEBA", .orden = 7, .campo = "M4", .tipo = "CUR", .num = "6"},
                                                  {.objeto = "PRUEBA", .orden = 8, .campo = "L", .tipo = "BOO", .num = "1"},
                                              });
        crearConexiones(*catalogo, std::vector<Mapeo>(std::begin(kMapeos), std::end(kMapeos)));
        catalogo->close();

        auto datos = db::Database::create(dir.file("datos.db"));
        // The primary key on A is what makes a second insert of the same number fail in the
        // duplicate key test.
        datos->execute("CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT COLLATE NOCASE)");
        datos->execute("CREATE TABLE U (A INTEGER PRIMARY KEY, C TEXT COLLATE NOCASE)");
        datos->execute("CREATE TABLE ORDENADA (APELLIDO TEXT, NIF TEXT, NOMBRE TEXT)");
        // One column for each field mapped in LIT. The names pair a property with the database
        // type, so M_TXT is property M written as text.
        datos->execute("CREATE TABLE L (I_NUM INTEGER, I_TXT TEXT, I_FEC TEXT, M_NUM REAL, M4_NUM REAL, M_TXT TEXT, "
                       "F_NUM TEXT, F_TXT TEXT, F_FEC TEXT, L_TXT TEXT, L_FEC TEXT)");
        // A query in place of a table, so that the design check also meets a mapping that is not
        // on a table.
        datos->createQueryDef("V_T", "SELECT A, B FROM T");
        datos->close();

        ASSERT_TRUE(cat.booConectar(dir.file("cat.db"), false, true));
        ASSERT_TRUE(objetos.booCargarGestorObjetos(*cat.Dtb(), "OBJETOS"));
        ASSERT_TRUE(almac.booConectar(dir.file("datos.db"), false, false));
        ASSERT_TRUE(conex.booCargarConexiones(cat));
    }

    // A DatosObjetos with one PRUEBA instance holding A and B.
    DatosObjetos instancia(std::int32_t a, const std::string& b) {
        // booCrearObjeto gives the instance all the properties of PRUEBA, so tests can later
        // assign C or F to it without adding them.
        ValoresObjeto prueba;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(objetos.booCrearObjeto("PRUEBA", prueba));
        objetos.AsignarValor("PRUEBA", "A", vb::Variant(a), prueba);
        objetos.AsignarValor("PRUEBA", "B", vb::Variant(b), prueba);
        DatosObjetos datos;
        datos.add(std::move(prueba), "PRUEBA");
        return datos;
    }

    // Calls one of the INSERT, UPDATE, SELECT or DELETE generators, which share this signature,
    // and returns the first statement. It suits connections of one table; the texts of further
    // tables would be dropped. A failed call is recorded as a test failure.
    std::string unica(bool (clsGestorConexSQL::*generar)(const std::string&, const DatosObjetos&,
                                                         const clsgestorObjetos&, vb::Collection<std::string>&),
                      const std::string& conexion, const DatosObjetos& datos) {
        vb::Collection<std::string> sql;
        EXPECT_TRUE((conex.*generar)(conexion, datos, objetos, sql));
        // The collection counts from 1, and asking an empty one for its first text is avoided.
        return sql.empty() ? std::string() : sql[1];
    }

    // Declared first and so destroyed last, after the members below that hold files open in this
    // folder.
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    // cat reads the definitions and mappings; almac is connected to the data the generated
    // statements act on.
    clsInterfazAlmacDAO36 cat, almac;
    clsgestorObjetos objetos;
    clsGestorConexSQL conex;
};

// The 22 mapping rows become five connections, grouped by connection, then table, then field.
TEST_F(GestorConexSQL, LoadsConnectionsInTheDatabaseTextOrder) {
    const auto& conexiones = conex.Conexiones();
    ASSERT_EQ(conexiones.count(), 5);
    std::string nombres;
    for (const auto& c : conexiones) nombres += c.strNombre() + " ";
    EXPECT_EQ(nombres, "DOS LIT ORDEN UNA VISTA ");  // "una" and "UNA" are one connection
    // The lookup by name ignores case too: the rows say "DOS".
    const auto& dos = conexiones["dos"];
    ASSERT_EQ(dos.Tablas().count(), 2);
    EXPECT_EQ(dos.Tablas()[1].strNombre(), "T");
    EXPECT_EQ(dos.Tablas()[2].strNombre(), "U");
    EXPECT_TRUE(dos.Tablas()[2].Campos()["A"].booClave());
    // Stored as " num", so the type is trimmed and put in upper case on loading.
    EXPECT_EQ(dos.Tablas()[2].Campos()["A"].strTipo(), "NUM");
    EXPECT_TRUE(conexiones["UNA"].Tablas()[1].Campos()["A"].booClave());  // "s"
    EXPECT_FALSE(conexiones["UNA"].Tablas()[1].Campos()["B"].booClave());
    std::string campos;
    // The names come back in upper case as well: nif is loaded as NIF and Apellido as APELLIDO.
    for (const auto& c : conexiones["ORDEN"].Tablas()[1].Campos()) campos += c.strNombre() + " ";
    EXPECT_EQ(campos, "APELLIDO NIF NOMBRE ");  // case ignored, as the database sorts

    clsGestorConexSQL otra;
    ASSERT_TRUE(otra.booCargarConexiones(cat));
    // Loading again into the same manager must succeed and leave five connections, not ten.
    ASSERT_TRUE(otra.booCargarConexiones(cat));
    EXPECT_EQ(otra.Conexiones().count(), 5);
}

TEST_F(GestorConexSQL, AnUnknownDatabaseTypeStopsTheLoad) {
    auto base = db::Database::create(dir.file("malo.db"));
    // In sorted order A1 is read first, then B1 with the unknown type DAT, and C1 would come last.
    crearConexiones(*base, {{"A1", "T", "A", "S", "A", "NUM"}, {"B1", "T", "X", "", "B", "DAT"}, {"C1", "T", "A", "", "A", "TXT"}});
    base->close();
    clsInterfazAlmacDAO36 malo;
    ASSERT_TRUE(malo.booConectar(dir.file("malo.db"), false, true));
    clsGestorConexSQL otra;
    // The message names connection, table and field, so that the wrong row can be found in the
    // catalogue.
    dialogs->expectMessage("Tipo de campo de conexión incorrecto: B1,T,X de tipo 'DAT'").titled("Carga de Campo");
    EXPECT_FALSE(otra.booCargarConexiones(malo));
    // What was complete before the bad row stays loaded: A1 is there, B1 and C1 are not. A caller
    // must therefore go by the returned value and not by whether the manager holds connections.
    ASSERT_EQ(otra.Conexiones().count(), 1);
    EXPECT_EQ(otra.Conexiones()[1].strNombre(), "A1");
}

TEST_F(GestorConexSQL, TextsOfAConnectionOfOneTableRunForReal) {
    const DatosObjetos datos = instancia(7, "X");
    const std::string insert = unica(&clsGestorConexSQL::booGenerarINSERT, "UNA", datos);
    EXPECT_EQ(insert, "INSERT INTO [T] ([A], [B]) VALUES (7, 'X')");
    // The key field goes into the WHERE and is left out of the SET.
    EXPECT_EQ(unica(&clsGestorConexSQL::booGenerarUPDATE, "UNA", datos), "UPDATE [T] SET [B]='X' WHERE [A]=7");
    EXPECT_EQ(unica(&clsGestorConexSQL::booGenerarSELECT, "una", datos), "SELECT [A], [B] FROM [T] WHERE [A]=7");
    EXPECT_EQ(unica(&clsGestorConexSQL::booGenerarDELETE, "UNA", datos), "DELETE FROM [T] WHERE [A]=7");
    std::string consulta;
    // The third argument gives the ordering and the fourth the conditions. The value compared
    // comes from the instance, here 7 for A, and an ordering field without a direction gets ASC.
    ASSERT_TRUE(conex.booGenerarCONSULTA("UNA", datos, {"B"}, {{"A", "="}}, objetos, consulta));
    EXPECT_EQ(consulta, "SELECT DISTINCT [A], [B] FROM [T] WHERE A = 7 ORDER BY B ASC");

    ASSERT_TRUE(almac.booEjecutarSQL(insert, true, true));
    ResultadoConsulta filas;
    // The SELECT lists the fields in the loaded order, which is the order in which booBAS_MEM
    // takes the values of the row.
    ASSERT_TRUE(almac.booRecuperarDatosSQL(unica(&clsGestorConexSQL::booGenerarSELECT, "UNA", datos), filas));
    ASSERT_EQ(filas.count(), 1);
    // Starts from 0 and the empty text, so 7 and "X" can have come from nowhere but the row.
    DatosObjetos leido = instancia(0, "");
    // Blanks around the connection name and its case are ignored here, unlike in
    // strNombreCampoBas, which does not trim.
    ASSERT_TRUE(conex.booBAS_MEM(" una ", filas[1], leido, objetos));
    EXPECT_EQ(leido["PRUEBA"]["A"].toLong(), 7);
    EXPECT_EQ(leido["PRUEBA"]["B"].toString(), "X");

    // filas still holds the earlier row, so a count of 1 also shows that a query replaces its
    // contents and does not add to them.
    ASSERT_TRUE(almac.booRecuperarDatosSQL(consulta, filas));
    EXPECT_EQ(filas.count(), 1);

    ASSERT_TRUE(almac.booEjecutarSQL(unica(&clsGestorConexSQL::booGenerarUPDATE, "UNA", instancia(7, "Y")), true, true));
    ASSERT_TRUE(almac.booRecuperarDatosSQL("SELECT B FROM T WHERE A=7", filas));
    // Rows and columns both count from 1.
    EXPECT_EQ(filas[1][1], "Y");
    ASSERT_TRUE(almac.booEjecutarSQL(unica(&clsGestorConexSQL::booGenerarDELETE, "UNA", datos), true, true));
    ASSERT_TRUE(almac.booRecuperarDatosSQL("SELECT A FROM T", filas));
    EXPECT_TRUE(filas.empty());
}

// Walks through storing a row that may already exist: try the INSERT, learn that the key was the
// cause of the refusal, then run the UPDATE generated from the same instance.
TEST_F(GestorConexSQL, ADuplicateKeyInsertBecomesAnUpdate) {
    ASSERT_TRUE(almac.booEjecutarSQL(unica(&clsGestorConexSQL::booGenerarINSERT, "UNA", instancia(7, "X")), true, false));
    const DatosObjetos otra = instancia(7, "O'Brien");
    const std::string insert = unica(&clsGestorConexSQL::booGenerarINSERT, "UNA", otra);
    EXPECT_EQ(insert, "INSERT INTO [T] ([A], [B]) VALUES (7, 'O''Brien')");
    ASSERT_FALSE(almac.booEjecutarSQL(insert, true, false));
    // Tells a repeated key from other failures; for another cause an UPDATE would be no answer.
    ASSERT_TRUE(almac.booClaveDuplicada());
    ASSERT_TRUE(almac.booEjecutarSQL(unica(&clsGestorConexSQL::booGenerarUPDATE, "UNA", otra), true, false));
    ResultadoConsulta filas;
    ASSERT_TRUE(almac.booRecuperarDatosSQL("SELECT B FROM T", filas));
    ASSERT_EQ(filas.count(), 1);
    // The doubled quote belongs to the literal alone, and the stored text has one again.
    EXPECT_EQ(filas[1][1], "O'Brien");
}

// A connection of several tables gives one statement for each, in the order of the tables.
// Property A is mapped in both, so the two rows share key 3.
TEST_F(GestorConexSQL, AConnectionOfTwoTables) {
    DatosObjetos datos = instancia(3, "X");
    objetos.AsignarValor("PRUEBA", "C", vb::Variant("Z"), datos["PRUEBA"]);
    vb::Collection<std::string> sql;
    // A text already present shows that the generators append to the collection and do not clear
    // it.
    sql.add("previa");
    ASSERT_TRUE(conex.booGenerarINSERT("DOS", datos, objetos, sql));
    ASSERT_EQ(sql.count(), 3);
    EXPECT_EQ(sql[1], "previa");
    EXPECT_EQ(sql[2], "INSERT INTO [T] ([A], [B]) VALUES (3, 'X')");
    EXPECT_EQ(sql[3], "INSERT INTO [U] ([A], [C]) VALUES (3, 'Z')");
    // Starts at 2 to pass over "previa", which is not SQL.
    for (long i = 2; i <= 3; ++i) ASSERT_TRUE(almac.booEjecutarSQL(sql[i], true, true));
    ResultadoConsulta filas;
    ASSERT_TRUE(almac.booRecuperarDatosSQL("SELECT T.B, U.C FROM T, U WHERE T.A = U.A", filas));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas[1][1] + filas[1][2], "XZ");

    vb::Collection<std::string> updates;
    ASSERT_TRUE(conex.booGenerarUPDATE("DOS", datos, objetos, updates));
    EXPECT_EQ(updates[2], "UPDATE [U] SET [C]='Z' WHERE [A]=3");

    std::string consulta = "sin tocar";
    // A query or a row transfer works with the field list of one table, so both are refused for
    // DOS, which has two.
    dialogs->expectMessage("Solo pueden efectuarse consultas sobre conexiones con una sola tabla.").titled("Desarrollo");
    EXPECT_FALSE(conex.booGenerarCONSULTA("DOS", datos, {}, {}, objetos, consulta));
    dialogs->expectMessage("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla.")
        .titled("Desarrollo");
    EXPECT_FALSE(conex.booBAS_MEM("DOS", filas[1], datos, objetos));
}

// Guards a mend: without a key value the statement would change or delete every row.
TEST_F(GestorConexSQL, AnUpdateOrDeleteWithoutKeyValueIsRefused) {
    // A number 0 is written as NULL, so a key of 0 counts as having no value.
    const DatosObjetos sinClave = instancia(0, "X");
    vb::Collection<std::string> sql;
    sql.add("previa");
    dialogs->expectMessage("La clave [A] de la tabla [T] no tiene valor.").titled("Generar Update");
    // The refusal comes at the first table, T, and nothing is generated for U either.
    EXPECT_FALSE(conex.booGenerarUPDATE("DOS", sinClave, objetos, sql));
    dialogs->expectMessage("La clave [A] de la tabla [T] no tiene valor.").titled("Generar Delete");
    EXPECT_FALSE(conex.booGenerarDELETE("UNA", sinClave, objetos, sql));
    // Neither refused call added a statement, so a caller that runs the collection finds no half
    // of an operation in it.
    EXPECT_EQ(sql.count(), 1);
    // A SELECT keeps the condition that matches no row.
    EXPECT_EQ(unica(&clsGestorConexSQL::booGenerarSELECT, "UNA", sinClave), "SELECT [A], [B] FROM [T] WHERE [A]=NULL");
    // An INSERT is not refused for lack of a key: 0 and the empty text are both written as NULL.
    EXPECT_EQ(unica(&clsGestorConexSQL::booGenerarINSERT, "UNA", instancia(0, "")),
              "INSERT INTO [T] ([A], [B]) VALUES (NULL, NULL)");
    dialogs->expectMessage("").titled("Generar SQL");
    // A connection name that was not loaded makes the generator return false.
    EXPECT_FALSE(conex.booGenerarINSERT("NINGUNA", sinClave, objetos, sql));
}

TEST_F(GestorConexSQL, AMissingInstanceGivesNullLiteralsAndStillAStatement) {
    DatosObjetos ninguno;
    // Both messages come once for A and once for B, hence the two repeats. Even so the call
    // succeeds, with NULL standing for the values.
    dialogs->expectMessage("").titled("strValorBAS").repeated(2);
    dialogs->expectMessage("Variable de tipo no tratable '0'").repeated(2);
    EXPECT_EQ(unica(&clsGestorConexSQL::booGenerarINSERT, "UNA", ninguno),
              "INSERT INTO [T] ([A], [B]) VALUES (NULL, NULL)");
}

TEST_F(GestorConexSQL, ConsultaConditionsAndOrdering) {
    DatosObjetos datos = instancia(0, "a'b");
    std::string sql;
    ASSERT_TRUE(conex.booGenerarCONSULTA("UNA", datos, {}, {}, objetos, sql));
    // Without conditions there is no WHERE, and the query reads the whole table.
    EXPECT_EQ(sql, "SELECT DISTINCT [A], [B] FROM [T]");
    // The condition on A is left out because A is 0, and the one on B stays. Field names in
    // conditions match in either case, and the ordering follows the order given, with ASC where no
    // direction is named.
    ASSERT_TRUE(conex.booGenerarCONSULTA("UNA", datos, {{"B", "DESC"}, "A"}, {{"a", "="}, {"B", "LIKE"}}, objetos, sql));
    EXPECT_EQ(sql, "SELECT DISTINCT [A], [B] FROM [T] WHERE B LIKE 'a''b' ORDER BY B DESC, A ASC");
    dialogs->expectMessage("").titled("Generar CONSULTA");
    EXPECT_FALSE(conex.booGenerarCONSULTA("UNA", datos, {}, {{"NADA", "="}}, objetos, sql));
    dialogs->expectMessage("").titled("Generar CONSULTA");
    // Operators and ordering names stand outside quotes in the text, so they are checked: an
    // operator with more text around it is refused, as is an ordering that is not the name of a
    // field.
    EXPECT_FALSE(conex.booGenerarCONSULTA("UNA", datos, {}, {{"B", "= 'x' OR 1=1 OR B ="}}, objetos, sql));
    dialogs->expectMessage("").titled("Generar CONSULTA");
    EXPECT_FALSE(conex.booGenerarCONSULTA("UNA", datos, {"B; DROP TABLE T"}, {}, objetos, sql));
}

// The literal depends on two types: that of the property in memory and that of the column in the
// database.
TEST_F(GestorConexSQL, LiteralsByMemoryAndDatabaseType) {
    ValoresObjeto prueba;
    ASSERT_TRUE(objetos.booCrearObjeto("PRUEBA", prueba));
    DatosObjetos datos;
    datos.add(prueba, "PRUEBA");
    const auto& campos = conex.Conexiones()["LIT"].Tablas()[1].Campos();
    // Holds datos by reference, so the same calls give new literals after the assignments below.
    auto literal = [&](const char* campo) { return campos[campo].strValorBAS(datos, objetos); };
    // Properties not yet assigned give NULL for numbers, amounts and texts alike.
    EXPECT_EQ(literal("I_NUM"), "NULL");
    EXPECT_EQ(literal("M_NUM"), "NULL");
    EXPECT_EQ(literal("F_TXT"), "NULL");
    // A reference to the instance inside datos, which is the one the literals are read from.
    ValoresObjeto& p = datos["PRUEBA"];
    objetos.AsignarValor("PRUEBA", "I", vb::Variant(std::int32_t{-15}), p);
    objetos.AsignarValor("PRUEBA", "M", vb::Variant(cur("1234.5")), p);
    objetos.AsignarValor("PRUEBA", "M4", vb::Variant(cur("1234.5")), p);
    objetos.AsignarValor("PRUEBA", "F", vb::Variant("5/3/06"), p);
    objetos.AsignarValor("PRUEBA", "L", vb::Variant(true), p);
    EXPECT_EQ(literal("I_NUM"), "-15");
    EXPECT_EQ(literal("I_TXT"), "'-15'");
    // A whole number has no date form, so the literal is NULL and no message is shown; L_FEC
    // behaves the same for a boolean.
    EXPECT_EQ(literal("I_FEC"), "NULL");
    EXPECT_EQ(literal("M_NUM"), "1234.50");
    EXPECT_EQ(literal("M4_NUM"), "1234.5000");
    EXPECT_EQ(literal("M_TXT"), "'1234.50'");
    // A text in memory keeps its quotes even for a NUM column, whatever it contains.
    EXPECT_EQ(literal("F_NUM"), "'5/3/06'");
    EXPECT_EQ(literal("F_TXT"), "'5/3/06'");
    // Read with the day first: 5/3/06 is 5 March 2006, written as year, month and day.
    EXPECT_EQ(literal("F_FEC"), "'2006-03-05'");
    EXPECT_EQ(literal("L_TXT"), "'S'");
    EXPECT_EQ(literal("L_FEC"), "NULL");
    objetos.AsignarValor("PRUEBA", "F", vb::Variant("1 OR 1=1"), p);
    EXPECT_EQ(literal("F_NUM"), "'1 OR 1=1'");
}

TEST_F(GestorConexSQL, RowToInstances) {
    DatosObjetos datos = instancia(0, "");
    // A row of the one table of ORDEN: APELLIDO (F), NIF (B), NOMBRE (C).
    FilaConsulta fila;
    // Blanks at both ends are removed in the transfer, while those inside a value stay.
    fila.add(" García ");
    fila.add("  11111111H");
    fila.add("un nombre largo");
    ASSERT_TRUE(conex.booBAS_MEM("orden", fila, datos, objetos));
    EXPECT_EQ(datos["PRUEBA"]["F"].toString(), "García");
    EXPECT_EQ(datos["PRUEBA"]["B"].toString(), "11111111H");
    EXPECT_EQ(datos["PRUEBA"]["C"].toString(), "un nombre largo");  // length 0: not cut

    FilaConsulta corta;
    // One value for the three fields of ORDENADA: the two missing ones give a message each and the
    // call returns false. F has already been overwritten by then, so after a failure the instance
    // may hold a mixture of new and old values.
    corta.add("X");
    dialogs->expectMessage("").titled("BAS->MEM").repeated(2);
    EXPECT_FALSE(conex.booBAS_MEM("ORDEN", corta, datos, objetos));
    EXPECT_EQ(datos["PRUEBA"]["F"].toString(), "X");  // later fields still transferred where possible

    // Guards a mend: a value the instance cannot take fails the transfer (the store it feeds
    // would otherwise run on a value never loaded).
    DatosObjetos incompleto;
    ValoresObjeto sinB;
    // This instance has A and lacks B, so the second value of the row has nowhere to go.
    sinB.add(vb::Variant(std::int32_t{0}), "A");
    incompleto.add(std::move(sinB), "PRUEBA");
    FilaConsulta dos;
    dos.add("7");
    dos.add("X");
    dialogs->expectMessage("").titled("Asignar Valor");
    EXPECT_FALSE(conex.booBAS_MEM("UNA", dos, incompleto, objetos));
    // A was transferred, and turned from the text "7" into a number, before B failed.
    EXPECT_EQ(incompleto["PRUEBA"]["A"].toLong(), 7);

    dialogs->expectMessage("").titled("BAS->MEM");
    EXPECT_FALSE(conex.booBAS_MEM("NINGUNA", dos, incompleto, objetos));
}

// Beside the refused value above: a property of a memory type that no conversion knows is
// only shown, takes the empty text, and leaves the transfer successful.
TEST(GestorConexSQLTipos, AnUnknownMemoryTypeIsShownAndTakesTheEmptyText) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    {
        // The block ends the life of this handle before cat opens the same file.
        auto catalogo = db::Database::create(dir.file("cat.db"));
        // The type XYZ does not disturb the loading of the objects; it is told when a value is
        // transferred.
        fixture::crearTablaObjetos(*catalogo, {{.objeto = "PRUEBA", .orden = 1, .campo = "A", .tipo = "LNG", .num = "5"},
                                               {.objeto = "PRUEBA", .orden = 2, .campo = "X", .tipo = "XYZ"}});
        crearConexiones(*catalogo, {{"RARA", "T", "A", "S", "A", "NUM"}, {"RARA", "T", "X", "", "X", "TXT"}});
    }
    clsInterfazAlmacDAO36 cat;
    clsgestorObjetos objetos;
    clsGestorConexSQL conex;
    ASSERT_TRUE(cat.booConectar(dir.file("cat.db"), false, true));
    ASSERT_TRUE(objetos.booCargarGestorObjetos(*cat.Dtb(), "OBJETOS"));
    ASSERT_TRUE(conex.booCargarConexiones(cat));
    DatosObjetos datos;
    ValoresObjeto prueba;
    prueba.add(vb::Variant(std::int32_t{0}), "A");
    // Starts with a text, so that the change to the empty one can be seen.
    prueba.add(vb::Variant(std::string("antes")), "X");
    datos.add(std::move(prueba), "PRUEBA");
    FilaConsulta fila;
    fila.add("7");
    fila.add("valor");
    dialogs->expectMessage("Error en el tipo de la propiedad 'X' del objeto 'PRUEBA', el tipo 'XYZ' no es tratable.")
        .titled("Gestor de Conexiones SQL");
    EXPECT_TRUE(conex.booBAS_MEM("RARA", fila, datos, objetos));
    EXPECT_EQ(datos["PRUEBA"]["A"].toLong(), 7);
    EXPECT_EQ(datos["PRUEBA"]["X"].toString(), "");
}

TEST_F(GestorConexSQL, DesignListAndItsCheck) {
    ListaDiseño lista;
    // An entry left from before must be gone afterwards: the list is rebuilt, not extended.
    lista.add(DiseñoTabla{"[VIEJA]", {}});
    // Tables named here are left out of the list. " l " and "ordenada" match L and ORDENADA, so
    // blanks and case do not count.
    conex.colTablasExternas.add(" l ");
    conex.colTablasExternas.add("ordenada");
    conex.DiseñoBaseDatos(lista);
    std::string tablas;
    for (const auto& e : lista) tablas += e.TABLA + " ";
    EXPECT_EQ(tablas, "[T] [U] [T] [V_T] ");  // DOS (T, U), UNA (T), VISTA
    // The names carry brackets, and the fields keep their loaded order.
    EXPECT_EQ(lista[1].CAMPOS[1], "[A]");
    EXPECT_EQ(lista[1].CAMPOS[2], "[B]");
    EXPECT_TRUE(almac.booValidarDiseñoBaseDatos(lista));
    // The check empties the list it is given, so it has to be filled again before the next check.
    EXPECT_TRUE(lista.empty());

    conex.colTablasExternas.clear();
    conex.DiseñoBaseDatos(lista);
    ASSERT_TRUE(almac.booEjecutarSQL("DROP TABLE U", true, true));
    dialogs->expectMessage("No existe la tabla ni la consulta '[U]' en la base de datos.")
        .titled("Comprobación del diseño de la Base de Datos");
    EXPECT_FALSE(almac.booValidarDiseñoBaseDatos(lista));
}

// A property that is not found gives the empty text and no message.
TEST_F(GestorConexSQL, FieldNameByObjectProperty) {
    EXPECT_EQ(conex.strNombreCampoBas("UNA", "PRUEBA", "B"), "B");
    EXPECT_EQ(conex.strNombreCampoBas("una", "PRUEBA", "A"), "A");
    // The object name must match in case, although the connection name need not.
    EXPECT_EQ(conex.strNombreCampoBas("UNA", "prueba", "B"), "");
    EXPECT_EQ(conex.strNombreCampoBas("UNA ", "PRUEBA", "B"), "");
    EXPECT_EQ(conex.strNombreCampoBas("DOS", "PRUEBA", "C"), "");  // only the first table is asked
    EXPECT_EQ(conex.strNombreCampoBas("NINGUNA", "PRUEBA", "B"), "");
}

}  // namespace
