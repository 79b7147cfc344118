// User-format files: the whole load, then a record built and read back by every format.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "formats/clsFPFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initializer runs on the first input only.
    static const bool quiet = (fuzz_support::quietDialogs(), true);
    (void)quiet;
    const std::string path = fuzz_support::fileWith("formatos.ini", data, size);
    formats::clsFPFichero fichero;
    // The result is ignored: whatever formats a refused file left behind are still tried below.
    fichero.booCargar(path);
    for (const auto& formato : fichero.colFormatos) {
        formats::Valores valores;
        const std::string registro = fichero.strGenerarRegistro(formato->strNombre, valores);
        formats::Valores leidos;
        std::string nombre;
        fichero.booRecuperarValoresRegistro(registro, leidos, nombre, true);
        std::string porContador;
        // `leidos` still holds what the reading above put there, so this call does not start from
        // empty values.
        fichero.booFTO_MAC(registro, leidos, porContador, true);
    }
    return 0;
}
