/*
 * Keeps a form's controls in step with its window and its INI file, and can also snapshot their
 * enabled state and reach them by tag. The form's reference size has to be set by one of the two
 * Inicializar methods first, because the Asignar methods refuse to register a control without it.
 * Registration stores name, index and settings in clsMiniGesObj records rather than pointers, and
 * Resize, CargarControlesConMemoria and GuardarControlesConMemoria look the control up again on
 * the form they are given. The tag index differs: it holds guarded pointers and has to be built by
 * RecuperarTagControles before strValorControl can find anything. Most failures end in a message
 * box and do not reach the caller.
 */
#include "common/ui/clsManejadorControles.h"

#include <cmath>
#include <optional>

#include "common/ui/ControlesVentana.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace cv = ControlesVentana;

namespace {

// Keys of the two record kinds defined in the constructor. A record has to be read and written
// with the key it was created under, since the property names belong to that kind.
const char* const Adaptable = "OBJ1";
const char* const ConMemoria = "OBJ2";

// One row of the property tables in the constructor. The rows are filled by position, so the order
// of these fields has to match the brace lists there.
struct Propiedad {
    const char* nombre;
    std::string tipo;
    bool obligatorio;
    const char* defecto;
    const char* descripcion;
};

// Call it from inside a catch block: the text comes from the exception being handled at that
// moment.
void mostrarFallo(const std::string& titulo) { ui::showFailure(titulo, ui::describeCurrentException()); }

// Turns a failed lookup into a VB "subscript out of range" error, so callers handle a missing
// control in the same catch as their other failures. The result is never null.
QObject* buscarOFallar(QWidget* form, const std::string& nombre, long indice) {
    QObject* control = cv::buscarControl(form, nombre, indice);
    if (!control) vb::raise(vb::err::SubscriptOutOfRange);
    return control;
}

}  // namespace

// The value comes back without surrounding spaces, and the same trim applies to a default that is
// returned. A read that throws yields an empty string, not valorDefecto.
std::string clsManejadorControles::strLeerINIControl(const std::string& fichero, const std::string& seccion,
                                                     const std::string& clave, const std::string& valorDefecto) {
    try {
        return vb::Trim(ini::readString(fichero, seccion, clave, valorDefecto));
    } catch (...) {
        return {};
    }
}

// A write that throws is dropped silently, so the caller cannot tell from this call whether the
// value was stored.
void clsManejadorControles::EscribirINIControl(const std::string& fichero, const std::string& seccion,
                                               const std::string& clave, const std::string& valor) {
    try {
        ini::writeString(fichero, seccion, clave, valor);
    } catch (...) {
    }
}

void clsManejadorControles::ObtenerNombreControl(const QObject* control, std::string& nombre, long& indice) {
    nombre = cv::nombre(control);
    indice = cv::indice(control);
}

