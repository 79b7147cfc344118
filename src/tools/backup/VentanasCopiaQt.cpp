/*
 * Each call builds a fresh window, copies the inputs into it, runs it to the end and reads the
 * answer back from its fields. No state is kept between calls, so one object can serve several
 * questions in turn.
 */
#include "tools/backup/VentanasCopiaQt.h"

#include "platform/ui/DialogService.h"
#include "tools/backup/F_ELEGIR.h"
#include "tools/backup/F_GUARDAR.h"
#include "tools/backup/F_INFORME_CS.h"

namespace copia {

std::optional<std::string> VentanasCopiaQt::elegirArchivoGuardar(const std::string& idioma, const std::string& carpeta,
                                                                 const std::string& nombreDefecto) {
    F_GUARDAR ventana;
    ventana.strIdioma = idioma;
    ventana.strPathDefecto = carpeta;
    ventana.strArchivoDefecto = nombreDefecto;
    // The language, folder and default name are set first, so that they are in place when the
    // window loads.
    ventana.Cargar();
    ventana.exec();
    // The window's own flag decides, not the code exec returns; the chosen name is read only once
    // the flag is set.
    if (!ventana.booAceptar) return std::nullopt;
    return ventana.strArchivoEscogido();
}

std::optional<std::string> VentanasCopiaQt::elegirArchivoRestaurar(const std::string& idioma,
                                                                   const std::string& carpeta) {
    F_ELEGIR ventana;
    ventana.strIdioma = idioma;
    ventana.strPathDefecto = carpeta;
    ventana.AddExtension("*.QVD", "Copia de seguridad", "Segurtasun  kopia");
    ventana.Cargar();
    ventana.exec();
    if (!ventana.booAceptar) return std::nullopt;
    return ventana.strArchivoEscogido();
}

bool VentanasCopiaQt::booAceptarInforme(const DatosInforme& datos) {
    ClsLLamarInforme informe;
    informe.strBDL = datos.strBDL;
    informe.strConfiguracion = datos.strConfiguracion;
    informe.strRutaCs = datos.strRutaCs;
    informe.strIdioma = datos.strIdioma;
    informe.strBDE = datos.strBDE;
    for (const std::string& consulta : datos.consultas) informe.booAgregarConsultas(consulta);
    informe.strTituloListaElementos = datos.strTituloListaElementos;
    informe.strTituloNumElementos = datos.strTituloNumElementos;
    informe.MostrarFormularioInforme();
    // Starts false in the report object, so the answer is a refusal unless showing the window sets
    // it.
    return informe.booAceptar;
}

}  // namespace copia
