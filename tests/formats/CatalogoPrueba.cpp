/*
 * Builds the input of the catalogue tests: rows for identifying fields and groups, tables holding
 * them, and an engine or a single field filled from them. Rows reach an engine through SQL in a
 * temporary database, while campoDe hands the same column names and texts straight to a field.
 * textos turns a collection into strings that tests can compare.
 */
#include "CatalogoPrueba.h"

#include <gtest/gtest.h>

namespace formats_test {

Fila identificador(const std::string& tipoReg, const std::string& valor) {
    return {.tipoReg = tipoReg, .nombre = "TIPO_REG", .longitud = "1", .valDef = valor, .defineReg = "S"};
}

Fila grupo(const std::string& tipoReg, const std::string& nombre, const std::string& filas, const std::string& campos) {
    Fila f;
    f.tipoReg = tipoReg;
    // A group row reuses the field columns: with filas "3" and campos "2", TIPO_DATO holds 3 and
    // LONGITUD holds 2 instead of a type and a width.
    f.contador = "TAB";
    f.nombre = nombre;
    f.tipoDato = filas;
    f.longitud = campos;
    return f;
}

CatalogoPrueba::CatalogoPrueba(const std::vector<Fila>& filas, const std::string& tabla) : tabla_(tabla) {
    base_ = db::Database::create(carpeta_.file("catalogo.db"));
    agregar(tabla, filas);
}

void CatalogoPrueba::agregar(const std::string& tabla, const std::vector<Fila>& filas) {
    base_->execute("CREATE TABLE [" + tabla +
                   "] ([TIPO_REG] TEXT, [ORDEN] INTEGER, [CONTADOR] TEXT, [NOMBRE] TEXT, [TIPO_DATO] TEXT, "
                   "[LONGITUD] TEXT, [VAL_DEF] TEXT, [DEFINE_REG] TEXT, [DESCRIPCION] TEXT, [OBLIGATORIO] TEXT, "
                   "[OBJETO] TEXT, [PROPIEDAD] TEXT, [TIPO_VISOR] TEXT)");
    int orden = 0;
    for (const Fila& f : filas) {
        auto q = [](const std::string& s) { return db::quoteText(s); };
        // The INSERT names no columns, so the values must follow the order of CREATE TABLE, which
        // differs from the member order of Fila.
        base_->execute("INSERT INTO [" + tabla + "] VALUES (" + q(f.tipoReg) + ", " + std::to_string(++orden) + ", " +
                       q(f.contador) + ", " + q(f.nombre) + ", " + q(f.tipoDato) + ", " + q(f.longitud) + ", " +
                       q(f.valDef) + ", " + q(f.defineReg) + ", " + q(f.descripcion) + ", " + q(f.obligatorio) +
                       ", " + q(f.objeto) + ", " + q(f.propiedad) + ", " + q(f.tipoVisor) + ")");
    }
}

std::unique_ptr<formats::clsProcesadorFicheros> motor(const std::vector<Fila>& filas) {
    CatalogoPrueba catalogo(filas);
    auto engine = std::make_unique<formats::clsProcesadorFicheros>();
    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros need a function returning
    // void.
    EXPECT_TRUE(engine->booFormatos_Cargar(catalogo.base(), catalogo.tabla()));
    return engine;
}

formats::ClsCampo campoDe(const Fila& f) {
    FilaConsulta fila;
    fila.add(f.tipoReg, "TIPO_REG");
    fila.add(f.contador, "CONTADOR");
    fila.add(f.nombre, "NOMBRE");
    fila.add(f.tipoDato, "TIPO_DATO");
    fila.add(f.longitud, "LONGITUD");
    fila.add(f.valDef, "VAL_DEF");
    fila.add(f.defineReg, "DEFINE_REG");
    fila.add(f.descripcion, "DESCRIPCION");
    fila.add(f.obligatorio, "OBLIGATORIO");
    fila.add(f.objeto, "OBJETO");
    fila.add(f.propiedad, "PROPIEDAD");
    fila.add(f.tipoVisor, "TIPO_VISOR");
    formats::ClsCampo campo;
    EXPECT_TRUE(campo.booAsignarPropiedades(fila, f.tipoReg, "MI_FORMATO_ENTRADA"));
    return campo;
}

std::vector<std::string> textos(const formats::Valores& valores) {
    std::vector<std::string> t;
    // isObject is tested first so that a nested collection isn't passed to textoValor.
    for (const auto& item : valores) t.push_back(item.isObject() ? "<col>" : formats::textoValor(item));
    return t;
}

}  // namespace formats_test
