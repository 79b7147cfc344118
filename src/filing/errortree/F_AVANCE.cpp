/*
 * Shows the progress of a long task run by the caller, who feeds it steps from the same thread.
 * cargado_ tells whether the window counts as shown: showEvent sets it through cargar, which
 * applies the stored settings and texts, and hideEvent and Clear reset it. While it is false,
 * texts are only stored and steps are ignored. Texts and steps end in ceder, which lets Qt handle
 * repaints and clicks while the caller is busy.
 */
#include "filing/errortree/F_AVANCE.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "filing/errortree/Administracion.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Keeps a failure in the progress display from interrupting the caller's work.
template <class F>
void paso(F&& accion) {
    try {
        accion();
    } catch (...) {
    }
}

}  // namespace

F_AVANCE::F_AVANCE(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    qtui::setControlName(*this, "F_AVANCE");
    setWindowTitle(NombreAdministracion);
    setCursor(Qt::BusyCursor);
    lblTitulo_ = new QLabel(this);
    qtui::setControlName(*lblTitulo_, "lblTitulo");
    qtui::applyFont(*lblTitulo_, "MS Sans Serif", 8.25, true);
    qtui::placeTwips(*lblTitulo_, 90, 150, 4485, 255);
    lblMensaje_ = new QLabel(this);
    qtui::setControlName(*lblMensaje_, "lblMensaje");
    lblMensaje_->setWordWrap(true);
    qtui::placeTwips(*lblMensaje_, 180, 600, 3015, 375);
    cmdCancelar_ = new QPushButton(this);
    qtui::setControlName(*cmdCancelar_, "cmdCancelar");
    cmdCancelar_->setCursor(Qt::ArrowCursor);
    cmdCancelar_->setAutoDefault(false);
    qtui::placeTwips(*cmdCancelar_, 3360, 570, 1125, 435);
    pgb_ = new QProgressBar(this);
    qtui::setControlName(*pgb_, "Pgb");
    pgb_->setTextVisible(false);
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer");
    // A click only raises the flag; stopping the work and closing the window are left to the
    // caller.
    QObject::connect(cmdCancelar_, &QPushButton::clicked, this, [this] { booCancelarPulsado = true; });
    QObject::connect(timer_, &QTimer::timeout, this, [this] {
        if (booAutoIncremento) Avanzar(MantenerMensaje);
    });
    qtui::placeTwips(*this, 0, 0, 4740, 1545);
    setFixedSize(size());
    pgb_->setGeometry(0, height() - qtui::twipsToPixels(375), width(), qtui::twipsToPixels(375));
    inicializar();
}

// Resets the stored state only: the labels, the bar and the timer are not touched until the next
// cargar.
void F_AVANCE::inicializar() {
    cargado_ = false;
    titulo_.clear();
    cancelar_.clear();
    mensaje_.clear();
    lngMinimo = 1;
    lngMaximo = 100;
    lngIncremento = 1;
    booHabilitarCancelar = false;
    booAutoReverse = false;
    booAutoIncremento = false;
    dblSegundos = 0.3;
    booCancelarPulsado = false;
}

// The timer stops first so that no tick arrives after the reset. A visible window is not hidden by
// this.
void F_AVANCE::Clear() {
    timer_->stop();
    inicializar();
}

// Pending events run inside this call, so a click on Cancel or even the hiding of the window can
// happen before it returns.
void F_AVANCE::ceder() { QCoreApplication::processEvents(); }

void F_AVANCE::strTitulo(const std::string& texto) {
    titulo_ = texto;
    if (!cargado_) return;
    lblTitulo_->setText(q(texto));
    ceder();
}

void F_AVANCE::strCancelar(const std::string& texto) {
    cancelar_ = texto;
    if (!cargado_) return;
    cmdCancelar_->setText(q(texto));
    ceder();
}

