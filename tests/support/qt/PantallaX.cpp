/*
 * Talks to the X server over a private xcb connection, apart from the one Qt uses, and reads what
 * the window manager publishes as window properties. Stack, frames and work area go through one
 * reader of 32-bit properties, which needs names turned into atoms by a round trip to the server.
 * The constructor also makes a small unmapped window that serves to synchronise with the manager.
 * Allowed actions and clicks are left to the xprop and xdotool programs, which must be installed.
 */
#include "support/qt/PantallaX.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QProcess>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <thread>

namespace testing_support {

namespace {

// Replies and events from xcb are allocated with malloc and belong to the caller, so they are
// released with free.
template <class T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

PantallaX::PantallaX() {
    c_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error has to be asked for, and the
    // destructor must disconnect in that case too.
    if (xcb_connection_has_error(c_)) {
        ADD_FAILURE() << "no X server on DISPLAY";
        return;
    }
    raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    testigo_ = xcb_generate_id(c_);
    // Without this mask the server would not tell this connection of the property change that
    // esperarAlGestor waits for.
    const std::uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, testigo_, raiz_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventos);
    xcb_flush(c_);
}

PantallaX::~PantallaX() {
    if (c_) xcb_disconnect(c_);
}

// The 0 asks the server to create the atom if it does not exist yet; a failed request gives no
// atom.
std::uint32_t PantallaX::atomo(const char* nombre) {
    Respuesta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(nombre)), nombre),
                              nullptr),
        &std::free);
    return r ? r->atom : static_cast<std::uint32_t>(XCB_ATOM_NONE);
}

std::vector<std::uint32_t> PantallaX::cardinales(VentanaX ventana, const char* propiedad) {
    const xcb_get_property_cookie_t pedida =
        xcb_get_property(c_, 0, ventana, atomo(propiedad), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    Respuesta<xcb_get_property_reply_t> r(xcb_get_property_reply(c_, pedida, nullptr), &std::free);
    // An absent property comes back with format 0 and so gives an empty list, like a failed
    // request.
    if (!r || r->format != 32) return {};
    const auto* valores = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: 16 bytes are 4 values. They are copied out before the reply is
    // freed.
    return {valores, valores + xcb_get_property_value_length(r.get()) / 4};
}

bool PantallaX::hayGestor() { return !cardinales(raiz_, "_NET_SUPPORTING_WM_CHECK").empty(); }

std::vector<VentanaX> PantallaX::pila() { return cardinales(raiz_, "_NET_CLIENT_LIST_STACKING"); }

bool PantallaX::enmarcada(VentanaX ventana) { return cardinales(ventana, "_NET_FRAME_EXTENTS").size() == 4; }

QRect PantallaX::marco(VentanaX ventana) {
    Respuesta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, ventana), nullptr),
                                          &std::free);
    // A framed window's geometry is relative to its parent, so its place on the screen comes from
    // translating its corner to the root.
    Respuesta<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, ventana, raiz_, 0, 0), nullptr), &std::free);
    if (!g || !t) return {};
    // Left, right, top and bottom.
    std::vector<std::uint32_t> bordes = cardinales(ventana, "_NET_FRAME_EXTENTS");
    // A window without extents gets four zeros, and its frame is then the window itself.
    bordes.resize(4, 0);
    const int izquierdo = static_cast<int>(bordes[0]), derecho = static_cast<int>(bordes[1]);
    const int superior = static_cast<int>(bordes[2]), inferior = static_cast<int>(bordes[3]);
    // A 335x180 window at 817,114 with borders 5, 5, 24 and 5 gives 345x209 at 812,90.
    return QRect(t->dst_x - izquierdo, t->dst_y - superior, g->width + izquierdo + derecho,
                 g->height + superior + inferior);
}

std::string PantallaX::acciones(VentanaX ventana) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::fromStdString(hex(ventana)), "_NET_WM_ALLOWED_ACTIONS"});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0) {
        ADD_FAILURE() << "xprop";
        return {};
    }
    const QString salida = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    // Only what follows the equals sign is kept; output without one gives an empty string and no
    // failure.
    const qsizetype igual = salida.indexOf(u'=');
    return igual < 0 ? std::string() : salida.mid(igual + 1).trimmed().toStdString();
}

QRect PantallaX::areaDeTrabajo() {
    // The property holds x, y, width and height for each desktop; the first four are those of the
    // first desktop.
    const std::vector<std::uint32_t> area = cardinales(raiz_, "_NET_WORKAREA");
    if (area.size() < 4) return {};
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

void PantallaX::esperarAlGestor() {
    const std::uint32_t extensiones = atomo("_NET_FRAME_EXTENTS");
    // Cleared first, so that a new value seen later is an answer and not a leftover. The deletion
    // raises an event too, which the state check below passes over.
    xcb_delete_property(c_, testigo_, extensiones);
    xcb_client_message_event_t peticion{};
    peticion.response_type = XCB_CLIENT_MESSAGE;
    peticion.format = 32;
    peticion.window = testigo_;
    peticion.type = atomo("_NET_REQUEST_FRAME_EXTENTS");
    // Window managers listen on the root window with these masks, so that is where a request to
    // them is sent.
    xcb_send_event(c_, 0, raiz_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&peticion));
    xcb_flush(c_);
    // The manager answers in turn, after what it had to handle before.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < limite) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            Respuesta<xcb_generic_event_t> evento(e, &std::free);
            // The top bit only marks events sent by another client and is masked off before
            // comparing.
            if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
            const auto* cambio = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (cambio->window == testigo_ && cambio->atom == extensiones && cambio->state == XCB_PROPERTY_NEW_VALUE)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the window manager did not answer";
}

void clic(QPoint punto) {
    // Waits for xdotool to end; a program that can't be started gives a negative code and fails
    // the same check.
    const int salida = QProcess::execute("xdotool", {"mousemove", QString::number(punto.x()),
                                                     QString::number(punto.y()), "click", "1"});
    ASSERT_EQ(salida, 0) << "xdotool";
}

// Window 4194305 becomes "0x400001", a form xprop takes as an id.
std::string hex(VentanaX ventana) {
    std::ostringstream s;
    s << "0x" << std::hex << ventana;
    return s.str();
}

std::string texto(const QRect& marco) {
    std::ostringstream s;
    s << marco.width() << "x" << marco.height() << "+" << marco.x() << "+" << marco.y();
    return s.str();
}

}  // namespace testing_support
