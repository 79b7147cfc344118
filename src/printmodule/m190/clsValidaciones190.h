#pragma once
// The numbered rules of form 190 applied while the records of a filing are loaded. Every
// failed test adds one serious error (or, for a few rules, a warning) to the run's error
// list; a rule answers whether it found nothing wrong and never stops the run itself.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "formats/Valores.h"
#include "platform/vb/Currency.h"
#include "printmodule/support/RegistroErrorMI.h"

class clsgestorObjetos;

namespace m190 {

class clsPresentacion;
class clsLstDescrip;

class clsValidaciones190 {
public:
    clsValidaciones190();
    ~clsValidaciones190();

    std::string strReferencia;
    clsPresentacion* objPresentacion = nullptr;

    bool booValidarDatosObligatorios(const ValoresObjeto& p_colValores, mi::ListaErroresMI& p_Errores,
                                     const std::string& p_strObjeto, const std::string& p_strTipoReg);
    bool booValidarModeloEjercicio(std::int32_t p_lngEjercicio, const DatosObjetos& p_colDatos,
                                   mi::ListaErroresMI& p_colErrores, const std::string& p_strObjeto,
                                   const std::string& p_strTipoReg);
    bool booValidarDatosPerceptor(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores,
                                  const std::string& p_strTipoReg);
    bool booValidarTopesImportes(const std::string& p_strObjeto, const formats::Valores& p_MAO,
                                 const std::string& p_TipoRegistro, mi::ListaErroresMI& p_colErr);
    bool booValidar_CodigoProvincia(const DatosObjetos& p_colDatos, mi::ListaErroresMI& p_colErrores,
                                    const std::string& p_strObjeto, const std::string& p_strTipo);
    bool booValidarSubclaves(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarDiscapacidad(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarClavePercepcion(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarEjDevengo(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidar_Importes(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarDatosDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarDatosDeclaracion(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarImportesDeclarante(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarDatosAuxiliares(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);
    bool booValidarTelefono(const std::string& p_strObjeto, const DatosObjetos& p_Declaracion,
                            mi::ListaErroresMI& p_Errores);
    bool booValidarDatosPresentador(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);

    static std::int16_t intObtenerNumeroPalabras(const std::string& p_strTexto);

private:
    bool booValidarNIF(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores, std::int16_t p_intTipo);
    bool booValidarFechaFirmaImpreso(DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores,
                                     const std::string& p_strTipo);
    bool booValidarTotalesPresentador(const DatosObjetos& p_Declaracion, mi::ListaErroresMI& p_Errores);

    void Informar(const std::string& p_strCodigo, const std::string& p_strDetalle, mi::ListaErroresMI& p_Errores);
    void Avisar(const std::string& p_strCodigo, const std::string& p_strNIF, std::int32_t p_lngNumero,
                const std::string& p_strReferencia, mi::ListaErroresMI& p_Errores);
    const clsgestorObjetos& objetos() const;
    // The catalogue's combination tables, read once per run (the catalogue does not change).
    const clsLstDescrip* lista(std::unique_ptr<clsLstDescrip>& p_Lista, bool& p_booCargada, const char* p_strTabla);
    // The properties of an object carried by one record type, mandatory or amounts, in
    // definition order; read once per run from the object definitions.
    struct PropiedadRegla {
        std::string nombre, descripcion;
        std::int32_t longitud = 0;
        std::optional<vb::Currency> tope;  // the largest amount of `longitud` digits, where it can be formed
    };
    const std::vector<PropiedadRegla>& propiedades(const std::string& p_strObjeto, const std::string& p_strTipo,
                                                   bool p_booImportes);
    std::map<std::string, std::vector<PropiedadRegla>> colPropiedades;
    std::unique_ptr<clsLstDescrip> subclaves, discapacidades;
    bool booSubclavesCargadas = false, booDiscapacidadesCargadas = false;
    std::string strIdioma() const;
};

}  // namespace m190
