/*
 * Checks that the prepared reading loads recipients as the general reading does, by loading the
 * same keys both ways and comparing the objects field by field. The first test puts single keys
 * through TELVO_MAIN::booRecuperarDatosConexion and booRecuperar. The second walks a declaration's
 * recipients with extra columns named by strColumnas, cuts each row into its recipient and person
 * parts, and hands them to clsPerceptor as its source of data. The general result is the yardstick
 * in both. Each test keeps one reader throughout, so anything left over from an earlier key can
 * show as a difference.
 */
#include "main/filing/ConexionesPreparadas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <span>

#include "main/model/TELVO_MAIN.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "platform/vb/Strings.h"
#include "support/main/EntornoModelo.h"

namespace {

struct Caso {
    const char* conexion;
    const char* nif;
    const char* codRep;
    std::int32_t codPer;
};

// The instances of one recipient with its keys, as the recipient entity loads them.
DatosObjetos claves(modelo_test::EntornoModelo& e, const Caso& c) {
    // Only the keys are set and the rest stays as new, so a field that just one of the readings
    // fills shows up in the comparison.
    DatosObjetos datos;
    ValoresObjeto retenedor = e.nuevo("RETENEDOR"), perceptor = e.nuevo("PERCEPTOR");
    e.poner("RETENEDOR", retenedor, "NIF", std::string("A13585625"));
    e.poner("PERCEPTOR", perceptor, "NIF", std::string(c.nif));
    e.poner("PERCEPTOR", perceptor, "COD_REP", std::string(c.codRep));
    e.poner("PERCEPTOR", perceptor, "COD_PER", c.codPer);
    datos.add(std::move(retenedor), "RETENEDOR");
    datos.add(std::move(perceptor), "PERCEPTOR");
    return datos;
}

// Items count from 1 and keys are compared by position, so the order of the fields matters too. A
// failed ASSERT leaves only this function; the caller goes on.
void esperarIguales(const ValoresObjeto& a, const ValoresObjeto& b, const char* objeto) {
    ASSERT_EQ(a.count(), b.count());
    for (long i = 1; i <= a.count(); ++i) {
        EXPECT_EQ(a.keyAt(i), b.keyAt(i));
        EXPECT_TRUE(a.item(i) == b.item(i)) << objeto << "." << a.keyAt(i);
    }
}

// The prepared reading loads what the general way loads, and fails where it fails, with one
// reader serving every recipient of the run.
TEST(ConexionesPreparadas, LoadTheRowsTheGeneralWayLoads) {
    modelo_test::EntornoModelo e;
    db::Database& base = e.base();
    base.execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('12345678z', 'LOPEZ ANA', '48', "
                 "'VIZCAYA')");
    base.execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('87654321X', 'PEREZ JON', '20', "
                 "'GIPUZKOA')");
    base.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A13585625', 'INDUSTRIAS DEL NORTE SA')");
    base.execute("INSERT INTO RETENEDOR (NIF) VALUES ('A13585625')");
    // Each string holds the values up to PRO_DES_REP, and NIF_RET is added at the end. Numbers 9
    // and 8 share NIF and code but differ in amounts and province, so picking the wrong one gives
    // different fields.
    for (const char* valores : {"7, '12345678Z', '0', 'A', 1000.5, 150, NULL, '', ''",
                                "9, '87654321X', '1', 'B', 10, 1, 'PEREZ MIKEL', '01', 'ARABA'",
                                "8, '87654321X', '1', 'C', 20, 2, 'PEREZ MIKEL', '48', 'VIZCAYA'"})
        base.execute(std::string("INSERT INTO PERCEPTOR (COD_PER, NIF, COD_REP, CLAVE_PER, IMP_PERC_INT, RETEN_PRACT, "
                                 "NOMBRE_REP, PRO_COD_REP, PRO_DES_REP, NIF_RET) VALUES (") +
                     valores + ", 'A13585625')");
    const Caso casos[] = {
        {"DATOS_PERSONA_PERCEPTOR", "12345678Z", "0", 7},  // a stored NIF of another case
        {"DATOS_PERSONA_PERCEPTOR", "87654321X", "1", 8},
        {"DATOS_PERSONA_PERCEPTOR", "11111111H", "0", 3},  // no person
        {"DATOS_PERSONA_PERCEPTOR", "", "0", 3},           // an empty key
        {"DATOS_PERCEPTOR", "12345678Z", "0", 7},
        {"DATOS_PERCEPTOR", "12345678Z", "0", 8},  // another row's number
        {"DATOS_PERCEPTOR", "87654321X", "1", 9},
        {"DATOS_PERCEPTOR", "87654321X", "1", 0},
        {"DATOS_PERCEPTOR_REP", "87654321X", "1", 9},  // two rows: the first the same
        {"DATOS_PERCEPTOR_REP", "87654321X", "2", 9},
    };
    ConexionesPreparadas preparadas(*e.s);
    // The second round repeats the ten cases on a reader that has already served them all, so a
    // value still bound from an earlier reading would show.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.conexion) + " " + c.nif + " " + c.codRep + " " + std::to_string(c.codPer));
            DatosObjetos esperado = claves(e, c), leido = claves(e, c);
            const bool general =
                TELVO_MAIN::booRecuperarDatosConexion(c.conexion, esperado, e.conexiones, e.objetos, e.datos);
            EXPECT_EQ(preparadas.booRecuperar(c.conexion, leido), general);
            // Compared also when both readings fail: they must leave the same contents behind.
            for (const char* objeto : {"RETENEDOR", "PERCEPTOR"})
                esperarIguales(esperado.item(objeto), leido.item(objeto), objeto);
        }
}

