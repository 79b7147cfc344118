/*
 * Asks for a local or a network installation through two radio buttons and leaves the answer in
 * booRed. The constructor builds the whole form and wires "Continuar", the one path here that
 * calls accept(); showEvent centres the window at each showing. Callers read booRed once the
 * dialog has been accepted.
 */
#include "main/shell/F_RED.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"

F_RED::F_RED(QWidget* parent) : QDialog(parent) {
    qtui::setControlName(*this, "F_RED");
    setWindowTitle("Instalación en Red");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* capa = new QVBoxLayout(this);
    capa->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: no resizing, no maximise
    auto* cabecera = new QLabel("Instalación en Red");
    cabecera->setStyleSheet("background:#00005a; color:white; font-weight:bold; padding:8px;");
    capa->addWidget(cabecera);
    capa->addWidget(new QLabel("Seleccione el tipo de Instalación"));
    auto* marco = new QGroupBox;
    auto* opciones = new QVBoxLayout(marco);
    auto* local = new QRadioButton("Instalación NO de Red");
    red_ = new QRadioButton("Instalación en Red");
    qtui::setControlName(*local, "Opt", 0);
    qtui::setControlName(*red_, "Opt", 1);
    local->setChecked(true);
    opciones->addWidget(local);
    opciones->addWidget(red_);
    capa->addWidget(marco);
    auto* continuar = new QPushButton("Continuar");
    qtui::setControlName(*continuar, "Cmd");
    continuar->setDefault(true);
    capa->addWidget(continuar, 0, Qt::AlignRight);
    // booRed is written before accept(), so it is up to date when the dialog finishes. Until the
    // button is pressed it keeps its initial false, whichever radio is marked.
    connect(continuar, &QPushButton::clicked, this, [this] {
        booRed = red_->isChecked();
        accept();
    });
}

void F_RED::showEvent(QShowEvent* evento) {
    qtui::centrarEnPantalla(*this);
    QDialog::showEvent(evento);
}
