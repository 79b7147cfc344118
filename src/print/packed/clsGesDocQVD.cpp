/*
 * Turns a packed print file into documents whose page images are in the forms library. A load
 * unzips the file through the host's compression service, decodes the Base64 result and reads it
 * as an XML field file or as the container, depending on the extension. Both readers end in the
 * same step, which queues missing page images and the library zip on an FTP object and fetches
 * them. The loading steps share one log, saved when the load ends, and a failed step shows up as a
 * false result. Folder unpacking and the preview window are separate entry points.
 */
#include "print/packed/clsGesDocQVD.h"

#include <filesystem>
#include <fstream>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/qtui/Espera.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "print/packed/B_DOCQVD.h"
#include "print/packed/clsB64.h"
#include "print/packed/F_DOC_QVD.h"
#include "print/packed/clsDocQVD.h"
#include "print/packed/clsFTP.h"
#include "print/packed/clsFicIMP.h"

using B_FUN_IMAGEN::AgregarLogError;
using B_FUN_IMAGEN::AgregarLogInfo;

namespace fs = std::filesystem;

namespace {

// Trimmed, upper-case form used wherever codes, extensions and tags are compared, so case and
// outer blanks don't matter.
std::string clave(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// A missing record and a missing property both give an empty string, so callers need no null
// check.
std::string propiedad(const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& registro, const char* nombre) {
    const B_FUN_IMAGEN::Propiedad* p = registro ? registro->find(nombre) : nullptr;
    return p ? p->VALOR : std::string();
}

// The code, version and image name of a page make a path inside the forms library only
// when each is one plain name.
bool booRutaPaginaSegura(const clsDocQVD& documento, const B_FUN_IMAGEN::Pagina& pagina) {
    // PREIMPRESO_WMF may carry a folder; only the file name part is checked.
    const std::string imagen = UTL_FIC::strExtraerNombreFichero(propiedad(pagina.PROPIEDADES, "PREIMPRESO_WMF"));
    return B_DOCQVD::booNombreSeguro(documento.strCodigoDocumento()) &&
           B_DOCQVD::booNombreSeguro(documento.strVersionDocumento()) && B_DOCQVD::booNombreSeguro(imagen);
}

// Size in bytes, or -1 when it can't be read; the error code overload keeps a missing file from
// throwing.
std::int64_t longitud(const std::string& ruta) {
    std::error_code e;
    const auto n = fs::file_size(os::nativePath(ruta), e);
    return e ? -1 : static_cast<std::int64_t>(n);
}

}  // namespace

// Hands the work to the host's ZIP service, with each value added under the key that names it.
// Without an objInterfaz the result is false and nothing is logged here; an exception is logged
// and also gives false.
bool clsGesDocQVD::booDescomprimir(const std::string& p_strArchivo, const std::string& p_strDestino,
                                   Log& p_colErrores) {
    try {
        ServicioCompresion::Parametros parametros;
        parametros.add(p_strArchivo, "FIC_ZIP");
        parametros.add(p_strDestino, "FICHERO");
        return objInterfaz && objInterfaz->booEjecutarServicio(p_colErrores, parametros, "DESCOMPRIMIR", "ZIP");
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), "booDescomprimir", p_colErrores, true);
        return false;
    }
}

