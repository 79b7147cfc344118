// The SQL connections of the form-190 catalogue against the user data template: every table and
// field a connection maps exists with a matching type and room for the property, and the schema
// gives the entities the key and related-record errors they rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "Catalogo.h"
#include "support/TempDir.h"

using namespace catalogo_test;

namespace {

// Checks the mapping rows of INTERFACES_BAS against the table definitions of RERARI06.MDB without
// writing anything, then tries real inserts, updates and deletes on a fresh copy of that database.
// This helper serves the second part: it runs one action and returns the number of the DbError it
// throws, or 0 when it goes through, so a refusal can be compared with a db::jet constant and an
// unexpected success shows up as 0. Any other exception passes through and fails the test.
template <class F>
long errorDe(F&& cuerpo) {
    try {
        cuerpo();
    } catch (const db::DbError& e) {
        return e.number();
    }
    return 0;
}

// GoogleTest builds a new fixture for each test, so the databases are reopened and the maps
// refilled each time. The tests can therefore use operator[] on conexiones and objetos freely: an
// empty entry it adds for an unknown name is gone before the next test.
class Conexiones : public ::testing::Test {
protected:
    // The initialiser of objetos reads through catalogo, which works because members are built in
    // declaration order and catalogo is declared first. Moving objetos above it would use the
    // pointer before it is set.
    Conexiones() : catalogo(abrir("DIVIVE06.MDB")), datos(abrir("RERARI06.MDB")), objetos(propiedades(*catalogo)) {
        // Rows are copied in these loops because operator[] needs a non-const map. It also means
        // that a misspelt column name reads as empty text instead of throwing.
        for (auto f : filas(*catalogo, "SELECT * FROM INTERFACES_BAS ORDER BY CONEXION, TABLA, CAMPO"))
            conexiones[mayusculas(f["CONEXION"])].push_back(f);
    }

