/*
 * Supplies the names, prefix and layout of the rectification header, and leaves loading, cascade
 * and saving to F_CABECERA. The base finds the lists by position, so cbo_[0] has to be the
 * concept, cbo_[1] the year and cbo_[2] the period.
 */
#include "documents/screens/F_CAB_REC.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "documents/screens/ControlesTwips.h"
#include "screens/runtime/ctlTextBox.h"

namespace documentos {

// The two final flags bring stored values to the screen only if the letter loaded, and keep the
// office box disabled even when the letter has no office.
F_CAB_REC::F_CAB_REC(QWidget* parent)
    : F_CABECERA({"F_CAB_REC", "RECTIFICACION", "RECT_", "CABECERA_RECTIFICACION", "Inicializar", "cbo_click",
                  "(Cabecera rectificación)MEM->PAN", true, true},
                 parent) {
    auto* fra = controlTwips<QFrame>(this, "fra", 0, 120, 0, 6735, 2295);
    fra->setFrameShape(QFrame::StyledPanel);
    controlTwips<QLabel>(fra, "lblCab", 0, 240, 240, 1455, 255)->setText("Organo_");
    controlTwips<ctlTextBox>(fra, "txt", 0, 240, 480, 5055, 285);
    controlTwips<QLabel>(fra, "lblCab", 1, 240, 840, 3000, 255)->setText("Concepto Impositivo_");
    cbo_[0] = controlTwips<QComboBox>(fra, "cbo", 0, 240, 1080, 6375, 315);
    controlTwips<QLabel>(fra, "lblCab", 2, 240, 1560, 855, 255)->setText("Ejercicio_");
    cbo_[1] = controlTwips<QComboBox>(fra, "cbo", 1, 240, 1800, 1335, 315);
    controlTwips<QLabel>(fra, "lblCab", 3, 1680, 1560, 1455, 255)->setText("Período_");
    cbo_[2] = controlTwips<QComboBox>(fra, "cbo", 2, 1680, 1800, 3735, 315);
    Botones(4290, 2400);
    qtui::placeTwips(*this, 0, 0, 6945, 2985);
}

}  // namespace documentos
