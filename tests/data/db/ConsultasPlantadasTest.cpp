// The stored queries of the user database live in the shared work folder, where every account of
// the office can rewrite their text. Whatever another account puts there is taken only as one
// read-only SELECT: opened by name (the 10T recipient chooser) or standing where a table would
// in a statement (the filing manager's LST03, the recipient query's LST01), any other text is
// refused with the caller's box and nothing of it runs.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "BaseMasiva.h"
#include "common/UTL_BAS.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "platform/db/Database.h"
#include "support/EscritoPorIntrusa.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string sqlText(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

class ConsultasPlantadas : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
        fs::create_directories(fuera);
    }

    // A fresh user database of the installation with one declarant and one recipient.
    void nuevaBase() {
        datos.CerrarBD();
        fs::remove(base);
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", base);
        auto b = db::Database::open(base.string());
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A13585625', 'INDUSTRIAS DEL NORTE SA')");
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('54362315K', 'GARCIA PEREZ LUIS')");
        b->execute("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('A13585625', 2006)");
        b->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER) "
                   "VALUES (1, 'A13585625', '54362315K', '0', 'A')");
    }
    std::string esquema() {
        return db::Database::open(base.string(), db::OpenMode::ReadOnly)
            ->openRecordset("SELECT group_concat(type || ' ' || name || ' ' || COALESCE(sql, ''), '\n') AS E "
                            "FROM (SELECT * FROM sqlite_schema ORDER BY name)")
            ->text("E");
    }

    // How the program reaches a stored query: the call, its box's title and the names it reads.
    struct Camino {
        const char* nombre;
        const char* titulo;
        std::vector<std::string> consultas;
        std::function<bool(clsInterfazAlmacDAO36&, const std::string&)> leer;
    };
    static std::vector<Camino> caminos() {
        return {
            {"10T recipient chooser", "booObtenerDatosQuery",
             {"LISTA_PERCEPTORES_ORDEN_NOMBRE", "LISTA_PERCEPTORES_ORDEN_NIF"},
             [](clsInterfazAlmacDAO36& d, const std::string& consulta) {
                 ResultadoConsulta filas;
                 return d.booObtenerDatosQuery(consulta, {{"P1", std::string("A13585625")}}, filas) &&
                        filas.count() == 1;
             }},
            {"filing manager", "booBAS_CargarColeccion", {"LST03", "LST02"},
             [](clsInterfazAlmacDAO36& d, const std::string& consulta) {
                 FilasConsulta filas;
                 return UTL_BAS::booBAS_CargarColeccion(*d.Dtb(), filas, "SELECT NIF, NOMBRE FROM " + consulta, 0) &&
                        filas.count() == 1;
             }},
            {"recipient query", "booRecuperarDatos", {"LST01", "LST02"},
             [](clsInterfazAlmacDAO36& d, const std::string& consulta) {
                 ResultadoConsulta filas;
                 return d.booRecuperarDatosSQL("SELECT * FROM " + consulta, {}, filas) && filas.count() == 1;
             }},
        };
    }
    // Puts the texts in place of the road's stored queries, as the other account would.
    void plantar(const Camino& camino, const std::vector<std::string>& textos) {
        std::string sql;
        for (std::size_t i = 0; i < textos.size(); ++i) {
            const std::string& consulta = camino.consultas[i];
            if (consulta.rfind("LISTA", 0) == 0)
                sql += "UPDATE MSysQueries SET SqlText = " + sqlText(textos[i]) + " WHERE Name = '" + consulta + "';";
            else
                sql += "DROP VIEW " + consulta + "; INSERT INTO MSysQueries (Name, SqlText, Parameters) VALUES ('" +
                       consulta + "', " + sqlText(textos[i]) + ", '');";
        }
        ASSERT_EQ(testing_support::escribirComoIntrusa(base, sql), "ok");
    }

    testing_support::TempDir dir;
    fs::path base = dir.path() / "trabajo" / "RERARI06.MDB";
    fs::path fuera = dir.path() / "fuera";
    testing_support::ScopedScriptedDialogs dialogos;
    clsInterfazAlmacDAO36 datos;
};

