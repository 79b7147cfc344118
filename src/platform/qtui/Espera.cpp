#include "platform/qtui/Espera.h"

#include <QEventLoop>
#include <QTimer>

namespace qtui {

namespace detalle {

bool esperar(const std::function<bool()>& activa, std::chrono::milliseconds turno,
             const std::function<void(QObject& bucle, const std::function<void()>& mirar)>& avisar) {
    if (!activa()) return true;
    QEventLoop espera;
    bool terminada = false;
    const std::function<void()> mirar = [&] {
        if (terminada || activa()) return;
        terminada = true;
        espera.quit();
    };
    QTimer vigilante;
    QObject::connect(&vigilante, &QTimer::timeout, &espera, mirar);
    vigilante.start(turno);
    if (avisar) avisar(espera, mirar);
    // Only the application's quitting ends the loop otherwise; once it has, a new loop ends at once.
    espera.exec();
    return terminada;
}

}  // namespace detalle

bool esperarMientras(const std::function<bool()>& activa, std::chrono::milliseconds turno) {
    return detalle::esperar(activa, turno, nullptr);
}

}  // namespace qtui
