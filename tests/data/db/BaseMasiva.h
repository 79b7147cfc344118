#pragma once
// The user database of the installation with one declarant (A13585625) of `perceptores`
// recipients of key A, each a person of its own.
#include <filesystem>
#include <string>

#include "platform/db/Database.h"
#include "support/Numeros.h"
#include "support/TempDir.h"

namespace testing_support {

// Makes it at `ruta`.
inline void llenarBaseMasiva(const std::filesystem::path& ruta, long perceptores) {
    std::filesystem::copy_file(std::filesystem::path(TELVO_DATA_DIR) / "RERARI06.MDB", ruta);
    auto base = db::Database::open(ruta.string(), db::OpenMode::Exclusive);
    db::inTransaction(*base, [&] {
        base->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A13585625', 'INDUSTRIAS DEL NORTE SA')");
        base->execute("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('A13585625', 2006)");
        porTramos(1, perceptores, [&](const std::string& tramo) {
            base->execute("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, MUNICIPIO, PRO_COD, CP) SELECT printf('%08dZ', k), "
                          "'APELLIDO PRIMERO APELLIDO SEGUNDO NOMBRE ' || k, 'CALLE MAYOR', 'BILBAO', '48', '48001' "
                          "FROM " + tramo);
            base->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER, IMP_PERC_INT, RETEN_PRACT) "
                          "SELECT k, 'A13585625', printf('%08dZ', k), '0', 'A', k * 12.34, k * 1.5 FROM " + tramo);
        });
    });
}

// The one of 100,000 recipients, made once per test binary.
inline const std::filesystem::path& baseMasiva() {
    static const TempDir carpeta;
    static const std::filesystem::path ruta = [] {
        const std::filesystem::path hecha = carpeta.path() / "RERARI06.MDB";
        llenarBaseMasiva(hecha, 100000);
        return hecha;
    }();
    return ruta;
}

}  // namespace testing_support