    std::unique_ptr<db::Database> catalogo, datos;
    Propiedades objetos;
    // Connection name in upper case -> its mapping rows, one per field, sorted by TABLA and then
    // CAMPO.
    std::map<std::string, std::vector<Fila>> conexiones;
};

// Compares the key fields as whole sets, so a missing key field fails as much as an extra one. The
// names used to look up a connection must be in upper case, as the constructor stores them.
TEST_F(Conexiones, EveryNamedConnectionIsOneTableWithKeys) {
    const std::map<std::string, std::set<std::string>> claves = {
        {"DATOS_PRESENTADOR", {"COD_PRESENTADOR"}},
        {"DATOS_PERSONA_PRESENTADOR", {"NIF"}},
        {"DATOS_RETENEDOR", {"NIF"}},
        {"DATOS_PERSONA_RETENEDOR", {"NIF"}},
        {"DATOS_DEC_190", {"NIF"}},
        {"DATOS_PERSONA", {"NIF"}},
        {"DATOS_PERCEPTOR", {"NIF_RET", "NIF", "COD_REP", "COD_PER"}},
        {"DATOS_PERSONA_PERCEPTOR", {"NIF"}},
        {"DATOS_PERCEPTOR_REP", {"NIF_RET", "NIF", "COD_REP"}},
        {"DATOS_M10T", {"M10T_RET_NIF", "M10T_PER_NIF", "M10T_COD_REP", "EJERCICIO"}},
    };
    for (const auto& [nombre, esperadas] : claves) {
        // Has to come before the subscript below, which would add an empty connection under a
        // missing name and so distort the size compared at the end.
        ASSERT_TRUE(conexiones.count(nombre)) << nombre;
        std::set<std::string> tablas, encontradas;
        for (auto f : conexiones[nombre]) {
            tablas.insert(mayusculas(f["TABLA"]));
            if (mayusculas(f["CLAVE"]) == "S") encontradas.insert(mayusculas(f["CAMPO"]));
        }
        // Several table names under one connection would make the set larger than 1; spelling the
        // same table in different case does not.
        EXPECT_EQ(tablas.size(), 1u) << nombre;
        EXPECT_EQ(encontradas, esperadas) << nombre;
    }
    // Each of the ten names was found above, so equal sizes prove there is no eleventh connection.
    EXPECT_EQ(conexiones.size(), claves.size()) << "a connection nobody names";
}

TEST_F(Conexiones, DeclarationMapsOntoItsDeclarantRowAndRecipientsOntoTheirs) {
    EXPECT_EQ(mayusculas(conexiones["DATOS_DEC_190"].front()["TABLA"]), "RETENEDOR");
    // The key of the declaration row is supplied by the declarant object, not by DEC_190. Joining
    // object and property into one text lets a single comparison check both.
    for (auto f : conexiones["DATOS_DEC_190"])
        if (mayusculas(f["CLAVE"]) == "S") { EXPECT_EQ(f["OBJETO"] + "." + f["PROPIEDAD"], "RETENEDOR.NIF"); }
    for (auto f : conexiones["DATOS_PERCEPTOR"])
        if (f["CAMPO"] == "NIF_RET") { EXPECT_EQ(f["OBJETO"] + "." + f["PROPIEDAD"], "RETENEDOR.NIF"); }
    for (const char* persona : {"DATOS_PERSONA_PRESENTADOR", "DATOS_PERSONA_RETENEDOR", "DATOS_PERSONA",
                                "DATOS_PERSONA_PERCEPTOR"})
        EXPECT_EQ(mayusculas(conexiones[persona].front()["TABLA"]), "PERSONAS") << persona;
}

// Follows each mapping row in both directions: first to the property that supplies the value, then
// to the column that receives it. The assertions stop the test where a later step would have
// nothing to look at, while the expectations let the remaining fields be reported too.
TEST_F(Conexiones, EveryMappedFieldExistsWithATypeAndRoomForItsProperty) {
    for (const auto& [nombre, campos] : conexiones) {
        for (auto f : campos) {
            const std::string donde = nombre + " " + f["TABLA"] + "." + f["CAMPO"];
            const std::string objeto = mayusculas(f["OBJETO"]), propiedad = mayusculas(f["PROPIEDAD"]);
            // Subscripting with an unknown object yields an empty property map, so a wrong object
            // name and a wrong property name both end here with count 0.
            ASSERT_TRUE(objetos[objeto].count(propiedad)) << donde << " -> " << objeto << "." << propiedad;
            auto& definicion = objetos[objeto][propiedad];
            const std::string tipoBas = mayusculas(f["TIPO_BAS"]);
            ASSERT_TRUE(tipoBas == "TXT" || tipoBas == "NUM" || tipoBas == "FEC") << donde;
            // Holds both ways: NUM demands a CUR or LNG property, and a CUR or LNG property
            // demands NUM. A STR property mapped as NUM fails, and so does a LNG property mapped
            // as TXT.
            EXPECT_EQ(tipoBas == "NUM", definicion["TIPO"] == "CUR" || definicion["TIPO"] == "LNG") << donde;

            // A connection may read from a stored query as well as from a table; tableDef is asked
            // for the fields in either case.
            ASSERT_TRUE(datos->hasTable(f["TABLA"]) || datos->hasQuery(f["TABLA"])) << donde;
            const auto diseno = datos->tableDef(f["TABLA"]);
            auto campo = std::find_if(diseno.fields.begin(), diseno.fields.end(),
                                      [&](const db::FieldInfo& c) { return mayusculas(c.name) == mayusculas(f["CAMPO"]); });
            ASSERT_NE(campo, diseno.fields.end()) << donde;
            if (definicion["TIPO"] == "STR") {
                EXPECT_EQ(campo->type, db::FieldType::Text) << donde;
                // NUM is the room the property needs, so a property with NUM 40 passes on a column
                // of 40 or 50 and fails on one of 39.
                EXPECT_GE(campo->size, std::stol(definicion["NUM"])) << donde << ": the column is narrower than the property";
            } else if (definicion["TIPO"] == "CUR") {
                EXPECT_EQ(campo->type, db::FieldType::Currency) << donde;
            } else if (definicion["TIPO"] == "LNG") {
                EXPECT_EQ(campo->type, db::FieldType::Long) << donde;
            }
        }
    }
}

// Compares three sets: the DEC_10T properties that are mapped, the properties DEC_10T has, and the
// columns of M10T. A property added to the catalogue therefore needs both a mapping row and a
// column, and a new column needs a mapping row.
TEST_F(Conexiones, ASavedCertificateKeepsEveryCertificatePropertyInItsOwnColumn) {
    std::set<std::string> mapeadas, campos, columnasM10T;
    for (auto f : conexiones["DATOS_M10T"]) {
        if (mayusculas(f["OBJETO"]) == "DEC_10T") mapeadas.insert(mayusculas(f["PROPIEDAD"]));
        // insert reports false for a value already in the set, which exposes two properties
        // writing to the same column.
        EXPECT_TRUE(campos.insert(mayusculas(f["CAMPO"])).second) << f["CAMPO"] << " mapped twice";
    }
    std::set<std::string> propiedadesM10T;
    for (const auto& [propiedad, fila] : objetos["DEC_10T"]) propiedadesM10T.insert(propiedad);
    EXPECT_EQ(mapeadas, propiedadesM10T);
    for (const auto& c : columnas(*datos, "M10T")) columnasM10T.insert(mayusculas(c));
    // All mapped fields count here, including those fed by objects other than DEC_10T, since M10T
    // also holds its key columns.
    EXPECT_EQ(campos, columnasM10T);
}

TEST_F(Conexiones, UserDatabaseHoldsExactlyItsEightTablesAndTheStoredQueries) {
    std::set<std::string> tablas;
    for (const auto& t : datos->tableNames()) tablas.insert(mayusculas(t));
    EXPECT_EQ(tablas, (std::set<std::string>{"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T",
                                             "MARCAS_IMPORTACION", "T_DESTINOS", "T_VERSION"}));
    const std::map<std::string, std::set<std::string>> consultas = {
        {"LST01", {"C010_NIF", "C020_NOMBRE"}},
        {"LST02", {"NIF_RET", "NIF", "COD_REP", "COD_PER", "NOMBRE", "CLAVE_PER", "SUBCLAVE", "MARCA"}},
        {"LST03", {"NIF", "EJERCICIO"}},
        {"RESUMEN_DECLARANTES", {"NIF", "NOMBRE"}},
        {"RESUMEN_PRESENTADOR", {"NIF", "NOMBRE"}},
        {"CONSULTA_PER_CAS", {"NIF_RET", "NIF", "NOMBRE", "PRO_COD", "CLAVE_PER", "SUBCLAVE", "DISCAPACIDAD", "REPRESENTADO"}},
        {"CONSULTA_PER_EUS", {"NIF_RET", "NIF", "NOMBRE", "PRO_COD", "CLAVE_PER", "SUBCLAVE", "DISCAPACIDAD", "REPRESENTADO"}},
        {"LISTA_PERCEPTORES_ORDEN_NOMBRE", {"NIF", "COD_REP", "NOMBRE"}},
        {"LISTA_PERCEPTORES_ORDEN_NIF", {"NIF", "COD_REP", "NOMBRE"}},
    };
    // Only the listed columns are required, so a query may return more; the table names above must
    // match exactly.
    for (const auto& [consulta, cols] : consultas) {
        ASSERT_TRUE(datos->hasQuery(consulta)) << consulta;
        const auto presentes = columnas(*datos, consulta);
        for (const auto& c : cols) EXPECT_TRUE(presentes.count(c)) << consulta << "." << c;
    }
    // Callers set the parameter by this name, as the recipient list test below does with P1.
    EXPECT_EQ(datos->queryDef("LISTA_PERCEPTORES_ORDEN_NOMBRE")->parameterNames(), std::vector<std::string>{"P1"});
    EXPECT_EQ(columnas(*datos, "MARCAS_IMPORTACION"), std::set<std::string>{"IDENTIFICADOR"});
    EXPECT_EQ(datos->tableDef("MARCAS_IMPORTACION").fields.front().size, 50);
}

// The template copied to a fresh work folder, as the installation does.
class DatosUsuario : public ::testing::Test {
protected:
    // Each test writes to its own copy, so the template stays unchanged for the tests that compare
    // its structure and no rows carry over between tests.
    DatosUsuario() {
        std::filesystem::copy_file(rutaDatos("RERARI06.MDB"), carpeta.file("RERARI06.MDB"));
        base = db::Database::open(carpeta.file("RERARI06.MDB"));
    }
    // Both values are placed between apostrophes as they are, so the texts passed in must not
    // contain one.
    void persona(const std::string& nif, const std::string& nombre) {
        base->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + nif + "', '" + nombre + "')");
    }
    std::vector<Fila> leer(const std::string& sql) { return filas(*base, sql); }

