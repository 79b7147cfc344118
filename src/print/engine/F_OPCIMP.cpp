/*
 * Asks for copies, printer and pages, and turns the answer into a plain list of page numbers in
 * colPaginas. The caller sets the limits, the current page and the page index before exec(), since
 * the first show reads them to decide whether accepting is possible. Accepting rebuilds the list
 * from the chosen option; a typed range is split and checked piece by piece against the limits.
 * The results count when booAceptar is true, and a failed check leaves the dialog open.
 */
#include "print/engine/F_OPCIMP.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "common/UTL_STR.h"
#include "common/clsGesMSG.h"
#include "common/ui/VentanaMensajesQt.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/F_LISTA_PAGINAS.h"

namespace {

// Makes printer names comparable whatever their case or outer blanks.
std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// A whole number and nothing else (blanks around it allowed).
bool esNumero(const std::string& texto) {
    const std::string limpio = vb::Trim(texto);
    // Nine digits at most keep the std::stol of booValidarPagina within a 32-bit long: 999999999
    // fits, ten digits might not. A sign is refused below, being no digit.
    if (limpio.empty() || limpio.size() > 9) return false;
    for (char c : limpio)
        if (c < '0' || c > '9') return false;
    return true;
}

// Creates a named child widget. The Qt parent owns and deletes it, which is why the members are
// plain pointers.
template <class W>
W* control(QWidget* padre, const char* nombre, int indice = -1) {
    auto* w = new W(padre);
    qtui::setControlName(*w, nombre, indice);
    return w;
}

}  // namespace

F_OPCIMP::F_OPCIMP(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_OPCIMP");
    qtui::placeTwips(*this, 0, 0, 7035, 4080);
    setFixedSize(size());
    auto* fra = control<QGroupBox>(this, "fra");
    qtui::placeTwips(*fra, 60, 0, 6915, 3345);
    const char* etiquetas[2] = {"MSG:NUM_COPIAS", "MSG:IMPRESORA"};
    for (int i = 0; i < 2; ++i) {
        lbl_[i] = control<QLabel>(fra, "lbl", i);
        lbl_[i]->setText(QStringLiteral("_"));
        qtui::setTag(*lbl_[i], etiquetas[i]);
        qtui::placeTwips(*lbl_[i], 240, 300 + i * 480, 2000, 315);
    }
    txtCopias_ = control<QLineEdit>(fra, "txtCopias");
    txtCopias_->setAlignment(Qt::AlignCenter);
    txtCopias_->setText(QStringLiteral("1"));
    qtui::placeTwips(*txtCopias_, 2400, 300, 1125, 315);
    cboImpresoras_ = control<QComboBox>(fra, "cboImpresoras");
    qtui::placeTwips(*cboImpresoras_, 2400, 780, 3075 + 1200, 315);
    const char* opciones[3] = {"MSG:BORRADOR_PAGINA", "MSG:BORRADOR_TODAS", "MSG:BORRADOR_SELECCION"};
    for (int i = 0; i < 3; ++i) {
        optOpciones_[i] = control<QRadioButton>(fra, "optOpciones", i);
        optOpciones_[i]->setText(QStringLiteral("_"));
        qtui::setTag(*optOpciones_[i], opciones[i]);
        qtui::placeTwips(*optOpciones_[i], 240, 1320 + i * 360, 6400, 315);
        connect(optOpciones_[i], &QRadioButton::clicked, this, [this] { Opciones(); });
    }
    // setChecked does not emit clicked, so Opciones does not run here; the range controls are
    // switched off by hand further down to match this first option.
    optOpciones_[0]->setChecked(true);
    lblRango_ = control<QLabel>(fra, "lblRango");
    lblRango_->setText(QStringLiteral("_"));
    qtui::setTag(*lblRango_, "MSG:RANGO");
    qtui::placeTwips(*lblRango_, 240, 2400, 6500, 315);
    cmdRango_ = control<QToolButton>(fra, "cmdRango");
    cmdRango_->setText(QStringLiteral("…"));
    cmdRango_->setToolTip(QStringLiteral("TTT:SELECCION_LISTA"));
    qtui::placeTwips(*cmdRango_, 240, 2760, 435, 435);
    txtRango_ = control<QLineEdit>(fra, "txtRango");
    qtui::placeTwips(*txtRango_, 780, 2805, 5595, 345);
    for (QWidget* w : {static_cast<QWidget*>(lblRango_), static_cast<QWidget*>(cmdRango_),
                       static_cast<QWidget*>(txtRango_)})
        w->setEnabled(false);
    connect(cmdRango_, &QToolButton::clicked, this, [this] { SeleccionLista(); });
    const char* botones[2] = {"MSG:ACEPTAR_BOTON", "MSG:CANCELAR_BOTON"};
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = control<QPushButton>(this, "cmd", i);
        cmd_[i]->setText(QStringLiteral("_"));
        cmd_[i]->setAutoDefault(false);
        qtui::setTag(*cmd_[i], botones[i]);
        qtui::placeTwips(*cmd_[i], 3960 + i * 1560, 3420, 1455, 465);
    }
    connect(cmd_[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmd_[1], &QPushButton::clicked, this, [this] {
        booAceptar = false;
        // A cancelled dialog leaves no pages behind from an earlier refused attempt.
        colPaginas.clear();
        reject();
    });
}

