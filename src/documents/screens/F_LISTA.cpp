/*
 * Shows stored letters in a grid and lets the user sort, print or choose one. Inicializar has to
 * run before the first show, because showEvent then loads the screen once and picks the query from
 * the flags. The buttons and a double click on a row go through Pulsar, which reads the number of
 * the selected letter and either reloads the grid, prints it or closes the dialog with that number
 * in lngSecuencia. CargarLista is the single place where the grid is filled, both at load and
 * after a change of order.
 */
#include "documents/screens/F_LISTA.h"

#include <QApplication>
#include <QPushButton>

#include "common/UTL_FOR.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/screens/ConsultaListaLigada.h"
#include "documents/screens/ControlesTwips.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/FlexGrid.h"
#include "screens/runtime/clsControladorGrid.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace documentos {

F_LISTA::F_LISTA(QWidget* parent)
    : QDialog(parent), grid_(std::make_unique<clsControladorGrid>()), consulta_(std::make_unique<ConsultaListaLigada>()) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_LISTA");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    setWindowTitle("Form1");
    grdLista_ = controlTwips<FlexGrid>(this, "grdLista", -1, 60, 60, 8985, 4395);
    grdLista_->setCols(8);
    grdLista_->setFixedRows(1);
    cmd_[0] = controlTwips<QPushButton>(this, "cmd", 0, 60, 4560, 1575, 405);
    cmd_[1] = controlTwips<QPushButton>(this, "cmd", 1, 1680, 4560, 2055, 405);
    cmd_[2] = controlTwips<QPushButton>(this, "cmd", 2, 6540, 4560, 1215, 405);
    cmd_[3] = controlTwips<QPushButton>(this, "cmd", 3, 7830, 4560, 1215, 405);
    for (int i = 0; i < 4; ++i) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        cmd_[i]->setAutoDefault(false);
        connect(cmd_[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    // The whole row is highlighted whenever the selection moves (once: selecting it moves it again).
    connect(grdLista_, &QTableWidget::itemSelectionChanged, this, [this] {
        static bool seleccionando = false;
        if (seleccionando) return;
        seleccionando = true;
        clsControladorGrid::SeleccionarFilaGrid(grdLista_, grdLista_->Row());
        seleccionando = false;
    });
    // A double click is the same as button 2: it chooses the row and accepts.
    connect(grdLista_, &QTableWidget::cellDoubleClicked, this, [this] { Pulsar(2); });
    qtui::placeTwips(*this, 0, 0, 9135, 5190);
}

F_LISTA::~F_LISTA() = default;

void F_LISTA::Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso,
                          const std::string& p_strNif, const std::string& p_strTitulo, const std::string& p_strIdioma) {
    booRectificacion_ = p_booRectificacion;
    booRequerimiento_ = p_booRequerimiento;
    booRecurso_ = p_booRecurso;
    strNif_ = p_strNif;
    strTitulo_ = p_strTitulo;
    strIdioma_ = p_strIdioma;
}

void F_LISTA::showEvent(QShowEvent* event) {
    // A show event comes each time the window is shown again; the flag keeps the columns and the
    // widening in Form_Load from being applied twice.
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
        // Once its final width is known: the list of replies is wider.
        qtui::centrarEnPantalla(*this);
    }
    QDialog::showEvent(event);
}

void F_LISTA::Form_Load() {
    ui::StepRunner pasos("Carga Formulario");
    pasos.step([&] { pantallas().Definiciones.item("F_LISTA").booInicializarPantalla(this, strIdioma_, true); });
    // The first flag that is set wins, in this order; with none set both names stay empty.
    pasos.step([&] {
        if (booRequerimiento_) strConexion_ = "LISTA_REQUERIMIENTO", strLista_ = "LST_REQ";
        else if (booRectificacion_) strConexion_ = "LISTA_RECTIFICACION", strLista_ = "LST_RECT";
        else if (booRecurso_) strConexion_ = "LISTA_RECURSO", strLista_ = "LST_RECU";
    });
    pasos.step([&] {
        const bool eus = strIdioma_ == "E";
        grid_->AddCampoSeleccion(7);
        // Button 3 is not registered with the grid controller: it closes the window and needs no
        // selected row.
        for (int i : {2, 0, 1}) grid_->AddControlDependiente("cmd", static_cast<std::int16_t>(i));
        // Width and a second setting for each column. Columns 5 and 6 take turns by language: with
        // "E" the fifth gets 0 and the sixth 1700, otherwise the reverse. Column 7 has a width
        // only in the list of replies, so the widths add up to 8700, or 10200 with it.
        const int columnas[8][2] = {{1200, 1}, {2800, 1}, {2000, 1}, {1000, 1}, {eus ? 0 : 1700, eus ? 7 : 1},
                                    {eus ? 1700 : 0, eus ? 1 : 7}, {booRequerimiento_ ? 1500 : 0, 7}, {0, 7}};
        for (int c = 0; c < 8; ++c) grid_->AddColumna(c + 1, columnas[c][0], columnas[c][1]);
        grid_->Inicializar(&pantallas(), consulta_.get(), consulta_.get(), &objetos(), this, strConexion_, strLista_,
                           strIdioma_, grdLista_);
    });
    // The caption goes with the initial order, by name; Pulsar switches between messages 3 and 4
    // as the order changes.
    pasos.step([&] { cmd_[1]->setText(QString::fromStdString(mensajes().strMensaje("PAN", 3, strIdioma_))); });
    pasos.step([&] {
        // The list of replies has 1500 twips more of columns. The window grows from 9135 to 10635
        // and the grid from 8985 to 10485, while buttons 2 and 3 keep their size and move right by
        // the same 1500.
        if (!booRequerimiento_) return;
        for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(grdLista_), static_cast<QWidget*>(cmd_[2]),
                           static_cast<QWidget*>(cmd_[3])}) {
            const auto g = qtui::geometryTwips(*w);
            const bool ancho = w == this || w == grdLista_;
            qtui::placeTwips(*w, g.left + (ancho ? 0 : 1500), g.top, g.width + (ancho ? 1500 : 0), g.height);
        }
    });
    CargarLista(0);
}