void F_AVANCE::strMensaje(const std::string& texto) {
    mensaje_ = texto;
    if (!cargado_) return;
    lblMensaje_->setText(q(texto));
    ceder();
}

void F_AVANCE::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!cargado_) cargar();
}

void F_AVANCE::cargar() {
    // Set before the texts, because strMensaje and strTitulo return early while it is false and
    // the labels would stay unfilled.
    cargado_ = true;
    paso([&] { strMensaje(mensaje_); });
    paso([&] { strTitulo(titulo_); });
    paso([&] {
        cmdCancelar_->setText(q(cancelar_));
        cmdCancelar_->setEnabled(booHabilitarCancelar);
    });
    // A minimum that is not below the maximum leaves the bar's bounds as they were.
    paso([&] {
        if (lngMinimo < lngMaximo) pgb_->setRange(static_cast<int>(lngMinimo), static_cast<int>(lngMaximo));
        pgb_->setValue(pgb_->minimum());
    });
    paso([&] {
        if (booAutoIncremento) {
            // The timer counts in milliseconds: the initial 0.3 seconds become 300.
            timer_->setInterval(static_cast<int>(dblSegundos * 1000));
            timer_->start();
        }
    });
    paso([&] {
        repaint();
        ceder();
    });
    paso([&] {
        if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = pantalla->geometry();
            // Places the window one full height above the centre. On a screen 1080 high, a window
            // of 100 gets top (1080 - 100) / 2 - 100 = 390.
            move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2 - height());
        }
    });
}

void F_AVANCE::hideEvent(QHideEvent* event) {
    timer_->stop();
    cargado_ = false;
    QDialog::hideEvent(event);
}

// The base method is not called, so Esc never closes the window by itself.
void F_AVANCE::reject() {
    if (cmdCancelar_->isEnabled()) cmdCancelar_->click();
}

void F_AVANCE::Avanzar(const std::string& p_strMensaje) { Incrementar(lngIncremento, p_strMensaje); }

void F_AVANCE::Incrementar(long p_lngValor, const std::string& p_strMensaje) {
    if (!cargado_) return;
    paso([&] {
        if (p_strMensaje != MantenerMensaje) strMensaje(p_strMensaje);
    });
    paso([&] {
        // At the maximum with booAutoReverse, the bar returns to the minimum and advances within
        // the same step: with bounds 1 to 10 and step 1 it goes from 10 to 2.
        if (pgb_->value() >= pgb_->maximum() && booAutoReverse) pgb_->setValue(pgb_->minimum());
        // The step is capped at the maximum: 98 plus 5 in a bar up to 100 gives 100.
        if (pgb_->value() < pgb_->maximum())
            pgb_->setValue(static_cast<int>(std::min<long>(pgb_->value() + p_lngValor, pgb_->maximum())));
    });
    ceder();
}

void F_AVANCE::Descargar(bool p_booAvanceRapido) {
    if (p_booAvanceRapido) {
        // Events still run during the fast finish. With both modes off, a timer tick cannot wrap
        // the bar back to its minimum, which would keep the loop below from ending. The two
        // settings stay off afterwards.
        cmdCancelar_->setEnabled(false);
        booAutoReverse = false;
        booAutoIncremento = false;
        // A step that does not move the bar would never end the fast finish.
        const long salto = std::max<long>(lngIncremento, 1);
        // The window yields every few milliseconds of the run, not at every step: a bar of
        // thousands of steps would hold the caller for as many repaints.
        QElapsedTimer desde;
        desde.start();
        // cargado_ is tested on each pass because the window may be hidden while ceder runs.
        while (cargado_ && pgb_->value() < pgb_->maximum()) {
            pgb_->setValue(static_cast<int>(std::min<long>(pgb_->value() + salto, pgb_->maximum())));
            if (desde.elapsed() >= 15) {
                ceder();
                desde.restart();
            }
        }
        ceder();
    }
    hide();
}

long F_AVANCE::lngValor() const { return pgb_->value(); }
