/*
 * Fills three registries from the catalogue tables and then serves the screens from them. Loading
 * runs formats, interfaces, captions, each with one sorted query whose rows are grouped by screen
 * where the table holds several rows for one. Afterwards a control operation goes from the screen
 * name to its interface, from object and property to a row, and from the row to the control on the
 * form, which is then changed through PropiedadesControl. The interfaces point back to this
 * manager to copy formats, so it must outlive them.
 */
#include "screens/runtime/clsGestorPantallas.h"

#include <QColor>
#include <QVariant>

#include "platform/qtui/FormControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/F_INICIO.h"
#include "screens/runtime/F_LISTA.h"
#include "screens/runtime/PropiedadesControl.h"

namespace pc = PropiedadesControl;

namespace {

ListaNombres lista(std::initializer_list<const char*> nombres) {
    ListaNombres l;
    for (const char* n : nombres) l.add(n);
    return l;
}

// Adds the element under its key, or without one when the key is empty; false after a message.
template <class T>
bool booAgregarElemento(vb::Collection<T>& registro, T elemento) {
    // An exception while adding becomes a shown message and a false result, so the loading loops
    // can test it instead of catching it.
    return ui::trappedBool("Agregar elemento", [&] {
        // Copied before the move: strKey may hand out a reference into the element, which would be
        // left empty or undefined once the element has been moved into the registry.
        const std::string clave = elemento.strKey();
        if (clave.empty())
            registro.add(std::move(elemento));
        else
            registro.add(std::move(elemento), clave);
        return true;
    });
}

// A property write tried on its own: a control that lacks it stays unchanged.
template <class F>
void intentar(F&& escribir) {
    // Failures are dropped without a message. Each property needs its own call, since a throw
    // skips whatever is left in the same one.
    try {
        escribir();
    } catch (...) {
    }
}

// The rows of one catalogue table, read by one query.
bool leerTabla(InterfazAlmacenamiento& almacen, ListaNombres& campos, ListaNombres& tablas, OpcionesConsulta& opciones,
               ListaNombres& orden, ResultadoConsulta& filas) {
    return almacen.booRecuperarDatos(campos, tablas, opciones, orden, filas);
}

}  // namespace

// The order of the names in the field lists fixes the column positions in the rows: FORMATO is
// seventh among the interface fields, so fila.item(7) is the format. A name inserted in the middle
// shifts the numbers used here, in clsInterfazPantalla and in clsDefinicionPantalla. PANTALLA must
// stay first in the sort lists of interfaces and definitions, because the grouping by screen
// compares a row only with the last screen added.
clsGestorPantallas::clsGestorPantallas()
    : Interfaces_Campos(lista({"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
                               "ALINEACION"})),
      Interfaces_CamposOrdenacion(lista({"PANTALLA", "CONTROL", "INDICE"})),
      Interfaces_Tablas(lista({"INTERFACES_PAN"})),
      Definiciones_Campos(lista({"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"})),
      Definiciones_CamposOrdenacion(lista({"PANTALLA", "CONTROL", "INDICE"})),
      Definiciones_Tablas(lista({"DEFINICIONES_PAN"})),
      Formatos_Campos(lista({"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD", "DECIMALES",
                             "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
                             "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES",
                             "PROHIBIDOS"})),
      Formatos_CamposOrdenacion(lista({"FORMATO"})),
      Formatos_Tablas(lista({"INTERFACES_PAN_FORMATOS"})) {}

bool clsGestorPantallas::booCargarGestorPantallas(InterfazAlmacenamiento& p_InterfazAlmacenamiento) {
    return ui::trappedBool("Cargar Gestor Pantallas", [&] {
        // The && stops at the first load that returns false. Formats go first because
        // booCargarInterfaces checks the format names against them.
        return booCargarFormatos(p_InterfazAlmacenamiento) && booCargarInterfaces(p_InterfazAlmacenamiento) &&
               booCargarDefiniciones(p_InterfazAlmacenamiento);
    });
}

