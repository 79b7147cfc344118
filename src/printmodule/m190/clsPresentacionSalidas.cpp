// The printed outputs of the diskette road of clsPresentacion.
#include "common/UTL_FIC.h"
#include "outside/wrappers/clsPDF.h"
#include "platform/ui/Trap.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsPresentacion.h"

namespace m190 {

bool clsPresentacion::booObtenerSalidas(bool p_booExistePresentador, mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Obtener Salidas", [&] {
        bool ok = true;
        for (const auto& d : colDeclaraciones) {
            Principal::booRealizarCopia(d->strFicheroPDF, UTL_FIC::strComponerRuta(strCarpetaCopias, "QVDPDF.txt"));
            wrappers::clsPDF barras;
            barras.booBorrarBMPsCreados = true;
            barras.intNum_Maximo_Bloques(8);
            barras.intFormato(58);
            barras.strNF_Origen(d->strFicheroPDF);
            bool control = true;
            if (!barras.booGenerar(control)) {
                // A filing must not go out without its barcode sheet.
                Principal::ColeccionarErrorGrave(*this, barras.intError() == 30 ? "1008" : "1009", d->strReferencia(),
                                                 p_colErrores, "");
                ok = false;
            }
        }
        return ok;
    });
}

}  // namespace m190
