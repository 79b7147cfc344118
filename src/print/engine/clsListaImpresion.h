#pragma once
// A repeating block of a print page: its lines, step and direction, the sub-lists below
// it, the annex page that takes its overflow and its own fields.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "print/engine/DatosImpresion.h"

class ClsProcesadorImpresion;
class clsCampoImpresion;
class clsPaginaImpresion;

class clsListaImpresion {
public:
    using Campos = std::vector<std::shared_ptr<clsCampoImpresion>>;

    std::string strID_Documento;
    std::string strID_Pagina;
    std::string strID_Lista;
    std::string strID_PaginaDefinicion;
    long lngContador = 0;
    long lngLineas = 0;
    long lngSalto = 0;
    std::string strOrientacion = "F";
    std::string strID_PaginaAnexo;
    long lngAdi_Px = 0;
    long lngAdi_Py = 0;
    long lngAdi_NumLineas = 0;
    long lngSublista_Numero = 0;
    long lngSublista_Salto = 0;
    std::string strSublista_Tipo = "SIMPLE";
    std::string strCampoLibre;

    long lngCapacidad() const { return (lngSublista_Numero + 1) * lngLineas; }
    // The fields; none, with a message, before they were loaded.
    const Campos* colCampos() const;
    long lngIncrementoX() const;
    long lngIncrementoY() const;
    bool booNuevaVersion() const { return lngContador == 0; }
    bool booExterna() const { return strID_Pagina != strID_PaginaDefinicion; }

    bool booCargar(const clsPaginaImpresion& p_Pagina, const FilaConsulta& p_colPropiedades, db::Database& p_Dtb,
                   const std::string& p_strTablaCampos);
    bool booImprimir(ClsProcesadorImpresion& p_objPi, const DatosLista& p_colDatos,
                     bool p_booRecuperarDatosPorContador);
    bool booImprimirElementoLista(ClsProcesadorImpresion& p_objPi, const DatosImpresion* p_colDatos,
                                  long p_lngSubLista, long p_lngNumElemento, bool p_booRecuperarDatosPorContador,
                                  const std::string& p_strTipoElemento);

private:
    bool booCargarCampos(db::Database& p_Dtb, const std::string& p_strTablaCampos);
    bool booComprobarParametros(const DatosLista& p_colDatos) const;
    bool agregarCampos(const FilasConsulta& filas, bool soloDetalle);

    std::optional<Campos> colCampos_;
};
