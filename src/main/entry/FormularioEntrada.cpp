/*
 * Runs the life of an entry screen, from construction to its release by the opener. The first show
 * calls Cargar at once and PrimeraActivacion from a zero timer; after Preparar, changing or
 * leaving a text box reaches the derived form as AlCambiar or AlSalir with the box's index. The
 * opener shows the form with MostrarHija, waits on booActivo and ends with Liberar; closing,
 * rejecting or Descargar clears that flag. The remaining methods mostly pass the form's name,
 * language and model on to the shared managers.
 */
#include "main/entry/FormularioEntrada.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

#include "main/entry/FiltroEventosEntrada.h"
#include "main/model/ClsPersona.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/qtui/Espera.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"

FormularioEntrada::FormularioEntrada(ServiciosPantallas& p_Servicios, std::string p_strNombre, QWidget* p_Padre)
    : QDialog(p_Padre), strNombre(std::move(p_strNombre)), p(p_Servicios) {
    // Reads the member, because p_strNombre has already been moved from.
    qtui::setControlName(*this, strNombre);
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
}

// The form's own handlers stop before its controls go.
FormularioEntrada::~FormularioEntrada() {
    // The filter is a child of the form, so without this it would live until the QWidget base
    // destructor deletes the children, and a late FocusOut could call AlSalir on a form already
    // half destroyed. The disconnect below does the same for AlCambiar, and needs the boxes in txt
    // to be still alive.
    delete filtro_;
    for (auto& [indice, caja] : txt) caja->disconnect(this);
}

// booActivo starts false, so it has to be set before this call or there is nothing to wait for.
void FormularioEntrada::EsperarMientrasActivo() const {
    qtui::esperarMientras([this] { return booActivo; });
}

void FormularioEntrada::MostrarHija(FormularioEntrada& p_Form, const ServiciosPantallas& p_Servicios) {
    if (p_Servicios.MostrarVentanaHija)
        p_Servicios.MostrarVentanaHija(p_Form);
    else
        p_Form.show();
}

void FormularioEntrada::Liberar(std::unique_ptr<FormularioEntrada> p_Form) {
    if (!p_Form) return;
    if (auto* ventana = qobject_cast<QMdiSubWindow*>(p_Form->parentWidget())) {
        // Takes the form out of the child window first. Otherwise deleting the window would delete
        // the form as its child, and p_Form would delete it again on return.
        ventana->setWidget(nullptr);
        delete ventana;
    }
}

void FormularioEntrada::Preparar() {
    // The Tab hook is copied here, so one assigned to the services later does not reach this form.
    filtro_ = new FiltroEventosEntrada(*this, p.EnviarTecla_Tab, [this](int indice) { AlSalir(indice); });
    filtro_->Vigilar();
    for (auto& [indice, caja] : txt) {
        const int i = indice;
        // Exceptions stop inside the slot, since Qt does not support them passing through its
        // signal delivery.
        connect(caja, &QLineEdit::textChanged, this, [this, i] {
            try {
                AlCambiar(i);
            } catch (...) {
            }
        });
    }
}

void FormularioEntrada::Descargar() {
    // Cleared before the window closes, so the flag is already down for whatever the closing
    // triggers.
    booActivo = false;
    if (auto* ventana = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The opener reads the screen after it closed, and then lets it go.
        ventana->setAttribute(Qt::WA_DeleteOnClose, false);
        ventana->close();
    }
    else if (isModal() || testAttribute(Qt::WA_ShowModal))
        done(QDialog::Accepted);
    else
        close();
}

std::string FormularioEntrada::strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) const {
    return TELVO_MAIN::strObtenerMensaje(p.Modelo.GestorMensajes, p_strGrupo, p_lngNumero, strIdioma);
}

const clsInterfazPantalla& FormularioEntrada::Interfaz() const {
    return p.GestorPantallas.Interfaces.item(strNombre);
}

void FormularioEntrada::Enfocar(const std::string& p_strObjeto, const std::string& p_strPropiedad) {
    p.GestorPantallas.Enfocar(p_strObjeto, p_strPropiedad, this, strNombre);
}

void FormularioEntrada::EnfocarError(const std::string& p_strObjeto, const std::string& p_strPropiedad) {
    // The names are compared trimmed and in upper case, so " municipio_cod " also leads to CP. The
    // municipality code goes there because it is taken from the end of the postal code.
    std::string propiedad = vb::UCase(vb::Trim(p_strPropiedad));
    if (propiedad == "PROVINCIA_COD") propiedad = "PROVINCIA";
    if (propiedad == "MUNICIPIO_COD") propiedad = "CP";
    Enfocar(p_strObjeto, propiedad);
}