bool clsGesDocQVD::booDescomprimirCarpeta(const std::string& p_strArchivo, const std::string& p_strCarpetaDestino,
                                          Log& p_colErrores) {
    const char* proc = "booDescomprimirCarpeta";
    // The members are unpacked into a folder of their own, so only they are decoded, each
    // into the destination under its name in upper case, or the case the folder holds it in.
    fs::path aparte;
    // Stays false until the archive is unpacked, its files are listed and the destination exists,
    // so leaving early counts as failure.
    bool hecho = false;
    try {
        aparte = os::createUniqueFolder("QVD");
        ServicioCompresion::Parametros parametros;
        parametros.add(p_strArchivo, "FIC_ZIP");
        parametros.add(aparte.string(), "CARPETA");
        if (!objInterfaz || !objInterfaz->booEjecutarServicio(p_colErrores, parametros, "DESCOMPRIMIR_CARPETA", "ZIP")) {
            AgregarLogError("Error al descomprimir los archivos.", proc, p_colErrores, false);
        } else {
            vb::Collection<std::string> nombres;
            if (!UTL_FIC::booObtenerListaArchivos(aparte.string(), "*.*", nombres, false, 0, true)) {
                AgregarLogError("Error al obtener los archivos de " + p_strCarpetaDestino, proc, p_colErrores, false);
            } else if (!UTL_FIC::booCrearRuta(p_strCarpetaDestino)) {
                AgregarLogError("Error al copiar '" + aparte.string() + "' a '" + p_strCarpetaDestino + "'", proc,
                                p_colErrores, false);
            } else {
                // An archive that unpacks to no files skips the loop and succeeds.
                hecho = true;
                while (!nombres.empty() && hecho) {
                    // The collection counts from 1 and the entry is removed at once, so the next
                    // name is again item 1. The first failure ends the loop; files already copied
                    // stay in the destination.
                    const std::string nombre = nombres.item(1);
                    nombres.remove(1);
                    const std::string origen = (aparte / nombre).string();
                    const std::string destino = B_DOCQVD::strRutaEnBiblioteca(p_strCarpetaDestino, vb::UCase(nombre));
                    // Decoding goes to a temporary file first, so a member that can't be decoded
                    // leaves the destination's existing file untouched.
                    const std::string temporal = UTL_FIC::strNombreFicheroTemporal("QVD");
                    clsB64 coder;
                    if (!coder.booInicializarModoAsiste()) {
                        AgregarLogError("Error al inicializar B64", proc, p_colErrores, false);
                        hecho = false;
                    } else if (!coder.booDecodificarFichero(origen, temporal)) {
                        AgregarLogError("Error al decodificar B64", proc, p_colErrores, false);
                        hecho = false;
                    } else {
                        UTL_FIC::booBorrarFichero(destino);
                        if (!UTL_FIC::booCopiarFichero(temporal, destino)) {
                            AgregarLogError("Error al copiar '" + temporal + "' a '" + destino + "'", proc,
                                            p_colErrores, false);
                            hecho = false;
                        }
                    }
                    // Reached after a failed decode or copy as well as after a good one, so no
                    // pass leaves its temporary file behind.
                    UTL_FIC::booBorrarFichero(temporal);
                }
                if (!hecho) AgregarLogError("Error al decodificar archivos.", proc, p_colErrores, false);
            }
        }
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, p_colErrores, true);
        hecho = false;
    }
    // The error code keeps a failed clean-up from throwing or changing the result. The path is
    // still empty if creating the folder threw, and then there is nothing to remove.
    std::error_code e;
    if (!aparte.empty()) fs::remove_all(aparte, e);
    return hecho;
}

// Replaces the contents of p_colDocumentos: the list is emptied first, so documents from an
// earlier load are gone even if this one fails. After a false result it may still hold documents
// that were read before the failing step.
bool clsGesDocQVD::booCargar(const std::string& p_strArchivo, Documentos& p_colDocumentos) {
    const char* proc = "booCargar";
    Log log;
    log.emplace();
    p_colDocumentos.clear();
    // Declared outside the try so that the deletions at the end also run after an exception.
    std::string descomprimido, decodificado;
    bool hecho = false;
    try {
        descomprimido = UTL_FIC::strNombreFicheroTemporal("QV1");
        decodificado = UTL_FIC::strNombreFicheroTemporal("QV2");
        AgregarLogInfo("Descompresión " + descomprimido, proc, log);
        // First of two stages: the zip goes into the first temporary file, and its Base64 text is
        // then decoded into the second, which is the one the readers open.
        hecho = booDescomprimir(p_strArchivo, descomprimido, log);
        if (hecho) {
            AgregarLogInfo("Decodificación B64", proc, log);
            clsB64 coder;
            if (!coder.booInicializarModoAsiste()) {
                AgregarLogError("Error de inicialización", proc, log, false);
                hecho = false;
            } else if (!coder.booDecodificarFichero(descomprimido, decodificado)) {
                AgregarLogError("Error de decodificación", proc, log, false);
                hecho = false;
            }
        }
        if (hecho) {
            // The extension comes from the caller's file, since the temporary names say nothing
            // about the form. For example, qvx becomes QVX and selects the XML reader; any other
            // extension goes to the container reader.
            if (clave(UTL_FIC::strExtraerExtension(p_strArchivo)) == "QVX") {
                AgregarLogInfo("Carga QVX", proc, log);
                hecho = booCargarDeFicheroXML(decodificado, p_colDocumentos, log);
            } else {
                AgregarLogInfo("Carga QVD", proc, log);
                hecho = booCargarDeFicheroQVD(decodificado, p_colDocumentos, log);
            }
            if (!hecho) AgregarLogError("Error al cargar", proc, log, false);
        }
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        hecho = false;
    }
    UTL_FIC::booBorrarFichero(descomprimido);
    UTL_FIC::booBorrarFichero(decodificado);
    // Written after success and failure alike, so the log also explains a load that returned
    // false.
    B_FUN_IMAGEN::GuardarLog(log, "QVD-LOAD", strCarpetaLog);
    return hecho;
}

