/*
 * Records the enabled flag of a window's controls by name and index and applies it back through
 * ControlesVentana. The records hold no pointers, so each application looks the controls up again.
 * The state must be recorded before anything is disabled, as restoring can only return what was
 * recorded.
 */
#include "common/ui/EstadoControlesFormulario.h"

#include "common/ui/ControlesVentana.h"

namespace UTL_BAS {

void GuardarEstadoControlesFormulario(QWidget* p_Form, EstadosControles& p_colEstados, bool p_booDeshabilitar) {
    p_colEstados.clear();
    if (!p_Form) return;
    for (QObject* control : ControlesVentana::controles(p_Form)) {
        // Each control has its own try, so one that raises is left out and the rest are still
        // recorded.
        try {
            EstadoControl estado;
            estado.NAME = ControlesVentana::nombre(control);
            estado.INDEX = ControlesVentana::indice(control);
            estado.ENABLED = ControlesVentana::habilitado(control);
            p_colEstados.add(std::move(estado));
        } catch (...) {
        }
    }
    // Disabling comes after the whole loop, so the list holds the earlier states.
    if (p_booDeshabilitar) AplicarEstadoControlesFormulario(p_Form, p_colEstados, ModoDeshabilitar);
}

void AplicarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados, long p_lngModo) {
    if (!p_Form) return;
    for (const EstadoControl& estado : p_colEstados) {
        try {
            QObject* control = ControlesVentana::buscarControl(p_Form, estado.NAME, estado.INDEX >= 0 ? estado.INDEX : -1);
            if (!control) continue;
            switch (p_lngModo) {
                case ModoHabilitar: ControlesVentana::habilitar(control, true); break;
                case ModoDeshabilitar: ControlesVentana::habilitar(control, false); break;
                case ModoRestaurar: ControlesVentana::habilitar(control, estado.ENABLED); break;
                default: break;
            }
        } catch (...) {
        }
    }
}

void RestaurarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados) {
    AplicarEstadoControlesFormulario(p_Form, p_colEstados, ModoRestaurar);
}

}  // namespace UTL_BAS
