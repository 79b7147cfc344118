/*
 * Shows a withholder's recipients as tickable lines and returns the ticked rows to the opener. The
 * constructor builds the controls, the first show translates them and loads the list, and the two
 * order buttons reload it through CargarLista. Row i of LstElegir stands for item i + 1 of
 * colPerceptores, and both the reading of ticks and the final selection depend on that. The opener
 * must set strIdioma and the withholder's fields before the dialog is shown.
 */
#include "main/cert10t/F_ELEGIR_PERCEPTORES.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/UTL_STR.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace {

constexpr const char* Pantalla = "F_ELEGIR_PERCEPTORES";
constexpr long AnchoNif = 10;

// NIF and representative code joined, so two rows with the same NIF but different codes keep
// separate ticks. booQuitarMarcado builds the same key by hand; if the two forms differed, no tick
// would survive a reload.
std::string strClave(const FilaConsulta& p_Fila) { return p_Fila.item(1) + "_" + p_Fila.item(2); }

}  // namespace

F_ELEGIR_PERCEPTORES::F_ELEGIR_PERCEPTORES(ServiciosModelo& p_Servicios, const clsGestorPantallas& p_GestorPantallas,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      s(p_Servicios),
      GestorPantallas(p_GestorPantallas) {
    qtui::setControlName(*this, Pantalla);
    setModal(true);
    setWindowTitle(QString::fromUtf8("#Selección Perceptores"));
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    qtui::placeTwips(*this, 0, 0, 6450, 4830);
    setFixedSize(size());
    // Only the size is set: the dialog is centred when it is first shown.
    setAttribute(Qt::WA_Moved, false);

    Fra[1] = new QGroupBox(QString::fromUtf8("#Retenedor"), this);
    qtui::setControlName(*Fra[1], "Fra", 1);
    qtui::placeTwips(*Fra[1], 120, 60, 6090, 570);
    Lbl[0] = new QLabel(Fra[1]);
    qtui::setControlName(*Lbl[0], "Lbl", 0);
    qtui::placeTwips(*Lbl[0], 120, 255, 5850, 255);

    Fra[0] = new QGroupBox(this);
    qtui::setControlName(*Fra[0], "Fra", 0);
    qtui::placeTwips(*Fra[0], 120, 690, 6090, 3030);
    LstElegir = new QListWidget(Fra[0]);
    qtui::setControlName(*LstElegir, "LstElegir");
    qtui::applyFont(*LstElegir, "Courier New", 8.25);
    qtui::placeTwips(*LstElegir, 120, 150, 5850, 2760);

    // The second text of each pair becomes the button's tag and then the end of the query name, so
    // NIF leads to LISTA_PERCEPTORES_ORDEN_NIF.
    const char* opciones[2][2] = {{"#Ordenar por nombre", "NOMBRE"}, {"#Ordenar por Nif", "NIF"}};
    for (int i = 0; i < 2; ++i) {
        Opt[i] = new QRadioButton(QString::fromUtf8(opciones[i][0]), this);
        qtui::setControlName(*Opt[i], "Opt", i);
        qtui::setTag(*Opt[i], opciones[i][1]);
        // Each option on a row of the commands, with the room of the longer Basque captions.
        qtui::placeTwips(*Opt[i], 120, 3885 + i * 480, 3780, 255);
        // Clicking the option already chosen reloads in the same order.
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] {
            if (Opt[i]->isChecked()) CargarLista(qtui::tag(*Opt[i]));
        });
    }
    // The index is what Comando switches on: 0 accepts, 1 cancels and 2 falls to its default
    // branch.
    const char* comandos[3] = {"#&Aceptar", "#&Cancelar", "#&Seleccionar Todos"};
    // Select all under the list it ticks; Accept and Cancel on the row below.
    const int izquierdas[3] = {3960, 5160, 4590};
    const int arribas[3] = {4290, 4290, 3810};
    const int anchos[3] = {1095, 1050, 1620};
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(comandos[i]), this);
        qtui::setControlName(*Cmd[i], "Cmd", i);
        Cmd[i]->setAutoDefault(false);
        qtui::placeTwips(*Cmd[i], izquierdas[i], arribas[i], anchos[i], 405);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Comando(i); });
    }
}

