#include "screens/grid/frmListaBuscar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "platform/qtui/Espera.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/Strings.h"
#include "screens/grid/TextosLista.h"

namespace grid {

frmListaBuscar::frmListaBuscar(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmListaBuscar");
    setFont(qtui::screenFont("MS Sans Serif", 8.25));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    txtBuscar_ = new QLineEdit(this);
    qtui::setControlName(*txtBuscar_, "txtBuscar");
    for (int i = 0; i < 3; ++i) {
        lblBuscar_[i] = new QLabel(this);
        qtui::setControlName(*lblBuscar_[i], "lblBuscar", i);
        cmdBuscar_[i] = new QPushButton(this);
        qtui::setControlName(*cmdBuscar_[i], "cmdBuscar", i);
        cmdBuscar_[i]->setAutoDefault(false);
    }
    for (int i = 0; i < 2; ++i) {
        cboBuscar_[i] = new QComboBox(this);
        qtui::setControlName(*cboBuscar_[i], "cboBuscar", i);
        cboBuscar_[i]->setEditable(false);
    }
    cmdBuscar_[0]->setDefault(true);
    connect(cmdBuscar_[0], &QPushButton::clicked, this, [this] { pedir(false); });
    connect(cmdBuscar_[1], &QPushButton::clicked, this, [this] { pedir(true); });
    connect(cmdBuscar_[2], &QPushButton::clicked, this, [this] { Estado(Cerrada); });
    connect(txtBuscar_, &QLineEdit::textChanged, this, [this] { actualizarBotones(); });
    connect(cboBuscar_[0], &QComboBox::currentTextChanged, this,
            [this](const QString& t) { cboBuscar_[0]->setToolTip(t); });
}

void frmListaBuscar::Estado(int e) {
    estado_ = e;
    emit estadoCambiado();
}

void frmListaBuscar::cargar() {
    Estado(Cargando);
    const auto t = [&](int numero) { return QString::fromStdString(strTextoLista(numero + intIdioma)); };
    qtui::placeTwips(*this, 0, 0, 6420, 1425);
    if (QScreen* pantalla = screen()) {
        const QRect area = pantalla->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2 + qtui::twipsToPixels(150));
    }
    setWindowTitle(t(texto::Buscar));
    cmdBuscar_[0]->setText(t(texto::BuscarPrimero));
    cmdBuscar_[1]->setText(t(texto::BuscarSiguiente));
    cmdBuscar_[2]->setText(t(texto::Cerrar));
    lblBuscar_[0]->setText(t(texto::Buscar));
    lblBuscar_[1]->setText(t(texto::BuscarEn));
    lblBuscar_[2]->setText(t(texto::Coincidir));
    qtui::placeTwips(*lblBuscar_[0], 45, 225, 960, 225);
    qtui::placeTwips(*txtBuscar_, 1095, 180, 3585, 285);
    qtui::placeTwips(*lblBuscar_[1], 45, 630, 960, 225);
    qtui::placeTwips(*cboBuscar_[0], 1095, 585, 2685, 315);
    qtui::placeTwips(*lblBuscar_[2], 45, 1050, 960, 225);
    qtui::placeTwips(*cboBuscar_[1], 1095, 1005, 2685, 315);
    qtui::placeTwips(*cmdBuscar_[0], 4755, 165, 1530, 315);
    qtui::placeTwips(*cmdBuscar_[1], 4755, 585, 1530, 315);
    qtui::placeTwips(*cmdBuscar_[2], 4755, 1005, 1530, 315);
    setFixedSize(size());
    if (!vb::Trim(strTextoBusqueda).empty()) txtBuscar_->setText(QString::fromStdString(strTextoBusqueda));
    actualizarBotones();
    cboBuscar_[0]->clear();
    long elegida = -1;
    for (long i = 1; i <= colCampos.count(); ++i) {
        const clsControlLista& d = colCampos.item(i);
        if (vb::Trim(d.strEtiqueta()).empty() || d.lngAncho() <= 0) continue;
        if (i - 1 == intIndexCampo) elegida = cboBuscar_[0]->count();
        cboBuscar_[0]->addItem(QString::fromStdString(d.strEtiqueta()));
    }
    cboBuscar_[0]->setCurrentIndex(elegida >= 0 ? static_cast<int>(elegida) : 0);
    cboBuscar_[1]->clear();
    for (int numero : {texto::CualquierParte, texto::TodoElCampo, texto::ComienzoCampo}) cboBuscar_[1]->addItem(t(numero));
    cboBuscar_[1]->setCurrentIndex(intIndexCoincidir >= 0 && intIndexCoincidir < 3 ? intIndexCoincidir : 0);
    Estado(Esperando);
}

void frmListaBuscar::Mostrar() {
    cargar();
    show();
    activateWindow();
    txtBuscar_->setFocus();
    txtBuscar_->selectAll();
}

void frmListaBuscar::EsperarEstado(int estado) {
    // The window may go while it is waited for (with its owner): the wait ends then too, and
    // nothing of the window is touched after it.
    const QPointer<frmListaBuscar> vivo(this);
    qtui::esperarMientras([&] { return vivo && vivo->estado_ == estado; }, *this, &frmListaBuscar::estadoCambiado);
}

long frmListaBuscar::intIndiceCampo(const std::string& encabezado) const {
    for (long i = 1; i <= colCampos.count(); ++i)
        if (colCampos.item(i).strEtiqueta() == encabezado) return i - 1;
    return -1;
}

void frmListaBuscar::pedir(bool siguiente) {
    if (vb::Trim(txtBuscar_->text().toStdString()).empty()) return;
    strTextoBusqueda = txtBuscar_->text().toStdString();
    intIndexCampo = intIndiceCampo(cboBuscar_[0]->currentText().toStdString());
    intIndexCoincidir = cboBuscar_[1]->currentIndex();
    (siguiente ? booBuscarSig : booBuscar) = true;
    Estado(siguiente ? BuscarSiguiente : BuscarPrimero);
}

void frmListaBuscar::actualizarBotones() {
    const bool hay = !vb::Trim(txtBuscar_->text().toStdString()).empty();
    cmdBuscar_[0]->setEnabled(hay);
    cmdBuscar_[1]->setEnabled(hay);
}

bool frmListaBuscar::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) txtBuscar_->setFocus();
    // The window stays in front until it is closed; a modal box of the application keeps its turn.
    if (evento->type() == QEvent::WindowDeactivate && estado_ != Cerrada)
        QTimer::singleShot(0, this, [this] {
            if (estado_ != Cerrada && isVisible() && !QApplication::activeModalWidget()) activateWindow();
        });
    return QDialog::event(evento);
}

// The window has no close box, so Esc does nothing; a close asked by the system (its host
// going, the window manager) closes it as its close button does, so the waiting list is
// never left behind.
void frmListaBuscar::reject() {}

void frmListaBuscar::closeEvent(QCloseEvent* evento) {
    if (estado_ != Cerrada) Estado(Cerrada);
    evento->accept();
}

}  // namespace grid
