#pragma once
// A recipient (object PERCEPTOR): one payment line of a declarant's list, always handled
// with the declarant's instance. Numbers the rows (COD_PER) and the represented persons
// (COD_REP), stores them all or nothing, derives its dependent values, validates it and
// renders its record "2".
#include <cstdint>
#include <functional>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/ServiciosModelo.h"
#include "main/model/TELVO_MAIN.h"

class clsPerceptor {
public:
    explicit clsPerceptor(ServiciosModelo& p_Servicios);

    // The connections of the person row and of the recipient's row that booBAS_MEM reads.
    static constexpr const char* ConexionPersona = "DATOS_PERSONA_PERCEPTOR";
    static constexpr const char* ConexionPerceptor = "DATOS_PERCEPTOR";

    bool booNUEVO(ValoresObjeto& p_Datos);
    // Loads one row; an empty NIF, a code below "0" as text or a COD_PER of 0 or less
    // leaves a fresh instance and gives true. p_FilaPerceptor: the row of the recipient
    // connection (DATOS_PERCEPTOR) when the caller has read it already. p_Recuperar, when
    // given, reads the connections in place of TELVO_MAIN::booRecuperarDatosConexion.
    using Recuperar = std::function<bool(const std::string& p_strConexion, DatosObjetos& p_Datos)>;
    bool booBAS_MEM(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor, const std::string& p_strNif,
                    const std::string& p_strCodRep, std::int32_t p_lngCodPer,
                    const FilaConsulta* p_FilaPerceptor = nullptr, const Recuperar& p_Recuperar = {});
    // Stores p_Datos("PERCEPTOR") under p_Datos("RETENEDOR"); a new one gets its COD_PER
    // and, when represented, its COD_REP, written into the instance.
    bool booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma, bool& p_booImportacion);
    bool booELIMINAR(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor, const std::string& p_strIdioma);
    bool booCalcularRegPerceptor(const ValoresObjeto& p_Perceptor, ValoresObjeto& p_RegPerceptor);
    // Appends record "2"; false when it cannot be built.
    bool booObtenerRegistroPerceptor(const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Perceptor,
                                     const ValoresObjeto& p_Otros, vb::Collection<std::string>& p_Registros);
    bool booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma);
    void Calcular(ValoresObjeto& p_Perceptor, const ValoresObjeto& p_Retenedor);

private:
    // The greatest numeric COD_REP of the declarant's rows of the NIF, "0" when none.
    bool lngMaxCodRepresentante(const std::string& p_strNifRet, const std::string& p_strNif,
                                std::string& p_strMaximo);
    // The COD_REP of the represented person; false refuses the store.
    bool booCodigoRepresentado(DatosObjetos& p_Datos);
    bool booNumerarFila(DatosObjetos& p_Datos);
    bool booGenerarRegistroPerceptor(const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Perceptor,
                                     const ValoresObjeto& p_Otros, const ValoresObjeto& p_RegPerceptor,
                                     vb::Collection<std::string>& p_Registros);

    ServiciosModelo& s;
    const modelo::PropiedadesObjeto Perceptor_, Registro_;  // the recipient's and its record's properties
    // What the records of one declarant's recipients share, kept from one record to the next.
    TELVO_MAIN::PropiedadesEtiquetadasObjetos Etiquetadas;
    modelo::TextosFicheroRepetidos TextosRepetidos;  // of the declarant and the filing values
    modelo::ValoresRegistros ValoresRegistros_;       // the record's values
    MAC MAC_;                                         // the record's file texts
};
