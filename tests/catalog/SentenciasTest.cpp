// The statements the SQL mapping writes from the catalogue's connections run on the user data
// template: a presenter, a declarant with its summary, a recipient and a certificate are stored,
// read back, updated and deleted through every connection the entities use.
#include <gtest/gtest.h>

#include <filesystem>

#include "Catalogo.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "data/sql/clsGestorConexSQL.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

using namespace catalogo_test;

namespace {

// Each test works on its own copy of RERARI06.MDB in a temporary folder, so its writes do not
// touch the template. Object definitions and connections come from DIVIVE06.MDB instead. One
// instance of each object lives in instancias for the whole test, so the values set by poner pile
// up and each later statement is generated from all of them.
class Sentencias : public ::testing::Test {
protected:
    // EXPECT is used because gtest's ASSERT macros return from the function and do not compile in
    // a constructor. A failed load is therefore recorded, and the steps after it still run.
    Sentencias() {
        // The copy has to exist before it is opened on the next line. copy_file throws if the
        // source is missing, which fails the test at once.
        std::filesystem::copy_file(rutaDatos("RERARI06.MDB"), carpeta.file("RERARI06.MDB"));
        datos = db::Database::open(carpeta.file("RERARI06.MDB"));
        auto base = abrir("DIVIVE06.MDB");
        EXPECT_TRUE(objetos.booCargarGestorObjetos(*base, "OBJETOS"));
        clsInterfazAlmacDAO36 catalogo;
        EXPECT_TRUE(catalogo.booConectar(rutaDatos("DIVIVE06.MDB"), false, true));
        EXPECT_TRUE(conexiones.booCargarConexiones(catalogo));
        for (const char* objeto : {"PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR", "DEC_10T"}) {
            ValoresObjeto instancia;
            EXPECT_TRUE(objetos.booCrearObjeto(objeto, instancia)) << objeto;
            // The key is the object's name, which is how poner finds the instance again.
            instancias.add(std::move(instancia), objeto);
        }
    }

    // Changes the instance in memory and not the database. The value is stored when a later
    // ejecutar generates a statement from it.
    void poner(const std::string& objeto, const std::string& propiedad, const vb::Variant& valor) {
        EXPECT_TRUE(objetos.AsignarValor(objeto, propiedad, valor, instancias.item(objeto))) << objeto << "." << propiedad;
    }

    enum class Tipo { Insert, Update, Select, Delete };
    // Generates the connection's statement (exactly one: every connection is one table) and runs it.
    void ejecutar(const std::string& conexion, Tipo tipo) {
        // vb::Collection counts from 1, so the single statement is item(1).
        vb::Collection<std::string> sql;
        bool generado = false;
        switch (tipo) {
        case Tipo::Insert: generado = conexiones.booGenerarINSERT(conexion, instancias, objetos, sql); break;
        case Tipo::Update: generado = conexiones.booGenerarUPDATE(conexion, instancias, objetos, sql); break;
        case Tipo::Select: generado = conexiones.booGenerarSELECT(conexion, instancias, objetos, sql); break;
        case Tipo::Delete: generado = conexiones.booGenerarDELETE(conexion, instancias, objetos, sql); break;
        }
        // A failed ASSERT leaves this helper but not the test that called it, so the later
        // statements still run and may fail in turn.
        ASSERT_TRUE(generado) << conexion;
        ASSERT_EQ(sql.count(), 1) << conexion;
        if (tipo == Tipo::Select) {
            // A SELECT passes if it finds at least one row. The values in that row are checked
            // separately by the test through uno or filas.
            auto rs = datos->openRecordset(sql.item(1));
            EXPECT_FALSE(rs->eof()) << conexion << ": " << sql.item(1);
        } else {
            EXPECT_NO_THROW(datos->execute(sql.item(1))) << sql.item(1);
        }
    }

    // Gives the first value of the first row, so the query should name a single column. No row
    // gives an empty string, which then fails the comparison with the expected value.
    std::string uno(const std::string& consulta) {
        auto r = filas(*datos, consulta);
        return r.empty() ? std::string() : r.front().begin()->second;
    }

