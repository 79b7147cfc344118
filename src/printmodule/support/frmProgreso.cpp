/*
 * Draws a progress bar out of two labels inside a frame, with positions held in twips and
 * converted to pixels when placed. Cargar prepares the window, after which EscribirProgreso sizes
 * the bar, places the figure and repaints at once. strIdioma must be set before Cargar and
 * strMensajeCancelacion before the user can cancel. A confirmed cancellation only sets
 * booCancelado, which the running work has to read for itself.
 */
#include "printmodule/support/frmProgreso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"

namespace mi {

namespace {

template <class W>
W* control(QWidget* padre, const char* nombre, double l, double t, double w, double h) {
    auto* c = new W(padre);
    qtui::setControlName(*c, nombre);
    qtui::placeTwips(*c, l, t, w, h);
    return c;
}

void colorFondo(QLabel& etiqueta, const QColor& color) {
    // Setting a palette makes Qt repaint the label, so an unchanged colour is left alone.
    if (etiqueta.autoFillBackground() && etiqueta.palette().color(QPalette::Window) == color) return;
    QPalette p = etiqueta.palette();
    p.setColor(QPalette::Window, color);
    etiqueta.setPalette(p);
    etiqueta.setAutoFillBackground(true);
}

const QColor Azul(0, 0, 255);
constexpr int IzquierdaBarra = 60;

}  // namespace

frmProgreso::frmProgreso() {
    setObjectName("frmProgreso");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Nombre de la aplicación");
    qtui::placeTwips(*this, 0, 0, 5235, 2220);
    setFixedSize(size());
    lblProceso = control<QLabel>(this, "lblProceso", 180, 360, 4875, 555);
    lblProceso->setAlignment(Qt::AlignCenter);
    lblProceso->setWordWrap(true);
    fraEtiqueta = control<QFrame>(this, "fraEtiqueta", 120, 1020, AnchoBarra, 540);
    fraEtiqueta->setFrameShape(QFrame::Box);
    lblProgreso = control<QLabel>(fraEtiqueta, "lblProgreso", IzquierdaBarra, 160, 0, 315);
    colorFondo(*lblProgreso, Azul);
    lblPorcentajeProgreso = control<QLabel>(fraEtiqueta, "lblPorcentajeProgreso", IzquierdaBarra, 240, 0, 195);
    lblPorcentajeProgreso->setAlignment(Qt::AlignCenter);
    qtui::applyFont(*lblPorcentajeProgreso, "MS Sans Serif", 8.25, true);
    QPalette p = lblPorcentajeProgreso->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    lblPorcentajeProgreso->setPalette(p);
    colorFondo(*lblPorcentajeProgreso, Azul);
    lblProcesoGeneral = control<QLabel>(this, "lblProcesoGeneral", 180, 1800, 3315, 255);
    cmdCancelar = control<QPushButton>(this, "cmdCancelar", 3660, 1680, 1485, 435);
    cmdCancelar->setCursor(Qt::ArrowCursor);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmProgreso::Cargar() {
    // Later calls do nothing, so a language set after the first one does not reach the button.
    if (cargado) return;
    cargado = true;
    // Only "C", in either case, gives the first caption; an empty strIdioma gives the second.
    cmdCancelar->setText(vb::UCase(vb::Trim(strIdioma)) == "C" ? "&Cancelar" : "&Ezeztatu");
    // Centred on the whole primary screen by the outer frame: 1920 wide with a 400 wide frame
    // gives an offset of 760.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    setWindowTitle(QString());
    lblProceso->clear();
    anchoBarra = 0;
    // With no last value, the first one written is drawn even when it is 0.
    valorEscrito.reset();
    lblProgreso->resize(0, lblProgreso->height());
    Redibujar();
}

void frmProgreso::EscribirProgreso(vb::Currency valor) {
    if (valorEscrito == valor) return;
    valorEscrito = valor;
    const double v = valor.toDouble();
    const auto colocar = [&](double izquierda) {
        lblPorcentajeProgreso->setGeometry(qtui::twipsToPixels(izquierda), lblPorcentajeProgreso->y(),
                                           AnchoPorcentaje(), lblPorcentajeProgreso->height());
    };
    // Half the figure's width in twips, measured after its text is set, so setText must come
    // before this is used.
    const auto mitadTexto = [&] { return qtui::pixelsToTwips(AnchoPorcentaje()) / 2.0; };
    if (v == 0) {
        anchoBarra = 0;
        lblProgreso->hide();
        lblPorcentajeProgreso->hide();
        lblPorcentajeProgreso->move(qtui::twipsToPixels(IzquierdaBarra), lblPorcentajeProgreso->y());
    } else {
        // 25 gives 25 * 4995 / 100 = 1248.75 twips; from 100 upwards the bar stays at its full
        // width.
        anchoBarra = v >= 100 ? AnchoBarra : v * AnchoBarra / 100;
        lblPorcentajeProgreso->setText(
            v >= 100 ? QString("100%") : QString::fromStdString(valor.toString(vb::regional().decimalSeparator) + "%"));
        colorFondo(*lblPorcentajeProgreso,
                   v > 0 && v < 6 ? QApplication::palette().color(QPalette::Window) : Azul);
        // Under 6 the bar is too narrow to centre the figure on it (5 gives 249.75 twips), so the
        // figure starts at the bar's left edge. From 6 on its middle sits on the bar's middle: for
        // 25, at 60 + 624.375.
        if (v > 0 && v < 6)
            colocar(IzquierdaBarra);
        else
            colocar(IzquierdaBarra + anchoBarra / 2 - mitadTexto());
        lblProgreso->show();
        lblPorcentajeProgreso->show();
        lblPorcentajeProgreso->raise();
    }
    lblProgreso->resize(qtui::twipsToPixels(anchoBarra), lblProgreso->height());
    Redibujar();
}

// repaint() draws before it returns, whereas update() would wait for the event loop.
void frmProgreso::Redibujar() { repaint(); }

// The text alone is enough as a key because the label's font is set once, in the constructor.
int frmProgreso::AnchoPorcentaje() {
    const QString texto = lblPorcentajeProgreso->text();
    const auto medido = anchosPorcentaje.constFind(texto);
    if (medido != anchosPorcentaje.constEnd()) return *medido;
    const int ancho = lblPorcentajeProgreso->sizeHint().width();
    anchosPorcentaje.insert(texto, ancho);
    return ancho;
}

// Works back from the bar's width, not from the value written: 1248.75 reads as 25, and a written
// 130 reads as 100.
vb::Currency frmProgreso::LeerProgreso() const {
    return vb::Currency::fromInteger(vb::Currency::fromDouble(anchoBarra * 100 / AnchoBarra).toInteger());
}

// A No leaves booCancelado as it was, so an earlier Yes still stands.
bool frmProgreso::booConfirmarCancelacion() {
    const auto respuesta = ui::msgBox(strMensajeCancelacion, ui::style::YesNo | ui::style::Question,
                                      windowTitle().toStdString());
    if (respuesta == ui::Answer::Yes) booCancelado = true;
    return respuesta == ui::Answer::Yes;
}

void frmProgreso::cmdCancelar_Click() { booConfirmarCancelacion(); }

void frmProgreso::CerrarDesdeCodigo() {
    // Set before close(), which delivers the close event before it returns.
    cerrandoDesdeCodigo = true;
    close();
}

// A confirmed close both records the request and closes the window, while the Cancel button only
// records it. QDialog::closeEvent is not called, since it would call reject(), which this class
// sends back to close().
void frmProgreso::closeEvent(QCloseEvent* event) {
    if (cerrandoDesdeCodigo || booConfirmarCancelacion())
        event->accept();
    else
        event->ignore();
}

}  // namespace mi