bool clsGesDocQVD::booCargarDeFicheroQVD(const std::string& fichero, Documentos& documentos, Log& log) {
    const char* proc = "booCargarDeFicheroQVD";
    return ui::trappedBool(proc, [&] {
        // Must outlive the copying below: its destructor deletes the extracted page images that
        // colArchivosWMF points to.
        clsFicIMP lector;
        // The record layouts come from the FORMATO_QVD table and have to be loaded before the
        // container is read.
        if (!lector.booCargarFormato(objDTB, log, "FORMATO_QVD")) {
            AgregarLogError("Error al cargar el formato.", proc, log, false);
            return false;
        }
        bool guardar = false;
        if (!lector.booCargar(fichero, *this, guardar, log)) {
            AgregarLogError("Error al cargar " + fichero, proc, log, false);
            return false;
        }
        // Marks where the new documents begin, so that those already in the list aren't searched
        // again.
        const std::size_t antes = documentos.size();
        bool hecho = booCargarDeColeccionQVD(lector.colRegsRIM, documentos, strBiblioteca, lector.colArchivosWMF.get(),
                                             lector.colVariables, log);
        if (!hecho) return false;
        // Carries on after a failure so that every new document gets its attempt. The FTP object
        // of the container reader is preferred; if it is null, booLocalizarPreimpresos falls back
        // to this object's own.
        for (std::size_t i = antes; i < documentos.size(); ++i)
            if (!booLocalizarPreimpresos(*documentos[i], lector.objFTP.get(), log)) hecho = false;
        return hecho;
    });
}

// Builds one document from all the records, then copies the container's page images into the
// library where they are missing or differ in size. A rejected record means no document is added;
// a problem with an image gives false but leaves the document in the list.
bool clsGesDocQVD::booCargarDeColeccionQVD(const std::vector<std::string>& registros, Documentos& documentos,
                                           const std::string& biblioteca,
                                           const vb::Collection<UTL_FOR_FIC::Valores>* imagenes,
                                           const std::shared_ptr<VariablesInternet>& variables, Log& log) {
    const char* proc = "booCargarDeColeccionQVD";
    bool hecho = true;
    try {
        auto documento = std::make_shared<clsDocQVD>();
        if (variables) documento->colVariablesInternet = variables;
        // Goes through all the records even after a rejection, so the log names each bad one.
        for (const std::string& registro : registros) {
            if (!documento->booAgregarRegistroImpresion(registro, clsDocQVD::Pase())) {
                AgregarLogError("Error al cargar el RIM " + registro, proc, log, false);
                hecho = false;
            }
        }
        if (!hecho) return false;
        documentos.push_back(documento);
        // Without a set of images there is nothing to copy, and the document alone is a success.
        if (!imagenes) return true;
        bool sinCopia = false;
        for (const B_FUN_IMAGEN::Pagina& pagina : documento->colPaginas) {
            const std::string codigo = clave(B_FUN_IMAGEN::strPropiedadPagina(pagina, "COD_PAGINA"));
            // Checked before the destination path is built from these names. A bad name makes the
            // load fail, but the remaining pages are still handled.
            if (!booRutaPaginaSegura(*documento, pagina)) {
                AgregarLogError("El preimpreso de la página '" + codigo + "' no tiene un nombre válido.", proc, log,
                                false);
                hecho = false;
                continue;
            }
            const std::string destino = B_DOCQVD::strRutaEnBiblioteca(
                biblioteca, B_FUN_IMAGEN::strSubRutaFicheroImagen(documento->colPropiedades, pagina));
            const UTL_FOR_FIC::Valores* entrada = imagenes->find(codigo);
            // Logged without making the load fail: booLocalizarPreimpresos runs afterwards and
            // queues any image the library lacks.
            if (!entrada) {
                AgregarLogError("El archivo no contiene el preimpreso de la página '" + codigo + "'.", proc, log, false);
                continue;
            }
            const std::string* archivo = entrada->find("ARCHIVO");
            if (!archivo) continue;
            // Equal size counts as the same image; contents aren't compared. With 20480 bytes on
            // both sides the page is skipped, while 20481 in the container leads to a copy.
            if (UTL_FIC::booExisteFichero(destino) && longitud(destino) == longitud(*archivo)) continue;
            // After one failed copy no other is tried. If page 2 of 4 fails, page 3 still passes
            // when the library has it at the same size, and page 4, if it needs copying, is only
            // logged.
            if (sinCopia) {
                AgregarLogError("No se pudo cargar el archivo '" + destino + "'.", proc, log, false);
                continue;
            }
            const std::string carpeta = UTL_FIC::strExtraerRuta(destino, true);
            if ((!UTL_FIC::booExisteCarpeta(carpeta) && !UTL_FIC::booCrearRuta(carpeta)) ||
                !UTL_FIC::booCopiarFichero(*archivo, destino)) {
                hecho = false;
                sinCopia = true;
                AgregarLogError("No se pudo cargar el archivo '" + destino + "'.", proc, log, false);
            }
        }
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, false);
        hecho = false;
    }
    return hecho;
}

