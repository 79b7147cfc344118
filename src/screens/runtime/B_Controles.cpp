/*
 * Turns a control type name into the matching property call of PropiedadesControl. AsignarControl
 * comes first: it finds the control and hands back the QObject that the other procedures take as
 * their first argument. Those procedures choose a branch by the type text, and a type they do not
 * know ends in a message or, in InicializarControl, in the plain tooltip path. Nothing is
 * remembered between calls, so the caller must pass the same type each time.
 */
#include "screens/runtime/B_Controles.h"

#include <QAction>
#include <QWidget>

#include "common/ui/ControlesVentana.h"
#include "platform/qtui/FormControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/PropiedadesControl.h"

namespace pc = PropiedadesControl;

namespace B_Controles {

namespace {

// Makes comparisons blind to case and outer blanks: " textbox " becomes "TEXTBOX".
std::string normalizado(const std::string& tipo) { return vb::UCase(vb::Trim(tipo)); }

// One step of a procedure: a failure is shown under the title and the next step runs.
template <class F>
void paso(const char* titulo, F&& cuerpo) {
    // A return inside the body ends only this step, not the procedure that called it. Every
    // exception type is caught, so the code after the step still runs.
    try {
        cuerpo();
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
    }
}

// The general search runs first. Menu entries are QAction objects and not widgets, so an indexed
// name that was not found is looked for again among the form's actions, where both index and
// trimmed name must match. With a negative index that second search is skipped. Returns null when
// nothing fits.
QObject* buscar(QWidget* form, const std::string& nombre, std::int32_t indice) {
    if (QObject* control = ControlesVentana::buscarControl(form, nombre, indice)) return control;
    if (indice >= 0)
        for (QAction* accion : form->findChildren<QAction*>())
            if (qtui::controlIndex(*accion) == indice && vb::EqualText(vb::Trim(qtui::controlName(*accion)), vb::Trim(nombre)))
                return accion;
    return nullptr;
}

}  // namespace

int intAlineacion(const std::string& p_strAlineacion) {
    const std::string a = normalizado(p_strAlineacion);
    return a == "DER" ? 1 : a == "CEN" ? 2 : 0;
}

bool AsignarControl(QWidget* p_Form, const std::string& p_strControl, std::int32_t p_lngIndice,
                    const std::string& p_strTipo, QObject*& p_Control) {
    return ui::trappedBool("Asignar control", [&] {
        // Raised inside the trap and before the search, because both the search and the error text
        // below need a form.
        if (!p_Form) vb::raise(vb::err::ObjectVariableNotSet);
        if (p_strTipo == "FORM") {
            p_Control = p_Form;
            return true;
        }
        QObject* control = buscar(p_Form, p_strControl, p_lngIndice);
        // The message adds the index only when one was asked for: "opt" with index 2 is reported
        // as 'opt(2)', with index -1 as 'opt'.
        if (!control)
            vb::raise(vb::err::SubscriptOutOfRange,
                      "El formulario '" + qtui::controlName(*p_Form) + "' no tiene el control '" + p_strControl +
                          (p_lngIndice >= 0 ? "(" + std::to_string(p_lngIndice) + ")" : std::string()) + "'");
        p_Control = control;
        return true;
    });
}

void AsignarDescripcion(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strDescripcion) {
    paso("Control: Asignar Descripción", [&] {
        const std::string tipo = normalizado(p_strTipo);
        // Three outcomes: these types get the caption, the text boxes, CUSTOM_SINO and COMBO are
        // accepted without doing anything, and only a type in neither group brings up the message.
        if (tipo == "LABEL" || tipo == "CHECK" || tipo == "OPTION" || tipo == "FORM" || tipo == "BOTON" ||
            tipo == "FRAME" || tipo == "MENU") {
            pc::Caption(p_Control, p_strDescripcion);
        } else if (tipo == "TEXTBOX" || tipo == "CUSTOM_TEXTBOX" || tipo == "CUSTOM_SINO" || tipo == "COMBO") {
        } else {
            // The control can be null here, so its name is read only when there is one.
            ui::msgBox("No se encuentra el tipo de control '" + p_strTipo + "' del control '" +
                           (p_Control ? qtui::controlName(*p_Control) : std::string()) + "'",
                       ui::style::Information, "Asignar Descripcion");
        }
    });
}

void RecuperarValor(QObject* p_Control, const std::string& p_strTipo, std::string& p_strValor) {
    // Cleared before the step, so that a failure, an unknown type or a combo without selection
    // gives an empty text and not what the caller's variable held before.
    p_strValor.clear();
    paso("Control: Recuperar valor", [&] {
        const std::string tipo = normalizado(p_strTipo);
        if (tipo == "COMBO") {
            // A position of -1 means that no entry is selected. Otherwise the value is the number
            // stored with the entry, not the text on show: an entry "Norte" with item data 12
            // gives "12".
            const int posicion = pc::ListIndex(p_Control);
            if (posicion > -1) p_strValor = std::to_string(pc::ItemData(p_Control, posicion));
        } else if (tipo == "TEXTBOX" || tipo == "CUSTOM_TEXTBOX" || tipo == "CUSTOM_SINO") {
            p_strValor = vb::Trim(pc::Text(p_Control));
        } else if (tipo == "CHECK") {
            // Only state 1 counts as ticked; any other state reads as "N".
            p_strValor = pc::ValueCheck(p_Control) == 1 ? "S" : "N";
        } else if (tipo == "OPTION") {
            p_strValor = pc::ValueOption(p_Control) ? "S" : "N";
        } else if (tipo == "LABEL") {
            p_strValor = vb::Trim(pc::Caption(p_Control));
        } else {
            ui::msgBox("Tipo de control no tratable: '" + p_strTipo + "'", ui::style::Information, "Recuperar Valor");
        }
    });
}

void AsignarValor(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strValor) {
    paso("Control: Asignar Valor", [&] {
        const std::string tipo = normalizado(p_strTipo);
        // Only the yes/no types use this form of the value, so "s " ticks a check box. Text boxes
        // and labels get the value exactly as passed.
        const std::string marca = normalizado(p_strValor);
        if (tipo == "COMBO") {
            // A blank or non-numeric value leaves the combo's selection as it was.
            if (vb::Trim(p_strValor).empty() || !vb::IsNumeric(p_strValor)) return;
            const std::int16_t buscado = vb::Variant(p_strValor).toInteger();
            const int total = pc::ListCount(p_Control);
            // The entry is found by its item data, the same number RecuperarValor returns. The
            // first match wins, and with no match the current selection stays.
            for (int i = 0; i < total; ++i)
                if (pc::ItemData(p_Control, i) == buscado) {
                    pc::ListIndex(p_Control, i);
                    break;
                }
        } else if (tipo == "TEXTBOX" || tipo == "CUSTOM_TEXTBOX" || tipo == "CUSTOM_SINO") {
            pc::Text(p_Control, p_strValor);
        } else if (tipo == "CHECK") {
            pc::ValueCheck(p_Control, marca == "S" ? 1 : 0);
        } else if (tipo == "OPTION") {
            // The two defaults differ: a check box is ticked only by "S", while an option is set
            // by everything except "N". An empty value therefore clears a check box but sets an
            // option.
            pc::ValueOption(p_Control, marca != "N");
        } else if (tipo == "LABEL") {
            pc::Caption(p_Control, p_strValor);
        } else {
            ui::msgBox("Tipo de control no tratable: '" + p_strTipo + "'", ui::style::Information, "Asignar Valor");
        }
    });
}

void InicializarControl(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strAlineacion,
                        const std::string& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        std::int32_t p_lngLongitud, const std::string& p_strToolTip, std::int32_t p_lngDecimales,
                        std::int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const std::string& p_strOtrosCaracteres,
                        const std::string& p_strProhibidos) {
    const char* const titulo = "Inicializar Control";
    // The type is compared as it stands here: "textbox" is prepared as a plain control.
    const bool texto = p_strTipo == "TEXTBOX", propio = p_strTipo == "CUSTOM_TEXTBOX",
               sino = p_strTipo == "CUSTOM_SINO";
    // Sets one named member of a custom control as a step of its own, so that one member failing
    // does not keep the following ones from being set.
    auto miembro = [&](const char* nombre, const QVariant& valor) {
        paso(titulo, [&] { pc::Miembro(p_Control, nombre, valor); });
    };
    // A plain text box is prepared through typed property functions, a custom one through its
    // members by name; the length, and the alignment further down, therefore appear once for each
    // kind.
    if (texto) paso(titulo, [&] { pc::MaxLength(p_Control, p_lngLongitud); });
    if (propio) miembro("lngMaxLength", p_lngLongitud);
    const int alineacion = intAlineacion(p_strAlineacion);
    if (propio) {
        miembro("strFormato", QString::fromStdString(p_strFormatoGenerico));
        miembro("booSigno", p_booSigno);
        miembro("booMayusculas", p_booMayusculas);
        miembro("lngDecimales", p_lngDecimales);
        miembro("lngNumeroMaximoDigitos", p_lngNumeroMaximoDigitos);
    }
    // Both custom types take the tooltip through their own member. All other types, unknown ones
    // included, use the general tooltip property, which is the only setting they receive here
    // apart from the plain text box.
    if (propio || sino)
        miembro("strToolTipText", QString::fromStdString(p_strToolTip));
    else
        paso(titulo, [&] { pc::ToolTipText(p_Control, p_strToolTip); });
    if (propio) miembro("intAlineacion", alineacion);
    if (texto) paso(titulo, [&] { pc::Alignment(p_Control, alineacion); });
    if (propio) {
        miembro("booCualquierCaracter", p_booCualquierCaracter);
        miembro("booAlfabeticos", p_booAlfabeticos);
        miembro("booDigitos", p_booDigitos);
        miembro("booEspacios", p_booEspacios);
        miembro("strOtrosCaracteres", QString::fromStdString(p_strOtrosCaracteres));
        miembro("strProhibidos", QString::fromStdString(p_strProhibidos));
    }
}

}  // namespace B_Controles
