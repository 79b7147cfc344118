/*
 * Shows a running list of the certificates a batch works through. The batch shows the window, then
 * for each certificate adds a line with Agregar10T and completes it with AsignarValidacion.
 * FinValidacion enables the exit button only if an error was recorded, and EsperarCierre waits
 * while booActivo is true. Closing goes through Cerrar, since closeEvent refuses an attempt made
 * outside it. Display steps run inside Intentar, so a failure in the window does not stop the
 * batch.
 */
#include "main/cert10t/F_PROCESO10T.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <cstdio>
#include <functional>

#include "data/catalogs/clsGestorMensajes.h"
#include "platform/qtui/Espera.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/MdiMainWindow.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/Strings.h"

namespace {

constexpr int AnchoMarco = 7440, AltoMarco = 6045;
constexpr long AnchoNombre = 40;

}  // namespace

F_PROCESO10T::F_PROCESO10T(clsGestorMensajes& p_GestorMensajes, QWidget* parent)
    : QWidget(parent), GestorMensajes(p_GestorMensajes) {
    qtui::setControlName(*this, "F_PROCESO10T");
    setWindowTitle(" ");
    fra = new QGroupBox(this);
    qtui::setControlName(*fra, "fra");
    qtui::placeTwips(*fra, 0, 0, AnchoMarco, AltoMarco);

    Image1 = new QLabel(fra);
    qtui::setControlName(*Image1, "Image1");
    Image1->setScaledContents(true);
    qtui::placeTwips(*Image1, 210, 165, 345, 345);
    if (!QApplication::windowIcon().isNull()) Image1->setPixmap(QApplication::windowIcon().pixmap(64, 64));

    lbl = new QLabel("10T", fra);
    qtui::setControlName(*lbl, "lbl");
    lbl->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the dark background set in its palette.
    lbl->setAutoFillBackground(true);
    qtui::applyFont(*lbl, "MS Sans Serif", 13.5, true);
    QPalette colores = lbl->palette();
    colores.setColor(QPalette::Window, QColor(0, 0, 128));
    colores.setColor(QPalette::WindowText, QColor(255, 255, 192));
    lbl->setPalette(colores);
    qtui::placeTwips(*lbl, 570, 165, 6675, 345);

    lst10T = new QListWidget(fra);
    qtui::setControlName(*lst10T, "lst10T");
    qtui::applyFont(*lst10T, "Courier New", 8.25);
    qtui::placeTwips(*lst10T, 195, 585, 7065, 4680);

    cmdSalir = new QPushButton("&Salir", fra);
    qtui::setControlName(*cmdSalir, "cmdSalir");
    cmdSalir->setEnabled(false);
    qtui::placeTwips(*cmdSalir, 3210, 5385, 1455, 435);
    connect(cmdSalir, &QPushButton::clicked, this, [this] { Cerrar(); });

    mnuVacio = new QMenu(QString(), this);
    qtui::setControlName(*mnuVacio, "mnuVacio");
}

F_PROCESO10T::~F_PROCESO10T() {
    if (ventana_) {
        // Detached before the frame closes, so that the frame does not act on a widget already
        // being destroyed.
        ventana_->setWidget(nullptr);
        ventana_->close();
    }
}

void F_PROCESO10T::Intentar(const std::function<void()>& paso) {
    // Every statement runs; a failure is ignored without a message.
    try {
        paso();
    } catch (...) {
    }
}

void F_PROCESO10T::Mostrar(qtui::MdiMainWindow* p_MDI) {
    if (!p_MDI) {
        show();
        return;
    }
    ventana_ = p_MDI->addChild(this, {mnuVacio}, Qt::SubWindow | Qt::CustomizeWindowHint);
    ventana_->showMaximized();
}

void F_PROCESO10T::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!cargada_) Cargar();
    Centrar();
}

