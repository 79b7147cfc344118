/*
 * Builds a frameless splash window with four transparent labels over a background painted by the
 * window itself. The host fills strCaption, strAplicacion and strEjercicio before the first show,
 * because they are copied to the labels only then. From there on strMensaje changes the bottom
 * line, and Descargar closes the window.
 */
#include "screens/runtime/F_INICIO.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"

namespace {

// Creates a label owned by the window, positions in twips. The transparent background lets the
// painted artwork show through. Centred labels wrap and keep a margin at the sides; the other kind
// spans the full 4320 twips of the window on one line.
QLabel* etiqueta(QWidget* padre, const char* nombre, int top, int height, bool centrada) {
    auto* l = new QLabel(padre);
    qtui::setControlName(*l, nombre);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment((centrada ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    l->setWordWrap(centrada);
    if (centrada)
        qtui::placeTwips(*l, 90, top, 4035, height);
    else
        qtui::placeTwips(*l, 0, top, 4320, height);
    return l;
}

// The substitute fonts are wider than the forms' own: a one-line text shrinks until it fits.
void ajustarFuente(QLabel& etiqueta) {
    QFont fuente = etiqueta.font();
    // Goes down half a point at a time, 18, 17.5, 17 and so on, and stops at about 6 points even
    // if the text is still too wide. Four pixels of the label's width are kept free.
    while (fuente.pointSizeF() > 6 && QFontMetrics(fuente).horizontalAdvance(etiqueta.text()) > etiqueta.width() - 4)
        fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    etiqueta.setFont(fuente);
}

}  // namespace

F_INICIO::F_INICIO(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    qtui::setControlName(*this, "F_INICIO");
    resize(qtui::twipsToPixels(4320), qtui::twipsToPixels(5565));
    lblCaption = etiqueta(this, "lblCaption", 0, 345, true);
    qtui::applyFont(*lblCaption, "MS Sans Serif", 18);
    lblAplicacion = etiqueta(this, "lblAplicacion", 480, 1830, true);
    qtui::applyFont(*lblAplicacion, "Arial", 14.25, true);
    lblEjercicio = etiqueta(this, "lblEjercicio", 2310, 330, true);
    qtui::applyFont(*lblEjercicio, "Arial", 14.25, true);
    lblMensaje = etiqueta(this, "lblMensaje", 5235, 195, false);
    lblMensaje->setIndent(qtui::twipsToPixels(90));
}

void F_INICIO::showEvent(QShowEvent* event) {
    // Position and texts are set on the first show only; showing the window again leaves both as
    // they are.
    if (!cargada_) {
        cargada_ = true;
        if (const QScreen* pantalla = QGuiApplication::primaryScreen())
            move(pantalla->geometry().center() - rect().center());
        lblCaption->setText(QString::fromStdString(strCaption));
        // Must follow setText, since it measures the label's current text.
        ajustarFuente(*lblCaption);
        lblAplicacion->setText(QString::fromStdString(strAplicacion));
        lblEjercicio->setText(QString::fromStdString(strEjercicio));
        strMensaje("Iniciando Aplicación");
    }
    QWidget::showEvent(event);
}

void F_INICIO::paintEvent(QPaintEvent*) {
    // Our own artwork: a blue field with a pale band behind the titles and a thin frame.
    QPainter p(this);
    QLinearGradient fondo(0, 0, 0, height());
    fondo.setColorAt(0, QColor(22, 64, 128));
    fondo.setColorAt(1, QColor(8, 28, 64));
    p.fillRect(rect(), fondo);
    // The band runs from 420 to 2720 twips, which encloses the application label (480 to 2310) and
    // the year label (2310 to 2640).
    p.fillRect(QRect(0, qtui::twipsToPixels(420), width(), qtui::twipsToPixels(2300)), QColor(255, 255, 255, 36));
    p.setPen(QPen(QColor(200, 210, 230), 1));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the adjustment the right and bottom edges would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect emblema(width() / 2 - qtui::twipsToPixels(600), qtui::twipsToPixels(3000), qtui::twipsToPixels(1200),
                        qtui::twipsToPixels(1200));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 200, 80), 3));
    p.drawEllipse(emblema);
    p.drawText(emblema, Qt::AlignCenter, QStringLiteral("2006"));
}

void F_INICIO::strMensaje(const std::string& p_strMensaje) {
    lblMensaje->setText(QString::fromStdString(p_strMensaje + " ..."));
    // Other pending events run here too, so handlers of the host may be entered before this call
    // returns.
    QCoreApplication::processEvents();
}

void F_INICIO::Descargar() {
    try {
        // Closes the window without deleting it; the object stays with its owner. Nothing thrown
        // while closing reaches the caller.
        close();
    } catch (...) {
    }
}