// Declares both record kinds before any control can be registered. The property names given here
// are the string keys used by the Asignar, Cargar, Guardar and Resize methods, so renaming one
// means changing it there too.
clsManejadorControles::clsManejadorControles(clsMiniGesObj::Variante variante) : objMiniGesObj_(variante) {
    const bool principal = variante == clsMiniGesObj::Variante::ProgramaPrincipal;
    const std::string STR = clsMiniGesObj::strTipoString(), LNG = clsMiniGesObj::strTipoLong(),
                      BOO = clsMiniGesObj::strTipoBoolean();
    // campo and separador are created anew for each property, so nothing the call might leave in
    // them reaches the next one. The separator is empty for the main program and SinDefinir for
    // the other variants.
    auto definir = [&](const char* objeto, const char* descripcion, std::initializer_list<Propiedad> propiedades) {
        objMiniGesObj_.booAgregarObjeto(objeto, descripcion, "");
        for (const Propiedad& p : propiedades) {
            std::string campo, separador = principal ? std::string() : clsMiniGesObj::SinDefinir;
            objMiniGesObj_.booAgregarPropiedad(objeto, p.nombre, p.descripcion, p.tipo, p.obligatorio, p.defecto, campo,
                                               separador);
        }
    };
    // An index of -1 stands for a control without one; ResizeControl mentions the index in its
    // message from 0 upwards. The default proportion of 1 passes the window's whole change on to
    // the control.
    definir(Adaptable, "Control que cuando cambia de tamaño el fomulario se adapta al nuevo tamaño.",
            {{"strNombre", STR, true, "", "Propiedad Name del control"},
             {"lngIndex", LNG, false, "-1", "Propiedad Index del control"},
             {"lngLeft", LNG, true, "0", "Propiedad Left del control"},
             {"lngTop", LNG, true, "0", "Propiedad Top del control"},
             {"lngWidth", LNG, true, "0", "Propiedad Width del control"},
             {"lngHeight", LNG, true, "0", "Propiedad Height del control"},
             {"booControlAncho", BOO, false, "", "Indica si vamos a controlar la anchura del control"},
             {"booControlAlto", BOO, false, "", "Indica si vamos a controlar la altura del control"},
             {"booControlHorizontal", BOO, false, "", "Indica si vamos a controlar la posición horizontal del control"},
             {"booControlVertical", BOO, false, "", "Indica si vamos a controlar la posición vertical del control"},
             {"lngProporcionAncho", LNG, false, "1", "Indica la proporción del control de anchura."},
             {"lngProporcionAlto", LNG, false, "1", "Indica la proporción del control de altura."}});
    definir(ConMemoria, "Control cuyo valor se guarda/recupera automáticamente",
            {{"strNombre", STR, true, "", "Propiedad Name del Control"},
             {"lngIndex", LNG, true, "", "Propiedad Index del Control"},
             {"strSECCION", STR, true, "", "Nombre de la sección donde se guarda."},
             {"strVARIABLE", STR, true, "", "Nombre de la variable donde se guarda."},
             {"strVDEFECTO", STR, true, "", "Valor por defecto para el control."}});
}

clsManejadorControles clsManejadorControles::deBibliotecaPantallas() {
    clsManejadorControles manejador;
    manejador.strFicheroConfiguracion = (os::programFolder() / "KQ06_GESPAN.INI").string();
    return manejador;
}

// Records the outer size as the reference that Resize later subtracts from, so call it while the
// form still has the size its controls were laid out for. An MDI child is refused with a message
// and the stored size stays as it was.
void clsManejadorControles::InicializarFormularioNormal(QWidget* p_Form) {
    if (cv::esMdiHija(p_Form)) {
        ui::msgBox("Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild");
        return;
    }
    const QSize tamaño = cv::tamañoExterior(p_Form);
    lngAnchoOriginal_ = tamaño.width();
    lngAltoOriginal_ = tamaño.height();
}

// The caller supplies the reference size here instead of having it measured. It has to be in the
// unit of cv::tamañoExterior, because Resize subtracts that measure from it.
void clsManejadorControles::InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth,
                                                          std::int32_t p_lngHeight) {
    if (!cv::esMdiHija(p_Form)) {
        ui::msgBox("Lo formularios Normales (no MDIchild) deben inicilizarse con la función InicializarFormularioNormal");
        return;
    }
    lngAnchoOriginal_ = p_lngWidth;
    lngAltoOriginal_ = p_lngHeight;
}

// A negative width or height means that no reference size has been set. Zero passes this test, and
// ResizeControl then leaves that axis alone.
bool clsManejadorControles::booControlInicializado() {
    if (lngAnchoOriginal_ >= 0 && lngAltoOriginal_ >= 0) return true;
    ui::msgBox("No ha inicializado todavía el control", ui::style::Information, "Desarrollo");
    return false;
}