    // Declared before base, so it is destroyed after it: the database object is gone before the
    // folder is.
    testing_support::TempDir carpeta;
    std::unique_ptr<db::Database> base;
};

TEST_F(DatosUsuario, RolesNeedTheirPersonRowAndRefuseDuplicates) {
    // No person has been inserted yet, so a role row has nothing to refer to. The same insert
    // succeeds further down, once the person exists.
    EXPECT_EQ(errorDe([&] { base->execute("INSERT INTO RETENEDOR (NIF) VALUES ('54362315K')"); }), db::jet::NoRelatedRecord);
    EXPECT_EQ(errorDe([&] {
                  base->execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '54362315K')");
              }),
              db::jet::NoRelatedRecord);
    persona("54362315K", "GARCIA LOPEZ JUAN");
    // The same number with a small final letter collides with the row just stored.
    EXPECT_EQ(errorDe([&] { persona("54362315k", "OTRO"); }), db::jet::DuplicateKey) << "keys ignore case";
    base->execute("INSERT INTO RETENEDOR (NIF) VALUES ('54362315K')");
    EXPECT_EQ(errorDe([&] { base->execute("INSERT INTO RETENEDOR (NIF) VALUES ('54362315K')"); }), db::jet::DuplicateKey);
    // The declarant exists by now but the recipient's own NIF has no person row, so the refusal
    // comes from the recipient's side of the relation.
    EXPECT_EQ(errorDe([&] {
                  base->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (1, '54362315K', 'X5253868R')");
              }),
              db::jet::NoRelatedRecord);
    // A new declaration row starts with the current year and empty amounts.
    auto fila = leer("SELECT EJERCICIO, TIPO, TOTAL FROM RETENEDOR").front();
    EXPECT_EQ(fila["EJERCICIO"], "2006");
    EXPECT_EQ(fila["TIPO"], "N");
}

