/*
 * Offers a list of drives and leaves the choice in cboUnidad, with BooAceptar telling whether it
 * was accepted. The constructor turns the busy pointer on, and the first showing turns it off. If
 * the window is never shown, the destructor does it instead, with ocupado making sure it happens
 * once.
 */
#include "printmodule/support/frmSeleccionarUnidad.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"

namespace mi {

namespace {

template <class W>
W* control(QWidget* padre, const char* nombre, int indice, double l, double t, double w, double h) {
    auto* c = new W(padre);
    qtui::setControlName(*c, nombre, indice);
    qtui::placeTwips(*c, l, t, w, h);
    return c;
}

}  // namespace

frmSeleccionarUnidad::frmSeleccionarUnidad(const std::vector<std::string>& unidades) {
    ui::dialogs().setBusy(true);
    setObjectName("frmSeleccionarUnidad");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    qtui::placeTwips(*this, 0, 0, 4575, 2280);
    setFixedSize(size());
    lblTotalDiscos = control<QLabel>(this, "lblTotalDiscos", -1, 1200, 360, 3015, 255);
    // The text stops at the slash; the total is not filled in here, and the label is public.
    lblTotalDiscos->setText("1.44 MB Diskette 1/");
    lblTotalDiscos->setAlignment(Qt::AlignCenter);
    auto* discos = control<QLabel>(this, "imgIcono", 1, 360, 240, 480, 480);
    discos->setPixmap(style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(discos->size()));
    cboUnidad = control<QComboBox>(this, "cboUnidad", -1, 1200, 1080, 3135, 315);
    auto* unidad = control<QLabel>(this, "imgIcono", 2, 360, 1005, 480, 480);
    unidad->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(unidad->size()));
    cmdAceptar = control<QPushButton>(this, "cmdAceptar", -1, 2160, 1560, 1035, 375);
    cmdAceptar->setDefault(true);
    cmdCancelar = control<QPushButton>(this, "cmdCancelar", -1, 3300, 1560, 1035, 375);
    for (QPushButton* boton : {cmdAceptar, cmdCancelar}) qtui::applyFont(*boton, "Small Fonts", 6.75);
    for (const std::string& entrada : unidades) cboUnidad->addItem(QString::fromStdString(entrada));
    // An empty list leaves the combo without a selection, so its index is then -1.
    if (cboUnidad->count() > 0) cboUnidad->setCurrentIndex(0);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // Set before accept(), which ends a modal run; Esc or the close box leaves the flag at its
        // initial false.
        BooAceptar = true;
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        BooAceptar = false;
        reject();
    });
}

frmSeleccionarUnidad::~frmSeleccionarUnidad() {
    // Still true only when the window was never shown.
    if (ocupado) ui::dialogs().setBusy(false);
}

void frmSeleccionarUnidad::showEvent(QShowEvent* event) {
    // Runs at each showing, so a window the user moved is centred again when shown anew.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    // The pointer is released before the user has to choose; a second showing finds ocupado false
    // and does not release it twice.
    if (ocupado) ui::dialogs().setBusy(false);
    ocupado = false;
    QDialog::showEvent(event);
}

}  // namespace mi
