/*
 * Declares the checks on a letter's values and the table of property names they share. A public
 * check answers true when the data are acceptable; p_strCampo, where present, lets the caller find
 * the property to correct. Checks that take p_strObjeto use it both to read values and, through
 * nombresReglas, to choose the names.
 */
#pragma once
// The rules of the three letters. Each reads the letter's instance through the object
// manager and, when it fails, appends one entry to the error list; none shows anything.
#include <string>

#include "data/objects/TiposObjeto.h"
#include "documents/model/PRINCIPAL.h"

namespace documentos {

class clsValidaciones {
public:
    // p_strForm limits the check to the properties of one screen; pass it empty to cover the whole
    // object.
    bool booCamposObligatorios(const std::string& p_strObjeto, std::string& p_strCampo, const std::string& p_strForm,
                               const ValoresObjeto& p_Datos, ErroresCarta& p_Errores);
    bool booCampoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                             const ValoresObjeto& p_Datos, ErroresCarta& p_Errores);
    // p_booContribuyente chooses the person: true for the taxpayer, false for the representative.
    bool booNIF_Correcto(const std::string& p_strObjeto, std::string& p_strCampo, const ValoresObjeto& p_Datos,
                         ErroresCarta& p_Errores, bool p_booContribuyente);
    bool booDatosBancarios_Correctos(const std::string& p_strObjeto, std::string& p_strCampo,
                                     const ValoresObjeto& p_Datos, ErroresCarta& p_Errores);
    bool booAlegDocRellenas(const std::string& p_strObjeto, std::string& p_strCampo, const ValoresObjeto& p_Datos,
                            ErroresCarta& p_Errores);
    bool booDatosRepresentanteCorrectos(const std::string& p_strObjeto, std::string& p_strCampo,
                                        const ValoresObjeto& p_Datos, ErroresCarta& p_Errores);
    // Without an object parameter: p_Datos must be a RECURSO instance, here and in booGarantia.
    bool booActoRecurrido(std::string& p_strCampo, const ValoresObjeto& p_Datos, ErroresCarta& p_Errores);
    bool booGarantia(std::string& p_strCampo, const ValoresObjeto& p_Datos, ErroresCarta& p_Errores);

private:
    // The fields may stay empty for an error that belongs to no single property.
    void AnadirError(std::int32_t p_lngCodigo, const std::string& p_strObjeto, const std::string& p_strTipo,
                     ErroresCarta& p_Errores, const std::string& p_strCampo1 = {}, const std::string& p_strCampo2 = {});
    // True means that the field fails, the reverse of the public checks.
    bool booCampoRepresentante(const std::string& p_strPropiedad, const std::string& p_strObjeto,
                               const ValoresObjeto& p_Datos, ErroresCarta& p_Errores);
    bool booExisteDatoRepresentante(const std::string& p_strObjeto, const std::string& p_strPrefijo,
                                    const ValoresObjeto& p_Datos);
};

// The names the rules read, by letter object: NIFs, representative prefix, free texts.
struct NombresReglas {
    // nombresReglas fills these by position; reordering them would silently swap names, as all are
    // strings.
    std::string nifContribuyente, nifRepresentante, prefijoRepresentante, alegaciones, documentacion;
};
NombresReglas nombresReglas(const std::string& p_strObjeto);

}  // namespace documentos