// The filing run's wider list gives LST02's rows in LST02's order, ties of the name
// included, and a recipient loaded from its list row is the one its own reads load, also
// where the row's keys are not the ones the reads bind (a NIF stored in lower case, a
// represented person's code with a blank) and the reads decide.
TEST(ConexionesPreparadas, TheListRowsLoadTheRecipientsAsTheirOwnReads) {
    modelo_test::EntornoModelo e;
    db::Database& base = e.base();
    const std::string declarante = "A13585625";
    db::inTransaction(base, [&] {
        for (const char* nif : {"A13585625", "B64717838"}) {
            base.execute(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + nif + "', 'DECLARANTE')");
            base.execute(std::string("INSERT INTO RETENEDOR (NIF) VALUES ('") + nif + "')");
        }
        // Few names for many rows: most of the order is that of the ties. A represented
        // recipient is listed under its own name, not its representative's.
        for (int i = 1; i <= 1500; ++i) {
            char nif[16];
            // The letter follows from the number modulo 23: for i = 1, 20000001 % 23 is 6, which
            // gives 20000001Y.
            std::snprintf(nif, sizeof nif, "%08d%c", 20000000 + i, "TRWAGMYFPDXBNJZSQVHLCKE"[(20000000 + i) % 23]);
            std::string guardado = nif;
            // Fifteen of the 1500 rows differ in case between the two tables: for i = 97,
            // PERCEPTOR holds 20000097x and PERSONAS 20000097X.
            if (i % 97 == 0) guardado.back() = static_cast<char>(std::tolower(guardado.back()));
            const std::string nombre = "NOMBRE " + std::to_string(i % 7);
            base.execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('" + std::string(nif) + "', '" +
                         nombre + "', '48', 'VIZCAYA')");
            const bool representado = i % 5 == 0;
            // Multiples of 5 are represented: i = 5 stores the code '1', i = 10 stores ' 1' with a
            // leading blank, and i = 1 stores '0'.
            const std::string codRep = !representado ? "'0'" : i % 10 == 0 ? "' 1'" : "'1'";
            const std::string nombreRep = representado ? "'MENOR " + std::to_string(i % 4) + "'" : "NULL";
            base.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, NOMBRE_REP, CLAVE_PER, SUBCLAVE, "
                         "IMP_PERC_INT, RETEN_PRACT) VALUES (" +
                         std::to_string(i) + ", '" + (i % 11 == 0 ? "B64717838" : declarante) + "', '" + guardado +
                         "', " + codRep + ", " + nombreRep + ", 'B', " +
                         std::to_string(i % 3) + ", " + std::to_string(i) + ".25, 15)");
        }
        return true;
    });

    ResultadoConsulta lista;
    clsDeclaracion declaracion(*e.s);
    ASSERT_TRUE(declaracion.booObtenerPerceptores(declarante, lista));
    // Multiples of 11, 136 rows, belong to the other declarant, which leaves 1364 for this one.
    ASSERT_GT(lista.count(), 1000);

    ConexionesPreparadas preparadas(*e.s);
    std::size_t columnasPerceptor = 0, columnasPersona = 0;
    // The order of the two lists fixes the layout of each row's extra values: the recipient's
    // columns first, then the person's. The counts come back through the last argument and are
    // needed below to cut the row.
    const std::string columnas =
        preparadas.strColumnas(clsPerceptor::ConexionPerceptor, "PERCEPTOR", "E", columnasPerceptor) + ", " +
        preparadas.strColumnas(clsPerceptor::ConexionPersona, "PERSONAS", "P", columnasPersona);
    ASSERT_GT(columnasPerceptor, 0u);
    ASSERT_GT(columnasPersona, 0u);
    // Starts at 1 so that the 0 checked below must have been written by the call.
    std::size_t otraTabla = 1;
    EXPECT_EQ(preparadas.strColumnas(clsPerceptor::ConexionPersona, "PERCEPTOR", "P", otraTabla), "");
    EXPECT_EQ(otraTabla, 0u);

    clsPerceptor perceptor(*e.s);
    long fila = 0;
    ASSERT_TRUE(declaracion.booRecorrerPerceptores(
        declarante, columnas, [&](const FilaConsulta& entrada, const std::vector<vb::Variant>& mas) {
            ++fila;
            const FilaConsulta& esperada = lista.item(fila);
            // (the list as the screens read it has its values trimmed)
            for (long c = 1; c <= entrada.count(); ++c) EXPECT_EQ(vb::Trim(entrada.item(c)), esperada.item(c)) << fila;
            EXPECT_EQ(mas.size(), columnasPerceptor + columnasPersona);
            // The spans own nothing: they look into mas and are good only during this call, as is
            // the lambda below that refers to them.
            const std::span<const vb::Variant> leidas(mas);
            const auto filaPerceptor = leidas.first(columnasPerceptor);
            const auto filaPersona = leidas.subspan(columnasPerceptor);
            const clsPerceptor::Recuperar desdeLista = [&](const std::string& conexion, DatosObjetos& datos) {
                if (conexion == clsPerceptor::ConexionPerceptor)
                    return preparadas.booRecuperarDe(conexion, filaPerceptor, datos);
                if (conexion == clsPerceptor::ConexionPersona)
                    return preparadas.booRecuperarDe(conexion, filaPersona, datos);
                return preparadas.booRecuperar(conexion, datos);
            };
            // Items 1, 2 and 3 of a list row are the NIF, the represented person's code and the
            // number, all as text. NIF and code are passed on without trimming.
            const std::int32_t codPer = static_cast<std::int32_t>(vb::Val(entrada.item(3)));
            // Each load gets a declarant of its own, so what one writes there can't hide a
            // difference in the other.
            ValoresObjeto retenedorA = e.nuevo("RETENEDOR"), retenedorB = e.nuevo("RETENEDOR");
            e.poner("RETENEDOR", retenedorA, "NIF", declarante);
            e.poner("RETENEDOR", retenedorB, "NIF", declarante);
            ValoresObjeto a, b;
            const std::string& nif = entrada.item(1);
            const std::string& codRep = entrada.item(2);
            const bool general = perceptor.booBAS_MEM(a, retenedorA, nif, codRep, codPer);
            EXPECT_EQ(perceptor.booBAS_MEM(b, retenedorB, nif, codRep, codPer, nullptr, desdeLista), general) << fila;
            esperarIguales(a, b, "PERCEPTOR");
            esperarIguales(retenedorA, retenedorB, "RETENEDOR");
            // Turns false once any check of the test has failed, also one inside esperarIguales.
            return !::testing::Test::HasFailure();
        }));
    // The comparisons above cover only the rows visited; this count catches a walk that ends
    // early.
    EXPECT_EQ(fila, lista.count());
}

}  // namespace
