/*
 * Runs the letters' print options dialog: it builds the form, fills it, checks what the user
 * leaves in it and tells the caller through booAceptarPulsado whether to print. The parameter
 * collection stands between the widgets and the rest: Form_Load fills it from the INI file,
 * Mostrar copies it to the widgets, Guardar reads them back, and booValidar and Aceptar work on
 * the collection. The caller sets strIdioma and booAdministracion before showing the dialog, since
 * captions and visible fields are settled at the first show, and reads the values with
 * strValorParametro once it closes.
 */
#include "documents/model/F_IMPRESORA.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/B_Utilidades_Comun.h"
#include "documents/model/TeclaEnterComoTab.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "validation/fields/clsValFecha.h"

namespace documentos {
namespace {

// Form_Load reads and Aceptar writes under this same file and section; changing one use alone
// would lose the remembered options.
constexpr const char* Ini = "QVD.INI";
constexpr const char* Seccion = "OPCIONES IMPRESION";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// The Qt parent passed in owns the new widget, so nothing in this class deletes it.
template <class W>
W* control(QWidget* padre, const char* nombre, double x, double y, double ancho, double alto) {
    auto* w = new W(padre);
    qtui::setControlName(*w, nombre);
    qtui::placeTwips(*w, x, y, ancho, alto);
    return w;
}

// The leading number of a text as a whole number, 0 when there is none.
long numero(const std::string& texto) { return static_cast<long>(vb::Val(texto)); }

}  // namespace

// Captions stay empty here because strIdioma is assigned after construction; Form_Load sets them
// at the first show.
F_IMPRESORA::F_IMPRESORA(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_IMPRESORA");
    qtui::applyFont(*this, "Small Fonts", 6.75);
    // Creates the keys the dialog knows. The strValorParametro setter replaces values but adds no
    // key, so an option left out here would be answered with a message box.
    for (const auto& [clave, valor] : {std::pair{"LOC", ""}, {"FEC", ""}, {"IMP", ""}, {"INT", "1"}, {"ADM", "1"}})
        parametros_.add(valor, clave);
    fra_ = control<QFrame>(this, "fra", 60, 60, 4545, 1485);
    fra_->setFrameShape(QFrame::StyledPanel);
    // The date field has the room of a whole date in our font, which a line edit needs with its
    // caret and the font's overhangs; the place field stands that much further right.
    lblFecha_ = control<QLabel>(fra_, "lblFecha", 300, 255, 1140, 195);
    txtFecha_ = control<QLineEdit>(fra_, "txtFecha", 270, 450, 1140, 240);
    lblLocalidad_ = control<QLabel>(fra_, "lblLocalidad", 1500, 255, 2700, 195);
    txtLocalidad_ = control<QLineEdit>(fra_, "txtLocalidad", 1470, 450, 2745, 240);
    lblInteresado_ = control<QLabel>(fra_, "lblInteresado", 915, 870, 1620, 195);
    txtInteresado_ = control<QLineEdit>(fra_, "txtInteresado", 2550, 810, 630, 240);
    lblAdministracion_ = control<QLabel>(fra_, "lblAdministracion", 915, 1140, 1620, 195);
    txtAdministracion_ = control<QLineEdit>(fra_, "txtAdministracion", 2550, 1095, 645, 240);
    lblImpresora_ = control<QLabel>(this, "lblImpresora", 120, 1500, 2175, 195);
    lblImpresora_->hide();
    cboImpresora_ = control<QComboBox>(this, "cboImpresora", 120, 1695, 2175, 285);
    cmdAceptar_ = control<QPushButton>(this, "cmdAceptar", 2385, 1635, 1095, 375);
    cmdCancelar_ = control<QPushButton>(this, "cmdCancelar", 3510, 1635, 1095, 375);
    cmdAceptar_->setDefault(true);
    txtInteresado_->setAlignment(Qt::AlignCenter);
    txtAdministracion_->setAlignment(Qt::AlignCenter);
    for (QLineEdit* t : {txtFecha_, txtLocalidad_, txtInteresado_, txtAdministracion_}) t->installEventFilter(this);
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] {
        booAceptarPulsado = false;
        reject();
    });
    connect(txtFecha_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int n = static_cast<int>(texto.size());
        // The slash comes after year and month in Basque, after day and month otherwise: "2024"
        // becomes "2024/", "31/12" becomes "31/12/". setText does not emit textEdited, so the
        // handler does not call itself.
        const bool barra = strIdioma == "E" ? (n == 4 || n == 7) : (n == 2 || n == 5);
        if (barra) {
            txtFecha_->setText(texto + "/");
            txtFecha_->setCursorPosition(n + 1);
        }
    });
    for (QLineEdit* t : {txtLocalidad_, txtInteresado_, txtAdministracion_})
        connect(t, &QLineEdit::textEdited, this, [t](const QString& texto) {
            // setText sends the cursor to the end, so its position is kept and put back for a user
            // correcting the middle of a word.
            const int cursor = t->cursorPosition();
            t->setText(texto.toUpper());
            t->setCursorPosition(cursor);
        });
    new TeclaEnterComoTab(*this);
    qtui::placeTwips(*this, 0, 0, 4650, 2085);
}

