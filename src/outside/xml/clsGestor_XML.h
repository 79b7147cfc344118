#pragma once
// The internet declaration file: each entry (the presenter of a collective filing, then every
// declaration) added as a DECLAR block, then the whole file assembled once: control section
// with its keyed digest, header, entries, official records and printed-forms information,
// a plain copy kept and the file zipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outside/xml/LectorFicheroDOC.h"
#include "outside/xml/clsFormatoXML.h"

namespace xml {

using RegistrosDeclaracion = std::vector<std::string>;
// Hands the records of one entry, in their order, to the writer given; the records of a large
// declaration are read from where they are kept rather than held.
using LectorRegistros = std::function<void(const std::function<void(const std::string&)>& p_Escribir)>;

class clsGestor_XML {
public:
    clsGestor_XML();
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    bool booDesarrollo = false;
    std::int32_t lngMaxDeclaraciones = 100;
    std::int32_t lngMaxTamaño = 10000;
    std::string strNomRegistroP = "RP";
    std::string strCodigoError;  // "E1" too many entries, "E2" zipped file missing or too large
    std::string strQVDNET;       // the plain copy
    // Reads the print-record files of the printed forms.
    std::shared_ptr<const LectorFicheroDOC> objLectorImpresos;

    bool booCargarFormato(db::Database& p_Dtb, const std::string& p_strTabla);
    // The presenter's values (the first presenter entry) or those of the p_lngDeclarante-th
    // declaration; nothing after a message when there is none.
    std::shared_ptr<MAC> colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante) const;
    // The entry's records are written out at once (to the official records of the file).
    void AddDeclaracion(std::shared_ptr<MAC> p_Datos, std::shared_ptr<TablasXML> p_colDatosTablas,
                        const LectorRegistros& p_Registros, bool p_booPresentador,
                        const std::string& p_strFicheroCoordenadas);
    void AddDeclaracion(std::shared_ptr<MAC> p_Datos, std::shared_ptr<TablasXML> p_colDatosTablas,
                        std::shared_ptr<const RegistrosDeclaracion> p_colPDF, bool p_booPresentador,
                        const std::string& p_strFicheroCoordenadas);
    // `p_booGenerarUnRegPorPag`: one REG of printed forms per page, else per page group.
    bool booGenerarFichero(const std::string& p_strFichero, const MAC& p_colDatos, bool p_booGenerarUnRegPorPag);

private:
    void AgregarMAC_RP(const std::shared_ptr<MAC>& p_Datos, bool p_booPresentador);
    bool booAgregarInfoImpresos(FicheroXML& p_Fichero, const std::string& p_strRuta, long p_lngEntrada,
                                bool p_booPorPagina);
    bool CrearFichero(const std::string& p_strCuerpo, const std::string& p_strFichero);
    void BorrarImpresos();

    clsFormatoXML objFormato;
    void EscribirRegistros(long p_lngEntrada, const LectorRegistros& p_Registros);

    std::string strFicheroDeclaraciones;
    std::string strFicheroRegistros;  // the REG blocks of the entries added
    long lngEntradas = 0;
    std::vector<std::string> colFicherosImpresos;
    std::unique_ptr<std::vector<std::shared_ptr<MAC>>> colPresentador, colDeclarantes;  // created by the first add
};

// Appends the source's bytes to the target in blocks of 512; false after a message.
bool ConcatenarFicheros(const std::string& p_strDestino, const std::string& p_strOrigen);

}  // namespace xml
