#pragma once
// The screen as the window manager keeps it, read from the X server on a connection of its
// own: the stack of windows, a window's outer frame, the work area; and the user's clicks,
// given through xdotool.
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace testing_support {

using VentanaX = std::uint32_t;

class PantallaX {
public:
    PantallaX();
    ~PantallaX();
    PantallaX(const PantallaX&) = delete;
    PantallaX& operator=(const PantallaX&) = delete;

    // Whether a window manager names itself on the root window.
    bool hayGestor();
    // The managed windows from the bottom of the stack to its top.
    std::vector<VentanaX> pila();
    // Whether the window manager has framed the window (it gave it its frame extents).
    bool enmarcada(VentanaX ventana);
    // The window's outer frame on the screen: the window and the frame extents around it.
    QRect marco(VentanaX ventana);
    // The work area of the screen, the part no panel takes.
    QRect areaDeTrabajo();
    // What the window manager lets the user do with the window (_NET_WM_ALLOWED_ACTIONS, as xprop
    // reads it): "_NET_WM_ACTION_MOVE, _NET_WM_ACTION_MAXIMIZE_HORZ, ...".
    std::string acciones(VentanaX ventana);
    // Returns once the window manager has handled everything that reached it before the call.
    void esperarAlGestor();

private:
    std::vector<std::uint32_t> cardinales(VentanaX ventana, const char* propiedad);
    std::uint32_t atomo(const char* nombre);

    xcb_connection_t* c_ = nullptr;
    VentanaX raiz_ = 0;
    VentanaX testigo_ = 0;  // an unmapped window of ours whose frame extents the manager is asked for
};

// A click of the left button at that point of the screen, as the user gives it.
void clic(QPoint punto);

std::string hex(VentanaX ventana);
// A frame as the X tools write it: "345x209+812+90".
std::string texto(const QRect& marco);

}  // namespace testing_support
