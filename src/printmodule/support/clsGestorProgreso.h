#pragma once
// The progress window of a print-module run, shown modeless; the run writes its texts and
// percentage and polls whether the user confirmed a cancel. No member reports a failure.
#include <memory>
#include <string>

#include "platform/vb/Currency.h"

class QLabel;

namespace mi {

class frmProgreso;

class clsGestorProgreso {
public:
    clsGestorProgreso();
    ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    void strIdioma(const std::string& p_strIdioma);
    void Mostrar();
    void strProcesoEnCurso(const std::string& p_strProceso);
    void strIconoAplicacion(const std::string& p_strIcono);
    void curProgreso(vb::Currency p_curProgreso);
    vb::Currency curProgreso() const;
    void strTituloProceso(const std::string& p_strTituloProceso);
    void strProcesoGeneral(const std::string& p_strProcesoGeneral);
    void strMensajeCancelacion(const std::string& p_strMensaje);
    bool booCancelado() const;

    frmProgreso& Ventana() { return *ventana; }

private:
    frmProgreso& Cargada();
    void EscribirTexto(QLabel& p_Linea, const std::string& p_strTexto);

    std::unique_ptr<frmProgreso> ventana;
    bool ocupado = false;  // the busy pointer set by Mostrar
};

}  // namespace mi
