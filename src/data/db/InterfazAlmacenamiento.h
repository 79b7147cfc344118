#pragma once
// What the SQL mapping and the screen library call on the storage interface their host
// hands them.
#include <string>

#include "data/db/RegistrosConsulta.h"

class InterfazAlmacenamiento {
public:
    virtual ~InterfazAlmacenamiento() = default;

    // SELECT DISTINCT of the fields of the tables, with the conditions and the order;
    // p_Datos receives one unkeyed row of trimmed texts per record.
    virtual bool booRecuperarDatos(ListaNombres& p_Campos, ListaNombres& p_Tablas, OpcionesConsulta& p_Opciones,
                                   ListaNombres& p_CamposOrdenacion, ResultadoConsulta& p_Datos) = 0;
    // Runs a SELECT text; the rows hold trimmed texts, keyed by column name when p_booIndexar.
    virtual bool booRecuperarDatosSQL(const std::string& p_strSQL, ResultadoConsulta& p_Datos,
                                      bool p_booIndexar = false) = 0;
};