// Fills the grid in the current order. A number above zero asks for that letter to be selected
// again after loading; zero loads without a selection to restore.
void F_LISTA::CargarLista(std::int32_t p_lngSecuencia) {
    ui::trapped<bool>("Cargar Grid", false, [&] {
        CamposOrden orden{OrdenConsulta(strOrden_)};
        grid_->ValoresSeleccion_RESET();
        grid_->strIdioma = strIdioma_;
        if (p_lngSecuencia > 0) grid_->ValoresSeleccion_ADD(p_lngSecuencia);
        // The condition of the previous load is removed first, so that a reload does not add a
        // second one. A blank NIF adds none, and the list then covers all taxpayers.
        grid_->RemoveCondicionConsulta("NIF");
        if (!vb::Trim(strNif_).empty()) grid_->AddCondicionConsulta("NIF", "=", strNif_, "NIF");
        grid_->CargarGrid(orden, p_lngSecuencia > 0);
        QApplication::processEvents();
        return true;
    });
}

void F_LISTA::Pulsar(int p_intIndice) {
    ui::trapped<bool>("CMD_CLICK", false, [&] {
        // Closing comes before the check of the row, so it also works on an empty list.
        if (p_intIndice == 3) {
            close();
            return true;
        }
        const std::int32_t fila = grid_->lngFilaSeleccionada();
        // Rows of data count from 1. With no data or no valid row, the other buttons do nothing,
        // printing and sorting included.
        if (grid_->Datos.empty() || fila < 1 || fila > grid_->Datos.count()) return true;
        vb::Variant secuencia = grid_->Datos.item(fila).item("SECUENCIA");
        const auto numero = static_cast<std::int32_t>(UTL_FOR::lngPAN_VAL(secuencia.toString()));
        if (p_intIndice == 0) {
            ImprimirLista();
        } else if (p_intIndice == 1) {
            const bool porNombre = strOrden_ == "NOMBRE";
            strOrden_ = porNombre ? "NIF" : "NOMBRE";
            cmd_[1]->setText(QString::fromStdString(mensajes().strMensaje("PAN", porNombre ? 4 : 3, strIdioma_)));
            // The number read before the reload is passed on, so the same letter stays selected
            // although its row may change.
            CargarLista(numero);
        } else if (p_intIndice == 2) {
            // Set before accept(), so the number is ready when the caller's exec() returns.
            lngSecuencia = numero;
            accept();
        }
        return true;
    });
}

void F_LISTA::ImprimirLista() {
    ui::trapped<bool>("Imprimir Lista", false, [&] {
        // Each title message is followed by the one for its subtitle: for replies, 5 is the title
        // and 6 the subtitle, to which the number of rows without the fixed ones is added, as in
        // message 6 and " 12".
        const int titulo = booRectificacion_ ? 7 : booRequerimiento_ ? 5 : 9;
        const std::string strTitulo = mensajes().strMensaje("PAN", titulo, strIdioma_);
        const long filas = grdLista_->Rows() - grdLista_->FixedRows();
        const std::string subtitulo = mensajes().strMensaje("PAN", titulo + 1, strIdioma_) + " " + std::to_string(filas);
        // The display name belongs to the whole application, so it is kept here and put back after
        // printing.
        const QString anterior = QApplication::applicationDisplayName();
        QApplication::setApplicationDisplayName(
            QString::fromStdString((strIdioma_ == "E" ? "Zerrenda " : "Listado ") + strTitulo_));
        grid_->ImprimirFlexGrid(strTitulo, subtitulo, grdLista_, grid_->Datos, objetos(), strLista_, strIdioma_, {}, true,
                                7);
        QApplication::setApplicationDisplayName(anterior);
        return true;
    });
}

}  // namespace documentos