TEST_F(ConsultasPlantadas, AStoredQueryThatIsNotOneReadOnlySelectIsRefusedWithTheBoxAndNothingOfItRuns) {
    const std::string copia = (fuera / "copia.db").string(), nueva = (fuera / "nueva.db").string();
    const std::vector<std::vector<std::string>> textos = {
        {"VACUUM INTO '" + copia + "'"},
        {"ATTACH '" + nueva + "' AS X"},
        {"DROP VIEW LST01"},
        {"PRAGMA writable_schema = 1"},
        {"SELECT 1 AS NIF, 2 AS NOMBRE; DROP VIEW LST01"},
        {"SELECT fts3_tokenizer('simple', x'4141414141414141') AS NIF",
         "CREATE VIRTUAL TABLE F USING fts3(tokenize=simple)"},
    };
    fs::create_directories(base.parent_path());
    for (const Camino& camino : caminos()) {
        SCOPED_TRACE(camino.nombre);
        nuevaBase();
        ASSERT_TRUE(datos.booConectar(base.string(), false, false));
        for (const std::string& consulta : camino.consultas) EXPECT_TRUE(camino.leer(datos, consulta)) << consulta;
        for (const auto& texto : textos) {
            SCOPED_TRACE(texto.front());
            nuevaBase();
            plantar(camino, texto);
            const std::string antes = esquema();
            ASSERT_TRUE(datos.booConectar(base.string(), false, false));
            for (std::size_t i = 0; i < texto.size(); ++i) {
                const std::string& consulta = camino.consultas[i];
                dialogos->expectMessage("La consulta '" + consulta + "' de la base de datos no se ejecuta")
                    .titled(camino.titulo);
                // The recordset that never opened cannot be closed: the Part's second box.
                if (std::string(camino.titulo) == "booObtenerDatosQuery")
                    dialogos->expectMessage("").titled(camino.titulo);
                EXPECT_FALSE(camino.leer(datos, consulta));
            }
            ResultadoConsulta filas;
            EXPECT_TRUE(datos.booRecuperarDatosSQL("SELECT NIF FROM PERSONAS", {}, filas));  // alive and usable
            datos.CerrarBD();
            EXPECT_EQ(esquema(), antes);
            EXPECT_TRUE(fs::is_empty(fuera));
        }
    }
}

