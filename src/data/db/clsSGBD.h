#pragma once
// Engine work of the storage interface: opening a database, executing action statements
// and remembering why they failed, snapshots, field-list SELECT text, reading records
// into rows, stored queries with parameters and the design check. It holds no database:
// each call is handed one.
#include <cstdint>
#include <memory>
#include <string>

#include "data/db/RegistrosConsulta.h"
#include "platform/db/Database.h"

class clsSGBD {
public:
    // True when the last booEjecutarSQL failed on a duplicate key (3022).
    bool booClaveDuplicada() const { return lngError == db::jet::DuplicateKey; }
    std::int32_t lngErrorUltimo() const { return lngError; }
    const std::string& strErrorUltimo() const { return strError; }

    bool booRecuperarDatos_Extendida(db::Database* p_Dtb, ListaNombres& p_Campos, const ListaNombres& p_Tablas,
                                     const std::string& p_strWhere, const ListaNombres& p_CamposOrdenacion,
                                     ResultadoConsulta& p_Datos, const std::string& p_strSQL, bool p_booIndexar);
    bool booRecuperarDatos(db::Database* p_Dtb, ListaNombres& p_Campos, const ListaNombres& p_Tablas,
                           const std::string& p_strWhere, const ListaNombres& p_CamposOrdenacion,
                           ResultadoConsulta& p_Datos, const std::string& p_strSQL);
    std::string strConstruirSELECT(const ListaNombres& p_Campos, const ListaNombres& p_Tablas,
                                   const std::string& p_strWhere, const ListaNombres& p_CamposOrdenacion);
    bool booObtenerValores_Extendida(const db::Recordset& p_Rst, const ListaNombres& p_Campos, FilaConsulta& p_Valores,
                                     bool p_booIndexar);
    bool booObtenerValores(const db::Recordset& p_Rst, const ListaNombres& p_Campos, FilaConsulta& p_Valores);
    bool booConsulta(db::Database* p_Dtb, const std::string& p_strSQL, std::unique_ptr<db::Recordset>& p_Rst);
    // Opens with Retry/Cancel on failure unless p_booSinMensajes; p_Dtb changes only on success.
    bool booAbrirBaseDatos(std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strNombre, bool p_booExclusiva,
                           bool p_booSoloLectura, bool p_booSinMensajes);
    // Consumes p_Diseño as far as the check goes.
    bool booValidarDiseñoBaseDatos(db::Database* p_Dtb, ListaDiseño& p_Diseño);
    bool booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                        db::Database* p_Dtb);
    bool booObtenerDatosQuery(db::Database* p_Dtb, const std::string& p_strNombreQuery,
                              const ParametrosConsulta& p_colParametros, ResultadoConsulta& p_colResultado);

    // The box of a statement that could not be stored: the engine's own description of the
    // failure, two line ends and the statement.
    static void MostrarErrorGrabacion(const std::string& p_strError, const std::string& p_strSQL);

private:
    std::string strListaCampos(const ListaNombres& p_Nombres);
    bool booComprobarDiseñoTabla(db::Database& p_Dtb, DiseñoTabla& p_Tabla);

    std::int32_t lngError = 0;
    std::string strError;
};
