#pragma once
// The run object of the form-10T print module: its managers loaded from the catalogue and the
// parameter file, the data-file test, the copies of the hand-over files and the reading of
// the data file certificate by certificate, ending with the error file for the main program.
#include <cstdint>
#include <string>
#include <vector>

#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "printmodule/m10t/clsMI10T.h"
#include "printmodule/support/ClsGestorErrores.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"

namespace db {
class Database;
}
namespace mi {
class clsGestorProgreso;
}

namespace m10t {

class clsMain {
public:
    clsMain();
    ~clsMain();

    bool booRealizarDeclaraciones(mi::clsGestorProgreso& p_GestorProgreso, db::Database& p_Catalogo,
                                  const std::string& p_strCarpetaModulo, const std::string& p_strFicheroParametros);
    // A start that failed before the reading: a serious line in the error file when its path
    // and format are known.
    void FalloInicio(const std::string& p_strDetalle);
    // 0 only when the error file was written after a whole reading and holds no serious entry.
    int intEstadoSalida() const { return intEstado; }

    // The per-user, owner-only folder of the diagnostic copies QVDPAR, QVDDAT, QVDERR, QVDPDF.
    static std::string strCarpetaCopias();

private:
    bool booInicializarAplicacion();
    bool booComprobarFicherosDatosParametros();
    bool booLeerFicheroDatos(mi::clsGestorProgreso& p_GestorProgreso);
    bool booTratarDeclaracion(std::vector<std::string>& p_Registros, mi::ListaErroresMI& p_colErrores,
                              mi::clsGestorProgreso& p_GestorProgreso, bool p_booColectiva, bool p_booUltimaDec,
                              TramoProgreso p_Tramo);
    void GrabarFalloEjecucion(const std::string& p_strCodigo, const std::string& p_strDetalle);
    void CopiaPrivada(const std::string& p_strOrigen, const std::string& p_strNombre);

    mi::clsGestorParametros clsGestorParametros;
    formats::clsProcesadorFicheros clsProcesadorFicheros;
    clsgestorObjetos clsGestorObjetos;
    mi::ClsGestorErrores clsGestorErrores;
    formats::clsProcesadorFicheros clsProcesadorPDF;
    mi::clsGestorMensajes clsGestorMensajes;
    bool booAceptado = true;

    db::Database* catalogo = nullptr;
    ProcesadoresImpresion procesadoresImpresion;
    std::string carpetaModulo;
    std::string strLineaComandos;
    bool booQvd = false;  // read once per run: the origin and the version mark agree
    std::int32_t intContadorDeclaraciones = 0;
    bool booParametrosCargados = false;
    bool booFormatoErroresCargado = false;
    bool booMensajesCargados = false;
    bool booFalloGrabado = false;
    int intEstado = 1;
};

}  // namespace m10t