void F_ELEGIR_PERCEPTORES::showEvent(QShowEvent* event) {
    // Loading waits for the first show, when the opener has filled the public fields; the flag
    // goes up before Cargar so that a later or nested show does not load again.
    if (!cargada_) {
        cargada_ = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_ELEGIR_PERCEPTORES::Cargar() {
    ui::StepRunner pasos("Form Load");
    pasos.step([&] { GestorPantallas.Definiciones.item(Pantalla).booInicializarPantalla(this, strIdioma, false); });
    pasos.step([&] { manejador_.InicializarFormularioNormal(this); });
    pasos.step([&] {
        manejador_.AsignarControlAdaptable(Fra[0], true, true, false, false, 1, 1);
        manejador_.AsignarControlAdaptable(Fra[1], true, false, false, false, 1, 1);
        for (QRadioButton* o : Opt) manejador_.AsignarControlAdaptable(o, false, false, false, true, 1, 1);
        manejador_.AsignarControlAdaptable(LstElegir, true, true, false, false, 1, 1);
        for (int i : {0, 1}) manejador_.AsignarControlAdaptable(Cmd[i], false, false, true, true, 1, 1);
        manejador_.AsignarControlAdaptable(Cmd[2], false, false, false, true, 1, 1);
    });
    pasos.step([&] {
        Lbl[0]->setText(QString::fromStdString(TELVO_MAIN::strObtenerMensaje(s.GestorMensajes, "GRP", 2, strIdioma) +
                                               "  " + strNifRetenedor + " - " + strNombreRetenedor));
    });
    pasos.step([&] {
        // setChecked does not emit clicked, so the first load has to be called by hand.
        Opt[0]->setChecked(true);
        CargarLista(qtui::tag(*Opt[0]));
    });
}

void F_ELEGIR_PERCEPTORES::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Sizes set before the first show are ignored, because manejador_ has had no controls assigned
    // yet.
    if (!cargada_) return;
    try {
        manejador_.Resize(this);
    } catch (...) {
    }
}

bool F_ELEGIR_PERCEPTORES::booQuitarMarcado(const std::string& p_strNif, const std::string& p_strCodRep,
                                            std::set<std::string>& p_Marcados) {
    // Erasing while testing uses each remembered tick once: of two rows with the same key, only
    // the first is ticked again.
    return p_Marcados.erase(p_strNif + "_" + p_strCodRep) > 0;
}

void F_ELEGIR_PERCEPTORES::CargarLista(const std::string& p_strOrden) {
    const char* const titulo = "Cargar Lista de 10T";
    std::string nifActual, codigoActual;
    std::set<std::string> marcados;
    ui::trappedBool(titulo, [&] {
        // The current line and the ticks are read while the list and colPerceptores still match;
        // once either is cleared, the row numbers mean nothing.
        const int actual = LstElegir->currentRow();
        // currentRow is -1 when no line is current. Qt rows start at 0 and the collection at 1, so
        // row 4 reads item 5.
        if (actual >= 0 && actual < static_cast<int>(colPerceptores.count())) {
            const FilaConsulta& fila = colPerceptores.item(static_cast<long>(actual) + 1);
            nifActual = fila.item(1);
            codigoActual = fila.item(2);
        }
        for (int i = 0; i < LstElegir->count(); ++i)
            if (LstElegir->item(i)->checkState() == Qt::Checked)
                marcados.insert(strClave(colPerceptores.item(static_cast<long>(i) + 1)));
        return true;
    });
    colPerceptores.clear();
    ui::BusyPointer reloj;
    ui::trappedBool(titulo, [&] {
        LstElegir->clear();
        LstElegir->setCurrentRow(-1);
        const ParametrosConsulta parametros = {{"P1", vb::Variant(strNifRetenedor)}};
        // A false result leaves the list empty, as it was cleared just above.
        if (!s.BDEscritura.booObtenerDatosQuery("LISTA_PERCEPTORES_ORDEN_" + p_strOrden, parametros, colPerceptores))
            return false;
        bool hayActual = false;
        for (const FilaConsulta& fila : colPerceptores) {
            // The NIF is justified to 10 characters so that the names line up in the fixed-width
            // font.
            auto* linea = new QListWidgetItem(QString::fromStdString(
                UTL_STR::strJustificar(fila.item(1), UTL_STR::TipoTexto, UTL_STR::JustificarIzquierda, AnchoNif) +
                fila.item(3)));
            linea->setFlags(linea->flags() | Qt::ItemIsUserCheckable);
            linea->setCheckState(booQuitarMarcado(fila.item(1), fila.item(2), marcados) ? Qt::Checked : Qt::Unchecked);
            LstElegir->addItem(linea);
            // Codes are compared as numbers, so 01 and 1 match here, although the ticks need the
            // same text. The first match wins and later ones leave the current line alone.
            if (!hayActual && vb::Val(fila.item(2)) == vb::Val(codigoActual) && fila.item(1) == nifActual) {
                LstElegir->setCurrentItem(linea);
                hayActual = true;
            }
        }
        if (!hayActual) LstElegir->setCurrentRow(-1);
        return true;
    });
}

void F_ELEGIR_PERCEPTORES::Comando(int p_intIndice) {
    booAceptado = false;
    ui::trappedBool("Acción", [&] {
        switch (p_intIndice) {
            case 0:
                for (int i = 0; i < LstElegir->count(); ++i)
                    if (LstElegir->item(i)->checkState() == Qt::Checked)
                        colNifsSeleccionados.add(colPerceptores.item(static_cast<long>(i) + 1));
                // With nothing ticked the message is shown and the dialog stays open, booAceptado
                // still false from the top of the method.
                if (colNifsSeleccionados.empty()) {
                    ui::msgBox(TELVO_MAIN::strObtenerMensaje(s.GestorMensajes, "PAN", 39, strIdioma),
                               ui::style::Information, windowTitle().toStdString());
                    return true;
                }
                booAceptado = true;
                accept();
                return true;
            case 1:
                reject();
                return true;
            default:
                // Ticking everything does not accept: the dialog stays open and the user can still
                // untick lines.
                for (int i = 0; i < LstElegir->count(); ++i) LstElegir->item(i)->setCheckState(Qt::Checked);
                return true;
        }
    });
}
