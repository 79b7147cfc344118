/*
 * Joins the values of an XML field file with the definition rows of one document model and emits a
 * DOC record, then for each page handled a PAG record followed by its CAM records. The rows are
 * chained: the model selects one document, the document names the record type, and that type
 * selects the rows that translate a field's counter into its XML name. Records go to a file or to
 * a list in memory; the XML form runs the same conversion into a list and wraps the result. Errors
 * gather in a log handed from call to call, and exceptions are turned into log lines and a false
 * result.
 */
#include "print/packed/clsConversorFormatos.h"

#include <fstream>

#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/packed/B_DOCQVD.h"

using B_FUN_IMAGEN::AgregarLogError;

namespace {

// A missing column reads as empty text, so callers cannot tell it from a blank one.
std::string columna(const UTL_FIC::FilaFichero& fila, const char* nombre) {
    const std::string* valor = fila.find(nombre);
    return valor ? *valor : std::string();
}

void mensajesAlLog(const std::vector<std::string>& mensajes, B_FUN_IMAGEN::Log& log) {
    if (mensajes.empty()) return;
    // The log is created with the first message; without messages it stays unset.
    if (!log) log.emplace();
    for (const std::string& m : mensajes) log->push_back(m);
}

}  // namespace

// Goes from counter to definition row, from row to XML name and from name to value. `p_strValor`
// is set only when the value is found.
bool clsConversorFormatos::booObtenerValorXRP(long p_lngContador, const UTL_FIC::FilasFichero& p_colFormatos,
                                              const CamposXRP& p_colCampos, const std::string& p_strIdioma,
                                              std::string& p_strValor, B_FUN_IMAGEN::Log& p_colErrores) {
    try {
        std::string nombre;
        if (const UTL_FIC::FilaFichero* fila = p_colFormatos.find("K_" + std::to_string(p_lngContador))) {
            nombre = columna(*fila, "NOMBRE_NARVESNET");
            // Bilingual fields have one XML name per language. A row named "TITULO" gives
            // "TITULO_E" for language "E", and "TITULO_C" when no language is given.
            if (vb::UCase(vb::Trim(columna(*fila, "BILING"))) == "S")
                nombre += "_" + (p_strIdioma.empty() ? std::string("C") : p_strIdioma);
        }
        if (!vb::Trim(nombre).empty())
            if (const CampoXRP* campo = p_colCampos.find(nombre)) {
                p_strValor = campo->VALOR;
                return true;
            }
        std::string texto = "Campo de impresión no encontrado. Código Númerico del campo: " +
                            std::to_string(p_lngContador) + ".";
        if (!nombre.empty()) texto += " Código XML: '" + nombre + "'.";
        AgregarLogError(texto, "booObtenerValorXRP", p_colErrores, false);
        // The flag silences only the message box; the log entry above is made in either case.
        if (!booOmitirMsgCampoNoEncontrado) ui::msgBox(texto, ui::style::Information);
        return false;
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), "booObtenerValorXRP", p_colErrores, true);
        return false;
    }
}

