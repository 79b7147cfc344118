// The stored queries of the user database live in the shared work folder, where every account of
// the office can rewrite their text. Whatever another account puts there is taken only as one
// read-only SELECT: opened by name (the 10T recipient chooser) or standing where a table would
// in a statement (the filing manager's LST03, the recipient query's LST01), any other text is
// refused with the caller's box and nothing of it runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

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

}  // namespace
