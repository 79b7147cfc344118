#pragma once
// The run object of the form-190 print module: its support libraries prepared from the
// catalogue and the parameter file, the parameter check, the copies of the hand-over files
// and the data-file pass that ends with the error file for the main program.
#include <cstdint>
#include <memory>
#include <string>

#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "outside/xml/clsGestor_XML.h"
#include "printmodule/m190/clsLstDescrip.h"
#include "printmodule/m190/clsReferencia.h"
#include "printmodule/support/ClsGestorErrores.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"

namespace wrappers {
class clsGestorMarImpMI;
}
namespace mi {
class clsGestorProgreso;
}

namespace m190 {

class clsMain {
public:
    clsMain();
    ~clsMain();

    bool booRealizarDeclaraciones(mi::clsGestorProgreso& p_GestorProgreso, db::Database& p_Catalogo,
                                  const wrappers::clsGestorMarImpMI& p_Marcas, const std::string& p_strCarpetaModulo,
                                  const std::string& p_strFicheroParametros);
    // A start that failed before the run could begin: a serious line in the error file when
    // its path is known.
    void FalloInicio(const std::string& p_strFicheroParametros, const std::string& p_strDetalle);
    // 0 only when the error file was closed with entry 102.
    int intEstadoSalida() const { return strEntradaCierre == "102" ? 0 : 1; }

    // The per-user, owner-only folder of the diagnostic copies QVDPAR, QVDDAT, QVDERR, QVDNET, QVDPDF.
    static std::string strCarpetaCopias();

private:
    bool booInicializarAplicacion();
    bool booComprobarFicheroParametros();
    bool booLeerFicheroDatos(mi::clsGestorProgreso& p_GestorProgreso);
    void GrabarFalloEjecucion(const std::string& p_strCodigo, const std::string& p_strDetalle);
    void CopiaPrivada(const std::string& p_strOrigen, const std::string& p_strNombre);

    mi::clsGestorParametros objParametros;
    formats::clsProcesadorFicheros objProcesadorFicheros;
    clsgestorObjetos objObjetos;
    mi::ClsGestorErrores objErrores;
    formats::clsProcesadorFicheros objProcesadorPDF;
    xml::clsGestor_XML objXML;
    mi::clsGestorMensajes objMensajes;
    clsLstDescrip objProvincias;
    clsReferencia objReferencia;

    db::Database* catalogo = nullptr;
    const wrappers::clsGestorMarImpMI* marcas = nullptr;
    std::string carpetaModulo;
    std::string strLineaComandos;
    bool booParametrosCargados = false;
    bool booFormatoErroresCargado = false;
    bool booMensajesCargados = false;
    bool booFalloGrabado = false;
    std::string strEntradaCierre;
};

}  // namespace m190
