/*
 * Fills two bundles of pointers and callbacks, one for the entry screens and one for the filing
 * runs, so that both reach the main program's managers without owning them. The screens' form-10T
 * and summary callbacks build a new filing bundle for each run. Callbacks hold the program by
 * reference and look up its managers when they are called, while the catalogue database and the
 * 10T file processor are taken as plain pointers or references when a bundle is made. The managers
 * must therefore exist before either function runs and must outlive the bundles.
 */
#include "main/shell/ServiciosPrograma.h"

#include <QCoreApplication>
#include <QMenu>

#include "common/B_Utilidades_Comun.h"
#include "common/ui/EnviarTecla_Tab.h"
#include "main/cert10t/F_ELEGIR_PERCEPTORES.h"
#include "main/cert10t/F_M10T.h"
#include "main/cert10t/F_PROCESO10T.h"
#include "main/filing/ClsPresentacion.h"
#include "main/filing/clsImportador.h"
#include "main/model/TELVO_MAIN.h"
#include "main/shell/F_BUSCAR_BD.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/ui/DialogService.h"

namespace {

// The empty menu an edit screen brings to blank the main window's menu bar.
QMenu* MenuVacio(QWidget& p_Form) {
    // Three spellings are tried in this order and the first match wins. Only direct children of
    // the form count, so a menu nested deeper is not taken.
    for (const char* nombre : {"MNUVACIO", "Mnuvacip", "MnuVacip"})
        if (auto* menu = p_Form.findChild<QMenu*>(nombre, Qt::FindDirectChildrenOnly)) return menu;
    return nullptr;
}

// The log window of a collective form-10T run, as a child window of the main window.
class VentanaProceso10T : public InterfazProceso10T {
public:
    // The form belongs to this object, while the main window is only borrowed and is first used by
    // Mostrar, as the form's parent.
    VentanaProceso10T(clsGestorMensajes& p_Mensajes, Mdi* p_Mdi) : form_(p_Mensajes), mdi_(p_Mdi) {}
    void strIdioma(const std::string& p_strIdioma) override { form_.strIdioma = p_strIdioma; }
    void Mostrar() override { form_.Mostrar(mdi_); }
    void Agregar10T(const std::string& p_strTexto) override { form_.Agregar10T(p_strTexto); }
    void AsignarValidacion(bool p_booValido) override { form_.AsignarValidacion(p_booValido); }
    void FinValidacion() override { form_.FinValidacion(); }
    bool booMarcaError() const override { return form_.booMarcaError; }
    bool booActivo() const override { return form_.booActivo; }
    void Cerrar() override { form_.Cerrar(); }

private:
    F_PROCESO10T form_;
    Mdi* mdi_;
};

// The form-10T run of ClsPresentacion: "I" for the certificate of p_Certificado, else a batch
// over p_Filas with its log window.
bool RealizarM10T(ProgramaPrincipal& p_Programa, const vb::Collection<TextosFila>& p_Filas,
                  const DatosObjetos& p_Certificado, const std::string& p_strTipo, const std::string& p_strIdioma) {
    // A new presentation for each run, so nothing is carried over from an earlier one.
    ClsPresentacion presentacion(CrearServiciosPresentacion(p_Programa));
    presentacion.strIdioma = p_strIdioma;
    // The call needs this flag, but its value after the run is not passed on to the caller.
    bool refrescar = false;
    return presentacion.booRealizarPresentacionM10T(p_Filas, p_Certificado, p_strTipo, refrescar);
}

}  // namespace

ServiciosPresentacion CrearServiciosPresentacion(ProgramaPrincipal& p_Programa) {
    ProgramaPrincipal& pp = p_Programa;
    // The read database is dereferenced here, so it must be open before this is called.
    ServiciosPresentacion s{pp.servicios(), *pp.goBDLectura->Dtb(), pp.strCarpetaPrograma()};
    // Ownership stays with the program; the filing code must not delete it.
    s.Procesador10T = pp.goProcesadorFicheros10T.get();
    // The user database is looked for in the work folder, the catalogue in the program folder.
    s.strBDUsuario = pp.strRutaTrabajo("RERARI06.MDB");
    s.strBDCatalogo = pp.strRutaPrograma("DIVIVE06.MDB");
    s.MostrarDatosPresentador = [&pp](const std::string& idioma) { pp.MostrarDatosPresentador(idioma); };
    // The request carries data both ways: texts and the proposed path go in, the answer and the
    // chosen path come back.
    s.BuscarBD = [&pp](PeticionBuscarBD& peticion) {
        F_BUSCAR_BD dialogo(pp.ventana());
        dialogo.booRecuperarAñoAnterior = false;
        dialogo.strBDE = peticion.strBDE;
        dialogo.strIdioma = peticion.strIdioma;
        dialogo.strTitulo = peticion.strTitulo;
        dialogo.strMensaje = peticion.strMensaje;
        dialogo.strFiltro = peticion.strFiltro;
        dialogo.strErrorFicheroInexistente = peticion.strErrorFicheroInexistente;
        dialogo.strErrorNombreFichero = peticion.strErrorNombreFichero;
        dialogo.exec();
        peticion.booAceptado = dialogo.booAceptado;
        // A cancelled search leaves the caller's path as it was.
        if (dialogo.booAceptado) peticion.strBDE = dialogo.strBDE;
    };
    // Each call makes a new log window, which the caller owns.
    s.CrearProceso10T = [&pp]() -> std::unique_ptr<InterfazProceso10T> {
        return std::make_unique<VentanaProceso10T>(*pp.goGestorMensajes, pp.ventana());
    };
    return s;
}