std::string F_OPCIMP::texto(const char* codigo) const {
    return objGestorMensajes ? objGestorMensajes->strMensaje(codigo) : std::string(codigo);
}

void F_OPCIMP::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (cargado_) return;
    cargado_ = true;
    Form_Load();
}

void F_OPCIMP::Form_Load() {
    ui::trapped<bool>("Form_Load", false, [&] {
        colPaginas.clear();
        booImpresoras_ = false;
        booLimites_ = false;
        // Accepting stays off until a printer is selected and the limits make sense: 1 to 12 will
        // do, while a minimum of 0 or a maximum below the minimum keeps the button disabled.
        cmd_[0]->setEnabled(false);
        if (objGestorMensajes) {
            VentanaMensajesQt ventana(this);
            objGestorMensajes->CargarMensajes(ventana, "TITULO_OPCIONES_IMPRESION", true);
        }
        CargarImpresoras();
        booLimites_ = lngPaginaMin > 0 && lngPaginaMax >= lngPaginaMin;
        cmd_[0]->setEnabled(booImpresoras_ && booLimites_);
        return true;
    });
}

// Fills the printer box and preselects strImpresora, or the default printer when that is empty.
// elegida is a position counted from 1, with 0 for not found; without installed printers
// booImpresoras_ stays false and the dialog cannot be accepted.
void F_OPCIMP::CargarImpresoras() {
    booImpresoras_ = false;
    int elegida = 0;
    const auto instaladas = print::Printer::installedPrinters();
    if (!instaladas.empty()) {
        if (strImpresora.empty()) strImpresora = print::Printer::defaultPrinterName();
        for (const std::string& nombre : instaladas) {
            cboImpresoras_->addItem(QString::fromStdString(nombre));
            // Right after addItem, count() is the position of the new entry. Testing elegida for 0
            // lets the first match win.
            if (elegida == 0 && normal(nombre) == normal(strImpresora)) elegida = cboImpresoras_->count();
        }
    }
    // A wanted printer that is not installed gives way to the first one in the box.
    if (elegida == 0 && cboImpresoras_->count() > 0) elegida = 1;
    if (elegida >= 1 && elegida <= cboImpresoras_->count()) {
        cboImpresoras_->setCurrentIndex(elegida - 1);
        booImpresoras_ = true;
    }
}

void F_OPCIMP::Opciones() {
    const bool rango = optOpciones_[2]->isChecked();
    txtRango_->setEnabled(rango);
    lblRango_->setEnabled(rango);
    cmdRango_->setEnabled(rango);
}

// Turns the button index into the case numbers of Aceptar: the first button gives 1, the last 3,
// and 0 means none is checked.
int F_OPCIMP::intOpcionSeleccionada() const {
    for (int i = 0; i < 3; ++i)
        if (optOpciones_[i]->isChecked()) return i + 1;
    return 0;
}

