/*
 * Builds one document from its print records and saves it as a packed file. Incoming records are
 * kept verbatim and are also parsed into document properties, pages and fields, so the raw list
 * and the parsed view grow together. Saving writes the raw list to a temporary text file, gathers
 * the page images and lets clsFicIMP join both into a container, which is then coded in Base 64
 * and handed to the compression service. A stage of the save runs only if the one before it
 * succeeded, and the temporary files are deleted either way.
 */
#include "print/packed/clsDocQVD.h"

#include <fstream>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "print/packed/B_DOCQVD.h"
#include "print/packed/clsB64.h"
#include "print/packed/clsGesDocQVD.h"

using B_FUN_IMAGEN::AgregarLogError;
using B_FUN_IMAGEN::AgregarLogInfo;

namespace {

std::string clave(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// An empty result stands both for a page without properties and for a property that is not there.
std::string valorDe(const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& registro, const char* nombre) {
    const B_FUN_IMAGEN::Propiedad* p = registro ? registro->find(nombre) : nullptr;
    return p ? p->VALOR : std::string();
}

}  // namespace

bool clsDocQVD::booAgregarRegistroImpresion(const std::string& p_strRegistro, Pase) {
    return ui::trappedBool("booAgregarRegistroImpresion", [&] {
        std::string tipo, resto;
        // A record that cannot be split is refused before it is stored, so it never reaches the
        // saved file.
        if (!B_FUN_IMAGEN::booDescomponerRegistroImpresion(p_strRegistro, tipo, resto)) return false;
        // Stored whatever its type, even one not handled below. lngNumRegsRIM counts this list and
        // booGenerarFicheroRIM writes it, so the count and the file stay in step.
        registros_.push_back(p_strRegistro);
        if (tipo == "DOC") {
            // A DOC record whose values cannot be read leaves the earlier properties in place, and
            // the call still succeeds.
            if (auto propiedades = B_FUN_IMAGEN::colObtenerValoresRegistro(resto)) colPropiedades = std::move(propiedades);
        } else if (tipo == "PAG") {
            B_FUN_IMAGEN::Pagina pagina = B_FUN_IMAGEN::colNuevaPagina();
            // Drops the properties of a new page, so that a PAG record that cannot be read gives a
            // page with none. The page is added all the same, and the CAM records that follow
            // attach to it and not to the page before.
            pagina.PROPIEDADES.reset();
            if (auto propiedades = B_FUN_IMAGEN::colObtenerValoresRegistro(resto)) {
                const std::string imagen = B_FUN_IMAGEN::strPropiedadObjeto(*propiedades, "PREIMPRESO_WMF");
                B_FUN_IMAGEN::strPropiedadObjeto(*propiedades, "PREIMPRESO_WMF", UTL_FIC::strExtraerNombreFichero(imagen));
                pagina.PROPIEDADES = std::move(propiedades);
                // The draft marks go only into the parsed page and not into registros_, so a saved
                // file does not carry them. The variables have to be set before the PAG record
                // arrives, since pages already added are not revisited.
                if (strVariableInternet("BORRADOR") == "S") {
                    B_FUN_IMAGEN::AgregarCampo(pagina, 10, 10, strTextoBorrador(), "TXT");
                    B_FUN_IMAGEN::AgregarCampo(pagina, 3000, 14400, strTextoBorrador(), "MBO");
                }
            }
            colPaginas.push_back(std::move(pagina));
        } else if (tipo == "CAM" && !colPaginas.empty()) {
            if (auto campo = B_FUN_IMAGEN::colObtenerValoresRegistro(resto))
                colPaginas.back().CAMPOS.push_back(std::move(*campo));
        }
        return true;
    });
}

std::string clsDocQVD::strTextoBorrador() const {
    if (clave(strVariableInternet("BORRADOR")) != "S") return {};
    return strVariableInternet("IDIOMA") == "E" ? "Paperan Aurkezteko Kopia Baliogaea"
                                               : "Copia no válida para presentación en papel";
}

// The name is trimmed and put in upper case before the lookup, so " version " finds VERSION. A
// VERSION that is absent or empty reads as V0100; any other absent name, or a failure, reads as
// empty text.
std::string clsDocQVD::strVariableInternet(const std::string& p_strNombre) const {
    try {
        const std::string nombre = clave(p_strNombre);
        std::string valor;
        if (colVariablesInternet)
            if (const VariableInternet* v = colVariablesInternet->find(nombre)) valor = v->VALOR;
        if (nombre == "VERSION" && valor.empty()) valor = "V0100";
        return valor;
    } catch (...) {
        return {};
    }
}

std::string clsDocQVD::strCodigoDocumento() const {
    if (!colPropiedades) return {};
    return clave(B_FUN_IMAGEN::strPropiedadObjeto(*colPropiedades, "CODIGO_APLICACION"));
}

std::string clsDocQVD::strVersionDocumento() const {
    if (!colPropiedades) return {};
    return clave(B_FUN_IMAGEN::strPropiedadObjeto(*colPropiedades, "VERSION_APLICACION"));
}

// An empty p_strFichero is replaced by a temporary name, which the caller then has to delete.
bool clsDocQVD::booGenerarFicheroRIM(std::string& p_strFichero, B_FUN_IMAGEN::Log& p_colInforme) const {
    try {
        if (p_strFichero.empty()) p_strFichero = UTL_FIC::strNombreFicheroTemporal("QVD");
        std::string bytes;
        for (const std::string& registro : registros_)
            bytes += vb::encodeOrRaise(registro, vb::CodePage::Windows1252) + "\r\n";
        std::ofstream salida(os::nativePath(p_strFichero), std::ios::binary | std::ios::trunc);
        salida << bytes;
        // Closing flushes the stream, so the test below also catches data that could not reach the
        // disk.
        salida.close();
        if (!salida) vb::raise(vb::err::DeviceIO);
        return true;
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), "booGenerarFicheroRIM", p_colInforme, true);
        return false;
    }
}

