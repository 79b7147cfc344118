/*
 * Fills a two-column grid from Lista and leaves the chosen row in strCodigo, strDescripcion and
 * booAceptar. The caller sets the list, language, titles and size before the first show, when
 * Cargar reads them once. Ordering moves rows in the grid but not in Lista, so the choice is read
 * back from the grid. Both buttons and a double click end in Cerrar, which accepts the dialog in
 * either case, so booAceptar and not the dialog result tells whether something was picked.
 */
#include "screens/runtime/F_LISTA.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/FlexGrid.h"

namespace {

// Column widths in twips; the description column grows beyond its minimum when a text needs it.
constexpr int AnchoCodigo = 1000;
constexpr int AnchoDescripcionMinimo = 3500;

}  // namespace

F_LISTA::F_LISTA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      manejador_(clsManejadorControles::deBibliotecaPantallas()) {
    qtui::setControlName(*this, "F_LISTA");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);  // the forms' design font, the grid's too
    setModal(true);
    resize(qtui::twipsToPixels(5460), qtui::twipsToPixels(3540));
    grdLista = new FlexGrid(this);
    qtui::setControlName(*grdLista, "grdLista");
    // Without a fixed row, the grid's row numbers equal those of the underlying table, so both can
    // be mixed in this class.
    grdLista->setFixedRows(0);
    grdLista->setCols(2);
    // Starts with one blank row, which Cargar pushes down and then removes.
    grdLista->setRows(1);
    grdLista->horizontalHeader()->setStretchLastSection(true);
    qtui::placeTwips(*grdLista, 105, 90, 5265, 2805);
    for (int i = 0; i < 2; ++i) {
        opt[i] = new QRadioButton(this);
        qtui::setControlName(*opt[i], "opt", i);
        qtui::applyFont(*opt[i], "Small Fonts", 6.75);
        // Wider than designed, so that the Basque "Ordenatu deskripzioaren arabera" fits.
        qtui::placeTwips(*opt[i], 120, i == 0 ? 2910 : 3180, 2640, 300);
        connect(opt[i], &QRadioButton::clicked, this, [this, i] {
            // Exceptions are stopped here because Qt does not support them leaving a slot.
            try {
                Ordenar(i);
            } catch (...) {
            }
        });
        cmd[i] = new QPushButton(this);
        qtui::setControlName(*cmd[i], "cmd", i);
        qtui::placeTwips(*cmd[i], i == 0 ? 2970 : 4185, 3000, 1155, 435);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { Cerrar(i == 0); });
    }
    opt[0]->setChecked(true);
    cmd[0]->setDefault(true);
    cmd[0]->setAutoDefault(true);
    connect(grdLista, &QTableWidget::cellDoubleClicked, this, [this] { Cerrar(true); });
    connect(grdLista, &QTableWidget::itemSelectionChanged, this, [this] {
        // The selection is always the whole row at which it ends.
        const int fila = grdLista->Row();
        // Selecting the row can raise this signal again; the second time the selection no longer
        // changes, so it ends there.
        if (fila >= 0) grdLista->selectRow(fila);
    });
}

void F_LISTA::showEvent(QShowEvent* event) {
    if (!cargada_) {
        cargada_ = true;
        Cargar();
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
    }
    QDialog::showEvent(event);
}