// The inner trap deals with one row, the outer one with the query itself; both show the failure
// and make the result false.
bool clsGestorPantallas::booCargarFormatos(InterfazAlmacenamiento& almacen) {
    bool ok = true;
    try {
        // Emptied before the query, so a failed read leaves no formats rather than the old ones.
        Formatos.clear();
        ResultadoConsulta filas;
        ok = leerTabla(almacen, Formatos_Campos, Formatos_Tablas, OpcionesConsulta_, Formatos_CamposOrdenacion, filas);
        // ok is part of the condition: a query that failed gives no pass at all, and a row that
        // fails ends the loop, with the rows before it kept.
        for (long i = 1; ok && i <= filas.count(); ++i) {
            try {
                const FilaConsulta& fila = filas.item(i);
                // The row comes by position and clsFormato asks by column name, so the texts are
                // keyed here. The loop stops at the shorter of the two counts; a column left out
                // is then reported by booCargar.
                vb::Collection<std::string> valores;
                for (long c = 1; c <= Formatos_Campos.count() && c <= fila.count(); ++c)
                    valores.add(fila.item(c), Formatos_Campos.item(c));
                clsFormato formato;
                formato.booCargar(valores);
                // Taken out before the move. booCargar has already trimmed and upper-cased it.
                const std::string clave = formato.strFormato;
                Formatos.add(std::move(formato), clave);
            } catch (...) {
                ui::showFailure("Cargar Formatos", ui::describeCurrentException());
                ok = false;
            }
        }
    } catch (...) {
        ui::showFailure("Cargar Formatos", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

// Builds one clsInterfazPantalla for each run of rows with the same screen name and hangs the rows
// on it. As with the formats, the registry is emptied first and the first row that fails ends the
// load.
bool clsGestorPantallas::booCargarInterfaces(InterfazAlmacenamiento& almacen) {
    bool ok = true;
    try {
        Interfaces.clear();
        ResultadoConsulta filas;
        ok = leerTabla(almacen, Interfaces_Campos, Interfaces_Tablas, OpcionesConsulta_, Interfaces_CamposOrdenacion,
                       filas);
        for (long i = 1; ok && i <= filas.count(); ++i) {
            try {
                const FilaConsulta& fila = filas.item(i);
                // Rows named ALTA, alta, BAJA give two screens: the first opens ALTA, the second
                // joins it, the third opens BAJA.
                const std::string pantalla = fila.item(1);
                // Rows of one screen arrive together; its name is matched without regard to case.
                if (Interfaces.empty() || !vb::EqualText(pantalla, Interfaces.item(Interfaces.count()).strPantalla)) {
                    clsInterfazPantalla interfaz;
                    // A plain pointer, not owned. It stays valid because the manager cannot be
                    // copied, and Transferencia needs it to reach the formats.
                    interfaz.GestorPantallas = this;
                    interfaz.strPantalla = pantalla;
                    // Without its screen the row must not go on: it would be added below to the
                    // screen before it.
                    if (!booAgregarElemento(Interfaces, std::move(interfaz))) {
                        ok = false;
                        continue;
                    }
                }
                // Only a notice: the row is added all the same and the result does not change. An
                // empty format passes the check.
                if (!booExisteFormato(fila.item(7)))
                    ui::msgBox("Error en el control '" + fila.item(4) + "(" + fila.item(5) + ") de la pantalla '" +
                                   fila.item(1) + ": Su formato '" + fila.item(7) +
                                   "' no está definido en la tabla INTERFACES_PAN_FORMATOS.",
                               ui::style::Information, "Cargar Interfaces");
                // The last screen is the one this row belongs to. The key must be made by the same
                // function that booObtenerControl uses, or the row could not be found again.
                Interfaces.item(Interfaces.count()).Controles.add(fila, strClaveCampoInterfaz(fila.item(2), fila.item(3)));
            } catch (...) {
                ui::showFailure("Cargar Interfaces", ui::describeCurrentException());
                ok = false;
            }
        }
    } catch (...) {
        ui::showFailure("Cargar Interfaces", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

// Groups the caption rows by screen in the same way as booCargarInterfaces, relying on the same
// sort by PANTALLA.
bool clsGestorPantallas::booCargarDefiniciones(InterfazAlmacenamiento& almacen) {
    bool ok = true;
    try {
        Definiciones.clear();
        ResultadoConsulta filas;
        ok = leerTabla(almacen, Definiciones_Campos, Definiciones_Tablas, OpcionesConsulta_,
                       Definiciones_CamposOrdenacion, filas);
        for (long i = 1; ok && i <= filas.count(); ++i) {
            try {
                const FilaConsulta& fila = filas.item(i);
                const std::string pantalla = fila.item(1);
                if (Definiciones.empty() ||
                    !vb::EqualText(pantalla, Definiciones.item(Definiciones.count()).strPantalla)) {
                    clsDefinicionPantalla definicion;
                    definicion.strPantalla = pantalla;
                    // Skips the row when its screen could not be added, so that its caption does
                    // not land on the previous screen.
                    if (!booAgregarElemento(Definiciones, std::move(definicion))) {
                        ok = false;
                        continue;
                    }
                }
                // Added without a key: clsDefinicionPantalla walks these rows by position and
                // looks none up by name.
                Definiciones.item(Definiciones.count()).Controles.add(fila);
            } catch (...) {
                ui::showFailure("Cargar Definiciones", ui::describeCurrentException());
                ok = false;
            }
        }
    } catch (...) {
        ui::showFailure("Cargar Definiciones", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) const {
    try {
        // If the window cannot be made, the exception is dropped and p_Form keeps what it held, so
        // the caller has to test the pointer.
        p_Form = std::make_unique<F_INICIO>();
    } catch (...) {
    }
}

bool clsGestorPantallas::booDesplegarListaDescripciones(const ListaCodigos& p_Lista, const std::string& p_strIdioma,
                                                        std::string& p_strCodigo, std::string& p_strDescripcion,
                                                        const std::string& p_strTitulo, std::int32_t p_lngAncho,
                                                        std::int32_t p_lngAlto, bool p_booOrdenable,
                                                        const std::string& p_strCaptionOption1,
                                                        const std::string& p_strCaptionOption2) const {
    // The window is made and filled, run, and read in three separate steps, so the last one still
    // sets or empties the caller's texts when an earlier one failed.
    bool aceptado = false;
    ui::StepRunner pasos("Desplegar Lista Descripciones");
    std::unique_ptr<F_LISTA> ventana;
    pasos.step([&] {
        ventana = std::make_unique<F_LISTA>();
        ventana->strIdioma = p_strIdioma;
        // An empty title given by the caller gets the same text as one left out.
        ventana->strTitulo = p_strTitulo.empty() ? "Narvesko Foru Aldundia" : p_strTitulo;
        ventana->lngAlto = p_lngAlto;
        ventana->lngAncho = p_lngAncho;
        ventana->strDescripcionOption1 = p_strCaptionOption1;
        ventana->strDescripcionOption2 = p_strCaptionOption2;
        ventana->booOrdenable = p_booOrdenable;
        ventana->Lista = p_Lista;
    });
    // A list that could not be made is not shown: nothing is chosen.
    pasos.step([&] {
        // exec returns only when the window closes; by then the choice is in its members.
        if (ventana) ventana->exec();
    });
    pasos.step([&] {
        if (ventana && ventana->booAceptar) {
            // Copied out here because the window is destroyed on return. aceptado is set after
            // both copies, so true means that code and description are both filled.
            p_strDescripcion = ventana->strDescripcion;
            p_strCodigo = ventana->strCodigo;
            aceptado = true;
        } else {
            p_strDescripcion.clear();
            p_strCodigo.clear();
        }
    });
    return aceptado;
}

// Like the other control operations, it does nothing more when the control is not found, and a
// control that cannot take the focus raises no message.
void clsGestorPantallas::Enfocar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                                 const std::string& p_strInterfaz) const {
    QObject* control = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control)) return;
    intentar([&] { pc::SetFocus(control); });
}

void clsGestorPantallas::Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                                   const std::string& p_strInterfaz) const {
    QObject* control = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control)) return;
    // Two attempts, so a control without TabStop is still enabled.
    intentar([&] { pc::Enabled(control, true); });
    intentar([&] { pc::TabStop(control, true); });
}

void clsGestorPantallas::DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                      QWidget* p_Form, const std::string& p_strInterfaz) const {
    QObject* control = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control)) return;
    // The typed text box turns white whenever it is enabled or disabled: the colour goes after.
    intentar([&] { pc::Enabled(control, false); });
    // Written by member name, so a control without lngBackColor is disabled but keeps its colour.
    intentar([&] { pc::Miembro(control, "lngBackColor", QVariant::fromValue(ColorDeshabilitado)); });
    intentar([&] { pc::TabStop(control, false); });
}