// Captures the control's geometry at the moment of the call, and every later resize is worked out
// from it. Register a control while the form still has its reference size, otherwise the two
// starting points do not belong together.
void clsManejadorControles::AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical, std::int32_t p_lngProporcionAncho,
                                                    std::int32_t p_lngProporcionAlto) {
    if (!booControlInicializado()) return;
    clsMiniGesObj::ValoresObjeto registro;
    if (!objMiniGesObj_.booCrearObjeto(Adaptable, registro)) return;
    auto& s = objMiniGesObj_;
    s.strValor(registro, Adaptable, "strNombre", cv::nombre(p_Control));
    s.lngValor(registro, Adaptable, "lngIndex", cv::indice(p_Control));
    // An object that is not a widget has no geometry to record. It is still registered, and
    // ResizeControl later reports it as a type mismatch.
    if (auto* widget = qobject_cast<QWidget*>(p_Control)) {
        const qtui::TwipsRect geometria = qtui::geometryTwips(*widget);
        s.lngValor(registro, Adaptable, "lngHeight", geometria.height);
        s.lngValor(registro, Adaptable, "lngWidth", geometria.width);
        s.lngValor(registro, Adaptable, "lngLeft", geometria.left);
        s.lngValor(registro, Adaptable, "lngTop", geometria.top);
    }
    s.booValor(registro, Adaptable, "booControlAncho", p_booControlarAncho);
    s.booValor(registro, Adaptable, "booControlAlto", p_booControlarAlto);
    s.booValor(registro, Adaptable, "booControlHorizontal", p_booDesplazarHorizontal);
    s.booValor(registro, Adaptable, "booControlVertical", p_booDesplazarVertical);
    s.lngValor(registro, Adaptable, "lngProporcionAncho", p_lngProporcionAncho);
    s.lngValor(registro, Adaptable, "lngProporcionAlto", p_lngProporcionAlto);
    colControlesAdaptables_.add(std::move(registro));
}

// Needs the reference size set as well, although this record holds no geometry. Section and
// variable are trimmed before being stored; the default is stored as given.
void clsManejadorControles::AsignarControlConMemoria(QObject* p_Control, const std::string& p_strSeccion,
                                                     const std::string& p_strVariable,
                                                     const std::string& p_strVDefecto) {
    const std::string seccion = vb::Trim(p_strSeccion);
    const std::string variable = vb::Trim(p_strVariable);
    if (!booControlInicializado()) return;
    clsMiniGesObj::ValoresObjeto registro;
    if (!objMiniGesObj_.booCrearObjeto(ConMemoria, registro)) return;
    auto& s = objMiniGesObj_;
    s.strValor(registro, ConMemoria, "strNombre", cv::nombre(p_Control));
    s.lngValor(registro, ConMemoria, "lngIndex", cv::indice(p_Control));
    s.strValor(registro, ConMemoria, "strSECCION", seccion);
    s.strValor(registro, ConMemoria, "strVARIABLE", variable);
    s.strValor(registro, ConMemoria, "strVDEFECTO", p_strVDefecto);
    colControlesConMemoria_.add(std::move(registro));
}

// Fills each registered control from the INI file, or from its default when the file has no value.
void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion) {
    auto& s = objMiniGesObj_;
    bool fallo = false;
    for (const auto& registro : colControlesConMemoria_) {
        try {
            const std::string valor = strLeerINIControl(
                p_strFicheroConfiguracion, s.strValor(registro, ConMemoria, "strSECCION"),
                s.strValor(registro, ConMemoria, "strVARIABLE"), s.strValor(registro, ConMemoria, "strVDEFECTO"));
            QObject* control = buscarOFallar(p_Form, s.strValor(registro, ConMemoria, "strNombre"),
                                             s.lngValor(registro, ConMemoria, "lngIndex"));
            // After the first failure the loop goes on looking controls up, so further missing
            // ones are still reported, but no more values are assigned. With controls A, B and C
            // and a failure on B, A is filled and C keeps what it had.
            if (!fallo) cv::asignarValor(control, valor);
        } catch (...) {
            mostrarFallo("Cargar Controles con Memoria");
            fallo = true;
        }
    }
}

// Writes each registered control's value under its own section and variable. The INI value is read
// first because it serves as the fallback below.
void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion) {
    auto& s = objMiniGesObj_;
    bool fallo = false;
    for (const auto& registro : colControlesConMemoria_) {
        try {
            const std::string seccion = s.strValor(registro, ConMemoria, "strSECCION");
            const std::string variable = s.strValor(registro, ConMemoria, "strVARIABLE");
            // The stored value (or the default) stands in for a value the control cannot give.
            std::string valor = strLeerINIControl(p_strFicheroConfiguracion, seccion, variable,
                                                  s.strValor(registro, ConMemoria, "strVDEFECTO"));
            QObject* control = buscarOFallar(p_Form, s.strValor(registro, ConMemoria, "strNombre"),
                                             s.lngValor(registro, ConMemoria, "lngIndex"));
            // Tested after the lookup, so a missing control is reported even when nothing more
            // will be written.
            if (fallo) continue;
            // A failure here does not skip the write: valor still holds what was read from the
            // file, and that goes back under the same key. Controls after this one are then looked
            // up but not saved.
            try {
                valor = cv::valor(control);
            } catch (...) {
                mostrarFallo("Guardar Controles con Memoria");
                fallo = true;
            }
            EscribirINIControl(p_strFicheroConfiguracion, seccion, variable, valor);
        } catch (...) {
            mostrarFallo("Guardar Controles con Memoria");
            fallo = true;
        }
    }
}

