/*
 * Typed keys enter through keyPressEvent, which asks FiltrarTecla what each becomes, while pastes
 * from the keyboard, the context menu and the middle button meet in Pegar, where the length limit
 * is applied. A visit to the field is a pair: focusInEvent has Resaltar keep the text it finds in
 * strValorGotFocus, and focusOutEvent has AlSalir check the number and, if need be, put that text
 * back. Text written by the program passes neither the key filter nor the length limit.
 * asignarMiembro and leerMiembro reach the same setters and fields by name.
 */
#include "screens/runtime/ctlTextBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/UTL_FOR.h"
#include "platform/qtui/FormControls.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace {

// The formats strFormato knows; any other name becomes TEXTO. FECHA and HORA get no character list
// from strCaracteresAceptados, so only the general exclusions of FiltrarTecla and strProhibidos
// narrow them.
const char* const Formatos[] = {"CODIGO", "NUMERO", "IMPORTE", "TEXTO", "FECHA", "HORA"};

// The character lists are searched by whole characters: in UTF-8 "ñ" takes two bytes and would not
// match as one key.
std::u32string aU32(const std::string& s) { return QString::fromStdString(s).toStdU32String(); }

// Sign, integer digits and decimal digits of a typed number; every other character is dropped.
// In a number "." is the thousands point; in an amount a single point is the decimal mark.
struct PartesNumero {
    std::string signo, entero, decimales;
};

PartesNumero trocear(const std::string& texto, bool numero) {
    PartesNumero p;
    std::string sinPuntos = texto;
    if (numero) sinPuntos.erase(std::remove(sinPuntos.begin(), sinPuntos.end(), '.'), sinPuntos.end());
    UTL_FOR::TrocearNumero(sinPuntos, p.signo, p.entero, p.decimales);
    return p;
}

}  // namespace

ctlTextBox::ctlTextBox(QWidget* parent) : QLineEdit(parent) {
    qtui::setControlClassName(*this, "ctlTextBox");
    setFrame(false);
    setMaxLength(32767);  // lngMaxLength limits what the user types or pastes; code writes any length
    // Dropped text would get in without passing keyPressEvent or Pegar.
    setAcceptDrops(false);
    colores(Qt::white, Qt::black);
}

bool ctlTextBox::booTabStop() const { return focusPolicy() != Qt::NoFocus; }

void ctlTextBox::booTabStop(bool valor) { setFocusPolicy(valor ? Qt::StrongFocus : Qt::NoFocus); }

// An empty result means "no restriction" to FiltrarTecla, not "nothing allowed". The four switches
// and strOtrosCaracteres count only for TEXTO with booCualquierCaracter off.
std::string ctlTextBox::strCaracteresAceptados() const {
    if (formato_ == "NUMERO" || formato_ == "IMPORTE") return std::string("0123456789,.") + (signo_ ? "-" : "");
    if (formato_ == "CODIGO") return "0123456789";
    if (formato_ == "TEXTO" && !booCualquierCaracter) {
        std::string s;
        if (booDigitos) s += "0123456789";
        if (booAlfabeticos) s += "ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";
        if (booEspacios) s += " ";
        return s + strOtrosCaracteres;
    }
    return {};
}