// control must not be null: it is dereferenced to get its class. Vaciar and EnviarValor call this
// only after the lookup has returned true.
void clsGestorPantallas::PonerTexto(QObject* control, const std::string& valor) const {
    // A label shows its text through Caption, the other controls through Text; the class name is
    // compared in upper case.
    const std::string clase = vb::UCase(qtui::controlClassName(*control));
    if (clase == "LABEL")
        intentar([&] { pc::Caption(control, valor); });
    else
        intentar([&] { pc::Text(control, valor); });
}

void clsGestorPantallas::Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                                const std::string& p_strInterfaz) const {
    QObject* control = nullptr;
    if (booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control))
        PonerTexto(control, {});
}

// The text is written as given: no format is applied, unlike the values that
// clsInterfazPantalla::booMEM_PAN puts on the screen.
void clsGestorPantallas::EnviarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                     const std::string& p_strValor, QWidget* p_Form,
                                     const std::string& p_strInterfaz) const {
    QObject* control = nullptr;
    if (booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control))
        PonerTexto(control, p_strValor);
}

bool clsGestorPantallas::booObtenerReferenciaControl(QWidget* p_Form, const std::string& p_strInterfaz,
                                                     const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                                     QObject*& p_Control) const {
    // Cleared before the lookup, so a screen name that is not registered leaves null and not the
    // control of an earlier call.
    p_Control = nullptr;
    return ui::trappedBool("Obtener Referencia de Control", [&] {
        // Two lookups under one trap: the screen by name here, then the row by object and property
        // inside booObtenerControl.
        const clsInterfazPantalla& interfaz = Interfaces.item(p_strInterfaz);
        return interfaz.booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, p_Control);
    });
}

