#pragma once
// A person of table PERSONAS (object PERSONA), read by NIF so that an edit screen can take
// over the data of a person it already knows.
#include <string>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"

class ClsPersona {
public:
    explicit ClsPersona(ServiciosModelo& p_Servicios) : s(p_Servicios) {}

    bool booNUEVO(ValoresObjeto& p_Datos);
    // Stores p_Datos("PRESENTADOR") as person data (insert or update).
    bool booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma, bool& p_booImportacion);
    // The NIF is used as given (neither trimmed nor upper-cased).
    bool booBAS_MEM(ValoresObjeto& p_Datos, const std::string& p_strNif);
    // Copies the text and whole-number properties that PERSONA and the target object share.
    void TraspasarDatosPersonales(const ValoresObjeto& p_colPersona, DatosObjetos& p_colDatosPantalla,
                                  const std::string& p_strObjeto);

private:
    bool booExistePropiedad(const std::string& p_strNombre, const ListaNombres& p_Lista);

    ServiciosModelo& s;
};
