#pragma once
// The summary declaration (object DEC_190) of one declarant: its values live in the
// declarant's row, so it is only loaded and updated together with the declarant's
// instance. Derives the total of the months and lists the declarant's recipients.
#include <functional>
#include <string>
#include <vector>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"

class clsDeclaracion {
public:
    explicit clsDeclaracion(ServiciosModelo& p_Servicios) : s(p_Servicios) {}

    // The properties of the months, January first.
    static const char* const Meses[12];

    bool booNUEVA(ValoresObjeto& p_Datos);
    bool booBAS_MEM(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor);
    // Updates the declaration (p_booAlta false); a declaration is never inserted.
    bool booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma);
    bool booELIMINAR(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor, const std::string& p_strIdioma);
    bool booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma);
    // TOTAL as the sum of the months; TIPO_RESUMEN "S" when blank, some month is not zero
    // and p_booSinMarca is false.
    void Calcular(ValoresObjeto& p_Datos, bool p_booSinMarca);
    // The declarant's recipients (NIF, COD_REP, COD_PER, NOMBRE, CLAVE_PER, SUBCLAVE) by name.
    bool booObtenerPerceptores(const std::string& p_strNifRet, ResultadoConsulta& p_Datos);
    // The same rows one at a time, without holding them all (a filing of many recipients);
    // false from the callback stops the reading. p_strColumnas: more columns after those six,
    // of the recipient's row (alias E) and of its person row (alias P, NULL without one), whose
    // values the callback gets as read.
    using FilaPerceptor = std::function<bool(const FilaConsulta& p_Fila, const std::vector<vb::Variant>& p_Mas)>;
    bool booRecorrerPerceptores(const std::string& p_strNifRet, const std::string& p_strColumnas,
                                const FilaPerceptor& p_Fila);

private:
    ServiciosModelo& s;
};
