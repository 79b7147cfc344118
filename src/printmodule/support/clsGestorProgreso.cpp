/*
 * Drives the progress window for a long run while keeping window failures away from that run. The
 * setters for texts, title, icon and percentage work inside ignorarFallos, which drops whatever
 * they throw, and the readers fall back to a default value. When the window cannot be built,
 * ventana stays null and Cargada turns its use into an error that the same wrapper swallows. The
 * busy pointer is taken in Mostrar and given back in the destructor.
 */
#include "printmodule/support/clsGestorProgreso.h"

#include <QIcon>
#include <QLabel>

#include "platform/ui/DialogService.h"
#include "platform/vb/Error.h"
#include "printmodule/support/frmProgreso.h"

namespace mi {

namespace {

template <class F>
void ignorarFallos(F&& paso) {
    try {
        paso();
    } catch (...) {
    }
}

}  // namespace

clsGestorProgreso::clsGestorProgreso() {
    ignorarFallos([&] {
        ventana = std::make_unique<frmProgreso>();
        ventana->strMensajeCancelacion = "¿Está Vd. seguro que desea cancelar el proceso?";
    });
}

clsGestorProgreso::~clsGestorProgreso() {
    // Two separate guards, so a failure to restore the pointer does not keep the window from being
    // closed.
    ignorarFallos([&] {
        if (ocupado) ui::dialogs().setBusy(false);
    });
    ignorarFallos([&] {
        if (ventana) ventana->CerrarDesdeCodigo();
    });
}

// A line is redrawn only when its text changes: the runs write the same one for every record.
void clsGestorProgreso::EscribirTexto(QLabel& p_Linea, const std::string& p_strTexto) {
    const QString texto = QString::fromStdString(p_strTexto);
    if (p_Linea.text() == texto) return;
    p_Linea.setText(texto);
    ventana->Redibujar();
}

frmProgreso& clsGestorProgreso::Cargada() {
    if (!ventana) throw vb::Error(vb::err::ObjectVariableNotSet);
    ventana->Cargar();
    return *ventana;
}

void clsGestorProgreso::strIdioma(const std::string& p_strIdioma) {
    if (ventana) ventana->strIdioma = p_strIdioma;
}

void clsGestorProgreso::Mostrar() {
    ignorarFallos([&] { Cargada().show(); });
    // Guarded apart from the showing, so the pointer turns busy even without a window. The flag is
    // raised only after setBusy succeeds, and it makes repeated calls set the pointer once,
    // matching the single release in the destructor.
    ignorarFallos([&] {
        if (!ocupado) ui::dialogs().setBusy(true);
        ocupado = true;
    });
}

void clsGestorProgreso::strProcesoEnCurso(const std::string& p_strProceso) {
    ignorarFallos([&] { EscribirTexto(*Cargada().lblProceso, p_strProceso); });
}

void clsGestorProgreso::strIconoAplicacion(const std::string& p_strIcono) {
    ignorarFallos([&] {
        const QIcon icono(QString::fromStdString(p_strIcono));
        // An icon that offers no sizes has no image to show, so the window keeps the one it has.
        if (!icono.availableSizes().isEmpty()) Cargada().setWindowIcon(icono);
        ventana->repaint();
    });
}

void clsGestorProgreso::curProgreso(vb::Currency p_curProgreso) {
    ignorarFallos([&] { Cargada().EscribirProgreso(p_curProgreso); });
}

vb::Currency clsGestorProgreso::curProgreso() const {
    try {
        // Reads the window directly and not through Cargada, so asking for the percentage does not
        // call Cargar.
        return ventana ? ventana->LeerProgreso() : vb::Currency();
    } catch (...) {
        return vb::Currency();
    }
}

void clsGestorProgreso::strTituloProceso(const std::string& p_strTituloProceso) {
    ignorarFallos([&] {
        Cargada().setWindowTitle(QString::fromStdString(p_strTituloProceso));
        ventana->repaint();
    });
}

void clsGestorProgreso::strProcesoGeneral(const std::string& p_strProcesoGeneral) {
    ignorarFallos([&] { EscribirTexto(*Cargada().lblProcesoGeneral, p_strProcesoGeneral); });
}

void clsGestorProgreso::strMensajeCancelacion(const std::string& p_strMensaje) {
    ignorarFallos([&] {
        if (ventana) ventana->strMensajeCancelacion = p_strMensaje;
    });
}

bool clsGestorProgreso::booCancelado() const {
    try {
        // Without a window nobody can cancel, so the run that polls this simply goes on.
        return ventana && ventana->booCancelado;
    } catch (...) {
        return false;
    }
}

}  // namespace mi