void F_OPCIMP::SeleccionLista() {
    ui::trapped<bool>(" ", false, [&] {
        F_LISTA_PAGINAS lista(this);
        lista.objGesMensajes = objGestorMensajes;
        lista.colPaginas = colPaginasDocumento;
        lista.booModoSeleccion = true;
        lista.exec();
        if (lista.booAceptar) {
            std::vector<std::string> partes;
            for (long pagina : lista.colPaginasSeleccionadas) partes.push_back(std::to_string(pagina));
            // Ticked rows 2 and 5 become "2, 5", in the same notation that booAgregarIntervalo
            // parses on acceptance. The text replaces what was typed; cancelling the list keeps
            // it.
            txtRango_->setText(QString::fromStdString(vb::Join(partes, ", ")));
        }
        return true;
    });
}

// Starts from an empty page list at each press, so a refused attempt does not add to the next one.
// strImpresora and lngCopias are written after the checks have passed.
void F_OPCIMP::Aceptar() {
    const bool valido = ui::trapped<bool>("cmd_Click", false, [&] {
        colPaginas.clear();
        booAceptar = false;
        switch (intOpcionSeleccionada()) {
            case 1: AgregarPaginas(lngPaginaActual, lngPaginaActual); break;
            case 2: AgregarPaginas(lngPaginaMin, lngPaginaMax); break;
            case 3:
                if (!booAgregarIntervalo(txtRango_->text().toStdString())) {
                    ui::msgBox(texto("ERROR_RANGO_IMPRESION"), ui::style::Information);
                    return false;
                }
                break;
            default: break;
        }
        // The number the text starts with, a fraction rounded; none, or one beyond a Long, is 0.
        const long copias = vb::ValLong(txtCopias_->text().toStdString()).value_or(0);
        if (copias <= 0) {
            // No copy at all would print nothing although the user accepted.
            ui::msgBox(texto("ERROR_NUM_COPIAS"), ui::style::Information);
            return false;
        }
        strImpresora = cboImpresoras_->currentText().toStdString();
        lngCopias = copias;
        return true;
    });
    if (!valido) return;
    booAceptar = true;
    accept();
}

// With limits 1 to 10, "2-4, 7" gives 2, 3, 4, 7. Pages keep the typed order and repeats stay, so
// "3,3" gives page 3 twice. On false colPaginas may already hold the pieces before the bad one, so
// the result must be tested before the list is used.
bool F_OPCIMP::booAgregarIntervalo(const std::string& p_strTexto) {
    return ui::trappedBool("booAgregarIntervalo", [&] {
        colPaginas.clear();
        vb::Collection<std::string> piezas;
        UTL_STR::DescomponerCadena(p_strTexto, ",", piezas, 0, true);
        for (const std::string& pieza : piezas) {
            if (pieza.find('-') != std::string::npos) {
                vb::Collection<std::string> extremos;
                UTL_STR::DescomponerCadena(pieza, "-", extremos, 0, true);
                long desde = 0, hasta = 0;
                // The collection counts from 1. A range needs exactly two ends, both within the
                // limits, and in rising order: "5-3" is refused, "3-3" is one page.
                if (extremos.count() != 2 || !booValidarPagina(extremos[1], desde) ||
                    !booValidarPagina(extremos[2], hasta) || hasta < desde)
                    return false;
                AgregarPaginas(desde, hasta);
            } else {
                long pagina = 0;
                if (!booValidarPagina(pieza, pagina)) return false;
                AgregarPaginas(pagina, pagina);
            }
        }
        // A text that yields no page is refused as well, since there would be nothing to print.
        return !colPaginas.empty();
    });
}

// A page outside the limits makes the text invalid instead of being dropped: with a maximum of 10,
// "8-12" is refused as a whole. p_lngPagina is 0 whenever the result is false.
bool F_OPCIMP::booValidarPagina(const std::string& p_strTexto, long& p_lngPagina) const {
    p_lngPagina = 0;
    if (!esNumero(p_strTexto)) return false;
    const long pagina = std::stol(vb::Trim(p_strTexto));
    if (pagina < lngPaginaMin || pagina > lngPaginaMax) return false;
    p_lngPagina = pagina;
    return true;
}

// Skips pages outside the limits, which matters for the current page, as it comes from the caller
// without passing booValidarPagina.
void F_OPCIMP::AgregarPaginas(long p_lngDesde, long p_lngHasta) {
    for (long pagina = p_lngDesde; pagina <= p_lngHasta; ++pagina)
        if (pagina >= lngPaginaMin && pagina <= lngPaginaMax) colPaginas.push_back(pagina);
}
