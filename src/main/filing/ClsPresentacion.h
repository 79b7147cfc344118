#pragma once
// The main program's filing preparation: the form-190 filing run that the filing manager
// calls back (validation into the error tree, the data file, the hand-over to the print
// module and the filing marks) and the form-10T certificate run.
#include <cstdint>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "filing/manager/InterfazPresentacion.h"
#include "main/filing/ServiciosPresentacion.h"
#include "platform/vb/Currency.h"

class clsGesPresentacion;

class ClsPresentacion : public InterfazPresentacion {
public:
    explicit ClsPresentacion(ServiciosPresentacion p_Servicios) : s(std::move(p_Servicios)) {}

    std::string strIdioma = "C";

    bool booValidarSeleccion(DatosPresentacion& p_Datos, std::string& p_strTipo,
                             vb::Collection<std::string>& p_colErrores) override;
    bool booRealizarPresentacion(DatosPresentacion& p_Datos, std::string& p_strTipo, bool& p_booRefresh,
                                 clsGesPresentacion& p_Presentacion) override;
    // The form-10T run. "C": p_Datos holds one row per recipient (NIF_PER, COD_REP, NOMBRE,
    // NIF_RET); "I": the instances RETENEDOR, PERCEPTOR and DEC_10T of one certificate.
    using FilasRecipientes = vb::Collection<vb::Collection<std::string>>;
    bool booRealizarPresentacionM10T(const FilasRecipientes& p_Filas, const DatosObjetos& p_Certificado,
                                     const std::string& p_strTipo, bool& p_booRefresh);

    // The adjustments of the loaded data before they become records.
    bool booCalcularPersonaContacto(ValoresObjeto& p_Retenedor);
    bool booCalcularRetenedor(ValoresObjeto& p_Retenedor);
    void AcumularCalculo(const ValoresObjeto& p_Perceptor, const std::string& p_strCalculo, vb::Currency& p_curTotal);
    void ImportesNegativas(ValoresObjeto& p_Perceptor);
    // Writes the records (emptying the list) at the end of the file, or over its first
    // records when p_booDesdeInicio; then each new record must have the length of the one it
    // replaces, or nothing is written.
    bool booGuardarRegistros(vb::Collection<std::string>& p_colRegistros, const std::string& p_strFichero,
                             bool p_booDesdeInicio);

private:
    struct Firma {
        std::string LOC, DIA, MES, ANO;
    };
    // The signature date's day, month name in the run language and year.
    Firma FirmaDesde(const std::string& p_strLocalidad, const std::string& p_strFecha);
    std::string strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero);

    ServiciosPresentacion s;
};
