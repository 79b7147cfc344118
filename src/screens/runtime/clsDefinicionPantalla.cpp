/*
 * Puts the captions of one screen on its form: it walks the rows in read order, has B_Controles
 * find the control that each row names and gives it the text in the language asked for. Centring
 * and each row run as separate steps, so a row that fails does not keep the later ones from their
 * captions.
 */
#include "screens/runtime/clsDefinicionPantalla.h"

#include <QWidget>

#include "platform/qtui/Placement.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/B_Controles.h"

bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const std::string& p_strIdioma,
                                                   bool p_booCentrar) const {
    bool ok = true;
    ui::StepRunner pasos("Inicializar Pantalla");
    if (p_booCentrar)
        pasos.step([&] {
            if (p_Form) qtui::centrarEnPantalla(*p_Form);
        });
    const long filas = Controles.count();
    for (long i = 1; i <= filas; ++i) {
        pasos.step([&] {
            const FilaConsulta& fila = Controles.item(i);
            const std::string control = fila.item(2);
            // Val reads the leading number of the text, so a blank INDICE gives 0.
            const std::int32_t indice = static_cast<std::int32_t>(vb::Val(fila.item(3)));
            const std::string texto = p_strIdioma == "E" ? fila.item(5) : fila.item(4);
            const std::string tipo = fila.item(6);
            QObject* encontrado = nullptr;
            if (B_Controles::AsignarControl(p_Form, control, indice, tipo, encontrado))
                B_Controles::AsignarDescripcion(encontrado, tipo, texto);
            else
                ok = false;
        });
    }
    // A control that was not found lowers ok; a step that failed is known to pasos. Both must be
    // clear.
    return ok && pasos.ok();
}