void F_PROCESO10T::Cargar() {
    cargada_ = true;
    Intentar([&] { cmdSalir->setText(strIdioma == "E" ? "&Irten" : "&Salir"); });
    booActivo = true;
}

void F_PROCESO10T::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Centrar();
}

void F_PROCESO10T::Centrar() {
    Intentar([&] {
        const qtui::TwipsRect ventana = qtui::geometryTwips(*this);
        // The frame keeps its size and only moves: a window 12000 twips wide puts it at 2280, and
        // one of 7000 at -220, which cuts both sides equally.
        qtui::placeTwips(*fra, (ventana.width - AnchoMarco) / 2, (ventana.height - AltoMarco) / 2, AnchoMarco,
                         AltoMarco);
    });
}

void F_PROCESO10T::Agregar10T(const std::string& p_strTexto) {
    Intentar([&] {
        const std::string texto = vb::Trim(p_strTexto);
        char numero[16];
        std::snprintf(numero, sizeof numero, "%04d", lst10T->count() + 1);
        // A text of 12 characters gets 28 spaces so that the line endings align; one over 40 gets
        // none and is not cut. The test for a positive value matters because a negative one would
        // become a huge size_t.
        const long relleno = AnchoNombre - vb::Len(texto);
        const std::string linea = std::string(numero) + "." + texto +
                                  std::string(static_cast<std::size_t>(relleno > 0 ? relleno : 0), ' ') + " ...";
        lst10T->addItem(QString::fromStdString(linea));
        lst10T->setCurrentRow(lst10T->count() - 1);
    });
    Intentar([&] { Repintar(); });
}

void F_PROCESO10T::AsignarValidacion(bool p_booCorrecto) {
    Intentar([&] {
        // Message 9 stands for a correct certificate and 10 for a failed one. The text goes on the
        // last line, so this must follow the Agregar10T of the same certificate; with an empty
        // list nothing is written.
        const std::string mensaje = GestorMensajes.strMensaje("VAL", p_booCorrecto ? 9 : 10, strIdioma);
        if (QListWidgetItem* ultima = lst10T->item(lst10T->count() - 1))
            ultima->setText(ultima->text() + " " + QString::fromStdString(mensaje));
    });
    Intentar([&] { Repintar(); });
    // Outside Intentar, so the error counts even when its message could not be fetched or shown.
    if (!p_booCorrecto) booMarcaError = true;
}

void F_PROCESO10T::Repintar() {
    QCoreApplication::processEvents();
    // One pass of the loop leaves the list's last change unpainted, and the batch may start a
    // print module next, during which this program does not repaint.
    if (QListWidgetItem* ultima = lst10T->item(lst10T->count() - 1); ultima && lst10T->isVisible())
        lst10T->viewport()->repaint(lst10T->visualItemRect(ultima));
}

void F_PROCESO10T::FinValidacion() {
    // To be called after the last certificate. Without an error the button stays disabled, so the
    // batch has to call Cerrar itself.
    Intentar([&] { cmdSalir->setEnabled(booMarcaError); });
}

void F_PROCESO10T::Cerrar() {
    cerrando_ = true;
    Intentar([&] {
        if (ventana_) {
            // The window is released by its owner, not by the closed child frame.
            QMdiSubWindow* ventana = ventana_;
            // Emptied here so that the destructor does not try to close the frame a second time.
            ventana_ = nullptr;
            ventana->setWidget(nullptr);
            setParent(nullptr);
            ventana->close();
        }
        close();
    });
    // Cleared outside Intentar, so EsperarCierre can end even if closing the window failed.
    booActivo = false;
    cerrando_ = false;
}

void F_PROCESO10T::closeEvent(QCloseEvent* event) {
    if (!cerrando_) {
        event->ignore();
        return;
    }
    booActivo = false;
    QWidget::closeEvent(event);
}

void F_PROCESO10T::EsperarCierre() {
    qtui::esperarMientras([this] { return booActivo; });
}