// The result tells whether the records could be produced. A field without a value does not make it
// false, but is reported through `p_booErrorFaltaAlgunDato`, so callers need to look at both.
bool clsConversorFormatos::booXRP_to_RIM(const std::string& p_strFicXRP, const std::string& p_strFic_DOCS,
                                         const std::string& p_strFic_PAGS, const std::string& p_strFic_CPOS,
                                         const std::string& p_strFic_FXML, std::string& p_strFicRIM,
                                         const std::string& p_strCodigoAplicacion,
                                         const std::string& p_strVersionAplicacion, const std::string& p_strModelo,
                                         const std::string& p_strIdioma, bool p_booOnline,
                                         std::vector<std::string>* p_colRegsRIM, B_FUN_IMAGEN::Log& p_colErrores,
                                         bool& p_booErrorFaltaAlgunDato) {
    const char* proc = "booXRP_to_RIM";
    B_FUN_IMAGEN::Log& log = p_colErrores;
    p_booErrorFaltaAlgunDato = false;
    // Selects the page columns for image and description, such as FIC_EUS and DES_EUS. Any
    // language other than "E", including an empty one, uses the CAS columns.
    const std::string sufijo = p_strIdioma == "E" ? "EUS" : "CAS";
    // Declared outside the `try` so that it can still be closed after an exception in the
    // conversion.
    B_FUN_IMAGEN::FicheroDOC fichero;
    bool hecho = false;
    try {
        const auto campos = clsParserXML(politica_).colObtenerDatosXRP(p_strFicXRP, log);
        if (!campos) return false;
        std::vector<std::string> mensajes;
        // Loads the rows of one definition file whose `filtro` column matches `valor`. The message
        // list is shared by all the loads, so it is copied to the log and emptied at once;
        // otherwise messages could be logged twice.
        const auto cargar = [&](const std::string& ruta, const char* grupo, const char* claveFila, const char* filtro,
                                const std::string& valor) {
            auto datos = UTL_FIC::colCargarFicheroGenerico(ruta, ";", grupo, true, claveFila, true, filtro, valor, mensajes);
            mensajesAlLog(mensajes, log);
            mensajes.clear();
            if (!datos) AgregarLogError("Error al cargar " + ruta, proc, log, false);
            return datos;
        };
        const auto docs = cargar(p_strFic_DOCS, "", "", "ID_DOCUMENTO", p_strModelo);
        if (!docs) return false;
        // The model has to match exactly one document, because the record type used to filter the
        // XML names below is read from that row.
        if (docs->filas.count() != 1) {
            AgregarLogError("Error en la carga del fichero de documentos: Se cargaron " +
                                std::to_string(docs->filas.count()) + " documentos.",
                            proc, log, false);
            return false;
        }
        const std::string tipoRegistro = vb::UCase(vb::Trim(columna(docs->filas.item(1), "RP_ASOCIADO")));
        const auto pags = cargar(p_strFic_PAGS, "", "", "ID_DOCUMENTO", p_strModelo);
        if (!pags) return false;
        // Grouped by page, so that the page loop can fetch all the fields of a page with one
        // lookup.
        const auto cpos = cargar(p_strFic_CPOS, "ID_PAGINA", "", "ID_DOCUMENTO", p_strModelo);
        if (!cpos) return false;
        // Keyed by counter, which is how `booObtenerValorXRP` finds the row of a field.
        const auto fxml = cargar(p_strFic_FXML, "TIPO_REG", "CONTADOR", "TIPO_REG", tipoRegistro);
        if (!fxml) return false;
        if (fxml->grupos.count() != 1) {
            AgregarLogError("Error en la carga del fichero de formato XML: Se cargaron " +
                                std::to_string(fxml->grupos.count()) + " formatos XML.",
                            proc, log, false);
            return false;
        }
        // A reference into `fxml`, which has to outlive the page loop.
        const UTL_FIC::FilasFichero& formatos = fxml->grupos.item(1);
        if (!p_colRegsRIM) {
            if (p_strFicRIM.empty()) p_strFicRIM = UTL_FIC::strNombreFicheroTemporal("QVD");
            fichero.abrir(p_strFicRIM);
        }
        // A null file tells the record writer to use the list instead.
        B_FUN_IMAGEN::FicheroDOC* salida = p_colRegsRIM ? nullptr : &fichero;
        bool fallo = false;
        const auto escribir = [&](const char* tipo, const B_FUN_IMAGEN::RegistroPropiedades& registro) {
            // After the first failure later records are skipped unless the policy asks for them.
            // `fallo` is not reset, so the result is false either way.
            if (fallo && !politica_.booEscribirTrasFallo) return;
            if (!B_FUN_IMAGEN::booGenerarRegistro(salida, tipo, registro, p_colRegsRIM)) fallo = true;
        };
        B_FUN_IMAGEN::RegistroPropiedades doc = B_FUN_IMAGEN::colPropiedadesDOC();
        // The clock is read once, so that date and time belong to the same moment even around
        // midnight.
        const vb::Date ahora = vb::Now();
        B_FUN_IMAGEN::strPropiedadObjeto(doc, "CODIGO_APLICACION", p_strCodigoAplicacion);
        B_FUN_IMAGEN::strPropiedadObjeto(doc, "VERSION_APLICACION", p_strVersionAplicacion);
        B_FUN_IMAGEN::strPropiedadObjeto(doc, "VERSION_LIBRERIA", B_FUN_IMAGEN::strVersionLibreria());
        B_FUN_IMAGEN::strPropiedadObjeto(doc, "FECHA", ahora.format("YYYY/MM/DD"));
        B_FUN_IMAGEN::strPropiedadObjeto(doc, "HORA", ahora.format("hh:mm:ss"));
        escribir("DOC", doc);
        // Without the DOC record nothing else is attempted, whatever the policy says.
        if (fallo) return false;
        for (long p = 1; p <= pags->filas.count(); ++p) {
            // Only online conversions cover all the pages; otherwise the first one is enough.
            if (!p_booOnline && p > 1) break;
            const UTL_FIC::FilaFichero& pagina = pags->filas.item(p);
            const std::string id = columna(pagina, "ID_PAGINA");
            // The identifier is trimmed and upper-cased to match the group keys.
            const UTL_FIC::FilasFichero* filas = cpos->grupos.find("K_" + vb::UCase(vb::Trim(id)));
            if (!filas) {
                AgregarLogError(vb::runtimeErrorText(vb::err::InvalidCall), proc, log, true);
                AgregarLogError("No se pudo recuperar los campos de la página '" + id + "'.", proc, log, false);
                // The conversion has failed from here on, but the loop continues so that problems
                // in later pages are logged too.
                fallo = true;
                continue;
            }
            // The fields are held back because the PAG record comes before them and has to state
            // how many there are.
            std::vector<B_FUN_IMAGEN::RegistroPropiedades> cams;
            for (long f = 1; f <= filas->count(); ++f) {
                const UTL_FIC::FilaFichero& fila = filas->item(f);
                const std::string contador = vb::Trim(columna(fila, "CONTADORPARTIDA"));
                std::string valor;
                // `Val` reads the leading number of the text, so a blank counter becomes 0 and is
                // looked up like any other.
                if (!booObtenerValorXRP(static_cast<long>(vb::Val(contador)), formatos, *campos, p_strIdioma, valor,
                                        log)) {
                    p_booErrorFaltaAlgunDato = true;
                    valor.clear();
                }
                // The raw value is passed through the print field built from the same row, which
                // applies that row's properties. The value is stored under the row's own counter,
                // so that the field can find it.
                if (!valor.empty()) {
                    clsCampoImpresion campo;
                    campo.booAsignarPropiedades(fila, true);
                    DatosImpresion datos;
                    datos.add(valor, "K_" + contador);
                    valor = campo.strValor(datos);
                }
                // Tested after formatting, so a value that turns out blank gives no CAM record and
                // is not counted in NUM_CAMPOS. With five rows and two blank values the page
                // states 3.
                if (vb::Trim(valor).empty()) continue;
                B_FUN_IMAGEN::RegistroPropiedades cam = B_FUN_IMAGEN::colPropiedadesCAM();
                B_FUN_IMAGEN::strPropiedadObjeto(cam, "PX", columna(fila, "PX"));
                B_FUN_IMAGEN::strPropiedadObjeto(cam, "PY", columna(fila, "PY"));
                B_FUN_IMAGEN::strPropiedadObjeto(cam, "VALOR", valor);
                B_FUN_IMAGEN::strPropiedadObjeto(cam, "TIPO", columna(fila, "TIPO"));
                cams.push_back(std::move(cam));
            }
            const std::string imagen = UTL_FIC::strExtraerNombreFichero(columna(pagina, ("FIC_" + sufijo).c_str()));
            B_FUN_IMAGEN::RegistroPropiedades pag = B_FUN_IMAGEN::colPropiedadesPAG();
            // The policy chooses between the page identifier and the image name without its
            // extension. The second depends on the language, as the image does.
            B_FUN_IMAGEN::strPropiedadObjeto(
                pag, "COD_PAGINA", politica_.booCodigoPaginaEsIdPagina ? id : UTL_FIC::strExtraerNombreSinExtension(imagen));
            B_FUN_IMAGEN::strPropiedadObjeto(pag, "PREIMPRESO_WMF", imagen);
            B_FUN_IMAGEN::strPropiedadObjeto(pag, "NUM_CAMPOS", std::to_string(cams.size()));
            B_FUN_IMAGEN::strPropiedadObjeto(pag, "NUM_HOJA", columna(pagina, "NUM_HOJA"));
            B_FUN_IMAGEN::strPropiedadObjeto(pag, "DESCRIPCION", columna(pagina, ("DES_" + sufijo).c_str()));
            B_FUN_IMAGEN::strPropiedadObjeto(pag, "ORIENTACION", columna(pagina, "ORIENTACION"));
            escribir("PAG", pag);
            for (const auto& cam : cams) escribir("CAM", cam);
        }
        hecho = !fallo;
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        hecho = false;
    }
    // Closing has its own `try` because it can fail too, and a file that could not be closed
    // properly must not count as done.
    try {
        fichero.cerrar();
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        hecho = false;
    }
    return hecho;
}

