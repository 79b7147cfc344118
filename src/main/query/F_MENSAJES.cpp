/*
 * Shows a small frameless progress window with a message and a bar; the caller sets the text and
 * the maximum, then calls Incrementar once per step.
 */
#include "main/query/F_MENSAJES.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"

F_MENSAJES::F_MENSAJES(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("F_MENSAJES");
    // The window appears without taking the focus from the one in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    qtui::placeTwips(*this, 0, 0, 4680, 1515);
    setAutoFillBackground(true);
    setPalette(QPalette(palette().color(QPalette::Window).darker(110)));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Panel);
    marco->setFrameShadow(QFrame::Raised);
    marco->setLineWidth(2);
    marco->setGeometry(rect());
    lbl = new QLabel(this);
    qtui::setControlName(*lbl, "lbl", 0);
    qtui::placeTwips(*lbl, 240, 420, 4215, 315);
    lbl->setAlignment(Qt::AlignCenter);
    QFont negrita = lbl->font();
    negrita.setBold(true);
    lbl->setFont(negrita);
    pgb = new QProgressBar(this);
    pgb->setObjectName("pgb");
    qtui::placeTwips(*pgb, 225, 840, 4215, 330);
    pgb->setMinimum(0);
    pgb->setValue(pgb->minimum());
    pgb->setTextVisible(false);
    // Centres on the owner's top-level window, or on the primary screen when there is no owner.
    const QWidget* centro = owner ? owner->window() : nullptr;
    const QRect zona = centro ? centro->frameGeometry()
                              : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    move(zona.center() - rect().center());
}

void F_MENSAJES::strMensaje(const std::string& p_strTexto) { lbl->setText(QString::fromStdString(p_strTexto)); }

// A negative maximum is raised to 0. With minimum and maximum both 0, Qt shows a busy bar without
// a measured advance.
void F_MENSAJES::lngMaximo(std::int32_t p_lngMaximo) { pgb->setMaximum(std::max<std::int32_t>(p_lngMaximo, 0)); }

void F_MENSAJES::Incrementar() {
    // Extra calls are harmless: with a maximum of 3, a fourth one leaves the value at 3.
    if (pgb->value() < pgb->maximum()) pgb->setValue(pgb->value() + 1);
}

std::int32_t F_MENSAJES::lngValor() const { return pgb->value(); }