std::string FormularioEntrada::strV(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                    const ValoresObjeto& p_Instancia) const {
    return modelo::strValor(p.Modelo, p_strObjeto, p_strPropiedad, p_Instancia);
}

void FormularioEntrada::Poner(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                              const vb::Variant& p_valor, ValoresObjeto& p_Instancia) const {
    modelo::Asignar(p.Modelo, p_strObjeto, p_strPropiedad, p_valor, p_Instancia);
}

bool FormularioEntrada::booElegirDeLista(const std::string& p_strLista, const std::string& p_strObjeto,
                                         const std::string& p_strPropiedad, const std::string& p_strTitulo,
                                         std::int32_t p_lngAncho, bool p_booDescripcion) {
    std::string codigo, descripcion;
    if (!p.GestorPantallas.booDesplegarListaDescripciones(p.Modelo.Listas.item(p_strLista), strIdioma, codigo,
                                                         descripcion, p_strTitulo, p_lngAncho, 0, true, "", ""))
        return false;
    // From here on the result is true, since it reports that an entry was chosen, not that a text
    // box received it.
    QObject* control = nullptr;
    if (!p.GestorPantallas.booObtenerReferenciaControl(this, strNombre, p_strObjeto, p_strPropiedad, control))
        return true;
    if (auto* caja = dynamic_cast<ctlTextBox*>(control)) {
        // The box may show the description, but it is given the code in both cases.
        caja->Text(p_booDescripcion ? descripcion : codigo);
        caja->strCodigo(codigo);
        caja->Enfocar();
    }
    return true;
}

QMenu* FormularioEntrada::MenuVacio(const char* p_strNombre) {
    auto* menu = new QMenu(QString(), this);
    menu->setObjectName(p_strNombre);
    return menu;
}

void FormularioEntrada::showEvent(QShowEvent* p_Evento) {
    QDialog::showEvent(p_Evento);
    if (cargado_) return;
    // Set before Cargar, so that a further show event raised while loading does not load again.
    cargado_ = true;
    Cargar();
    // The zero timer lets the show finish before the first activation runs in the event loop. With
    // the form as context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (booActivado) return;
        booActivado = true;
        try {
            PrimeraActivacion();
        } catch (...) {
        }
    });
}

void FormularioEntrada::closeEvent(QCloseEvent* p_Evento) {
    booActivo = false;
    QDialog::closeEvent(p_Evento);
}

void FormularioEntrada::reject() {
    // A dialog can be rejected without a close event, so the flag is cleared here as well;
    // otherwise the opener would go on waiting for a hidden form.
    booActivo = false;
    QDialog::reject();
}

void FormularioEntrada::keyPressEvent(QKeyEvent* p_Evento) {
    if (p_Evento->key() == Qt::Key_Escape && p_Evento->modifiers() == Qt::NoModifier) {
        p_Evento->accept();
        return;
    }
    QDialog::keyPressEvent(p_Evento);
}

bool FormularioEntrada::booRecuperarDatosPersona(const std::string& p_strNif, const std::string& p_strObjeto,
                                                 const std::function<void(DatosObjetos&)>& p_Leer,
                                                 const std::function<void(const DatosObjetos&)>& p_Escribir) {
    return ui::trappedBool("Recuperar datos persona existente", [&] {
        if (p_strNif.empty()) return false;
        ClsPersona persona(p.Modelo);
        ValoresObjeto datosPersona;
        if (!persona.booBAS_MEM(datosPersona, p_strNif)) return false;
        // A person stored without a name is not offered to the user.
        if (vb::Trim(strV("PERSONA", "NOMBRE", datosPersona)).empty()) return false;
        if (ui::msgBox(strMensaje("CLS", 4), ui::style::Information | ui::style::YesNo,
                       windowTitle().toStdString()) != ui::Answer::Yes)
            return false;
        // This starts out empty, so p_Leer has to fill it from the screen before the transfer;
        // p_Escribir then puts back the screen's own data with the personal data laid over it.
        DatosObjetos s;
        p_Leer(s);
        persona.TraspasarDatosPersonales(datosPersona, s, p_strObjeto);
        p_Escribir(s);
        return true;
    });
}
