/*
 * Builds an input form at run time from the definitions in colPlantillaForm. The caller fills that
 * collection, and booValdef if defaults are wanted, before booCrearControles, which creates the
 * rows and loads each value from the INI file. Accepting walks the inputs kept in entradas,
 * collects their texts in colValores and writes them back to the same INI entries. booAceptar
 * holds the outcome for the caller.
 */
#include "printmodule/support/frmCargarParametros.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "validation/fields/FuncionesBasicas.h"

namespace mi {

namespace {

// A column missing from the row reads as an empty text, so optional columns need no test by the
// caller.
std::string columna(const FilaConsulta& fila, std::string_view nombre) {
    const std::string* valor = fila.find(nombre);
    return valor ? *valor : std::string();
}

QString q(const std::string& texto) { return QString::fromStdString(texto); }

// The new control belongs to its Qt parent, which deletes it; the raw pointers held by the form
// need no delete. Single controls pass -1 as index.
template <class W>
W* control(QWidget* form, const char* nombre, int indice, double l, double t, double w, double h) {
    auto* c = new W(form);
    qtui::setControlName(*c, nombre, indice);
    qtui::placeTwips(*c, l, t, w, h);
    return c;
}

// The least height that shows the buttons and the emblem whole.
constexpr int AltoMinimo = 2355;

}  // namespace

frmCargarParametros::frmCargarParametros(const std::string& carpeta, QWidget* parent) : QDialog(parent) {
    setObjectName("frmCargarParametros");
    setWindowTitle("Cargar Parámetros");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    strFicheroINI = UTL_FIC::strComponerRuta(carpeta.empty() ? os::programFolder().string() : carpeta, "~FicPar.ini");
    lblEntradaTexto0 = control<QLabel>(this, "lblEntradaTexto", 0, 180, 240, 3075, 255);
    txtEntradaParametro0 = control<QLineEdit>(this, "txtEntradaParametro", 0, 3360, 180, 4515, 315);
    cboLista0 = control<QComboBox>(this, "cboLista", 0, 3360, 510, 4515, 315);
    cmdEscogerFichero0 = control<QPushButton>(this, "cmdEscogerFichero", 0, 7980, 180, 435, 315);
    cmdEscogerFichero0->setText("...");
    cmdAceptar = control<QPushButton>(this, "cmdAceptar", -1, 9210, 1350, 1485, 435);
    cmdAceptar->setText("Aceptar");
    cmdAceptar->setDefault(true);
    cmdCancelar = control<QPushButton>(this, "cmdCancelar", -1, 9210, 1770, 1485, 435);
    cmdCancelar->setText("Cancelar");
    imgQVD = control<QLabel>(this, "imgQVD", -1, 8670, 150, 2370, 1905);
    // The emblem's area overlaps both buttons, so it goes to the bottom of the stacking order to
    // leave them visible and clickable.
    imgQVD->lower();
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    qtui::placeTwips(*this, 0, 0, AnchoForm, AltoMinimo);
}

bool frmCargarParametros::booCrearControles() {
    try {
        // The index 0 controls stay hidden and take no part in the rows, which are numbered from
        // 1.
        for (QWidget* plantilla : std::initializer_list<QWidget*>{lblEntradaTexto0, txtEntradaParametro0,
                                                                  cmdEscogerFichero0, cboLista0})
            plantilla->hide();
        int arriba = 200, fila = 1, tab = 0;
        QWidget* anterior = nullptr;
        std::string tipoAnterior;
        for (const FilaConsulta& definicion : colPlantillaForm) {
            std::string leader;
            for (int i = 0; i < 44; ++i) leader += " .";
            auto* etiqueta = control<QLabel>(this, "lblEntradaTexto", fila, 180, arriba + 10, 3075, 255);
            etiqueta->setText(q(columna(definicion, "ENTRADA_INI") + leader + " "));
            // Qt does not show a child added to an already visible parent by itself, hence the
            // explicit show.
            etiqueta->show();

            std::string tipo = columna(definicion, "TIPO_CONTROL_PANTALLA");
            // An unknown or blank type repeats the type of the row above: TXT followed by blank
            // gives two text rows. The first row has nothing to repeat and raises, which ends in a
            // false result.
            if (tipo != "TXT" && tipo != "SFC" && tipo != "PRI") {
                if (tipoAnterior.empty()) throw vb::Error(vb::err::InvalidCall, vb::runtimeErrorText(vb::err::InvalidCall));
                tipo = tipoAnterior;
            }
            QWidget* entrada;
            if (tipo == "PRI") {
                auto* lista = control<QComboBox>(this, "cboLista", fila, 3360, arriba, 4515, 315);
                for (const std::string& impresora : print::Printer::installedPrinters()) lista->addItem(q(impresora));
                entrada = lista;
            } else {
                entrada = control<QLineEdit>(this, "txtEntradaParametro", fila, 3360, arriba, 4515, 315);
            }
            auto* examinar = control<QPushButton>(this, "cmdEscogerFichero", fila, 7980, arriba, 435, 315);
            examinar->setText("...");
            // The click handler keeps its own copy of the row number, because fila has moved on by
            // the time the button is used.
            const int indice = fila;
            connect(examinar, &QPushButton::clicked, this, [this, indice] { cmdEscogerFichero_Click(indice); });
            // The tag ties the input to its definition: cmdAceptar_Click uses it as the key into
            // colPlantillaForm, so the definitions must be keyed by their NOMBRE.
            qtui::setTag(*entrada, columna(definicion, "NOMBRE"));
            entrada->show();
            // Each row gets a browse button, but only SFC rows show it; Qt passes over the hidden
            // ones when tabbing.
            examinar->setVisible(tipo == "SFC");
            if (anterior) setTabOrder(anterior, entrada);
            setTabOrder(entrada, examinar);
            anterior = examinar;

            std::string valor = fields::FuncionesBasicas::INI_strLeerString(
                strFicheroINI, columna(definicion, "SECCION_INI"), columna(definicion, "ENTRADA_INI"), "");
            // The stored value wins; the default comes in only when booValdef is set and the
            // stored one is blank.
            if (booValdef && vb::Trim(valor).empty()) valor = columna(definicion, "VALOR_DEFECTO");
            if (auto* lista = qobject_cast<QComboBox*>(entrada)) {
                lista->setCurrentIndex(-1);
                // The stored printer is matched without regard to case or outer spaces. If it is
                // no longer installed, the first printer is selected; with no printers the list
                // stays unselected.
                const std::string buscado = vb::UCase(vb::Trim(valor));
                for (int i = 0; i < lista->count(); ++i)
                    if (vb::UCase(vb::Trim(lista->itemText(i).toStdString())) == buscado) {
                        lista->setCurrentIndex(i);
                        break;
                    }
                if (lista->currentIndex() < 0 && lista->count() > 0) lista->setCurrentIndex(0);
            } else {
                static_cast<QLineEdit*>(entrada)->setText(q(valor));
            }
            entradas.push_back(entrada);
            tipoAnterior = tipo;
            ++fila;
            arriba += AltoFila;
            tab += 2;
        }
        // Up to five rows fit the minimum height: 5 * 325 + 700 = 2325 is raised to 2355, while
        // six rows give 2650.
        const int alto = std::max(static_cast<int>(colPlantillaForm.count()) * AltoFila + 700, AltoMinimo);
        qtui::placeTwips(*this, 0, 0, AnchoForm, alto);
        setFixedSize(size());
        // Moves a button vertically only. At the minimum height the tops are 905 and 1355, which
        // leaves the 435 high buttons clear of each other.
        const auto boton = [&](QPushButton* b, int top) {
            const auto g = qtui::geometryTwips(*b);
            qtui::placeTwips(*b, g.left, top, g.width, g.height);
        };
        boton(cmdAceptar, alto - 1450);
        boton(cmdCancelar, alto - 1000);
        return true;
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::OKCancel, "booCrearControles");
        return false;
    }
}

