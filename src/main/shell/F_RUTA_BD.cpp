/*
 * Asks for the shared folder, typed or picked with F_SELECDIRECT, and closes as accepted only once
 * UTL_FIC::booCrearRuta has reported success for it. Both ways of filling the text box lead to
 * Aceptar, which trims and checks the text and then publishes it in strRuta. Callers tell the
 * outcomes apart by booAceptado, which each button clears first; strRuta counts only when it is
 * true.
 */
#include "main/shell/F_RUTA_BD.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/UTL_FIC.h"
#include "main/shell/F_SELECDIRECT.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

F_RUTA_BD::F_RUTA_BD(QWidget* parent) : QDialog(parent) {
    qtui::setControlName(*this, "F_RUTA_BD");
    setWindowTitle("Instalación en Red");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* capa = new QVBoxLayout(this);
    capa->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: no resizing, no maximise
    auto* cabecera = new QLabel("Instalación en Red");
    cabecera->setStyleSheet("background:#00005a; color:white; font-weight:bold; padding:8px;");
    capa->addWidget(cabecera);
    auto* marco = new QGroupBox;
    auto* dentro = new QVBoxLayout(marco);
    dentro->addWidget(new QLabel("Indique la Carpeta de Red donde el programa ubicará los datos compartidos"));
    auto* fila = new QHBoxLayout;
    txt_ = new QLineEdit;
    txt_->setMinimumWidth(320);
    qtui::setControlName(*txt_, "Txt");
    auto* examinar = new QPushButton("Examinar");
    qtui::setControlName(*examinar, "Cmd", 0);
    fila->addWidget(txt_);
    fila->addWidget(examinar);
    dentro->addLayout(fila);
    capa->addWidget(marco);
    auto* botones = new QHBoxLayout;
    auto* aceptar = new QPushButton("&Aceptar");
    auto* cancelar = new QPushButton("&Cancelar");
    qtui::setControlName(*aceptar, "Cmd", 1);
    qtui::setControlName(*cancelar, "Cmd", 2);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    capa->addLayout(botones);

    connect(examinar, &QPushButton::clicked, this, [this] {
        booAceptado = false;
        ui::trapped<bool>("Buscar Base de Datos", false, [&] {
            F_SELECDIRECT carpetas(this);
            // The text already typed becomes the chooser's starting folder. A chooser closed
            // without "Seleccionar" leaves the text box as it was.
            carpetas.strArchivoDefecto = txt_->text().toStdString();
            carpetas.exec();
            if (carpetas.booAceptado) txt_->setText(QString::fromStdString(vb::Trim(carpetas.strPath)));
            return true;
        });
    });
    connect(aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cancelar, &QPushButton::clicked, this, [this] {
        booAceptado = false;
        // The qualified call goes past this class's own reject(), whose body is empty; a plain
        // reject() here would leave the dialog open.
        QDialog::reject();
    });
}

void F_RUTA_BD::showEvent(QShowEvent* evento) {
    qtui::centrarEnPantalla(*this);
    QDialog::showEvent(evento);
}

void F_RUTA_BD::Aceptar() {
    booAceptado = false;
    ui::trapped<bool>("Buscar Base de Datos", false, [&] {
        std::string ruta = vb::Trim(txt_->text().toStdString());
        if (ruta.empty()) {
            ui::msgBox("Debe especificar la ruta.", ui::style::Information, "");
            txt_->setFocus();
            return false;
        }
        // One trailing separator is dropped, so "/datos/red/" becomes "/datos/red"; the size test
        // keeps a lone "/" from turning into an empty path.
        if (ruta.size() > 1 && (ruta.back() == '\\' || ruta.back() == '/')) ruta.pop_back();
        if (!UTL_FIC::booCrearRuta(ruta)) {
            ui::msgBox("No se ha podido crear la carpeta " + ruta, ui::style::Information, "Buscar Base de Datos");
            return false;
        }
        // The results are set only after the folder step has succeeded; the two early returns
        // above leave booAceptado false and the dialog open for another try.
        booAceptado = true;
        strRuta = ruta;
        accept();
        return true;
    });
}
