/*
 * Asks for the path of a database file and hands it back once it has passed two checks. The caller
 * fills the public fields, calls exec and then reads booAceptado and strBDE. strBDE plays two
 * parts, the path proposed at first and the source of the expected file name, and it changes only
 * on acceptance. Browsing merely fills the text box, so typed and chosen paths go through the same
 * checks.
 */
#include "main/shell/F_BUSCAR_BD.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/UTL_FIC.h"
#include "common/UTL_STR.h"
#include "platform/qtui/FormControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace {

// "desc|pat|desc|pat" as filters.
std::vector<ui::FileFilter> filtros(const std::string& texto) {
    std::vector<ui::FileFilter> lista;
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // Cuts at every bar. On the last piece barra is npos, and the huge count that results makes
    // substr take all the rest.
    for (;;) {
        const auto barra = texto.find('|', inicio);
        partes.push_back(texto.substr(inicio, barra - inicio));
        if (barra == std::string::npos) break;
        inicio = barra + 1;
    }
    // Takes the pieces in pairs; a last piece without a partner is left out, and an empty text
    // gives no filter. The default strFiltro gives four pieces and so two filters, the second
    // description losing its trailing space.
    for (std::size_t i = 0; i + 1 < partes.size(); i += 2) lista.push_back({vb::Trim(partes[i]), partes[i + 1]});
    return lista;
}

}  // namespace

F_BUSCAR_BD::F_BUSCAR_BD(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* capa = new QVBoxLayout(this);
    capa->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: no resizing, no maximise
    auto* marco = new QGroupBox;
    qtui::setControlName(*marco, "Fra", 0);
    auto* dentro = new QVBoxLayout(marco);
    lblPeticion_ = new QLabel;
    lblPeticion_->setWordWrap(true);
    lblNota_ = new QLabel("Nota: sólo podrá ejecutar este proceso en este momento. ");
    QFont negrita = lblNota_->font();
    negrita.setBold(true);
    lblNota_->setFont(negrita);
    qtui::setControlName(*lblPeticion_, "Lbl", 0);
    qtui::setControlName(*lblNota_, "Lbl", 1);
    dentro->addWidget(lblPeticion_);
    dentro->addWidget(lblNota_);
    auto* fila = new QHBoxLayout;
    txt_ = new QLineEdit;
    txt_->setMinimumWidth(360);
    qtui::setControlName(*txt_, "Txt", 0);
    examinar_ = new QPushButton("Examinar");
    qtui::setControlName(*examinar_, "Cmd", 0);
    fila->addWidget(txt_);
    fila->addWidget(examinar_);
    dentro->addLayout(fila);
    capa->addWidget(marco);
    auto* botones = new QHBoxLayout;
    aceptar_ = new QPushButton("&Aceptar");
    cancelar_ = new QPushButton("&Cancelar");
    qtui::setControlName(*aceptar_, "Cmd", 1);
    qtui::setControlName(*cancelar_, "Cmd", 2);
    // Enter in the text box therefore confirms, with the same checks as a click.
    aceptar_->setDefault(true);
    botones->addStretch();
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);
    capa->addLayout(botones);
    connect(examinar_, &QPushButton::clicked, this, [this] { Examinar(); });
    connect(aceptar_, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] {
        booAceptado = false;
        reject();
    });
}

int F_BUSCAR_BD::exec() {
    Cargar();
    return QDialog::exec();
}

// Runs at each exec, so the fields may be set at any time after construction. Clearing booAceptado
// first means that closing the window by its title bar counts as not accepted.
void F_BUSCAR_BD::Cargar() {
    ui::trapped<bool>("Form Load", false, [&] {
        booAceptado = false;
        // Two uses share the window. To recover the previous version's data, the request and the
        // title are composed here from strBDE and strAplicacion, and the note stays visible.
        // Otherwise the caller supplies both texts, strIdioma decides the language of the buttons,
        // and the note is hidden.
        if (booRecuperarAñoAnterior) {
            lblPeticion_->setText(QString::fromStdString("Indique la ubicación del archivo " +
                                                         UTL_FIC::strExtraerNombreFichero(strBDE) +
                                                         " si desea importar los datos que tenía grabados en la "
                                                         "versión anterior."));
            setWindowTitle(QString::fromStdString(strAplicacion + " - Recuperación de datos de la versión anterior."));
        } else {
            lblPeticion_->setText(QString::fromStdString(strMensaje));
            setWindowTitle(QString::fromStdString(strTitulo));
            if (strIdioma == "E") {
                aceptar_->setText("&Onartu");
                cancelar_->setText("&Utzi");
                examinar_->setText("&Bilatu");
            }
            lblNota_->hide();
        }
        txt_->setText(QString::fromStdString(strBDE));
        return true;
    });
}

void F_BUSCAR_BD::Examinar() {
    booAceptado = false;
    ui::trapped<bool>("Buscar Base de Datos", false, [&] {
        ui::FileDialogRequest peticion;
        peticion.title = windowTitle().toStdString();
        const std::string actual = txt_->text().toStdString();
        // Starts from what the box holds now, not from strBDE, so a second search begins at the
        // last choice.
        peticion.initialFolder = UTL_FIC::strExtraerRuta(actual);
        peticion.initialName = UTL_FIC::strExtraerNombreFichero(actual);
        peticion.filters = filtros(strFiltro);
        peticion.filterIndex = 2;
        // Cancelling the file dialog leaves the box as it was.
        if (const auto elegido = ui::dialogs().openFile(peticion)) txt_->setText(QString::fromStdString(*elegido));
        return true;
    });
}

// Existence is checked before the name, so a wrong path that also has a wrong name reports only
// the missing file. After either message the window stays open, with the focus back on the path.
void F_BUSCAR_BD::Aceptar() {
    booAceptado = false;
    ui::trapped<bool>("Buscar Base de Datos", false, [&] {
        const std::string ruta = txt_->text().toStdString();
        const std::string titulo = windowTitle().toStdString();
        if (!UTL_FIC::booExisteFichero(ruta)) {
            ui::msgBox(strErrorFicheroInexistente, ui::style::Information | ui::style::OKOnly, titulo);
            txt_->setFocus();
            return false;
        }
        // Only the file name has to match; the folder is free. Both names are trimmed and
        // upper-cased, so "datos.mdb" expected and "Datos.MDB" given both become "DATOS.MDB" and
        // agree. The message shows the expected name in that upper-cased form.
        const std::string esperado = vb::UCase(vb::Trim(UTL_FIC::strExtraerNombreFichero(strBDE)));
        if (vb::UCase(vb::Trim(UTL_FIC::strExtraerNombreFichero(ruta))) != esperado) {
            ui::msgBox(strErrorNombreFichero + " '" + esperado + "'", ui::style::Information | ui::style::OKOnly,
                       titulo);
            txt_->setFocus();
            return false;
        }
        // Replaced only after both checks: a refused path stored here would become the expected
        // name of the next attempt.
        strBDE = ruta;
        booAceptado = true;
        accept();
        return true;
    });
}