std::string F_IMPRESORA::strValorParametro(const std::string& p_strParametro) const {
    if (const std::string* v = parametros_.find(p_strParametro)) return *v;
    ui::msgBox("No existe la clave: " + p_strParametro, ui::style::Information, "Get Parametros");
    return {};
}

void F_IMPRESORA::strValorParametro(const std::string& p_strParametro, const std::string& p_strValor) {
    if (std::string* v = parametros_.find(p_strParametro)) {
        *v = p_strValor;
        return;
    }
    ui::msgBox("Intentaba insertar una Clave " + p_strParametro + " incorrecta", ui::style::Information,
               "Let Parametro");
}

// Loads the form at the first show only, so hiding and showing the dialog again keeps what was
// typed. A later change of strIdioma would leave the captions as they are, while the slashes and
// the date check would follow the new value.
void F_IMPRESORA::showEvent(QShowEvent* event) {
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
        qtui::centrarSobrePropietario(*this);
    }
    QDialog::showEvent(event);
}

void F_IMPRESORA::Form_Load() {
    ui::StepRunner pasos("Form_Load");
    // Captions test for "C" and date layouts for "E", so callers should pass one of these two for
    // both to agree.
    const bool cas = strIdioma == "C";
    pasos.step([&] {
        setWindowTitle(cas ? "Opciones de Impresión" : "Inprimatzeko aukerak");
        lblFecha_->setText(cas ? "Fecha" : "Data");
        lblLocalidad_->setText(cas ? "Localidad" : "Herria");
        // Without administration copies the same box stands for the total, hence the other
        // caption.
        lblInteresado_->setText(booAdministracion ? (cas ? "Copias Interesado" : "Interesatuaren Kopiak")
                                                  : (cas ? "Número de copias" : "Aldakien Kopurua"));
        lblAdministracion_->setText(cas ? "Copias Administración" : "Administrazioaren Kopiak");
        lblImpresora_->setText(cas ? "Impresora" : "Inprimagailua");
        cmdAceptar_->setText(cas ? "&Aceptar" : "&Onartu");
        cmdCancelar_->setText(cas ? "&Cancelar" : "&Ezeztatu");
        lblAdministracion_->setVisible(booAdministracion);
        txtAdministracion_->setVisible(booAdministracion);
    });
    pasos.step([&] {
        mensajeFecha_ = cas ? "Fecha incorrecta" : "Data oker dago";
        mensajeCopias_ = cas ? "El número de copias no puede ser 0" : "0 aldaki inprimatzeko eskatu duzu";
    });
    pasos.step([&] {
        // The limits must be in place before Mostrar runs, because QLineEdit also cuts text set
        // from code: a stored place of 25 characters shows its first 20. Two characters keep a
        // count at 99 or less, and ten hold a date with its slashes.
        txtLocalidad_->setMaxLength(20);
        txtInteresado_->setMaxLength(2);
        txtAdministracion_->setMaxLength(2);
        txtFecha_->setMaxLength(10);
    });
    pasos.step([&] {
        cboImpresora_->clear();
        const std::string defecto = print::Printer::defaultPrinterName();
        for (const std::string& nombre : print::Printer::installedPrinters()) {
            cboImpresora_->addItem(q(nombre));
            // If no name matches the default, the combo stays on the first printer, which Qt
            // selects when an item enters an empty list.
            if (nombre == defecto) cboImpresora_->setCurrentIndex(cboImpresora_->count() - 1);
        }
        // With no printer installed the dialog can only be cancelled.
        if (cboImpresora_->count() == 0) cmdAceptar_->setEnabled(false);
    });
    pasos.step([&] {
        strValorParametro("FEC", vb::Today().format(strIdioma == "E" ? "YYYY/MM/DD" : "DD/MM/YYYY"));
    });
    // Pairs each key with its INI entry and the value used when the entry is missing. The names
    // are captured with initialisers because a C++17 lambda cannot capture structured bindings
    // directly.
    for (const auto& [clave, ini, defecto] : {std::tuple{"LOC", "Localidad", ""}, {"INT", "Interesado", "1"},
                                             {"ADM", "Administracion", "1"}, {"IMP", "Impresora", ""}})
        pasos.step([&, clave = clave, ini = ini, defecto = defecto] {
            strValorParametro(clave, B_Utilidades_Comun::strLeerINI("($WINDIR)", Ini, Seccion, ini, defecto));
        });
    Mostrar();
}