// Matches the start of the line against the known section names. An opening impresos tag in any
// case gives IMPRESOS; its closing tag has a slash before the name, so it gives an empty string
// and the current section goes on.
std::string clsGesDocQVD::strTipoSeccionPrincipal(const std::string& linea) const {
    const std::string texto = clave(linea);
    for (const std::string& seccion : secciones_)
        if (texto.rfind("<" + seccion, 0) == 0) return seccion;
    return {};
}

// Returns what lies between the first closing bracket and the last opening one, so brackets inside
// the value survive. For a SUBREG element holding ABC these are at 7 and 11, and substr(8, 3)
// gives ABC. A line without both, in that order, gives an empty string.
std::string clsGesDocQVD::DescomponerCampoHTML(const std::string& linea) {
    const std::size_t abre = linea.find('>');
    if (abre == std::string::npos) return {};
    const std::size_t cierra = linea.rfind('<');
    if (cierra == std::string::npos || cierra <= abre) return {};
    return linea.substr(abre + 1, cierra - abre - 1);
}

// Reads line by line instead of parsing XML, so each element must stand on a line of its own.
// Within IMPRESOS, a REG line starts a document and each SUBREG line adds a print record to the
// latest one.
bool clsGesDocQVD::booCargarDeFicheroXML(const std::string& fichero, Documentos& documentos, Log& log) {
    return ui::trappedBool("booCargarDeFicheroXML", [&] {
        if (!UTL_FIC::booExisteFichero(fichero)) {
            ui::msgBox("No se encuentra el archivo '" + fichero + "'.", ui::style::Information);
            return false;
        }
        const std::size_t antes = documentos.size();
        {
            std::ifstream entrada(os::nativePath(fichero), std::ios::binary);
            std::string bruta, seccion;
            while (std::getline(entrada, bruta, '\n')) {
                // The stream is binary, so the carriage return of a Windows line ending has to be
                // removed here.
                if (!bruta.empty() && bruta.back() == '\r') bruta.pop_back();
                const std::string linea = vb::decode(bruta, vb::CodePage::Windows1252);
                const std::string tipo = strTipoSeccionPrincipal(linea);
                if (!tipo.empty()) {
                    // A section line only switches the section; nothing else on it is read.
                    seccion = tipo;
                    continue;
                }
                if (seccion != "IMPRESOS") continue;
                // Used only to recognise the tag. The record is cut from linea, which keeps its
                // case and blanks.
                const std::string texto = clave(linea);
                if (texto.rfind("<SUBREG", 0) == 0) {
                    // A SUBREG ahead of the first REG is ignored; without this test it would go to
                    // a document from before this call, or to back() of an empty list.
                    if (documentos.size() > antes)
                        documentos.back()->booAgregarRegistroImpresion(DescomponerCampoHTML(linea), clsDocQVD::Pase());
                } else if (texto.rfind("<REG", 0) == 0) {
                    documentos.push_back(std::make_shared<clsDocQVD>());
                }
            }
        }
        bool hecho = true;
        for (std::size_t i = antes; i < documentos.size(); ++i)
            if (!booLocalizarPreimpresos(*documentos[i], objFTP.get(), log)) hecho = false;
        return hecho;
    });
}