std::optional<PreimpresosWMF> clsDocQVD::colPreimpresosWMF(const std::string& p_strBiblioteca) const {
    return ui::trapped<std::optional<PreimpresosWMF>>("colPreimpresosWMF", std::nullopt, [&] {
        PreimpresosWMF resultado;
        bool falta = false;
        for (const B_FUN_IMAGEN::Pagina& pagina : colPaginas) {
            const std::string codigo = clave(valorDe(pagina.PROPIEDADES, "COD_PAGINA"));
            // Pages with the same code share one image: codes A, A and B give two entries. A code
            // that failed is not in the list, so a later page with it is tried, and reported,
            // again.
            if (resultado.contains(codigo)) continue;
            std::string ruta;
            if (B_FUN_IMAGEN::booObtenerPreimpreso(colPropiedades, pagina, p_strBiblioteca, ruta, true)) {
                resultado.add(PreimpresoWMF{ruta, codigo}, codigo);
            } else {
                ui::msgBox("No se pudo recuperar el preimpreso de la página '" + codigo + "'.", ui::style::Information);
                // The loop goes on after a failure so that the user hears of each missing image in
                // one run.
                falta = true;
            }
        }
        return falta ? std::nullopt : std::optional<PreimpresosWMF>(std::move(resultado));
    });
}

bool clsDocQVD::booGuardar(const std::string& p_strFichero, clsGesDocQVD& p_objGesDoc) const {
    const char* proc = "booGuardar";
    B_FUN_IMAGEN::Log log;
    log.emplace();
    std::string contenedor, rim, codificado;
    bool hecho = false;
    try {
        contenedor = UTL_FIC::strNombreFicheroTemporal("QV3");
        // rim is still empty here, so the call picks the temporary name and hands it back for the
        // cleanup below.
        hecho = booGenerarFicheroRIM(rim, log);
        std::optional<PreimpresosWMF> imagenes;
        if (hecho) {
            imagenes = colPreimpresosWMF(p_objGesDoc.strBiblioteca);
            if (!imagenes) {
                AgregarLogError("Error al obtener los preimpresos", proc, log, false);
                hecho = false;
            }
        }
        if (hecho) {
            clsFicIMP escritor;
            // The format is loaded first because the header records are built from it. *imagenes
            // holds a value at this point, as hecho was set to false when it did not.
            hecho = escritor.booCargarFormato(p_objGesDoc.objDTB, log, "FORMATO_QVD") &&
                    escritor.booGenerarFichero(rim, lngNumRegsRIM(), *imagenes, colVariablesInternet.get(), contenedor,
                                               log);
        }
        if (hecho) {
            codificado = UTL_FIC::strNombreFicheroTemporal("QV4");
            AgregarLogInfo("Codificación Base 64", proc, log);
            clsB64 coder;
            if (!coder.booInicializarModoAsiste()) {
                AgregarLogError("Error al inicializar", proc, log, false);
                hecho = false;
            } else if (!coder.booCodificarFichero(contenedor, codificado, true)) {
                AgregarLogError("Error al codificar B64", proc, log, false);
                hecho = false;
            }
        }
        if (hecho) {
            AgregarLogInfo("Compresion", proc, log);
            ServicioCompresion::Parametros parametros;
            parametros.add(codificado, "FICHERO");
            parametros.add(p_strFichero, "FIC_ZIP");
            if (!p_objGesDoc.objInterfaz ||
                !p_objGesDoc.objInterfaz->booEjecutarServicio(log, parametros, "COMPRIMIR", "ZIP")) {
                AgregarLogError("Error al comprimir", proc, log, false);
                hecho = false;
            }
        }
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, false);
        hecho = false;
    }
    // Reached after success, failure and exception alike, since the catch above does not rethrow.
    // A name is still empty if its stage was never reached.
    UTL_FIC::booBorrarFichero(rim);
    UTL_FIC::booBorrarFichero(contenedor);
    UTL_FIC::booBorrarFichero(codificado);
    B_FUN_IMAGEN::GuardarLog(log, "QVD-SAVE", p_objGesDoc.strCarpetaLog);
    return hecho;
}
