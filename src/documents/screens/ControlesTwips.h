#pragma once
// A named control of a form placed in twips (an element of a control array when index >= 0).
#include <QWidget>
#include <string_view>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"

namespace documentos {

template <class W>
W* controlTwips(QWidget* p_Padre, std::string_view p_strNombre, int p_intIndice, double x, double y, double ancho,
                double alto) {
    auto* w = new W(p_Padre);
    qtui::setControlName(*w, p_strNombre, p_intIndice);
    qtui::placeTwips(*w, x, y, ancho, alto);
    return w;
}

}  // namespace documentos
