/*
 * Edits the suspension request of an appeal: four check boxes and one text box that are stored in
 * the appeal's own row. Inicializar must come before the first show, which sets up the screen,
 * reads the stored appeal and displays it. PAN_MEM and MEM_PAN move values between the controls
 * and a data object, and both leaving the text box and accepting rely on them. Accepting
 * validates, stores and only then closes the dialog.
 */
#include "documents/screens/F_SOL_SUSPENSION.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "data/objects/clsgestorObjetos.h"
#include "documents/model/TeclaEnterComoTab.h"
#include "documents/model/clsCarta.h"
#include "documents/screens/ControlesTwips.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"

namespace documentos {
namespace {
// Key of the screen definition and its interface; the next one is the key of the object inside
// DatosObjetos. Reading, validating and focusing must all use the same pair.
constexpr const char* Pantalla = "F_SOL_SUSPENSION";
constexpr const char* Objeto = "RECURSO";
}  // namespace

F_SOL_SUSPENSION::F_SOL_SUSPENSION(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, Pantalla);
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    auto* fra = controlTwips<QFrame>(this, "fra", 0, 120, 60, 8595, 3975);
    fra->setFrameShape(QFrame::StyledPanel);
    controlTwips<QLabel>(fra, "lbl", 0, 120, 120, 8355, 615)->setWordWrap(true);
    for (int i = 0; i < 4; ++i) controlTwips<QCheckBox>(fra, "chk", i, 240, 780 + i * 330, 8235, 285);
    // Four thin frames draw a rectangle around label 1. The horizontal lines are at 2160 and 2580,
    // the vertical ones at 240 and 8460; these are 435 high, 420 plus the 15 of the lower line, so
    // the corner closes.
    for (int i = 0; i < 2; ++i) {
        auto* h = controlTwips<QFrame>(fra, "Line1", i, 240, 2160 + i * 420, 8235, 15);
        h->setFrameShape(QFrame::HLine);
        auto* v = controlTwips<QFrame>(fra, "Line2", i, 240 + i * 8220, 2160, 15, 435);
        v->setFrameShape(QFrame::VLine);
    }
    controlTwips<QLabel>(fra, "lbl", 1, 360, 2235, 8000, 255);
    controlTwips<QLabel>(fra, "lbl", 2, 240, 2760, 2835, 255);
    controlTwips<ctlTextBox>(fra, "txt", 0, 3120, 2730, 2175, 285);
    controlTwips<QLabel>(fra, "lbl", 3, 120, 3150, 8355, 735)->setWordWrap(true);
    cmd_[0] = controlTwips<QPushButton>(this, "cmd", 0, 6240, 4140, 1215, 495);
    cmd_[1] = controlTwips<QPushButton>(this, "cmd", 1, 7500, 4140, 1215, 495);
    for (QPushButton* b : cmd_) b->setAutoDefault(false);
    connect(cmd_[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmd_[1], &QPushButton::clicked, this, [this] { reject(); });
    // Only the text box is watched; the check boxes need no reformatting when they lose focus.
    qtui::findControl(*this, "txt", 0)->installEventFilter(this);
    new TeclaEnterComoTab(*this);
    qtui::placeTwips(*this, 0, 0, 8835, 4890);
}

void F_SOL_SUSPENSION::Inicializar(clsCarta& p_objRecurso, const std::string& p_strIdioma, bool p_booAlta) {
    // The letter is held by address and must outlive the dialog.
    carta_ = &p_objRecurso;
    idioma_ = p_strIdioma;
    alta_ = p_booAlta;
}

void F_SOL_SUSPENSION::showEvent(QShowEvent* event) {
    if (!cargado_) {
        cargado_ = true;
        ui::StepRunner pasos("Form load");
        pasos.step([&] { pantallas().Definiciones.item(Pantalla).booInicializarPantalla(this, idioma_, false); });
        pasos.step([&] { pantallas().InicializarInterfaz(this, objetos(), Pantalla, idioma_); });
        // Declared outside the steps because one step fills it and the next displays it. Both come
        // after the interface is set up, since MEM_PAN works through it.
        DatosObjetos datos;
        pasos.step([&] { carta_->booBAS_MEM(datos); });
        pasos.step([&] { MEM_PAN(datos); });
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
        qtui::centrarEnPantalla(*this);
    }
    QDialog::showEvent(event);
}

// Starts from a new instance each time, so the data hold what the screen shows now and nothing
// from an earlier reading.
void F_SOL_SUSPENSION::PAN_MEM(DatosObjetos& p_Datos) {
    ui::trapped<bool>("(Solicitud)PAN->MEM", false, [&] {
        ValoresObjeto instancia;
        carta_->booNuevo(instancia);
        p_Datos.add(std::move(instancia), Objeto);
        pantallas().Interfaces.item(Pantalla).booPAN_MEM(this, p_Datos, objetos(), idioma_);
        return true;
    });
}

void F_SOL_SUSPENSION::MEM_PAN(const DatosObjetos& p_Datos) {
    ui::trapped<bool>("(Solicitud)MEM->PAN", false, [&] {
        pantallas().Interfaces.item(Pantalla).booMEM_PAN(this, p_Datos, objetos(), idioma_);
        return true;
    });
}

bool F_SOL_SUSPENSION::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        // The screen is read into a temporary object and shown again from it, so the box displays
        // its value as the object holds it. Nothing is stored, and the other controls are
        // rewritten with their own values.
        DatosObjetos datos;
        PAN_MEM(datos);
        MEM_PAN(datos);
    }
    return QDialog::eventFilter(objeto, evento);
}

void F_SOL_SUSPENSION::Aceptar() {
    ui::trapped<bool>("cmd_click", false, [&] {
        DatosObjetos datos;
        PAN_MEM(datos);
        std::string campo;
        // A rejected value keeps the dialog open and moves the focus to its control when the
        // letter names one.
        if (!carta_->booValidar(datos.item(Objeto), idioma_, campo, Pantalla)) {
            if (!vb::Trim(campo).empty()) pantallas().Enfocar(Objeto, campo, this, Pantalla);
            return false;
        }
        // alta_ tells whether the appeal's row is new. If the store fails, the dialog stays open
        // and booAceptar keeps its value, so the user can try again.
        if (!carta_->booMEM_BAS(datos, idioma_, "RECURSO_SOLICITUD", alta_, false)) return false;
        booAceptar = true;
        accept();
        return true;
    });
}

}  // namespace documentos
