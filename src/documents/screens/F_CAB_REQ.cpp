/*
 * Supplies the names, prefix and layout of the requirement reply's header, while F_CABECERA does
 * the loading, cascade and saving. The number's text box has no code of its own: it shares the
 * name "txt", so the base also refreshes the screen when it loses the focus.
 */
#include "documents/screens/F_CAB_REQ.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "documents/screens/ControlesTwips.h"
#include "screens/runtime/ctlTextBox.h"

namespace documentos {

// The first flag is false, so MEM_PAN runs even when the letter did not load; the second keeps the
// office box disabled. Label 2 belongs to the requirement's number, which moves the year's label
// to 3 and the period's to 4.
F_CAB_REQ::F_CAB_REQ(QWidget* parent)
    : F_CABECERA({"F_CAB_REQ", "CONTESTACION", "CONT_", "CABECERA_REQUERIMIENTO", "Pasar Clase", "cbo_click",
                  "(Cabecera requerimiento)MEM->PAN", false, true},
                 parent) {
    auto* fra = controlTwips<QFrame>(this, "fra", 0, 120, 0, 6735, 2295);
    fra->setFrameShape(QFrame::StyledPanel);
    controlTwips<QLabel>(fra, "lblCab", 0, 240, 240, 1455, 255)->setText("Organo_");
    controlTwips<ctlTextBox>(fra, "txt", 0, 240, 480, 4575, 285);
    controlTwips<QLabel>(fra, "lblCab", 2, 4920, 240, 1575, 255)->setText("NºRequerimiento_");
    controlTwips<ctlTextBox>(fra, "txt", 2, 4920, 480, 1695, 285);
    controlTwips<QLabel>(fra, "lblCab", 1, 240, 840, 3000, 255)->setText("Concepto Impositivo_");
    cbo_[0] = controlTwips<QComboBox>(fra, "cbo", 0, 240, 1080, 6375, 315);
    controlTwips<QLabel>(fra, "lblCab", 3, 240, 1560, 855, 255)->setText("Ejercicio_");
    cbo_[1] = controlTwips<QComboBox>(fra, "cbo", 1, 240, 1800, 1335, 315);
    controlTwips<QLabel>(fra, "lblCab", 4, 1800, 1560, 1455, 255)->setText("Período_");
    cbo_[2] = controlTwips<QComboBox>(fra, "cbo", 2, 1800, 1800, 3735, 315);
    Botones(4290, 2400);
    qtui::placeTwips(*this, 0, 0, 6945, 3000);
}

}  // namespace documentos