bool clsConversorFormatos::booGenerarXML_RIM(const std::string& p_strFicXRP,
                                             const std::string& p_strCarpetaFicherosDefinicion,
                                             const std::string& p_strFicResultado,
                                             const std::string& p_strCodigoAplicacion,
                                             const std::string& p_strVersionAplicacion, const std::string& p_strModelo,
                                             const std::string& p_strIdioma, std::vector<std::string>& p_colInforme,
                                             bool& p_booFaltaAlgunDato) {
    p_booFaltaAlgunDato = false;
    std::vector<std::string> rutas = {p_strFicXRP};
    // The order of these names matters: the conversion below takes the paths by position, 1 to 4,
    // after the XML file at 0.
    for (const char* nombre : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
        rutas.push_back(B_DOCQVD::strRutaEnBiblioteca(p_strCarpetaFicherosDefinicion, nombre));
    bool faltan = false;
    // All five paths are checked before giving up, so the report names every missing file at once.
    for (const std::string& ruta : rutas)
        if (!UTL_FIC::booExisteFichero(ruta)) {
            p_colInforme.push_back("No se encuentra: " + ruta);
            faltan = true;
        }
    if (faltan) return false;
    B_FUN_IMAGEN::Log log;
    // Created in advance because the log is read below even if the conversion adds nothing to it.
    log.emplace();
    std::vector<std::string> registros;
    std::string sinFichero;
    // Runs with online off, so the records cover the first page only. Since a list is given, no
    // file is opened and the empty path stays unused.
    const bool hecho = booXRP_to_RIM(rutas[0], rutas[1], rutas[2], rutas[3], rutas[4], sinFichero, p_strCodigoAplicacion,
                                     p_strVersionAplicacion, p_strModelo, p_strIdioma, false, &registros, log,
                                     p_booFaltaAlgunDato);
    // Copied before the result is tested, so that the report also shows the missing fields of a
    // successful conversion.
    for (const std::string& linea : *log) p_colInforme.push_back(linea);
    if (!hecho) return false;
    try {
        std::string texto = "<IMPRESOS>\r\n<REG NAME='1'>\r\n";
        for (std::size_t i = 0; i < registros.size(); ++i)
            texto += "<SUBREG ORDEN='" + std::to_string(i + 1) + "'>" + registros[i] + "</SUBREG>\r\n";
        texto += "</REG>\r\n</IMPRESOS>\r\n";
        // The whole text is encoded before the file is written, so a character that Windows-1252
        // lacks raises an error while the result file is still untouched.
        os::writeFileAtomically(p_strFicResultado, vb::encodeOrRaise(texto, vb::CodePage::Windows1252));
        return true;
    } catch (...) {
        p_colInforme.push_back("Error de ejecución: booGenerarFicRIM_XML: " + ui::describeCurrentException());
        return false;
    }
}