void ctlTextBox::Enfocar() {
    try {
        setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
    // A window that is not active gets no focusInEvent from setFocus yet, so the highlight is
    // applied here as well. When the event did arrive, the second run just stores the same text
    // again.
    Resaltar();
    QCoreApplication::processEvents();
}

void ctlTextBox::strCodigo(const std::string& valor) { codigo_ = vb::UCase(vb::Trim(valor)); }

// Rounds to the nearest integer, a half going to the even one (12.5 gives 12). A value beyond
// ±2147483647 gives 0, because casting it to 32 bits would be undefined.
std::int32_t ctlTextBox::lngCodigo() const {
    const double v = std::nearbyint(vb::Val(codigo_));
    return std::fabs(v) <= 2147483647.0 ? static_cast<std::int32_t>(v) : 0;
}

std::string ctlTextBox::Text() const { return vb::Trim(QLineEdit::text().toStdString()); }

void ctlTextBox::Text(const std::string& valor) { setText(QString::fromStdString(vb::Trim(valor))); }

void ctlTextBox::intAlineacion(int codigo) {
    setAlignment((codigo == 1 ? Qt::AlignRight : codigo == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

// Red is the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue; the setter unpacks in
// the same order.
std::uint32_t ctlTextBox::lngBackColor() const {
    const QColor c = palette().color(QPalette::Active, QPalette::Base);
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

void ctlTextBox::lngBackColor(std::uint32_t color) {
    colores(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF),
            palette().color(QPalette::Active, QPalette::Text));
}

void ctlTextBox::strFormato(const std::string& valor) {
    const std::string f = vb::UCase(vb::Trim(valor));
    formato_ = "TEXTO";
    for (const char* conocido : Formatos)
        if (f == conocido) formato_ = f;
}

// All three palette groups get the same pair, so the field looks alike when its window is inactive
// or the field is disabled.
void ctlTextBox::colores(const QColor& fondo, const QColor& texto) {
    QPalette p = palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::Base, fondo);
        p.setColor(grupo, QPalette::Text, texto);
    }
    setPalette(p);
}

// The order matters: backspace and tab pass before any test, and upper-casing comes before both
// lists, so with booMayusculas on those lists are compared with the capital letter. Outside ASCII
// only ñ and Ñ get through.
char32_t ctlTextBox::FiltrarTecla(char32_t tecla) const {
    if (tecla == 8 || tecla == 9) return tecla;
    if (tecla < 127) {
        if (std::u32string_view(U"<>[]'\"|*\n\r").find(tecla) != std::u32string_view::npos) return 0;
    } else if (tecla != U'ñ' && tecla != U'Ñ') {
        return 0;
    }
    // A full field still takes a key that replaces a selection. maximo_ starts at 0, so nothing
    // can be added by typing until lngMaxLength has been set.
    if (QLineEdit::text().size() >= maximo_ && !hasSelectedText()) return 0;
    if (formato_ == "TEXTO" && mayusculas_) {
        if (tecla == U'ñ')
            tecla = U'Ñ';
        else if (tecla >= 'a' && tecla <= 'z')
            tecla = tecla - 'a' + 'A';
    }
    const std::u32string aceptados = aU32(strCaracteresAceptados());
    if (!aceptados.empty() && aceptados.find(tecla) == std::u32string::npos) return 0;
    const std::u32string prohibidos = aU32(strProhibidos);
    if (!prohibidos.empty() && prohibidos.find(tecla) != std::u32string::npos) return 0;
    return tecla;
}

void ctlTextBox::keyPressEvent(QKeyEvent* event) {
    const QString texto = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();  // no line break; the form decides what Enter does
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+V is a character like any other for the filter; Shift+Insert is the same paste.
        if (FiltrarTecla(0x16) != 0) Pegar(QClipboard::Clipboard);
        return;
    }
    // Arrows, Home and other keys without text, and the deleting keys, go to QLineEdit unfiltered,
    // so they still work in a full field.
    if (texto.isEmpty() || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Tab ||
        event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::u32string teclas = texto.toStdU32String();
    if (teclas.size() != 1) return;
    const char32_t resultado = FiltrarTecla(teclas[0]);
    if (resultado == 0) return;
    // An unchanged key is passed on as the original event, which lets QLineEdit treat control
    // combinations as usual. Only a converted one, such as "a" turned into "A", is inserted by
    // hand, over any selection.
    if (resultado == teclas[0]) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insert(QString::fromStdU32String(std::u32string(1, resultado)));
}

namespace {

// The focus went with the window (another window, a menu) or comes back with it: while the
// window is away the field is not left, and its return is no new visit.
bool vuelveConLaVentana(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

}  // namespace

// Both conditions are needed to count as a return: the field was left with its window and the
// focus comes back for that reason. Then strValorGotFocus keeps the text of the first entry, so a
// refused number still goes back to that one.
void ctlTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool vuelve = dejadaConLaVentana_ && vuelveConLaVentana(*event);
    dejadaConLaVentana_ = false;
    if (!vuelve) Resaltar();
}

void ctlTextBox::Resaltar() {
    strValorGotFocus = QLineEdit::text().toStdString();
    selectAll();
    colores(QColor(0, 0, 255), Qt::white);
}

// The flag is set before the decision because the next focusInEvent relies on it. When the focus
// leaves with the window, AlSalir is skipped and the field keeps its highlight and selection.
void ctlTextBox::focusOutEvent(QFocusEvent* event) {
    dejadaConLaVentana_ = vuelveConLaVentana(*event);
    if (!dejadaConLaVentana_) AlSalir();
    QLineEdit::focusOutEvent(event);
}

// The look is restored first, so each early return below leaves a plain field. Exceptions end here
// and do not travel into Qt's event handling.
void ctlTextBox::AlSalir() {
    try {
        deselect();
        setCursorPosition(0);
        colores(Qt::white, Qt::black);
        const std::string texto = Text();
        if ((formato_ != "IMPORTE" && formato_ != "NUMERO") || texto.empty()) return;
        const PartesNumero p = trocear(texto, formato_ == "NUMERO");
        // Integer digits allowed: with 8 digits in all and 2 decimals the limit is 6, so
        // "1234567,5" is refused. Without a positive limit the text stays as typed, decimals
        // included.
        const std::int32_t limite = lngNumeroMaximoDigitos - lngDecimales;
        if (limite <= 0) return;
        std::string entero = p.entero;
        // Leading zeros do not count towards the limit, but one digit is kept: "000" becomes "0"
        // and "0012" becomes "12". Only this copy is trimmed.
        entero.erase(0, std::min(entero.find_first_not_of('0'), entero.size() > 0 ? entero.size() - 1 : 0));
        if (static_cast<std::int32_t>(entero.size()) > limite) {
            // Refused whole: dropping digits would change the amount.
            ui::msgBox("El valor '" + texto + "' tiene más de " + std::to_string(limite) +
                           " cifras enteras, que es lo que admite este campo.",
                       ui::style::Exclamation, "Narvesko Foru Aldundia");
            setText(QString::fromStdString(strValorGotFocus));
            return;
        }
        // The text is rewritten only when there are decimals to cut, and they are cut, not
        // rounded: a NUMERO "1.234,567" with 2 decimals becomes "1234,56", losing its thousands
        // point. With 0 decimals the comma goes too.
        if (static_cast<std::int32_t>(p.decimales.size()) <= lngDecimales) return;
        const std::string decimales = p.decimales.substr(0, static_cast<std::size_t>(std::max(0, lngDecimales)));
        std::string nuevo = p.signo + (p.entero.empty() ? "0" : p.entero);
        if (!decimales.empty()) nuevo += "," + decimales;
        setText(QString::fromStdString(nuevo));
    } catch (...) {
    }
}

void ctlTextBox::Pegar(QClipboard::Mode modo) {
    // As typing does: over the selection, and no further than lngMaxLength (a text that the
    // program wrote longer is kept as it is).
    if (isReadOnly()) return;
    const QString pegado = QGuiApplication::clipboard()->text(modo);
    // Selected text is about to be replaced, so it does not use up room: with a limit of 10 and 8
    // characters, 3 of them selected, 10 - (8 - 3) = 5 may come in. The result is held at 0 when
    // the text already exceeds the limit.
    const qsizetype libre = std::max<qsizetype>(0, maximo_ - (QLineEdit::text().size() - selectedText().size()));
    if (pegado.isEmpty() && !hasSelectedText()) return;
    insert(pegado.left(libre));
}

// Only the paste action is wired to QLineEdit::paste, so a disconnect that succeeds identifies it
// without looking at its caption. It is then wired to Pegar, which keeps the length limit.
void ctlTextBox::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard menu's paste, connected by signature or by pointer as the Qt release does it.
    for (QAction* accion : menu->actions())
        if (QObject::disconnect(accion, &QAction::triggered, this, &QLineEdit::paste) ||
            QObject::disconnect(accion, SIGNAL(triggered()), this, SLOT(paste())))
            connect(accion, &QAction::triggered, this, [this] { Pegar(QClipboard::Clipboard); });
    // Blocks until the menu closes, so the local pointer may own it. The focus lost to the popup
    // does not count as leaving the field.
    menu->exec(event->globalPos());
}

void ctlTextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X server's selection where the press put the cursor.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // Otherwise insert would replace a selection in this field. The return below keeps
        // QLineEdit from pasting a second time.
        deselect();
        Pegar(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ctlTextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // Enabling or disabling resets the background to white and keeps the text colour, so a colour
    // given through lngBackColor has to be set after the change of state.
    if (event->type() == QEvent::EnabledChange) colores(Qt::white, palette().color(QPalette::Active, QPalette::Text));
}

// Names are compared without regard to case. False means the name is unknown and nothing was
// changed; a value that is no number is stored as 0 by the integer members.
bool ctlTextBox::asignarMiembro(const std::string& nombre, const QVariant& valor) {
    const std::string n = vb::UCase(nombre);
    const std::string texto = valor.toString().toStdString();
    if (n == "LNGMAXLENGTH") lngMaxLength(valor.toInt());
    else if (n == "STRFORMATO") strFormato(texto);
    else if (n == "BOOSIGNO") booSigno(valor.toBool());
    else if (n == "BOOMAYUSCULAS") booMayusculas(valor.toBool());
    else if (n == "LNGDECIMALES") lngDecimales = valor.toInt();
    else if (n == "LNGNUMEROMAXIMODIGITOS") lngNumeroMaximoDigitos = valor.toInt();
    else if (n == "STRTOOLTIPTEXT") strToolTipText(texto);
    else if (n == "INTALINEACION") intAlineacion(valor.toInt());
    else if (n == "BOOCUALQUIERCARACTER") booCualquierCaracter = valor.toBool();
    else if (n == "BOOALFABETICOS") booAlfabeticos = valor.toBool();
    else if (n == "BOODIGITOS") booDigitos = valor.toBool();
    else if (n == "BOOESPACIOS") booEspacios = valor.toBool();
    else if (n == "STROTROSCARACTERES") strOtrosCaracteres = texto;
    else if (n == "STRPROHIBIDOS") strProhibidos = texto;
    else if (n == "LNGBACKCOLOR") lngBackColor(valor.toUInt());
    else if (n == "STRCODIGO") strCodigo(texto);
    else if (n == "TEXT") Text(texto);
    else if (n == "BOOTABSTOP") booTabStop(valor.toBool());
    else return false;
    return true;
}

// LNGCODIGO and STRCARACTERESACEPTADOS can be read but not assigned, being worked out from other
// members. For an unknown name `valor` is left untouched.
bool ctlTextBox::leerMiembro(const std::string& nombre, QVariant& valor) const {
    const std::string n = vb::UCase(nombre);
    if (n == "TEXT") valor = QString::fromStdString(Text());
    else if (n == "STRCODIGO") valor = QString::fromStdString(codigo_);
    else if (n == "LNGCODIGO") valor = lngCodigo();
    else if (n == "LNGBACKCOLOR") valor = lngBackColor();
    else if (n == "STRCARACTERESACEPTADOS") valor = QString::fromStdString(strCaracteresAceptados());
    else return false;
    return true;
}
