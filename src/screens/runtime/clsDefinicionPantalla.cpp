#include "screens/runtime/clsDefinicionPantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/B_Controles.h"

namespace {

void centrar(QWidget& form) {
    const QScreen* pantalla = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect area = pantalla->geometry();
    const qtui::TwipsRect lugar = qtui::geometryTwips(form);
    const int ancho = qtui::pixelsToTwips(area.width()), alto = qtui::pixelsToTwips(area.height());
    qtui::placeTwips(form, qtui::pixelsToTwips(area.left()) + (ancho - lugar.width) / 2,
                     qtui::pixelsToTwips(area.top()) + (alto - lugar.height) / 2, lugar.width, lugar.height);
}

}  // namespace

bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const std::string& p_strIdioma,
                                                   bool p_booCentrar) const {
    bool ok = true;
    ui::StepRunner pasos("Inicializar Pantalla");
    if (p_booCentrar) pasos.step([&] { centrar(*p_Form); });
    const long filas = Controles.count();
    for (long i = 1; i <= filas; ++i) {
        pasos.step([&] {
            const FilaConsulta& fila = Controles.item(i);
            const std::string control = fila.item(2);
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
    return ok && pasos.ok();
}