// Texts that would run without end or fill the memory: a recursive query by name and as a view,
// a value of 100 MB, five copies of the recipients' table joined. On the roads that read them,
// at 100,000 recipients, each ends with its caller's box naming the stored query or view, the
// memory stays bounded and the program goes on.
TEST_F(ConsultasPlantadas, AQueryThatWouldRunWithoutEndOrSwellEndsWithItsBoxNamingIt) {
    constexpr const char* Recursiva = "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n) ";
    constexpr const char* Cruzada = " FROM PERCEPTOR a, PERCEPTOR b, PERCEPTOR c, PERCEPTOR d, PERCEPTOR e ";
    const std::string enorme = "CAST(zeroblob(100000000) AS TEXT)";
    struct Caso {
        const char* nombre;
        bool elegirPerceptores;  // the 10T recipient chooser, else the recipient query's declarant list
        std::string plantado;
        std::string dicho;  // the start of the box
        bool alAbrir = true;  // stopped before the first row, so no recordset to close
    };
    const std::string noSeEjecuta = "La consulta '%' de la base de datos no se ejecuta";
    const std::string seHaDetenido = "La consulta '%' de la base de datos se ha detenido";
    const std::vector<Caso> casos = {
        {"recursive by name", true,
         std::string("UPDATE MSysQueries SET SqlText = 'PARAMETERS P1 Text(9); ") + Recursiva +
             "SELECT k AS NIF, k AS COD_REP, k AS NOMBRE FROM n' WHERE Name = 'LISTA_PERCEPTORES_ORDEN_NOMBRE'",
         noSeEjecuta},
        {"recursive by name", false,
         std::string("DROP VIEW LST01; INSERT INTO MSysQueries VALUES ('LST01', '") + Recursiva +
             "SELECT k AS C010_NIF, k AS C020_NOMBRE FROM n', '')",
         noSeEjecuta},
        {"recursive as a view", false,
         std::string("DROP VIEW LST01; CREATE VIEW LST01 AS ") + Recursiva + "SELECT k AS C010_NIF, k AS C020_NOMBRE FROM n",
         noSeEjecuta},
        {"a value of 100 MB", true, "UPDATE PERSONAS SET NOMBRE = " + enorme + " WHERE NIF = '00000007Z'", seHaDetenido},
        {"a value of 100 MB", false, "UPDATE PERSONAS SET NOMBRE = " + enorme + " WHERE NIF = 'A13585625'",
         seHaDetenido},
        {"the recipients joined five times", true,
         std::string("UPDATE MSysQueries SET SqlText = 'PARAMETERS P1 Text(9); SELECT a.NIF, a.COD_REP, b.NIF AS "
                     "NOMBRE") + Cruzada + "WHERE a.NIF_RET = [P1] ORDER BY 3' WHERE Name = 'LISTA_PERCEPTORES_ORDEN_NOMBRE'",
         seHaDetenido},
        {"every row of the recipients joined five times", true,
         std::string("UPDATE MSysQueries SET SqlText = 'PARAMETERS P1 Text(9); SELECT a.NIF, a.COD_REP, b.NIF AS "
                     "NOMBRE") + Cruzada + "' WHERE Name = 'LISTA_PERCEPTORES_ORDEN_NOMBRE'",
         seHaDetenido, false},
        {"every row of the recipients joined five times", false,
         std::string("DROP VIEW LST01; CREATE VIEW LST01 AS SELECT a.NIF AS C010_NIF, b.NIF AS C020_NOMBRE") + Cruzada,
         seHaDetenido},
        {"the recipients joined five times", false,
         std::string("DROP VIEW LST01; CREATE VIEW LST01 AS SELECT a.NIF AS C010_NIF, b.NIF AS C020_NOMBRE") + Cruzada +
             "WHERE a.COD_PER + b.COD_PER + c.COD_PER + d.COD_PER + e.COD_PER < 0",
         seHaDetenido},
    };
    fs::create_directories(base.parent_path());
    for (const Caso& caso : casos) {
        const std::string consulta = caso.elegirPerceptores ? "LISTA_PERCEPTORES_ORDEN_NOMBRE" : "LST01";
        SCOPED_TRACE(std::string(caso.nombre) + ", " + consulta);
        datos.CerrarBD();
        fs::remove(base);
        fs::copy_file(testing_support::baseMasiva(), base);
        ASSERT_EQ(testing_support::escribirComoIntrusa(base, caso.plantado), "ok");
        ASSERT_TRUE(datos.booConectar(base.string(), false, false));
        std::string dicho = caso.dicho;
        dicho.replace(dicho.find('%'), 1, consulta);
        struct rusage antes {};
        ::getrusage(RUSAGE_SELF, &antes);
        ResultadoConsulta filas;
        if (caso.elegirPerceptores) {
            dialogos->expectMessage(dicho).titled("booObtenerDatosQuery");
            if (caso.alAbrir) dialogos->expectMessage("").titled("booObtenerDatosQuery");  // the recordset that never opened
            EXPECT_FALSE(datos.booObtenerDatosQuery(consulta, {{"P1", std::string("A13585625")}}, filas));
        } else {
            dialogos->expectMessage(dicho).titled("booRecuperarDatos");
            EXPECT_FALSE(datos.booRecuperarDatosSQL("SELECT C020_NOMBRE, C010_NIF FROM LST01", {}, filas));
        }
        struct rusage despues {};
        ::getrusage(RUSAGE_SELF, &despues);
        EXPECT_LT(despues.ru_maxrss - antes.ru_maxrss, 768L * 1024) << "KiB more at the peak";
        EXPECT_TRUE(datos.booRecuperarDatosSQL("SELECT NIF FROM RETENEDOR", {}, filas));  // alive and usable
        EXPECT_EQ(filas.count(), 1);
    }
}

// The budget of a run grows with the database, as the program's own statements do; five copies
// of the table joined grow faster and are still stopped.
TEST_F(ConsultasPlantadas, TheJoinOfFiveCopiesIsStoppedAtTenTimesTheRecipientsToo) {
    fs::create_directories(base.parent_path());
    testing_support::llenarBaseMasiva(base, 1000000);  // made in place: 240 MB
    ASSERT_EQ(testing_support::escribirComoIntrusa(
                  base, "DROP VIEW LST01; CREATE VIEW LST01 AS SELECT a.NIF AS C010_NIF, b.NIF AS C020_NOMBRE FROM "
                        "PERCEPTOR a, PERCEPTOR b, PERCEPTOR c, PERCEPTOR d, PERCEPTOR e WHERE a.COD_PER + b.COD_PER + "
                        "c.COD_PER + d.COD_PER + e.COD_PER < 0"),
              "ok");
    ASSERT_TRUE(datos.booConectar(base.string(), false, false));
    dialogos->expectMessage("La consulta 'LST01' de la base de datos se ha detenido").titled("booRecuperarDatos");
    ResultadoConsulta filas;
    EXPECT_FALSE(datos.booRecuperarDatosSQL("SELECT C020_NOMBRE, C010_NIF FROM LST01", {}, filas));
}

}  // namespace