// Copies the collection to the widgets, every field under its own catch, so one that fails does
// not keep the others from being shown.
void F_IMPRESORA::Mostrar() {
    const auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
        }
    };
    paso([&] { txtLocalidad_->setText(q(parametros_["LOC"])); });
    // A count of 0 or a text without a number shows as "1"; the administration count is shown as
    // stored and may be 0.
    paso([&] { txtInteresado_->setText(q(numero(parametros_["INT"]) > 0 ? parametros_["INT"] : "1")); });
    paso([&] { txtAdministracion_->setText(q(parametros_["ADM"])); });
    paso([&] { txtFecha_->setText(q(parametros_["FEC"])); });
    paso([&] {
        // A remembered printer that is no longer installed is not found, and the selection made by
        // Form_Load stays.
        const int i = cboImpresora_->findText(q(parametros_["IMP"]), Qt::MatchExactly);
        if (i >= 0) cboImpresora_->setCurrentIndex(i);
    });
}

// Reads the widgets back in normal form without judging them: " bilbao " becomes "BILBAO", a count
// of "07" becomes "7" and an empty count "0". Checks belong to booValidar.
void F_IMPRESORA::Guardar() {
    parametros_["LOC"] = vb::Trim(vb::UCase(s(txtLocalidad_->text())));
    parametros_["INT"] = std::to_string(numero(s(txtInteresado_->text())));
    parametros_["ADM"] = std::to_string(numero(s(txtAdministracion_->text())));
    parametros_["FEC"] = vb::Trim(s(txtFecha_->text()));
    parametros_["IMP"] = cboImpresora_->currentIndex() >= 0 ? s(cboImpresora_->currentText()) : std::string();
}

// Checks the collection, not the widgets, so Guardar must have run just before. The first check
// that fails shows its message, puts the focus on the field concerned and ends the validation.
bool F_IMPRESORA::booValidar() {
    const bool cas = strIdioma == "C";
    const auto aviso = [&](const std::string& texto, QWidget* foco) {
        ui::msgBox(texto, ui::style::Information, s(windowTitle()));
        foco->setFocus();
        return false;
    };
    const std::string falta = cas ? "Falta dato obligatorio" : "Nahitezko datuak falta dira";
    if (parametros_["LOC"].empty()) return aviso(falta, txtLocalidad_);
    if (parametros_["FEC"].empty()) return aviso(falta, txtFecha_);
    fields::clsValFecha fecha;
    // The expected layout has to match the one used for today's date in Form_Load and for the
    // automatic slashes.
    fecha.Formato(strIdioma == "E" ? fields::tipffaaaammdd : fields::tipffDDMMAAAA);
    fecha.strValor(vb::Trim(parametros_["FEC"]));
    if (!fecha.booVal_Correcto()) return aviso(mensajeFecha_, txtFecha_);
    parametros_["FEC"] = vb::Trim(parametros_["FEC"]);
    // The counts are tested as a sum, so 2 and 0 pass while 0 and 0 are refused.
    if (numero(parametros_["ADM"]) + numero(parametros_["INT"]) == 0) return aviso(mensajeCopias_, txtInteresado_);
    return true;
}

void F_IMPRESORA::Aceptar() {
    ui::trapped<bool>("Cmd_click", false, [&] {
        // Cleared first, so a failed check or an error on the way leaves the dialog unaccepted; it
        // turns true after the options have been written.
        booAceptarPulsado = false;
        Guardar();
        if (!booValidar()) return false;
        for (const auto& [ini, clave] : {std::pair{"Localidad", "LOC"}, {"Interesado", "INT"},
                                         {"Administracion", "ADM"}, {"Impresora", "IMP"}})
            B_Utilidades_Comun::EscribirINI("($WINDIR)", Ini, Seccion, ini, parametros_[clave]);
        booAceptarPulsado = true;
        accept();
        return true;
    });
}

bool F_IMPRESORA::eventFilter(QObject* objeto, QEvent* evento) {
    auto* texto = qobject_cast<QLineEdit*>(objeto);
    if (!texto) return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) {
        // Queued because the mouse press that gives the focus goes on to place the cursor, which
        // would undo a selection made right now.
        QMetaObject::invokeMethod(texto, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (evento->type() == QEvent::FocusOut) {
        // Leaving a field shows its normalised value. Guardar has to go first: Mostrar alone would
        // put the older values back over what the user has just typed or the printer just chosen.
        Guardar();
        Mostrar();
    } else if (evento->type() == QEvent::KeyPress && texto == txtFecha_) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The whole date goes at once. Erasing one character of "31/" would leave "31", and the
        // textEdited handler would add the slash again.
        if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) {
            txtFecha_->clear();
            return true;
        }
        const QString t = tecla->text();
        // Other keys are swallowed by returning true, including the typed slash, which the handler
        // inserts itself, the arrows and Ctrl+V.
        const bool digito = t.size() == 1 && t[0] >= '0' && t[0] <= '9';
        const bool navegacion = tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab ||
                                tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter ||
                                tecla->key() == Qt::Key_Escape;
        if (!digito && !navegacion) return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace documentos
