#pragma once
// The user data of the benchmarks: one declarant and its recipients of key A, each a person of
// its own with an address, their amounts growing with their number.
#include <string>

#include "platform/db/Database.h"
#include "support/Numeros.h"

namespace bench_datos {

inline void llenarDeclarante(db::Database& base, long perceptores) {
    base.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A12345678', 'RETENEDOR DE PRUEBA SA')");
    base.execute("INSERT INTO RETENEDOR (NIF) VALUES ('A12345678')");
    testing_support::porTramos(1, perceptores, [&](const std::string& tramo) {
        base.execute("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, MUNICIPIO, PRO_COD, CP) SELECT printf('%08dZ', k), "
                     "'APELLIDO PRIMERO APELLIDO SEGUNDO NOMBRE ' || k, 'CALLE MAYOR', 'BILBAO', '48', '48001' FROM " +
                     tramo);
        base.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, CLAVE_PER, IMP_PERC_INT, RETEN_PRACT) SELECT k, "
                     "'A12345678', printf('%08dZ', k), 'A', k * 12.34, k * 1.5 FROM " + tramo);
    });
}

}  // namespace bench_datos
