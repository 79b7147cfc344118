/*
 * Runs three operations on zip archives: packing one file, unpacking an archive into a folder, and
 * unpacking a one-member archive into a named file. The service name picks the operation and the
 * named parameters supply the paths. A failed operation is logged with the wrapper's cause and
 * returns false; an unknown type or service returns false with no log entry.
 */
#include "print/packed/clsServicioZip.h"

#include <filesystem>

#include "common/UTL_FIC.h"
#include "outside/wrappers/clsCompresorZip.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/vb/Strings.h"

namespace {

// A parameter that is absent reads the same as one given empty.
std::string parametro(const ServicioCompresion::Parametros& parametros, const char* nombre) {
    const std::string* valor = parametros.find(nombre);
    return valor ? *valor : std::string();
}

}  // namespace

bool clsServicioZip::booEjecutarServicio(B_FUN_IMAGEN::Log& log, Parametros& parametros, const std::string& servicio,
                                         const std::string& tipo) {
    const char* proc = "booEjecutarServicio";
    if (vb::UCase(vb::Trim(tipo)) != "ZIP") return false;
    const std::string zip = parametro(parametros, "FIC_ZIP");
    wrappers::clsCompresorZip compresor;
    std::string causa;  // the wrapper's, told here
    // Holds causa by reference, so it sees what the wrapper wrote after this line.
    const auto conCausa = [&](const std::string& texto) { return causa.empty() ? texto : texto + " " + causa; };
    const std::string accion = vb::UCase(vb::Trim(servicio));
    if (accion == "COMPRIMIR") {
        compresor.AddFile(parametro(parametros, "FICHERO"));
        if (compresor.booComprimir(zip, causa)) return true;
        B_FUN_IMAGEN::AgregarLogError(conCausa("No se pudo crear '" + zip + "'."), proc, log, false);
        return false;
    }
    if (accion == "DESCOMPRIMIR_CARPETA") {
        if (compresor.booDescomprimir(zip, parametro(parametros, "CARPETA"), causa)) return true;
        B_FUN_IMAGEN::AgregarLogError(conCausa("No se pudo descomprimir '" + zip + "'."), proc, log, false);
        return false;
    }
    if (accion != "DESCOMPRIMIR") return false;
    // One member: extracted aside, then put in place of the file asked for.
    const std::filesystem::path aparte = os::createUniqueFolder("QVZ");
    // The members are counted only after a good extraction; with none or several the file asked
    // for is left untouched.
    bool hecho = compresor.booDescomprimir(zip, aparte.string(), causa) && compresor.colFiles.count() == 1;
    if (hecho) {
        const std::string fichero = parametro(parametros, "FICHERO");
        // copy_file without options fails when the target exists, so the old file has to go first.
        UTL_FIC::booBorrarFichero(fichero);
        std::error_code e;
        std::filesystem::copy_file(os::nativePath(compresor.strArchivo(1)), os::nativePath(fichero), e);
        hecho = !e;
    }
    std::error_code e;
    // Runs after success and failure alike, with an error code of its own so that a folder left
    // behind does not change the result.
    std::filesystem::remove_all(aparte, e);
    if (!hecho) B_FUN_IMAGEN::AgregarLogError(conCausa("No se pudo descomprimir '" + zip + "'."), proc, log, false);
    return hecho;
}