// Succeeds only when each text has been collected and written. A failure on the way clears
// booAceptar and leaves the form open, so the user can try again or cancel.
void frmCargarParametros::cmdAceptar_Click() {
    booAceptar = true;
    // Emptied first because a second attempt adds the same names again.
    colValores.clear();
    try {
        for (QWidget* entrada : entradas) {
            const std::string nombre = qtui::tag(*entrada);
            std::string texto;
            if (auto* lista = qobject_cast<QComboBox*>(entrada))
                texto = lista->currentIndex() < 0 ? std::string() : lista->currentText().toStdString();
            else
                texto = static_cast<QLineEdit*>(entrada)->text().toStdString();
            colValores.add(texto, nombre);
            const FilaConsulta& definicion = colPlantillaForm.item(nombre);
            // A result of 0 means the entry was not written and is turned into an error, so that
            // it takes the same way out as the others.
            if (fields::FuncionesBasicas::INI_intEscribirString(strFicheroINI, columna(definicion, "SECCION_INI"),
                                                                columna(definicion, "ENTRADA_INI"), texto) == 0)
                throw vb::Error(vb::err::PathFileAccess);
        }
    } catch (...) {
        booAceptar = false;
        return;
    }
    hide();
    done(QDialog::Accepted);
}

void frmCargarParametros::cmdCancelar_Click() {
    booAceptar = false;
    done(QDialog::Rejected);
}

// Closing from the title bar counts as cancelling.
void frmCargarParametros::closeEvent(QCloseEvent* event) {
    booAceptar = false;
    QDialog::closeEvent(event);
}

void frmCargarParametros::cmdEscogerFichero_Click(int indice) {
    ui::FileDialogRequest peticion;
    peticion.title = "Seleccione un Archivo";
    peticion.filters = {{"*.*", "*.*"}};
    // Without a chosen file the row keeps its text. The input is found by name and row number, the
    // pair given to it on creation.
    if (auto ruta = ui::dialogs().openFile(peticion))
        if (auto* texto = qobject_cast<QLineEdit*>(qtui::findControl(*this, "txtEntradaParametro", indice)))
            texto->setText(q(*ruta));
}

}  // namespace mi
