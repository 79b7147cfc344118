#pragma once
// The working object of one form-10T certificate: creates its three object instances, runs
// its validation rules in their fixed order into the run's error collection, and renders its
// values as print data and as file data with the box table.
#include <cstdint>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "formats/Valores.h"
#include "platform/vb/Currency.h"
#include "printmodule/support/RegistroErrorMI.h"

class clsgestorObjetos;
namespace mi {
class clsGestorParametros;
class ClsGestorErrores;
class clsGestorMensajes;
}  // namespace mi

namespace m10t {

class clsDeclaracion {
public:
    const clsgestorObjetos* clsGestorObjetos = nullptr;
    mi::ClsGestorErrores* clsGestorErrores = nullptr;
    mi::clsGestorMensajes* clsGestorMensajes = nullptr;
    mi::clsGestorParametros* clsGestorParametros = nullptr;

    void intNumeroDeclaracionProceso(std::int32_t p_intNumero) { intNumero = p_intNumero; }

    bool booNuevo(DatosObjetos& p_Declaracion);
    bool booValidar(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarObjDeclaracion(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarDatosObligatorios(const ValoresObjeto& p_Objeto, mi::ListaErroresMI& p_Errores,
                                     const std::string& p_strObjeto, const std::string& p_strReferenciaDeclaracion);
    // Print values, always formatted in Castilian.
    bool booObtenerMAC_IMP(const DatosObjetos& p_ValoresDeclaracion, MAC& p_MAC_IMP, bool p_booInternet);
    // File values keyed "K_" + counter, and the box table under "TABLA_PARTIDAS".
    bool booObtenerMAC_FIC(const DatosObjetos& p_ValoresDeclaracion, formats::Valores& p_MAC_FIC);

private:
    bool booAgregarObjeto(const std::string& p_strObjeto, DatosObjetos& p_Declaracion);
    bool booValidarDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarNIFDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarNIFRetenedor(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarRepresentante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarEjercicioModeloPeriodo(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarLocalidadFechaFirma(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarImportes(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarNegativos(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booObtenerValoresPartidas(const DatosObjetos& p_Declaracion, std::vector<vb::Currency>& p_Valores);

    // Rule reporting: the message of the code in the run's language, then the detail.
    void Anotar(const std::string& p_strCodigo, const std::string& p_strTipo, const std::string& p_strDetalle,
                mi::ListaErroresMI& p_Errores);
    std::string strIdioma() const;
    std::string strTexto(const DatosObjetos& p_Declaracion, const std::string& p_strObjeto,
                         const std::string& p_strPropiedad) const;
    void AsignarTexto(DatosObjetos& p_Declaracion, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                      const std::string& p_strValor) const;

    std::int32_t intNumero = 0;
    std::string strReferencia;  // IMP_REFERENCIA of the certificate, the reference of every entry
};

}  // namespace m10t