// Builds one declarant with two recipient rows for the same NIF, which differ in COD_REP: 0 for
// the person and 1 for someone that person represents. The later checks all rest on these two
// rows.
TEST_F(DatosUsuario, RecipientsFollowTheirDeclarantAndTheListsNameThemByRole) {
    persona("B64717838", "EMPRESA SA");
    persona("54362315K", "GARCIA LOPEZ JUAN");
    persona("X5253868R", "SMITH JOHN");
    base->execute("INSERT INTO RETENEDOR (NIF) VALUES ('B64717838')");
    base->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER) VALUES (1, 'B64717838', '54362315K', '0', 'A')");
    base->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, NOMBRE_REP, CLAVE_PER) "
                  "VALUES (2, 'B64717838', '54362315K', '1', 'GARCIA PEREZ ANA', 'A')");
    // This NIF does have a person row, so a missing relation cannot be the cause: the refusal
    // comes from reusing recipient number 2 under the same declarant.
    EXPECT_EQ(errorDe([&] {
                  base->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (2, 'B64717838', 'X5253868R')");
              }),
              db::jet::DuplicateKey);

    auto lista = leer("SELECT COD_PER, NOMBRE, MARCA FROM LST02 WHERE NIF_RET = 'B64717838' ORDER BY COD_PER");
    ASSERT_EQ(lista.size(), 2u);
    // Row 1 has COD_REP 0 and takes its name from PERSONAS; row 2 has COD_REP 1 and shows
    // NOMBRE_REP, although both carry the same NIF.
    EXPECT_EQ(lista[0]["NOMBRE"], "GARCIA LOPEZ JUAN");
    EXPECT_EQ(lista[1]["NOMBRE"], "GARCIA PEREZ ANA");

    auto q = base->queryDef("LISTA_PERCEPTORES_ORDEN_NOMBRE");
    q->setParameter("P1", vb::Variant(std::string("B64717838")));
    auto rs = q->openRecordset();
    ASSERT_FALSE(rs->eof());
    // The column is read by position, so the name has to stay the third column of this query.
    EXPECT_EQ(rs->field(2).text(), "GARCIA LOPEZ JUAN");
    rs->moveNext();
    EXPECT_EQ(rs->field(2).text(), "GARCIA PEREZ ANA");

    // The two queries answer in different languages: recipient 2, with COD_REP 1, reads as yes in
    // one, and recipient 1, with COD_REP 0, as no in the other.
    EXPECT_EQ(leer("SELECT REPRESENTADO FROM CONSULTA_PER_CAS WHERE COD_PER = 2").front()["REPRESENTADO"], "Si");
    EXPECT_EQ(leer("SELECT REPRESENTADO FROM CONSULTA_PER_EUS WHERE COD_PER = 1").front()["REPRESENTADO"], "Ez");
    // Two and not three, because the refused insert left no row.
    EXPECT_EQ(leer("SELECT NUM_PERCEPTORES FROM LST03").front()["NUM_PERCEPTORES"], "2");

    // A NIF change of the declarant carries its recipients along; deleting it takes them away.
    persona("A13585625", "EMPRESA NUEVA SA");
    // The new NIF needs its person row first, or the update would break the relation that the
    // roles test proves.
    base->execute("UPDATE RETENEDOR SET NIF = 'A13585625' WHERE NIF = 'B64717838'");
    EXPECT_EQ(leer("SELECT COUNT(*) AS N FROM PERCEPTOR WHERE NIF_RET = 'A13585625'").front()["N"], "2");
    base->execute("DELETE FROM RETENEDOR WHERE NIF = 'A13585625'");
    EXPECT_EQ(leer("SELECT COUNT(*) AS N FROM PERCEPTOR").front()["N"], "0");
    // Three persons from the start plus the one added for the new NIF.
    EXPECT_EQ(leer("SELECT COUNT(*) AS N FROM PERSONAS").front()["N"], "4") << "person rows stay";
}

}  // namespace
