/*
 * Asks for a new NIF and has it replaced in the database. The caller sets the table, the field,
 * the forbidden NIFs and the current NIF in strNif before showing the dialog; the first show moves
 * strNif to strNifAnterior_ and empties it. Both buttons lead to Pulsar, which for Accept runs the
 * checks and the change in booCambiar. Cancel closes through accept() as well, so the outcome must
 * be read from booModificado and strNif, not from the dialog's result code.
 */
#include "main/entry/F_NIF.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/entry/DisenoFormulario.h"
#include "main/entry/FiltroEventosEntrada.h"
#include "main/entry/ReglasDomicilio.h"
#include "main/model/clsModNifPrivada.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "validation/fields/clsValNIF.h"

F_NIF::F_NIF(ServiciosPantallas& p_Servicios, clsModNifPrivada& p_objModNifPrivada, QWidget* p_Padre)
    : QDialog(p_Padre), objModNifPrivada(&p_objModNifPrivada), p(p_Servicios) {
    qtui::setControlName(*this, "F_NIF");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    setWindowTitle("Modificar Nif_");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::placeTwips(*this, 0, 0, 3915, 1785);
    setFixedSize(size());
    DisenoFormulario f(*this);
    Frame1 = f.marco("Frame1", -1, "", 90, 0, 3735, 855);
    const DisenoFormulario m = f.dentro(*Frame1);
    Lbl[1] = m.etiqueta("Lbl", 1, "Introduzca el nuevo Nif_", 120, 90, 3495);
    Lbl[0] = m.etiqueta("Lbl", 0, "Nif _", 480, 450, 780);
    txt[0] = new QLineEdit(Frame1);
    qtui::setControlName(*txt[0], "txt", 0);
    qtui::placeTwips(*txt[0], 1320, 420, 1500, 315);
    txt[0]->setFrame(false);
    txt[0]->setAlignment(Qt::AlignCenter);
    txt[0]->setMaxLength(9);
    Cmd[0] = f.boton("Cmd", 0, "&Aceptar_", 780, 945, 1155, 375);
    Cmd[1] = f.boton("Cmd", 1, "&Cancelar_", 2040, 945, 1155, 375);
    for (int i = 0; i < 2; ++i) connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    // The textEdited signal is not emitted by setText, so writing the upper-case text back does
    // not call this again. The cursor is saved because setText moves it to the end, which would
    // disturb typing in the middle of the NIF.
    connect(txt[0], &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int cursor = txt[0]->cursorPosition();
        const QString mayusculas = QString::fromStdString(vb::UCase(texto.toStdString()));
        if (mayusculas != texto) {
            txt[0]->setText(mayusculas);
            txt[0]->setCursorPosition(cursor);
        }
    });
    txt[0]->installEventFilter(this);
    (new FiltroEventosEntrada(*this, p.EnviarTecla_Tab, {}))->Vigilar();
}

clsModNifPublica& F_NIF::objModNifPublica() { return objModNifPrivada->objModNifPublica; }

bool F_NIF::booAgregarNif(const std::string& p_strCampoNif, const std::string& p_strMensajeProhibido) {
    return ui::trappedBool("Agregar Nif", [&] {
        colNifProhibido.push_back(p_strCampoNif);
        if (!vb::Trim(p_strMensajeProhibido).empty()) colMensajeProhibido.push_back(p_strMensajeProhibido);
        return true;
    });
}

void F_NIF::showEvent(QShowEvent* p_Evento) {
    QDialog::showEvent(p_Evento);
    // A dialog gets a show event each time it is shown. Cargar must run once only, because it
    // moves strNif to strNifAnterior_ and empties it; a second run after a cancel would replace
    // the old NIF with an empty text.
    if (cargado_) return;
    cargado_ = true;
    Cargar();
}

void F_NIF::Cargar() {
    ui::StepRunner pasos("Form load");
    pasos.step([&] {
        booModificado = false;
        strNifAnterior_ = strNif;
        strNif.clear();
    });
    pasos.step([&] { p.GestorPantallas.Definiciones.item(strNombre).booInicializarPantalla(this, strIdioma, false); });
    pasos.step([&] { txt[0]->clear(); });
}

