/*
 * Sets the font on the shared printer and prints one line, in three separately guarded steps, so a
 * failed font change still lets the text be printed.
 */
#include "screens/runtime/UTL_IMP.h"

#include "platform/print/Printer.h"
#include "platform/vb/Strings.h"

namespace UTL_IMP {

void ImprimirCadena(bool negrita, const std::string& texto, long tamañoFuente) {
    print::Printer& impresora = print::printer();
    const auto paso = [](auto&& accion) {
        try {
            accion();
        } catch (...) {
        }
    };
    paso([&] {
        impresora.setFontTransparent(true);
        impresora.setFontName("Courier new");
        impresora.setFontSize(static_cast<double>(tamañoFuente));
        impresora.setFontBold(negrita);
    });
    // The name is read back because a printer may keep another font; size and weight are then set
    // again along with the fallback.
    paso([&] {
        if (!vb::UCase(vb::Trim(impresora.fontName())).starts_with("COURIER NEW")) {
            impresora.setFontName("Courier");
            impresora.setFontSize(static_cast<double>(tamañoFuente));
            impresora.setFontBold(negrita);
        }
    });
    paso([&] { impresora.printLine(texto); });
}

}  // namespace UTL_IMP
