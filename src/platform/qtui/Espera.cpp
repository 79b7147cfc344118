#include "platform/qtui/Espera.h"

#include <QEventLoop>
#include <QTimer>

namespace qtui {

bool esperarMientras(const std::function<bool()>& activa) {
    while (activa()) {
        QEventLoop espera;
        bool vuelta = false;
        QTimer::singleShot(100, &espera, [&] {
            vuelta = true;
            espera.quit();
        });
        espera.exec();
        // Only the application's quitting ends the loop before its time; once it has, every
        // new loop ends at once.
        if (!vuelta) return false;
    }
    return true;
}

}  // namespace qtui
