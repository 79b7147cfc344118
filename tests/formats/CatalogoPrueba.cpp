#include "CatalogoPrueba.h"

#include <gtest/gtest.h>

namespace formats_test {

Fila grupo(const std::string& tipoReg, const std::string& nombre, const std::string& filas, const std::string& campos) {
    Fila f;
    f.tipoReg = tipoReg;
    f.contador = "TAB";
    f.nombre = nombre;
    f.tipoDato = filas;
    f.longitud = campos;
    return f;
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

}  // namespace formats_test
