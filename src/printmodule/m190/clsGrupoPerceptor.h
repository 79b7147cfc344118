#pragma once
// The recipients of one declaration: each type-2 record checked by the rules, counted and,
// when accepted, summed. Records are not kept.
#include <cstdint>
#include <optional>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "formats/Valores.h"
#include "platform/vb/Currency.h"
#include "printmodule/support/RegistroErrorMI.h"

namespace m190 {

class clsDeclaracion;

class clsGrupoPerceptor {
public:
    clsDeclaracion* objDeclaracion = nullptr;
    std::int32_t lngTotalPerceptores = 0;
    vb::Currency curTotal_Percepciones;
    vb::Currency curTotal_Retenciones;

    bool booValidar(const std::string& p_strRegistro, mi::ListaErroresMI& p_colErrores);
    // The recipient of the last record checked, as read from it before the rules converted its
    // amounts; null when that record is not p_strRegistro or was not read as a type-2 record.
    const DatosObjetos* perceptorLeido(const std::string& p_strRegistro) const;

private:
    bool booNuevoPerceptor(DatosObjetos& p_Perceptor);
    bool booValidarRegistroPerceptor(const std::string& p_strRegistro, mi::ListaErroresMI& p_colErrores);
    bool booValidaPerceptor(DatosObjetos& p_Perceptor, const formats::Valores& p_MAO, mi::ListaErroresMI& p_colErrores,
                            const std::string& p_strTipo);
    bool booValidarPercepcion(DatosObjetos& p_Perceptor, mi::ListaErroresMI& p_colErrores);
    bool booAcumularDatosPerceptor(const DatosObjetos& p_Perceptor);

    std::optional<DatosObjetos> vacio;  // a new recipient instance, created once and copied
    std::string registroLeido;
    // Assigned over from one record to the next, keeping their storage: the recipient being
    // checked, and a copy of it as read.
    DatosObjetos enCurso;
    DatosObjetos leido;
    bool leidoVigente = false;
};

}  // namespace m190
