/*
 * Shows the progress of a long import and keeps no pace of its own: the owner sets the totals,
 * then calls the increments as the work goes on. Each call redraws the window through Actualizar,
 * which holds the bar's width in twips; the percentage comes from that width, and pixels serve
 * only for drawing.
 */
#include "main/shell/F_CONVER.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"

F_CONVER::F_CONVER(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Importando declaraciones ...");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto* capa = new QVBoxLayout(this);
    capa->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: no resizing, no maximise
    auto* panel = new QFrame;
    qtui::setControlName(*panel, "SSPanel1");
    panel->setFrameShape(QFrame::Panel);
    auto* dentro = new QVBoxLayout(panel);
    lblDeclarante_ = new QLabel("0 de 0");
    qtui::setControlName(*lblDeclarante_, "lblDeclarante");
    lblDeclarante_->setAlignment(Qt::AlignCenter);
    dentro->addWidget(lblDeclarante_);
    auto* barra = new QFrame;
    qtui::setControlName(*barra, "SSPanel2");
    barra->setFrameShape(QFrame::Panel);
    barra->setFrameShadow(QFrame::Sunken);
    // The 4 extra pixels leave a margin of 2 on each side of the fill, which starts at (2, 2);
    // likewise a height of 22 holds a fill of 18.
    barra->setFixedSize(qtui::twipsToPixels(anchoCompleto_) + 4, 22);
    lblProgreso_ = new QLabel(barra);
    qtui::setControlName(*lblProgreso_, "lblProgreso");
    lblProgreso_->setStyleSheet("background:#0000c0;");
    lblProgreso_->setGeometry(2, 2, 0, 18);
    // Created after the fill, with the same parent, so it is stacked above it; the transparent
    // background lets the bar show through.
    label1_ = new QLabel("0 %", barra);
    qtui::setControlName(*label1_, "Label1");
    label1_->setStyleSheet("color:white; font-weight:bold; background:transparent;");
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(2, 2, qtui::twipsToPixels(anchoCompleto_), 18);
    dentro->addWidget(barra, 0, Qt::AlignHCenter);
    capa->addWidget(panel);
}

void F_CONVER::IncDeclarante() {
    // Never passes the total. While the total is 0 the count stays at 0, so totals come before
    // increments.
    lngDec = std::min(lngDec + 1, lngDeclarantes);
    Actualizar();
}

void F_CONVER::IncOperacion() {
    lngOpe = std::min(lngOpe + 1, lngOperaciones);
    Actualizar();
}

// Follows the rounded width and not the exact ratio: 1 of 7 operations gives 512 of 3585 twips and
// shows 14.28, where the ratio itself would give 14.29. The decimal sign is that of the locale.
QString F_CONVER::strPorcentaje() const {
    return QLocale().toString(100.0 * anchoBarra_ / anchoCompleto_, 'f', 2) + "%";
}

void F_CONVER::Actualizar() {
    lblDeclarante_->setText(QString("%1 de %2").arg(lngDec).arg(lngDeclarantes));
    // With no operations the width is 0, which also avoids a division by zero. By default
    // nearbyint takes halves to the even number: 1 of 2 operations is 1792.5, so 1792, shown as
    // 49.99.
    anchoBarra_ = lngOperaciones > 0
                      ? static_cast<int>(std::nearbyint(static_cast<double>(anchoCompleto_) / lngOperaciones * lngOpe))
                      : 0;
    lblProgreso_->resize(qtui::twipsToPixels(anchoBarra_), lblProgreso_->height());
    label1_->setText(strPorcentaje());
    // Lets the window repaint while the caller's loop keeps the thread busy. Other pending events
    // are handled too, so their handlers may run inside this call.
    QCoreApplication::processEvents();
}
