#include "main/shell/clsObtenerBdAnterior.h"

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "main/model/TELVO_MAIN.h"
#include "main/shell/F_BUSCAR_BD.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/Strings.h"

namespace {

bool booPreguntarRecuperarSinInstalacion() {
    return ui::msgBox("No se ha encontrado la instalación del programa del ejercicio anterior.\n"
                      "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?",
                      ui::style::Question | ui::style::YesNo, "Narvesko Foru Aldundia") == ui::Answer::Yes;
}

void MensajeBdAnteriorIncorrecta() {
    ui::msgBox("La base de datos escogida no corresponde al programa del ejercicio anterior",
               ui::style::Information | ui::style::OKOnly, "Narvesko Foru Aldundia");
}

}  // namespace

std::string clsObtenerBdAnterior::strRutaBaseDatos(const std::string& p_strCodigo) {
    const std::string carpeta = UTL_FINI::strObtenerCarpetaDatos(p_strCodigo, StrFicheroINI);
    return carpeta.empty() ? std::string() : UTL_FIC::strComponerRuta(carpeta, strBaseDatosEscritura);
}

std::string clsObtenerBdAnterior::strBuscar() {
    std::string propuesta = UTL_FIC::strComponerRuta(strRutaInstalacionDefecto, strBaseDatosEscritura);
    for (;;) {
        F_BUSCAR_BD dialogo;
        dialogo.strAplicacion = strTituloAplicacion;
        dialogo.strBDE = propuesta;
        dialogo.exec();
        if (!dialogo.booAceptado) return {};
        propuesta = dialogo.strBDE;
        if (TELVO_MAIN::booComprobarBDAnterior(propuesta)) return propuesta;
        MensajeBdAnteriorIncorrecta();
    }
}

bool clsObtenerBdAnterior::booObtenerBdEjAnterior(std::string& p_strBD) {
    p_strBD.clear();
    std::string resultado;
    while (colCodigos.count() > 0) {
        const std::string codigo = colCodigos.item(1);
        colCodigos.remove(1);
        const std::string ruta = strRutaBaseDatos(codigo);
        if (ruta.empty()) continue;
        if (UTL_FIC::booExisteFichero(ruta) && TELVO_MAIN::booComprobarBDAnterior(ruta)) resultado = ruta;
        break;
    }
    if (!booOmitirPregunta && vb::Trim(resultado).empty() && booPreguntarRecuperarSinInstalacion())
        resultado = strBuscar();
    p_strBD = resultado;
    return !p_strBD.empty();
}
