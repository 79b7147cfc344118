#pragma once
// The presenter (object PRESENTADOR): the one row of table PRESENTADOR, keyed by the text
// "PRESENTADOR", with its person row. Load, store, delete, validation, derived contact
// name and its records "0" and "6".
#include <string>

#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"

class clsPresentador {
public:
    explicit clsPresentador(ServiciosModelo& p_Servicios) : s(p_Servicios) {}

    static inline const std::string CodPresentador = "PRESENTADOR";

    bool booNUEVO(ValoresObjeto& p_Datos);
    // A fresh instance with COD_PRESENTADOR set, then the stored presenter and its person.
    bool booBAS_MEM(ValoresObjeto& p_Datos);
    // Stores p_Datos("PRESENTADOR") with its person row, all or nothing.
    bool booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma, bool& p_booImportacion);
    bool booELIMINAR(ValoresObjeto& p_Datos, const std::string& p_strIdioma);
    // Appends record "0" then record "6"; false when one of them cannot be built.
    bool booObtenerRegistros(const ValoresObjeto& p_Presentador, const ValoresObjeto& p_Otros,
                             vb::Collection<std::string>& p_Registros);
    bool booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma);
    void Calcular(ValoresObjeto& p_Datos);

private:
    ServiciosModelo& s;
};