void F_LISTA::Cargar() {
    ui::StepRunner pasos("Load");
    const bool euskera = strIdioma == "E";
    int anchoDescripcion = AnchoDescripcionMinimo;
    const QFontMetrics medida(grdLista->font());
    auto anchoTexto = [&](const std::string& texto) {
        // Measured on the trimmed text in capitals, and converted to twips to match the column
        // widths.
        return qtui::pixelsToTwips(medida.horizontalAdvance(QString::fromStdString(vb::UCase(vb::Trim(texto)))));
    };
    pasos.step([&] { setWindowTitle(QString::fromStdString(" " + strTitulo)); });
    pasos.step([&] {
        cmd[0]->setText(euskera ? "&Onartu" : "&Aceptar");
        cmd[1]->setText(euskera ? "&Utzi" : "&Cancelar");
        strClaveDescripcion_ = euskera ? "DES_EUS" : "DES_CAS";
        const std::string porCodigo = euskera ? "Ordenatu kodearen arabera" : "Ordenar por código";
        const std::string porDescripcion = euskera ? "Ordenatu deskripzioaren arabera" : "Ordenar por descripción";
        // A caption given by the caller replaces the built-in one unless it is blank.
        opt[0]->setText(QString::fromStdString(vb::Trim(strDescripcionOption1).empty() ? porCodigo : strDescripcionOption1));
        opt[1]->setText(
            QString::fromStdString(vb::Trim(strDescripcionOption2).empty() ? porDescripcion : strDescripcionOption2));
    });
    auto descripcion = [&](const EntradaLista& e) { return euskera ? e.DES_EUS : e.DES_CAS; };
    pasos.step([&] {
        for (const EntradaLista& e : Lista) anchoDescripcion = std::max(anchoDescripcion, anchoTexto(descripcion(e)));
        grdLista->setColWidth(0, AnchoCodigo);
        grdLista->setColAlignment(0, 3);
        grdLista->setColWidth(1, anchoDescripcion);
        grdLista->setColAlignment(1, 0);
    });
    pasos.step([&] {
        int fila = 0;
        // Each entry goes in at its own position, ahead of the initial blank row: three entries
        // take rows 0 to 2 and the blank one ends up in row 3.
        for (const EntradaLista& e : Lista) grdLista->AddItem(e.CODIGO + "\t" + descripcion(e), fila++);
    });
    pasos.step([&] {
        if (!Lista.empty()) {
            // The number of entries is also the index of the blank row, which has been pushed to
            // the end.
            grdLista->RemoveItem(static_cast<int>(Lista.count()));
        } else {
            // With an empty list the blank row stays, and the accept button and the grid are
            // switched off, so only cancelling is left.
            cmd[0]->setEnabled(false);
            grdLista->setEnabled(false);
        }
    });
    pasos.step([&] {
        opt[0]->setVisible(booOrdenable);
        opt[1]->setVisible(booOrdenable);
        // Checking the option from code does not emit clicked, so nothing is sorted here: the rows
        // keep the order of Lista until the user clicks an option.
        opt[0]->setChecked(true);
        grdLista->resizeRowsToContents();
        // As after every ordering, the whole first row is selected: accepting at once takes it.
        if (!Lista.empty()) grdLista->SeleccionarFila(0);
    });
    pasos.step([&] {
        // The controls are registered before the next step calls Resize, which works through this
        // same handler.
        manejador_.InicializarFormularioNormal(this);
        manejador_.AsignarControlAdaptable(grdLista, true, true, false, false, 1, 1);
        for (QRadioButton* o : opt) manejador_.AsignarControlAdaptable(o, false, false, false, true, 1, 1);
        for (QPushButton* c : cmd) manejador_.AsignarControlAdaptable(c, false, false, true, true, 1, 1);
    });
    pasos.step([&] {
        qtui::TwipsRect lugar = qtui::geometryTwips(*this);
        // Each measure counts on its own: a width of 6000 with a height of 0 changes the width and
        // keeps the designed height.
        if (lngAncho != 0) lugar.width = lngAncho;
        if (lngAlto != 0) lugar.height = lngAlto;
        if (lngAncho != 0 || lngAlto != 0) qtui::placeTwips(*this, lugar.left, lugar.top, lugar.width, lugar.height);
        manejador_.Resize(this);
    });
}

void F_LISTA::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resize events that come before loading are ignored, since the controls are not yet
    // registered with manejador_.
    if (!cargada_) return;
    try {
        manejador_.Resize(this);
    } catch (...) {
    }
}

void F_LISTA::Ordenar(int columna) {
    grdLista->OrdenarPorColumna(columna);
    // Sorting puts other texts in the same rows, so the selection is set afresh on the first one.
    grdLista->SeleccionarFila(0);
}

void F_LISTA::Cerrar(bool aceptar) {
    try {
        // The old choice is wiped first, so that cancelling, or accepting without a row, leaves no
        // earlier code behind.
        booAceptar = false;
        strCodigo.clear();
        strDescripcion.clear();
        const int fila = grdLista->FilaSeleccionada();
        // Accepting with no row chosen picks nothing.
        if (aceptar && fila >= 0 && !Lista.empty()) {
            // Taken from the grid, because after a sort row 0 need not be the first entry of
            // Lista.
            strCodigo = grdLista->TextMatrix(fila, 0);
            strDescripcion = grdLista->TextMatrix(fila, 1);
            booAceptar = true;
        }
    } catch (...) {
    }
    accept();
}

// Accepting leads here, but so do Escape and the close box, which do not go through Cerrar; the
// control memory is therefore saved on each of these ways out. A failure to save does not stop the
// dialog from closing.
void F_LISTA::done(int resultado) {
    try {
        manejador_.GuardarControlesConMemoria(this);
    } catch (...) {
    }
    QDialog::done(resultado);
}
