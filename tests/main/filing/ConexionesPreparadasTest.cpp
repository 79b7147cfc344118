#include "main/filing/ConexionesPreparadas.h"

#include <gtest/gtest.h>

#include "main/model/TELVO_MAIN.h"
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
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.conexion) + " " + c.nif + " " + c.codRep + " " + std::to_string(c.codPer));
            DatosObjetos esperado = claves(e, c), leido = claves(e, c);
            const bool general =
                TELVO_MAIN::booRecuperarDatosConexion(c.conexion, esperado, e.conexiones, e.objetos, e.datos);
            EXPECT_EQ(preparadas.booRecuperar(c.conexion, leido), general);
            for (const char* objeto : {"RETENEDOR", "PERCEPTOR"}) {
                const ValoresObjeto& a = esperado.item(objeto);
                const ValoresObjeto& b = leido.item(objeto);
                ASSERT_EQ(a.count(), b.count());
                for (long i = 1; i <= a.count(); ++i) {
                    EXPECT_EQ(a.keyAt(i), b.keyAt(i));
                    EXPECT_TRUE(a.item(i) == b.item(i)) << objeto << "." << a.keyAt(i);
                }
            }
        }
}

}  // namespace