// The empty test comes first, so a form without adaptable controls resizes without the "not
// initialised" message.
void clsManejadorControles::Resize(QWidget* p_Form) {
    if (colControlesAdaptables_.empty() || !booControlInicializado()) return;
    const QSize tamaño = cv::tamañoExterior(p_Form);
    // Reference size less present size, so growth is negative. A form registered at width 6000 and
    // now 7500 wide gives dW = -1500, and subtracting that in ResizeControl enlarges the control.
    const std::int32_t dW = lngAnchoOriginal_ - tamaño.width();
    const std::int32_t dH = lngAltoOriginal_ - tamaño.height();
    for (const auto& registro : colControlesAdaptables_) ResizeControl(p_Form, registro, dW, dH);
}

// Works from the registered geometry, not the control's present one, so repeated resizes do not
// pile up rounding errors and returning to the reference size gives the registered values back.
void clsManejadorControles::ResizeControl(QWidget* form, const clsMiniGesObj::ValoresObjeto& registro, std::int32_t dW,
                                          std::int32_t dH) {
    const std::string titulo = "Resize Control";
    auto& s = objMiniGesObj_;
    const std::string nombre = s.strValor(registro, Adaptable, "strNombre");
    const std::int32_t indice = s.lngValor(registro, Adaptable, "lngIndex");
    QWidget* control = nullptr;
    try {
        control = qobject_cast<QWidget*>(buscarOFallar(form, nombre, indice));
        if (!control) vb::raise(vb::err::TypeMismatch);
    } catch (...) {
        mostrarFallo(titulo);
        ui::msgBox("No se pudo recuperar el control '" + nombre + "'" +
                       (indice >= 0 ? " de índice '" + std::to_string(indice) + "'" : std::string()) + ".",
                   ui::style::Information);
        return;
    }
    const std::int32_t pA = s.lngValor(registro, Adaptable, "lngProporcionAlto");
    const std::int32_t pW = s.lngValor(registro, Adaptable, "lngProporcionAncho");
    // The registered value less the window's change over the proportion, rounded half to
    // even; a zero reference size leaves nothing to measure that axis against.
    auto calcular = [&](const char* propiedad, std::int32_t cambio, std::int32_t proporcion,
                        std::int32_t referencia) -> std::optional<long> {
        try {
            if (referencia == 0) return std::nullopt;
            if (proporcion == 0) vb::raise(vb::err::DivisionByZero);
            const double valor = s.lngValor(registro, Adaptable, propiedad) - static_cast<double>(cambio) / proporcion;
            const long redondeado = std::lrint(valor);
            if (redondeado > 0) return redondeado;
        } catch (...) {
            mostrarFallo(titulo);
        }
        return std::nullopt;
    };
    qtui::TwipsRect geometria = qtui::geometryTwips(*control);
    // Each accepted measure is placed at once. geometria carries the earlier ones along, so
    // setting the width does not undo a height or top set just before.
    auto aplicar = [&](int qtui::TwipsRect::*medida, std::optional<long> valor) {
        if (!valor) return;
        geometria.*medida = static_cast<int>(*valor);
        qtui::placeTwips(*control, geometria.left, geometria.top, geometria.width, geometria.height);
    };
    if (s.booValor(registro, Adaptable, "booControlAlto"))
        aplicar(&qtui::TwipsRect::height, calcular("lngHeight", dH, pA, lngAltoOriginal_));
    if (s.booValor(registro, Adaptable, "booControlVertical"))
        aplicar(&qtui::TwipsRect::top, calcular("lngTop", dH, pA, lngAltoOriginal_));
    if (s.booValor(registro, Adaptable, "booControlAncho"))
        aplicar(&qtui::TwipsRect::width, calcular("lngWidth", dW, pW, lngAnchoOriginal_));
    if (s.booValor(registro, Adaptable, "booControlHorizontal"))
        aplicar(&qtui::TwipsRect::left, calcular("lngLeft", dW, pW, lngAnchoOriginal_));
}