bool F_NIF::eventFilter(QObject* p_Objeto, QEvent* p_Evento) {
    if (p_Objeto == txt[0]) {
        if (p_Evento->type() == QEvent::FocusIn) {
            // Queued so that the text is selected after the mouse press that gave the focus has
            // been handled; that press would otherwise place the cursor and undo the selection.
            QMetaObject::invokeMethod(txt[0], &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (p_Evento->type() == QEvent::FocusOut && booFormatearNifIncorrecto) {
            txt[0]->setText(QString::fromStdString(ReglasDomicilio::strNormalizarNif(txt[0]->text().toStdString())));
        }
    }
    return QDialog::eventFilter(p_Objeto, p_Evento);
}

void F_NIF::Pulsar(int p_intIndice) {
    bool fallo = false;
    std::string mensaje;
    const bool cerrar = ui::trapped<bool>("Cmd Click", false, [&] {
        QCoreApplication::processEvents();
        // Cleared on every press, so that a cancel or a refused NIF leaves booModificado false and
        // strNif empty, even after an earlier attempt.
        booModificado = false;
        strNif.clear();
        const std::string nuevo = txt[0]->text().toStdString();
        objModNifPrivada->strIdioma = strIdioma;
        // A failure is only noted here, because Cancel must still close the dialog. It stops the
        // change further down, before booCambiar.
        if (!objModNifPrivada->booCargarMensajes()) fallo = true;
        strMSG_NoSeModificoNif = objModNifPrivada->strMSG_NoSeModificoNif;
        strMSG_NifIncorrecto = objModNifPrivada->strMSG_NifIncorrecto;
        if (p_intIndice == 1) return true;
        if (p_intIndice != 0) return false;
        if (nuevo == strNifAnterior_) {
            mensaje = strMSG_NoSeModificoNif;
            return false;
        }
        if (fallo) return false;
        if (!booCambiar(nuevo, mensaje)) return false;
        strNif = nuevo;
        booModificado = true;
        return true;
    });
    if (cerrar) {
        accept();
        return;
    }
    // A refusal without a text shows no box; in either case the dialog stays open and the focus
    // returns to the NIF.
    if (!mensaje.empty()) ui::msgBox(mensaje, ui::style::Information, windowTitle().toStdString());
    txt[0]->setFocus();
}

// The first check that refuses ends the method: the forbidden NIFs, then the validator unless
// booAdmitirNifIncorrecto is set, then booValidarNif for the table. The database is opened here
// only when all of them have passed.
bool F_NIF::booCambiar(const std::string& p_strNuevo, std::string& p_strMensaje) {
    for (std::size_t i = 0; i < colNifProhibido.size(); ++i) {
        if (colNifProhibido[i] != p_strNuevo) continue;
        p_strMensaje = colMensajeProhibido.empty()
                           ? strMensajeProhibido
                           : (i < colMensajeProhibido.size() ? colMensajeProhibido[i] : std::string());
        return false;
    }
    if (!booAdmitirNifIncorrecto) {
        fields::clsValNIF nif;
        nif.strValor(p_strNuevo);
        if (!nif.booVal_Correcto()) {
            p_strMensaje = strMSG_NifIncorrecto;
            return false;
        }
    }
    if (!objModNifPrivada->booValidarNif(strTabla, p_strNuevo, p_strMensaje)) return false;
    // A path set by the caller takes precedence; an empty one falls back to the path of the change
    // object.
    const std::string ruta = strBaseDatos.empty() ? objModNifPrivada->strBaseDatos : strBaseDatos;
    auto base = db::Database::open(ruta, db::OpenMode::Shared);
    bool existente = false;
    const bool cambiado = objModNifPublica().booModificacionNif(
        strTabla, strCampo, strMensajeDup, strNifAnterior_, p_strNuevo, *base, p_strMensaje, true, true, true,
        strcampoOpcional, varValorOpcional, existente);
    // Handed on whether or not the change succeeded, so the caller can read it after a refusal
    // too.
    booNifNuevoExistente = existente;
    base->close();
    return cambiado;
}
