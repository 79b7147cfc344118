#pragma once
// The enabled state of every control of a window, recorded, applied and given back, so a
// window can lock all its controls for a long command and restore them as they were.
#include <QWidget>

#include <string>

#include "platform/vb/Collection.h"

namespace UTL_BAS {

// One recorded control: "NAME", "INDEX" (-1 outside a control array) and "ENABLED".
struct EstadoControl {
    std::string NAME;
    long INDEX = -1;
    bool ENABLED = false;
};
using EstadosControles = vb::Collection<EstadoControl>;

// What AplicarEstadoControlesFormulario does to each recorded control.
inline constexpr long ModoHabilitar = 1, ModoDeshabilitar = 2, ModoRestaurar = 3;

// Empties the list and records every control of the window that has an enabled state; with
// `p_booDeshabilitar` then disables them all. Errors are skipped silently.
void GuardarEstadoControlesFormulario(QWidget* p_Form, EstadosControles& p_colEstados, bool p_booDeshabilitar);
// Mode 1 enables, 2 disables, 3 gives back the recorded state; other modes do nothing. A
// control that is gone is skipped.
void AplicarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados, long p_lngModo);
void RestaurarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados);

}  // namespace UTL_BAS