// Replaces any earlier snapshot, so just one state per manager can be held. A control that throws
// while being read is left out and RecuperarEstadoControles will not touch it.
void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm) {
    colEstadoControles_.clear();
    for (QObject* control : cv::controles(p_frmForm)) {
        try {
            const long indice = cv::indice(control);
            // The index is kept as text, empty for a control without one; RestaurarControl turns
            // empty back into -1 for the lookup.
            colEstadoControles_.add(
                EstadoControl{indice >= 0 ? std::to_string(indice) : std::string(), cv::nombre(control), cv::habilitado(control)});
        } catch (...) {
        }
    }
}

// The lookup and the enabling are trapped separately. A control that is no longer found therefore
// produces two messages, one for the lookup and one for the unset object, and the remaining
// controls are still restored.
void clsManejadorControles::RestaurarControl(const EstadoControl& estado, QWidget* form) {
    QObject* control = nullptr;
    try {
        control = buscarOFallar(form, estado.nombre, estado.indice.empty() ? -1 : std::stol(estado.indice));
    } catch (...) {
        mostrarFallo("Restaurar Control");
    }
    try {
        if (!control) vb::raise(vb::err::ObjectVariableNotSet);
        cv::habilitar(control, estado.habilitado);
    } catch (...) {
        mostrarFallo("Restaurar Control");
    }
}

void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm) {
    for (const EstadoControl& estado : colEstadoControles_) RestaurarControl(estado, p_frmForm);
}

// Takes no snapshot itself: call GuardarEstadoControles beforehand if the present state is to be
// restored later. Controls that throw are passed over without a message.
void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm) {
    for (QObject* control : cv::controles(p_frmForm)) {
        try {
            cv::habilitar(control, false);
        } catch (...) {
        }
    }
}

// Rebuilds the index from nothing, so call it again after controls are added or tags change.
void clsManejadorControles::RecuperarTagControles(QWidget* p_Form) {
    colTagControles_.clear();
    for (QObject* control : cv::controles(p_Form)) AgregarTagControl(control);
}

// Keys are trimmed and upper-cased, so " Nombre " and "NOMBRE" are the same tag. The first control
// with a tag keeps it; a later one is announced as a duplicate and not indexed. Controls with no
// tag or a blank one are ignored.
void clsManejadorControles::AgregarTagControl(QObject* control) {
    const auto tag = cv::tag(control);
    if (!tag) return;
    const std::string clave = vb::UCase(vb::Trim(*tag));
    if (clave.empty()) return;
    if (colTagControles_.contains(clave)) {
        ui::msgBox("Hay valor de Tag duplicado: '" + clave + "'.");
        return;
    }
    // QPointer becomes null when the control is destroyed, which is why both strValorControl
    // methods test the pointer as well as the entry.
    colTagControles_.add(QPointer<QObject>(control), clave);
}

// Prefers the control's text and falls back to its caption. The test is for having a text at all,
// so an empty text is returned as empty and does not lead on to the caption. A control with
// neither gives an empty string without a message.
std::string clsManejadorControles::strValorControl(const std::string& p_strTag) {
    const std::string clave = vb::UCase(vb::Trim(p_strTag));
    const QPointer<QObject>* control = colTagControles_.find(clave);
    if (!control || !*control) {
        ui::msgBox("No se pudo encontrar ningún control con el TAG: '" + clave + "'", ui::style::Information);
        return {};
    }
    if (auto texto = cv::texto(*control)) return vb::Trim(*texto);
    if (auto caption = cv::caption(*control)) return vb::Trim(*caption);
    return {};
}

// Follows the same order as the reading overload: the caption is set when the control takes no
// text. A blank tag returns quietly here, whereas reading with one shows the "not found" message.
void clsManejadorControles::strValorControl(const std::string& p_strTag, const std::string& p_strValor) {
    const std::string clave = vb::UCase(vb::Trim(p_strTag));
    if (clave.empty()) return;
    const QPointer<QObject>* control = colTagControles_.find(clave);
    if (!control || !*control) {
        ui::msgBox("No se pudo encontrar ningún control con el TAG: '" + clave + "'", ui::style::Information);
        return;
    }
    if (!cv::asignarTexto(*control, p_strValor)) cv::asignarCaption(*control, p_strValor);
}
