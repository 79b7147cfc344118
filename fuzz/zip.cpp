// Zip archives: every entry unpacked into a folder (with the password of the viewer's archives,
// which also opens unprotected ones), the entries named back, and the archive opened for an
// update that lists, adds and rewrites.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "outside/wrappers/ClavesComponentes.h"
#include "outside/wrappers/clsCompresorZip.h"
#include "platform/compress/ZipUpdate.h"

namespace fs = std::filesystem;

namespace {

// An extracted entry must stay inside the folder it was unpacked into.
void comprobarDentro(const fs::path& carpeta, const std::string& ruta) {
    const fs::path relativa = fs::path(ruta).lexically_normal().lexically_relative(carpeta);
    if (relativa.empty() || *relativa.begin() == "..") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), true);
    (void)preparado;
    static const std::string clave = wrappers::strPasswordZipVisor();
    const std::string archivo = fuzz_support::fileWith("archivo.zip", data, size);
    const fs::path carpeta = fuzz_support::emptyFolder("fuera");

    wrappers::clsCompresorZip zip;
    zip.strPassword = clave;
    if (zip.booDescomprimir(archivo, carpeta.string()))
        for (std::int32_t i = 1; i <= zip.colFiles.count(); ++i) comprobarDentro(carpeta, zip.strArchivo(i));

    const std::string otro = fuzz_support::fileWith("otro.txt", data, size < 64 ? size : 64);
    try {
        compress::ZipUpdate actualizacion(archivo);
        for (const std::string& miembro : actualizacion.members()) (void)miembro;
        actualizacion.add(otro, "otro.txt");
        actualizacion.commit();
    } catch (const std::runtime_error&) {
        // Not a zip archive, or one that cannot be rewritten: refused as such.
    }
    return 0;
}
