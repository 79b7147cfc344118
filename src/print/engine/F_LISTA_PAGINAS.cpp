/*
 * Shows a page index as a three-column list and gives back the chosen page numbers. The caller
 * sets the public fields before exec(); the first show then builds the columns and fills the rows,
 * and accepting writes the choice back into the same object. Page numbers here are row positions
 * counted from 1, not the sheet numbers shown in the second column. booAceptar tells the caller
 * whether the choice counts.
 */
#include "print/engine/F_LISTA_PAGINAS.h"

#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "common/clsGesMSG.h"
#include "common/ui/VentanaMensajesQt.h"
#include "common/ui/clsListView.h"
#include "common/ui/clsManejadorControles.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"

F_LISTA_PAGINAS::F_LISTA_PAGINAS(QWidget* parent) : QDialog(parent) {
    setModal(true);
    qtui::setControlName(*this, "F_LISTA_PAGINAS");
    qtui::placeTwips(*this, 0, 0, 7650, 5745);
    lvPaginas_ = new QTreeWidget(this);
    qtui::setControlName(*lvPaginas_, "lvPaginas");
    qtui::placeTwips(*lvPaginas_, 0, 0, 7545, 5145);
    const char* etiquetas[2] = {"MSG:ACEPTAR_BOTON", "MSG:CANCELAR_BOTON"};
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(QStringLiteral("_"), this);
        qtui::setControlName(*cmd_[i], "cmd", i);
        qtui::setTag(*cmd_[i], etiquetas[i]);
        cmd_[i]->setAutoDefault(false);
        qtui::placeTwips(*cmd_[i], 4980 + i * 1320, 5190, 1245, 465);
    }
    connect(cmd_[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmd_[1], &QPushButton::clicked, this, [this] {
        booAceptar = false;
        reject();
    });
}

F_LISTA_PAGINAS::~F_LISTA_PAGINAS() = default;

std::string F_LISTA_PAGINAS::texto(const char* codigo) const {
    return objGesMensajes ? objGesMensajes->strMensaje(codigo) : std::string(codigo);
}

void F_LISTA_PAGINAS::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog shown again keeps its rows and does not read colPaginas anew. On the first show
    // Form_Load must go first, because it creates the lista_ that CargarPaginas fills.
    if (cargado_) return;
    cargado_ = true;
    Form_Load();
    CargarPaginas();
}

void F_LISTA_PAGINAS::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (manejador_) manejador_->Resize(this);
}

void F_LISTA_PAGINAS::Form_Load() {
    ui::trapped<bool>("Form_Load", false, [&] {
        manejador_ = std::make_unique<clsManejadorControles>();
        manejador_->InicializarFormularioNormal(this);
        manejador_->AsignarControlAdaptable(lvPaginas_, true, true, false, false);
        manejador_->AsignarControlAdaptable(cmd_[0], false, false, true, true);
        manejador_->AsignarControlAdaptable(cmd_[1], false, false, true, true);
        lista_ = std::make_unique<clsListView>();
        lista_->Conectar(lvPaginas_, true, false);
        lista_->booAgregarColumna(texto("POS"), 800, clsListView::AlineacionIzquierda);
        lista_->booAgregarColumna(texto("PAG"), 800, clsListView::AlineacionCentro);
        // The first two columns take 1600 twips; the other 400 are left free beside the
        // description.
        lista_->booAgregarColumna(texto("DESCRIPCION"), qtui::pixelsToTwips(lvPaginas_->width()) - 2000);
        if (objGesMensajes) {
            VentanaMensajesQt ventana(this);
            objGesMensajes->CargarMensajes(ventana, "TITULO_LISTA_PAGINAS", true);
        }
        // Comes after CargarMensajes so that the caller's own title has the last word.
        if (!strTituloAlternativo.empty()) setWindowTitle(QString::fromStdString(strTituloAlternativo));
        return true;
    });
}

void F_LISTA_PAGINAS::CargarPaginas() {
    ui::trapped<bool>("CargarPaginas", false, [&] {
        ui::BusyPointer reloj;
        lista_->Clear();
        if (!colPaginas) return true;
        long posicion = 0;
        for (const auto& entrada : *colPaginas) {
            ++posicion;
            vb::Collection<std::string> fila;
            const auto valor = [&](const char* nombre) {
                const auto* propiedad = entrada.find(nombre);
                // A missing property becomes an empty cell, so the later cells stay in their
                // columns.
                return propiedad ? propiedad->VALOR : std::string();
            };
            fila.add(std::to_string(posicion));
            fila.add(valor("NUM_HOJA"));
            fila.add(valor("DESCRIPCION"));
            lista_->booAgregarFila(fila);
            // posicion counts from 1, topLevelItem from 0. Setting a check state is what gives the
            // row its tick box.
            if (booModoSeleccion) lvPaginas_->topLevelItem(static_cast<int>(posicion - 1))->setCheckState(0, Qt::Unchecked);
        }
        if (booModoSeleccion) return true;
        long fila = lngPaginaSeleccionada;
        // 0 means that no page was given and falls to the first row; a number past the end, such
        // as 9 in a list of 5, selects nothing.
        if (fila == 0 && posicion > 0) fila = 1;
        if (fila >= 1 && fila <= posicion) lista_->SeleccionarFila(fila);
        return true;
    });
}

void F_LISTA_PAGINAS::Aceptar() {
    booAceptar = false;
    const bool cerrar = ui::trapped<bool>(" ", false, [&] {
        if (booModoSeleccion) {
            colPaginasSeleccionadas.clear();
            // Rows ticked at indexes 0 and 2 give pages 1 and 3, in list order whatever the order
            // of ticking.
            for (int i = 0; i < lvPaginas_->topLevelItemCount(); ++i)
                if (lvPaginas_->topLevelItem(i)->checkState(0) == Qt::Checked) colPaginasSeleccionadas.push_back(i + 1);
            if (colPaginasSeleccionadas.empty()) {
                ui::msgBox(texto("DEBE_SELECCIONAR_PAGINAS"), ui::style::Information);
                return false;
            }
        } else {
            lngPaginaSeleccionada = lista_->lngElementoSeleccionado();
            if (lngPaginaSeleccionada == 0) {
                ui::msgBox(texto("DEBE_SELECCIONAR_PAGINA"), ui::style::Information);
                return false;
            }
        }
        return true;
    });
    // A refused choice leaves the dialog open with booAceptar false, so the user can correct it.
    if (!cerrar) return;
    booAceptar = true;
    accept();
}
