/*
 * Builds one screen of the appeal on top of F_CABECERA: the constructor hands the base its screen
 * settings, then creates a frame and fills it with labels, check boxes, text boxes and combo boxes
 * at fixed places in twips.
 */
#include "documents/screens/F_IDENTIFICACION.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "documents/screens/ControlesTwips.h"
#include "screens/runtime/ctlTextBox.h"

namespace documentos {

F_IDENTIFICACION::F_IDENTIFICACION(QWidget* parent)
    : F_CABECERA({"F_IDENTIFICACION", "RECURSO", "RECU_", "RECURSO_IDENTIFICACION", "Pasar Clase", "cbo_change",
                  "(Identificación)MEM->PAN", false, false},
                 parent) {
    // The controls below have this frame as parent, so their places count from its corner and not
    // from the window's.
    auto* fra = controlTwips<QFrame>(this, "fra", 0, 120, 120, 7335, 4335);
    fra->setFrameShape(QFrame::StyledPanel);
    auto* cabeza = controlTwips<QLabel>(fra, "lbl", 0, 120, 150, 6975, 780);
    cabeza->setWordWrap(true);
    controlTwips<QLabel>(fra, "lbl", 1, 360, 960, 1095, 255);
    // Captions wider than their controls in this font widen them, into the room beside them.
    const double chk[7][3] = {{720, 1320, 3120}, {720, 1680, 3015}, {720, 2040, 3015}, {3840, 1320, 3015},
                              {3840, 1680, 3015}, {3840, 2040, 1335}, {5880, 1320, 1335}};
    // The position in the table is also the control's index. The first box starts at 720 and is
    // 3120 wide, so it ends at 3840, exactly where the second column begins.
    for (int i = 0; i < 7; ++i) controlTwips<QCheckBox>(fra, "chk", i, chk[i][0], chk[i][1], chk[i][2], 255);
    controlTwips<QLabel>(fra, "lbl", 2, 360, 2520, 3615, 255);
    controlTwips<ctlTextBox>(fra, "txt", 0, 360, 2760, 4335, 285);
    controlTwips<QLabel>(fra, "lbl", 3, 4800, 2520, 2475, 255);
    controlTwips<ctlTextBox>(fra, "txt", 1, 4800, 2760, 2175, 285);
    controlTwips<QLabel>(fra, "lbl", 4, 360, 3060, 1800, 255);
    cbo_[0] = controlTwips<QComboBox>(fra, "cbo", 0, 360, 3270, 6615, 315);
    controlTwips<QLabel>(fra, "lbl", 5, 360, 3630, 1455, 255);
    cbo_[1] = controlTwips<QComboBox>(fra, "cbo", 1, 360, 3870, 1455, 315);
    // Indices identify controls and do not follow the layout: label 7 stands between 5 and 6.
    controlTwips<QLabel>(fra, "lbl", 7, 1920, 3630, 1455, 255);
    cbo_[2] = controlTwips<QComboBox>(fra, "cbo", 2, 1920, 3870, 2775, 315);
    controlTwips<QLabel>(fra, "lbl", 6, 4800, 3630, 2175, 255);
    controlTwips<ctlTextBox>(fra, "txt", 4, 4800, 3870, 2175, 285);
    Botones(4875, 4560);
    qtui::placeTwips(*this, 0, 0, 7545, 5205);
}

}  // namespace documentos
