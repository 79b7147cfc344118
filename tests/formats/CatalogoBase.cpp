/*
 * Writes lists of Fila rows into a table of a newly created database and loads an engine from that
 * table. The constructor creates the database in its own folder before agregar runs, since agregar
 * executes SQL on it.
 */
#include "CatalogoPrueba.h"

#include <gtest/gtest.h>

namespace formats_test {

CatalogoPrueba::CatalogoPrueba(const std::vector<Fila>& filas, const std::string& tabla) : tabla_(tabla) {
    base_ = db::Database::create(carpeta_.file("catalogo.db"));
    agregar(tabla, filas);
}

void CatalogoPrueba::agregar(const std::string& tabla, const std::vector<Fila>& filas) {
    base_->execute("CREATE TABLE [" + tabla +
                   "] ([TIPO_REG] TEXT, [ORDEN] INTEGER, [CONTADOR] TEXT, [NOMBRE] TEXT, [TIPO_DATO] TEXT, "
                   "[LONGITUD] TEXT, [VAL_DEF] TEXT, [DEFINE_REG] TEXT, [DESCRIPCION] TEXT, [OBLIGATORIO] TEXT, "
                   "[OBJETO] TEXT, [PROPIEDAD] TEXT, [TIPO_VISOR] TEXT)");
    // ORDEN numbers the rows from 1 in list order, so the first row gets 1 and the third 3.
    int orden = 0;
    for (const Fila& f : filas) {
        auto q = [](const std::string& s) { return db::quoteText(s); };
        base_->execute("INSERT INTO [" + tabla + "] VALUES (" + q(f.tipoReg) + ", " + std::to_string(++orden) + ", " +
                       q(f.contador) + ", " + q(f.nombre) + ", " + q(f.tipoDato) + ", " + q(f.longitud) + ", " +
                       q(f.valDef) + ", " + q(f.defineReg) + ", " + q(f.descripcion) + ", " + q(f.obligatorio) +
                       ", " + q(f.objeto) + ", " + q(f.propiedad) + ", " + q(f.tipoVisor) + ")");
    }
}

std::unique_ptr<formats::clsProcesadorFicheros> motor(const std::vector<Fila>& filas) {
    // The catalogue ends with this call, so the returned engine must work from what it read during
    // the load.
    CatalogoPrueba catalogo(filas);
    auto engine = std::make_unique<formats::clsProcesadorFicheros>();
    EXPECT_TRUE(engine->booFormatos_Cargar(catalogo.base(), catalogo.tabla()));
    return engine;
}

}  // namespace formats_test
