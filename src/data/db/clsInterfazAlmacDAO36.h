#pragma once
// One open database: connect shared, exclusive or read-only, execute statements with the
// duplicate-key signal, read rows, run stored queries, load code lists and check the
// design. The object owns the database it opened.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/db/InterfazAlmacenamiento.h"
#include "data/db/RegistrosConsulta.h"
#include "data/db/clsSGBD.h"
#include "platform/db/Database.h"

class clsInterfazAlmacDAO36 : public InterfazAlmacenamiento {
public:
    clsInterfazAlmacDAO36() = default;
    ~clsInterfazAlmacDAO36() override;
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The open database; null before the first connect, after CerrarBD and after a
    // failed connect.
    const std::shared_ptr<db::Database>& Dtb() const { return dtb_; }
    void Dtb(std::shared_ptr<db::Database> p_Dtb) { dtb_ = std::move(p_Dtb); }

    bool booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    bool booClaveDuplicada() const { return objSGBD.booClaveDuplicada(); }
    // The engine's error number of the last booEjecutarSQL; 0 after one that succeeded.
    std::int32_t lngErrorUltimo() const { return objSGBD.lngErrorUltimo(); }
    bool booConectar(const std::string& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);
    bool booAgregarLista(const std::string& p_strNombre, const std::string& p_strCampoCodigo, bool p_booCodigoNumerico,
                         const std::string& p_strCampoDesCas, const std::string& p_strCampoDesEus,
                         const std::string& p_strCampoOrden, const std::string& p_strTabla, colListas& p_Listas,
                         bool p_booKeyOrden = false);
    bool booRecuperarDatosSQL(const std::string& p_strSQL, ResultadoConsulta& p_Datos,
                              bool p_booIndexar = false) override;
    // The same with bound values ("[name]" placeholders): a value never becomes SQL text.
    // Values are read by position and by column name; a failure is shown and gives false.
    bool booRecuperarDatosSQL(const std::string& p_strSQL, const std::vector<db::Parameter>& p_Parametros,
                              ResultadoConsulta& p_Datos);
    bool booObtenerDatosQuery(const std::string& p_strNombreQuery, const ParametrosConsulta& p_colParametrosQuery,
                              ResultadoConsulta& p_colResultado);
    bool booRecuperarDatos(ListaNombres& p_Campos, ListaNombres& p_Tablas, OpcionesConsulta& p_Opciones,
                           ListaNombres& p_CamposOrdenacion, ResultadoConsulta& p_Datos) override;
    void CerrarBD();
    bool booValidarDiseñoBaseDatos(ListaDiseño& p_Diseño);
    // Rows keyed by upper-cased column name, values as stored; p_lngMaximo 0 or less: all.
    bool booCargarColeccion(ResultadoConsulta& p_Col, const std::string& p_strSQL, std::int32_t p_lngMaximo);

private:
    bool booCrearLista(const std::string& p_strCampoCodigo, bool p_booCodigoNumerico, const std::string& p_strCampoDesCas,
                       const std::string& p_strCampoDesEus, const std::string& p_strCampoOrden,
                       const std::string& p_strTabla, bool p_booKeyOrden, ListaCodigos& p_Lista);
    // The WHERE text of the conditions; false when a condition cannot be written safely.
    bool strConstruirWhere(const OpcionesConsulta& p_Opciones, std::string& p_strWhere);

    std::shared_ptr<db::Database> dtb_;
    clsSGBD objSGBD;

    // The row keys of the last column names a bound read met: each name trimmed and in
    // upper case, none where an earlier column took that key.
    struct ClavesColumnas {
        std::vector<std::string> nombres;
        std::vector<std::optional<vb::FoldedKey>> claves;
    };
    const ClavesColumnas& clavesColumnas(const db::Recordset& p_Rst);
    ClavesColumnas claves_;
};
