// Print-record files: the page index and each page by its index entry, the pages read one
// after another, each page drawn over a background, and the file appended to another.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "print/engine/B_FUN_IMAGEN.h"

namespace {

// A background to draw every page over: the one a page names is rarely there.
const std::string& fondo() {
    static const std::string ruta = [] {
        const std::string svg = (fuzz_support::folder() / "FONDO.SVG").string();
        std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm'>"
                              "<rect x='10' y='10' width='100' height='40' fill='none' stroke='black'/></svg>";
        return svg;
    }();
    return ruta;
}

void dibujar(const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& cabecera, const B_FUN_IMAGEN::Pagina& pagina) {
    for (const auto almohadilla : {print_engine::HashSign::AsApostrophe, print_engine::HashSign::AsIs}) {
        print::PageImage imagen;
        B_FUN_IMAGEN::booCargarImpresoEnPictureBox(imagen, cabecera, "", &pagina, fuzz_support::folder().string(),
                                                   fondo(), true, almohadilla);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::guiApplication(), true);
    (void)preparado;
    const std::string ruta = fuzz_support::fileWith("DOC.TXT", data, size);

    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    if (const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(ruta, cabecera)) {
        for (const auto& entrada : *indice)
            if (const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(ruta, entrada)) dibujar(cabecera, *pagina);
    }

    B_FUN_IMAGEN::LectorFicheroDOC lector(ruta);
    while (!lector.fin()) {
        const std::size_t antes = lector.posicion();
        (void)B_FUN_IMAGEN::colCargarPagina(lector);
        if (lector.posicion() <= antes) break;
    }

    const std::string destino = (fuzz_support::folder() / "DESTINO.TXT").string();
    std::ofstream(destino, std::ios::trunc) << "DOC: CODIGO_APLICACION='KQ'\r\n";
    B_FUN_IMAGEN::booAgregarFicImpresion(ruta, destino);
    return 0;
}