void clsGestorPantallas::InicializarInterfaz(QWidget* p_Form, const clsgestorObjetos& p_GestorObjetos,
                                             const std::string& p_strInterfaz, const std::string& p_strIdioma) const {
    // The trap keeps an unknown screen name from throwing into the form. The result of booPAN_INI
    // is not passed on.
    ui::trappedBool("Inicializar Interfaz", [&] {
        Interfaces.item(p_strInterfaz).booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma);
        return true;
    });
}

std::string clsGestorPantallas::strClaveCampoInterfaz(const std::string& p_strObjeto,
                                                      const std::string& p_strPropiedad) {
    // " cliente " and "Nombre" give CLIENTE_NOMBRE. Loading and lookup both build their keys here,
    // so a change has to suit both.
    return vb::UCase(vb::Trim(p_strObjeto)) + "_" + vb::UCase(vb::Trim(p_strPropiedad));
}

bool clsGestorPantallas::booExisteFormato(const std::string& p_strFormato) const {
    const std::string nombre = vb::Trim(p_strFormato);
    // No name counts as valid: a field may go without a format and then takes its length and
    // decimals from the property.
    return nombre.empty() || Formatos.contains(nombre);
}

// Gives the caller its own copy, which Transferencia goes on to adjust for one property without
// touching the registry. An unknown name is shown and p_Fto stays as it was.
void clsGestorPantallas::CopiarFormato(const std::string& p_strFto, clsFormato& p_Fto) const {
    const clsFormato* origen = nullptr;
    try {
        origen = &Formatos.item(vb::Trim(p_strFto));
    } catch (...) {
        ui::showFailure("", ui::describeCurrentException());
        return;
    }
    // The maximum of digits is not a column of the formats table, so the caller's value is kept
    // across the copy.
    const std::int32_t maximo = p_Fto.lngNumeroMaximoDigitos;
    p_Fto = *origen;
    p_Fto.lngNumeroMaximoDigitos = maximo;
}