// Queues what the document needs, fetches it in one transfer and then has the library zip dealt
// with. Returns false if neither the argument nor objFTP supplies an FTP object.
bool clsGesDocQVD::booLocalizarPreimpresos(const clsDocQVD& documento, clsFTP* ftp, Log& log) {
    const char* proc = "booLocalizarPreimpresos";
    try {
        clsFTP* objeto = ftp ? ftp : objFTP.get();
        if (!objeto) {
            AgregarLogError("El objeto FTP no está creado.", proc, log, false);
            return false;
        }
        // Has to come before the files are queued, as one FTP object serves several documents in
        // turn.
        objeto->NuevaTransferencia();
        const std::string codigo = documento.strCodigoDocumento();
        const std::string version = documento.strVersionDocumento();
        for (const B_FUN_IMAGEN::Pagina& pagina : documento.colPaginas) {
            // Unlike the copy from the container, one bad name stops the whole document, before
            // anything is fetched.
            if (!booRutaPaginaSegura(documento, pagina)) {
                AgregarLogError("El preimpreso de la página '" +
                                    clave(propiedad(pagina.PROPIEDADES, "COD_PAGINA")) + "' no tiene un nombre válido.",
                                proc, log, false);
                return false;
            }
            const std::string relativa = B_FUN_IMAGEN::strSubRutaFicheroImagen(documento.colPropiedades, pagina);
            const std::string enBiblioteca = B_DOCQVD::strRutaEnBiblioteca(strBiblioteca, relativa);
            // Images already in the library aren't fetched again, whatever their size.
            if (!UTL_FIC::booExisteFichero(enBiblioteca))
                objeto->AgregarArchivo(UTL_FIC::strExtraerNombreFichero(relativa),
                                       UTL_FIC::strQuitarBarrasExtremos(UTL_FIC::strExtraerRuta(relativa, true)),
                                       UTL_FIC::strExtraerRuta(enBiblioteca, true), false);
            // Outside the condition above, so the zip is requested even when the image is present.
            // Its name and folders depend only on the document's code and version, so each page
            // asks for the same file.
            objeto->AgregarArchivo(B_DOCQVD::strNombreComprimidoBiblioteca(codigo, version),
                                   B_DOCQVD::strSubCarpetaFTP(codigo), B_DOCQVD::strCarpetaAplicacion(strBiblioteca, codigo),
                                   true);
        }
        // An empty queue, as with a document without pages, is a success and needs no connection.
        if (objeto->lngNumArchivos() == 0) return true;
        bool transferido = false;
        if (!objeto->booRecuperarArchivos(false, transferido, codigo, log)) return false;
        // The transfer sets transferido, which is passed on here; the outcome of handling the zip
        // becomes the result for the document.
        return B_DOCQVD::booGestionarComprimidoBiblioteca(transferido, strBiblioteca, codigo, version, log, *this);
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, false);
        return false;
    }
}

// Blocks the caller until the viewer closes. Exceptions are shown to the user and don't reach the
// host.
void clsGesDocQVD::PrevisualizarDocumento(const std::string& p_strDocumento, const std::string& p_strDocumentoBlanco) {
    try {
        B_FUN_IMAGEN::booLogActivoGlobal = booLogActivo;
        // Owned by this method and destroyed when it returns, which is why it has to wait below.
        // The wait also keeps the plain pointer to this object valid while the window is in use.
        auto ventana = std::make_unique<F_DOC_QVD>();
        ventana->objGesDoc = this;
        // The blank file is tried only if the document can't be opened. Its own result isn't
        // checked, so the window appears either way.
        if (!ventana->booAbrirDocumento(p_strDocumento, false)) ventana->booAbrirDocumento(p_strDocumentoBlanco, false);
        ventana->show();
        // The window's events run here until it has closed.
        qtui::esperarMientras([&] { return ventana->booActivo; });
    } catch (...) {
        ui::showFailure("PrevisualizarDocumento", ui::describeCurrentException());
    }
}
