#pragma once
// The declaration processor: one form-10T certificate from its records to its printed page.
// Record checks, loading into the certificate's objects, validation, computed values, the
// barcode and the print, each step shown on the progress window; the certificate closes with
// "098" when it went through and "099" when not.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "printmodule/support/RegistroErrorMI.h"

class clsgestorObjetos;
class ClsProcesadorImpresion;
namespace db {
class Database;
}
namespace formats {
class clsProcesadorFicheros;
}
namespace mi {
class clsGestorParametros;
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorProgreso;
}  // namespace mi

namespace m10t {

// The started print engines of a run by the language they were started in: the print definitions
// and messages are read from the read-only catalogue once, not for every certificate.
using ProcesadoresImpresion = std::map<std::string, std::unique_ptr<ClsProcesadorImpresion>>;

// The part of the progress bar that one certificate fills, as fractions of the whole bar.
struct TramoProgreso {
    double desde = 0;
    double hasta = 1;
};

class clsMI10T {
public:
    clsMI10T();
    ~clsMI10T();
    clsMI10T(const clsMI10T&) = delete;
    clsMI10T& operator=(const clsMI10T&) = delete;

    // Lent by the run controller, never released here.
    formats::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    const clsgestorObjetos* clsGestorObjetos = nullptr;
    formats::clsProcesadorFicheros* clsProcesadorPDF = nullptr;
    mi::clsGestorParametros* clsGestorParametros = nullptr;
    mi::ClsGestorErrores* clsGestorErrores = nullptr;
    mi::clsGestorMensajes* clsGestorMensajes = nullptr;
    mi::clsGestorProgreso* clsGestorProgreso = nullptr;
    bool booColectiva = false;
    bool booQvd = false;  // the run's QVD flag, read once
    db::Database* gdtbCatalogo = nullptr;
    // Lent by the run controller; without it the processor starts an engine of its own.
    ProcesadoresImpresion* colProcesadoresImpresion = nullptr;
    std::string strCarpetaModulo;  // holds _WMF, the page images
    std::string strCarpetaCopias;  // receives QVDPDF.TXT
    // The whole bar for a run of one certificate; in a run of several, the certificate's share
    // of the data file, so that the bar follows the run to its end.
    TramoProgreso tramoProgreso;

    void intNumeroDeclaracionProceso(std::int32_t p_intNumeroDeclaracion) { intNumero = p_intNumeroDeclaracion; }

    bool booProcesarDeclaracion(std::vector<std::string> p_Registros, mi::ListaErroresMI& p_colErrores,
                                const std::string& p_strReferencia, bool p_booUltimaDec);

    // Record checks.
    bool booComprobarFormatoRegistros(const std::vector<std::string>& p_Registros, mi::ListaErroresMI& p_colErrores,
                                      const std::string& p_strReferencia);
    bool booComprobarCondicionesRegistros(const std::vector<std::string>& p_Registros,
                                          mi::ListaErroresMI& p_colErrores, const std::string& p_strReferencia);
    std::string strReferenciaDeclaracion(const std::vector<std::string>& p_Registros,
                                         const std::string& p_strTipoRegistro, const std::string& p_strClave);

    // Loading.
    bool booCargarDeclaracion(std::vector<std::string>& p_Registros, DatosObjetos& p_ValoresDeclaracion,
                              mi::ListaErroresMI& p_colErrores, const std::string& p_strReferencia);
    bool booValidarLongitudPartidas(const std::string& p_strValor, const std::string& p_strTipo,
                                    std::int32_t p_lngPartida, const std::string& p_strReferencia,
                                    mi::ListaErroresMI& p_colErrores);
    static std::string strConvertirValorFIC(const std::string& p_strTipo, const std::string& p_strValor);
    bool booValidarTipoPartidas(const std::string& p_strTipo, std::int32_t p_lngPartida,
                                const std::string& p_strTipoExterno, std::vector<std::string>& p_colPendientes);
    bool booValidarTopesImportes(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 std::int32_t p_lngPartida, const std::string& p_strValor, const std::string& p_strTipo,
                                 std::vector<std::string>& p_colPendientes);
    bool booAsignarFIC_MEM(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                           const std::string& p_strValor, DatosObjetos& p_ValoresDeclaracion);

    // Completion, barcode and print.
    bool booObtenerValoresCalculados(DatosObjetos& p_ValoresDeclaracion, bool p_booQvd);
    bool booObtenerFicheroPDF(DatosObjetos& p_colDEC_Valores, mi::ListaErroresMI& p_colErrores,
                              const std::string& p_strReferencia);
    bool booImprimirDeclaracion(DatosObjetos& p_ValoresDeclaracion, const std::string& p_strReferencia,
                                const std::string& p_strIdioma, bool p_booUltimaDec);

private:
    std::string strIdiomaRun() const;
    std::string strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo) const;
    void Anotar(const std::string& p_strCodigo, const std::string& p_strTipo, const std::string& p_strTexto,
                const std::string& p_strReferencia, mi::ListaErroresMI& p_colErrores);
    std::string strTipoRegistro(const std::string& p_strRegistro) const;

    std::int32_t intNumero = 0;
    ClsProcesadorImpresion* objProcesadorImpresion = nullptr;  // the run's or its own
    std::unique_ptr<ClsProcesadorImpresion> objProcesadorPropio;
};

// What the names of the run's printed certificates match (os::matchesPattern), in either language.
std::vector<std::string> patronesDocumentos();

// The box number with at least two digits.
std::string strPartida(std::int32_t p_lngPartida);

}  // namespace m10t
