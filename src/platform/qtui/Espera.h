#pragma once
// A caller's wait for a window it has shown without making it modal: the event loop runs, and
// the window's flag is looked at every turn (100 ms unless told), until the window is done or
// the program is ending.
#include <QObject>

#include <chrono>
#include <functional>

namespace qtui {

// Returns when `activa` answers false: true. Returns false when the application quits while
// the window is still active (every event loop of the program ends then, and so does the wait).
bool esperarMientras(const std::function<bool()>& activa,
                     std::chrono::milliseconds turno = std::chrono::milliseconds(100));

// The same for a window that tells when it may be done: each `aviso` of `emisor` looks at once,
// without waiting for the turn (the window's finished or state-changed signal).
template <class Emisor, class Senal>
bool esperarMientras(const std::function<bool()>& activa, const Emisor& emisor, Senal aviso,
                     std::chrono::milliseconds turno = std::chrono::milliseconds(100));

namespace detalle {
// The wait; `avisar` connects the caller's signal to the look it is given, in the wait's loop.
bool esperar(const std::function<bool()>& activa, std::chrono::milliseconds turno,
             const std::function<void(QObject& bucle, const std::function<void()>& mirar)>& avisar);
}  // namespace detalle

template <class Emisor, class Senal>
bool esperarMientras(const std::function<bool()>& activa, const Emisor& emisor, Senal aviso,
                     std::chrono::milliseconds turno) {
    return detalle::esperar(activa, turno, [&](QObject& bucle, const std::function<void()>& mirar) {
        QObject::connect(&emisor, aviso, &bucle, mirar);
    });
}

}  // namespace qtui