    // Members are destroyed in reverse order: datos closes its file before carpeta goes, and
    // dialogos, declared first, outlasts them all.
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir carpeta;
    std::unique_ptr<db::Database> datos;
    clsgestorObjetos objetos;
    clsGestorConexSQL conexiones;
    DatosObjetos instancias;
};

// The steps depend on each other. Person rows go in before the rows of their roles, the declarant
// before its summary, and the deletions come at the end.
TEST_F(Sentencias, EveryEntityConnectionStoresReadsAndDeletesItsRow) {
    poner("PRESENTADOR", "NIF", "X5253868R");
    poner("PRESENTADOR", "NOMBRE", "SMITH JOHN");
    poner("PRESENTADOR", "NUMERO", vb::Variant(std::int32_t{12}));
    ejecutar("DATOS_PERSONA_PRESENTADOR", Tipo::Insert);
    ejecutar("DATOS_PRESENTADOR", Tipo::Insert);
    ejecutar("DATOS_PRESENTADOR", Tipo::Select);
    // NUMERO was set on PRESENTADOR but is read from PERSONAS, because two connections share that
    // one instance.
    EXPECT_EQ(uno("SELECT NUMERO FROM PERSONAS WHERE NIF = 'X5253868R'"), "12");

    poner("RETENEDOR", "NIF", "B64717838");
    poner("RETENEDOR", "NOMBRE", "EMPRESA SA");
    poner("RETENEDOR", "CP", "48001");
    poner("RETENEDOR", "TIPO_CONTACTO", "O");
    ejecutar("DATOS_PERSONA_RETENEDOR", Tipo::Insert);
    ejecutar("DATOS_RETENEDOR", Tipo::Insert);
    // fromScaled takes ten-thousandths: 1005000 / 10000 = 100.5, read back below as "100,5" with a
    // decimal comma.
    poner("DEC_190", "ENERO", vb::Currency::fromScaled(1005000));
    poner("DEC_190", "TOTAL", vb::Currency::fromScaled(1005000));
    poner("DEC_190", "ACCESO", "S");
    // The summary has no row of its own: its columns ENERO and ACCESO are read from RETENEDOR. It
    // is stored by an UPDATE, which needs the declarant's row inserted above.
    ejecutar("DATOS_DEC_190", Tipo::Update);
    ejecutar("DATOS_DEC_190", Tipo::Select);
    EXPECT_EQ(uno("SELECT ACCESO FROM RETENEDOR WHERE NIF = 'B64717838'"), "S");
    EXPECT_EQ(filas(*datos, "SELECT ENERO FROM RETENEDOR").front()["ENERO"], "100,5");

    poner("PERCEPTOR", "NIF", "54362315K");
    poner("PERCEPTOR", "NOMBRE", "GARCIA LOPEZ JUAN");
    poner("PERCEPTOR", "CLAVE_PER", "A");
    poner("PERCEPTOR", "IMP_PERC_INT", vb::Currency::fromScaled(12345600));
    ejecutar("DATOS_PERSONA_PERCEPTOR", Tipo::Insert);
    ejecutar("DATOS_PERCEPTOR", Tipo::Insert);
    ejecutar("DATOS_PERCEPTOR", Tipo::Select);
    ejecutar("DATOS_PERCEPTOR_REP", Tipo::Update);
    ejecutar("DATOS_PERCEPTOR", Tipo::Update);
    // The test sets neither COD_PER nor COD_REP, yet the stored row must hold 1 and '0'.
    EXPECT_EQ(uno("SELECT COD_PER FROM PERCEPTOR WHERE NIF = '54362315K' AND COD_REP = '0'"), "1");
    EXPECT_EQ(uno("SELECT NOMBRE FROM LST02 WHERE COD_PER = 1"), "GARCIA LOPEZ JUAN");

    poner("DEC_10T", "M10T_RI_1", vb::Currency::fromScaled(5000000));
    poner("DEC_10T", "M10T_AAD_1", vb::Variant(std::int32_t{2004}));
    ejecutar("DATOS_M10T", Tipo::Insert);
    ejecutar("DATOS_M10T", Tipo::Select);
    // M10T_RET_NIF was not set on DEC_10T. It holds the declarant's NIF, which is why the
    // generator is given all the instances and not just one.
    EXPECT_EQ(uno("SELECT M10T_AAD_1 FROM M10T WHERE M10T_RET_NIF = 'B64717838'"), "2004");

    // The rows that belong to the declarant are deleted before the declarant itself.
    ejecutar("DATOS_M10T", Tipo::Delete);
    ejecutar("DATOS_PERCEPTOR", Tipo::Delete);
    ejecutar("DATOS_RETENEDOR", Tipo::Delete);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PERCEPTOR"), "0");
    // The three are the presenter, the declarant and the recipient, one for each NIF set above.
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PERSONAS"), "3") << "person rows stay";
}

}  // namespace
