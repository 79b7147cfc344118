#pragma once
// One field of a print page: where its value goes, how many characters it takes, its type
// and alignment, and the counter under which its value is found in the page data.
#include <string>

#include "common/UTL_BAS.h"
#include "print/engine/DatosImpresion.h"

class ClsProcesadorImpresion;
class clsListaImpresion;

class clsCampoImpresion {
public:
    std::string strDescripcion;
    std::string strPagina;
    long lngPx = 0;
    long lngPy = 0;
    long lngLongitud = 0;
    std::string strTipo = "TXT";
    std::string strAlineacion = "I";
    long lngContador = 0;
    std::string strObjeto;
    std::string strPropiedad;
    std::string strVital;
    std::string strTag;
    bool booTabla = false;
    std::string strLST_ID;
    std::string strLST_Tipo;
    long lngSalto = 200;

    void ImprimirCampoPrueba(ClsProcesadorImpresion& p_objPi);
    std::string strValor(const DatosImpresion& p_Datos) const;
    void ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos);
    void ImprimirCampo(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos);
    void ImprimirCampoListaImpresion(ClsProcesadorImpresion& p_objPi, const clsListaImpresion& p_objLista,
                                     long p_lngNumSubLista, long p_lngNumElemento, const std::string& p_strValor,
                                     bool p_booRecuperarValorColeccion, const DatosImpresion* p_colDatos);
    void ImprimirCampoListado(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos, long p_lngFila,
                              long p_lngSalto);
    std::string StrDatoPrueba() const;
    bool booListaNueva() const { return !strLST_ID.empty(); }
    std::string strPropiedadesGrid() const;
    bool booVital() const { return strVital != "N"; }

    // Fills the field from a row of the field definitions; `p_booSilencioso` hides and
    // forgives missing columns (an unknown TIPO is always shown and always fails).
    bool booAsignarPropiedades(const FilaConsulta& p_Fila, bool p_booSilencioso);

private:
    std::string strAjustarValorImpresion(const std::string& p_strTexto) const;
    void ImprimirValorXY(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto, long p_lngX, long p_lngY);
};
