#pragma once
// The declarant (withholder, object RETENEDOR): new instance, load, store, delete,
// validation, derived contact fields and its records "1" and "8". The class keeps nothing
// between calls; it works on the caller's instances.
#include <string>

#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"

class clsRetenedor {
public:
    explicit clsRetenedor(ServiciosModelo& p_Servicios) : s(p_Servicios) {}

    // The connection of the declarant's person row.
    static constexpr const char* ConexionPersona = "DATOS_PERSONA_RETENEDOR";

    bool booNUEVO(ValoresObjeto& p_Datos);
    // Empties the instance and loads the declarant of the NIF (trimmed, upper-cased); an
    // empty NIF leaves a fresh instance and gives true.
    bool booBAS_MEM(ValoresObjeto& p_Datos, const std::string& p_strNif);
    // Stores p_Datos("RETENEDOR") with its person row, all or nothing.
    bool booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma, bool& p_booImportacion);
    // Deletes the declarant's row (its person row stays) and its import mark.
    bool booELIMINAR(ValoresObjeto& p_Datos, const std::string& p_strIdioma);
    // Appends record "1" then record "8"; false when one of them cannot be built.
    bool booObtenerRegistros(const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Declaracion,
                             const ValoresObjeto& p_Otros, vb::Collection<std::string>& p_Registros);
    bool booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma);
    // Contact name and phone from the presenter ("P") or from the declarant's name ("R").
    void Calcular(const ValoresObjeto& p_Presentador, ValoresObjeto& p_Retenedor);

    // The natural person's NIF under which contact names are formatted.
    static inline const std::string NifPersonaFisica = "00000002W";

private:
    ServiciosModelo& s;
};
