#include "main/shell/ServiciosPrograma.h"

#include <QCoreApplication>
#include <QMenu>

#include "common/B_Utilidades_Comun.h"
#include "common/ui/EnviarTecla_Tab.h"
#include "main/cert10t/F_ELEGIR_PERCEPTORES.h"
#include "main/cert10t/F_M10T.h"
#include "main/model/TELVO_MAIN.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/ui/DialogService.h"

namespace {

// The empty menu an edit screen brings to blank the main window's menu bar.
QMenu* MenuVacio(QWidget& p_Form) {
    for (const char* nombre : {"MNUVACIO", "Mnuvacip", "MnuVacip"})
        if (auto* menu = p_Form.findChild<QMenu*>(nombre, Qt::FindDirectChildrenOnly)) return menu;
    return nullptr;
}

}  // namespace

std::unique_ptr<ServiciosPantallas> CrearServiciosPantallas(ProgramaPrincipal& p_Programa, ServiciosModelo& p_Modelo) {
    ProgramaPrincipal& pp = p_Programa;
    auto s = std::make_unique<ServiciosPantallas>(ServiciosPantallas{p_Modelo, *pp.goGestorPantallas});
    s->BDCatalogo = pp.goBDLectura->Dtb();
    s->strCarpetaPrograma = pp.strCarpetaPrograma();
    s->BuscarCampo = TELVO_MAIN::BuscarCampo;
    s->EnviarTecla_Tab = B_Utilidades_Comun::EnviarTecla_Tab;
    s->ProcesadorFicheros10T = pp.goProcesadorFicheros10T.get();
    s->lngRevision = B_Utilidades_Comun::lngRevision();

    s->Bloquear = [&pp](const std::string& objeto, const std::string& valor) {
        return pp.goGestorRed->booBloquear(objeto, valor);
    };
    s->Desbloquear = [&pp](const std::string& objeto) { pp.goGestorRed->Desbloquear(objeto, ""); };
    s->ConectarAccesoExclusivo = [&pp] { return pp.goGestorRed->booConectarAccesoExclusivo(); };
    s->ConectarAccesoCompartido = [&pp] { pp.goGestorRed->booConectarAccesoCompartido(); };

    s->MostrarVentanaHija = [&pp](QWidget& form) { pp.ventana()->MostrarHija(form, MenuVacio(form), false); };
    s->ListaPerceptores = [&pp](DatosObjetos& datos, const std::string&) { pp.ventana()->ListaPerceptores(datos); };
    s->ListaRetenedores = [&pp](const ValoresObjeto& retenedor, bool seleccionar, const std::string&) {
        pp.ventana()->ListaRetenedores(retenedor, seleccionar);
    };
    s->MostrarDocumento = [&pp](int item, const DocumentoAdjunto& documento) {
        pp.ventana()->MostrarDocumento(item, documento, true);
    };

    ServiciosPantallas* servicios = s.get();
    s->MostrarM10T = [&pp, servicios](DatosObjetos& datos, bool alta, const std::string& idioma) {
        // Printing one certificate goes through the filing preparation, not in this version yet.
        const PresentacionM10T impresion = [&pp](const DatosObjetos&, const std::string& idioma) {
            ui::msgBox(pp.strObtenerMensaje("PAN", 90, idioma), ui::style::Information,
                       ProgramaPrincipal::Administracion);
            return false;
        };
        F_M10T certificado(servicios->Modelo, *servicios->ProcesadorFicheros10T, servicios->GestorPantallas,
                           impresion, pp.ventana());
        certificado.strIdioma = idioma;
        certificado.booAlta = alta;
        certificado.Datos = datos;
        certificado.exec();
        QCoreApplication::processEvents();
    };
    s->ElegirPerceptores = [&pp, servicios](const std::string& nif, const std::string& nombre,
                                            const std::string& idioma, vb::Collection<TextosFila>& elegidos) {
        F_ELEGIR_PERCEPTORES eleccion(servicios->Modelo, servicios->GestorPantallas, pp.ventana());
        eleccion.strIdioma = idioma;
        eleccion.strNifRetenedor = nif;
        eleccion.strNombreRetenedor = nombre;
        eleccion.exec();
        if (!eleccion.booAceptado) return false;
        for (const FilaConsulta& fila : eleccion.colNifsSeleccionados) elegidos.add(fila);
        return true;
    };
    // RecuperarResumen110 and RealizarPresentacionM10T belong to the filing preparation: the
    // screens say they are not available while these stay empty.
    return s;
}