std::unique_ptr<ServiciosPantallas> CrearServiciosPantallas(ProgramaPrincipal& p_Programa, ServiciosModelo& p_Modelo) {
    ProgramaPrincipal& pp = p_Programa;
    auto s = std::make_unique<ServiciosPantallas>(ServiciosPantallas{p_Modelo, *pp.goGestorPantallas});
    s->BDCatalogo = pp.goBDLectura->Dtb();
    s->strCarpetaPrograma = pp.strCarpetaPrograma();
    s->BuscarCampo = TELVO_MAIN::BuscarCampo;
    s->EnviarTecla_Tab = B_Utilidades_Comun::EnviarTecla_Tab;
    s->ProcesadorFicheros10T = pp.goProcesadorFicheros10T.get();
    s->lngRevision = B_Utilidades_Comun::lngRevision();

    // Turns the two answers of the network manager into three outcomes. A row held by a running
    // workstation gives EnOtroPuesto; a row that the engine could not write gives NoEscrito. The
    // second question must follow the refusal at once, because the flag speaks only of the last
    // attempt.
    s->Bloquear = [&pp](const std::string& objeto, const std::string& valor) {
        using Bloqueo = ServiciosPantallas::Bloqueo;
        if (pp.goGestorRed->booBloquear(objeto, valor)) return Bloqueo::Concedido;
        return pp.goGestorRed->booBloqueoNoEscrito() ? Bloqueo::NoEscrito : Bloqueo::EnOtroPuesto;
    };
    // The empty value releases this workstation's locks on the object whatever their value. An
    // empty object as well would release all its locks.
    s->Desbloquear = [&pp](const std::string& objeto) { pp.goGestorRed->Desbloquear(objeto, ""); };
    s->ConectarAccesoExclusivo = [&pp] { return pp.goGestorRed->booConectarAccesoExclusivo(); };
    // The result is dropped here; a caller that needs it must ask the manager whether it is
    // connected.
    s->ConectarAccesoCompartido = [&pp] { pp.goGestorRed->booConectarAccesoCompartido(); };

    s->MostrarVentanaHija = [&pp](QWidget& form) { pp.ventana()->MostrarHija(form, MenuVacio(form), false); };
    // The language argument is accepted to fit the callback's type and is not used.
    s->ListaPerceptores = [&pp](DatosObjetos& datos, const std::string&) { pp.ventana()->ListaPerceptores(datos); };
    s->ListaRetenedores = [&pp](const ValoresObjeto& retenedor, bool seleccionar, const std::string&) {
        pp.ventana()->ListaRetenedores(retenedor, seleccionar);
    };
    s->MostrarDocumento = [&pp](int item, const DocumentoAdjunto& documento) {
        pp.ventana()->MostrarDocumento(item, documento, true);
    };

    // The callbacks below keep a plain pointer because the unique_ptr cannot be copied into them.
    // It stays valid when the bundle is returned, since moving the unique_ptr does not move the
    // object.
    ServiciosPantallas* servicios = s.get();
    s->MostrarM10T = [&pp, servicios](DatosObjetos& datos, bool alta, const std::string& idioma) {
        // Printing from the certificate screen passes no rows and type "I", so the run works on
        // that single certificate.
        const PresentacionM10T impresion = [&pp](const DatosObjetos& certificado, const std::string& idioma) {
            return RealizarM10T(pp, {}, certificado, "I", idioma);
        };
        F_M10T certificado(servicios->Modelo, *servicios->ProcesadorFicheros10T, servicios->GestorPantallas,
                           impresion, pp.ventana());
        certificado.strIdioma = idioma;
        certificado.booAlta = alta;
        certificado.Datos = datos;
        certificado.exec();
        // Lets pending events, such as repainting what the dialog covered, run before the caller
        // goes on.
        QCoreApplication::processEvents();
    };
    s->ElegirPerceptores = [&pp, servicios](const std::string& nif, const std::string& nombre,
                                            const std::string& idioma, vb::Collection<TextosFila>& elegidos) {
        F_ELEGIR_PERCEPTORES eleccion(servicios->Modelo, servicios->GestorPantallas, pp.ventana());
        eleccion.strIdioma = idioma;
        eleccion.strNifRetenedor = nif;
        eleccion.strNombreRetenedor = nombre;
        eleccion.exec();
        // On cancel the caller's collection is left untouched.
        if (!eleccion.booAceptado) return false;
        // The chosen rows are added to what the collection already holds; it is not emptied first.
        for (const FilaConsulta& fila : eleccion.colNifsSeleccionados) elegidos.add(fila);
        return true;
    };
    s->RealizarPresentacionM10T = [&pp](vb::Collection<TextosFila>& lista, const std::string& tipo,
                                        const std::string& idioma) {
        // The opposite case of the single certificate: the rows are given, the certificate is
        // empty and the caller chooses the type.
        return RealizarM10T(pp, lista, {}, tipo, idioma);
    };
    // The form-110/111 help program's monthly totals into the declaration; the screen stores
    // them with its accept.
    s->RecuperarResumen110 = [&pp](DatosObjetos& datos, const std::string& consulta, const std::string& idioma,
                                   bool& cancelado) {
        clsImportador importador(CrearServiciosPresentacion(pp));
        importador.strCodigoPrograma = "KT05";
        importador.strConsultaRecuperacion = consulta;
        importador.colConexionImportacion.add(consulta);
        importador.strIdioma = idioma;
        importador.strNombreBaseDatosAnterior = "RAZEZO05.RIV";
        importador.strTipo = "110/111";
        // Cleared first, so that a value left from an earlier call is not read as a cancel.
        cancelado = false;
        // A cancelled recovery also answers false; the caller tells it from a failure by the flag.
        return importador.booRecuperarResumen(datos, cancelado) && !cancelado;
    };
    return s;
}
