/*
 * Polls the X server from a thread of its own until a visible window of another process carries
 * the wanted caption, then focuses it and sends it synthetic key events. The constructor starts
 * the thread and the destructor stops and joins it; the two sides share only the atomic flags fin_
 * and pulsado_ once it runs. The small functions above the class's methods wrap XCB requests and
 * turn a failed reply into an empty or zero result.
 */
#include "TecladoX.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace e2e {

namespace {

// XCB hands replies over as malloc'ed memory that the caller must free. A null reply is fine, as
// unique_ptr then calls no deleter.
template <class T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atomo(xcb_connection_t* c, const char* nombre) {
    Respuesta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre), nullptr),
        &std::free);
    return r ? r->atom : XCB_ATOM_NONE;
}

// The raw bytes of the property, at most 1024 four-byte units, that is 4096 bytes; empty when the
// window lacks it or has gone meanwhile.
std::string propiedad(xcb_connection_t* c, xcb_window_t w, xcb_atom_t a) {
    Respuesta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!r) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

// The server's table has one row of keysyms_per_keycode symbols for each key code. With a lowest
// code of 8 and 7 symbols a row, a match at index 196 is row 28, so key code 36. Returns 0 if no
// key gives the symbol.
xcb_keycode_t codigo(xcb_connection_t* c, xcb_keysym_t simbolo) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int cuantos = setup->max_keycode - setup->min_keycode + 1;
    Respuesta<xcb_get_keyboard_mapping_reply_t> r(
        xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(cuantos)), nullptr),
        &std::free);
    if (!r) return 0;
    const xcb_keysym_t* simbolos = xcb_get_keyboard_mapping_keysyms(r.get());
    for (int k = 0; k < cuantos; ++k)
        for (int j = 0; j < r->keysyms_per_keycode; ++j)
            if (simbolos[k * r->keysyms_per_keycode + j] == simbolo)
                return static_cast<xcb_keycode_t>(setup->min_keycode + k);
    return 0;
}

void pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

// hilo_ is declared last in the class, so the caption, keys and flags are ready before the thread
// reads them.
TecladoX::TecladoX(std::string p_strTitulo, std::vector<unsigned> p_colTeclas)
    : titulo_(std::move(p_strTitulo)), teclas_(std::move(p_colTeclas)), hilo_([this] { esperar(); }) {}

// The thread looks at fin_ between scans, so a key sequence already begun is finished before join
// returns.
TecladoX::~TecladoX() {
    fin_ = true;
    hilo_.join();
}

void TecladoX::esperar() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // Without a display the thread just ends and pulsado() stays false. A failed connection must
    // still be disconnected to free it.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pid = atomo(c, "_NET_WM_PID");
    const uint32_t propio = static_cast<uint32_t>(::getpid());
    while (!fin_ && !pulsado_) {
        // Only direct children of the root are searched, which is where client windows sit when no
        // window manager reparents them.
        Respuesta<xcb_query_tree_reply_t> arbol(xcb_query_tree_reply(c, xcb_query_tree(c, raiz), nullptr), &std::free);
        const xcb_window_t* hijas = arbol ? xcb_query_tree_children(arbol.get()) : nullptr;
        const int n = arbol ? xcb_query_tree_children_length(arbol.get()) : 0;
        for (int i = 0; i < n && !pulsado_; ++i) {
            const xcb_window_t w = hijas[i];
            const std::string dueno = propiedad(c, w, pid);
            // _NET_WM_PID is a single 32-bit number, so its four bytes are compared with this
            // process's id to pass over the test's own windows.
            if (dueno.size() == 4 && std::memcmp(dueno.data(), &propio, 4) == 0) continue;
            if (propiedad(c, w, XCB_ATOM_WM_NAME) != titulo_) continue;
            Respuesta<xcb_get_window_attributes_reply_t> atributos(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
            if (!atributos || atributos->map_state != XCB_MAP_STATE_VIEWABLE) continue;
            pausa(500);  // the window lays itself out
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
            xcb_flush(c);
            pausa(300);
            for (const unsigned tecla : teclas_) {
                for (const uint8_t tipo : {uint8_t{XCB_KEY_PRESS}, uint8_t{XCB_KEY_RELEASE}}) {
                    // xcb_send_event reads 32 bytes, the size of this structure. Press and release
                    // share its layout, and the zeroed state means no modifier is held.
                    xcb_key_press_event_t e{};
                    e.response_type = tipo;
                    e.detail = codigo(c, tecla);
                    e.time = XCB_CURRENT_TIME;
                    e.root = raiz;
                    e.event = w;
                    e.child = XCB_WINDOW_NONE;
                    e.same_screen = 1;
                    xcb_send_event(c, 0, w,
                                   tipo == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                                   reinterpret_cast<const char*>(&e));
                    xcb_flush(c);
                    pausa(100);
                }
            }
            // Set only after the last key, so pulsado() never reports a sequence half sent.
            pulsado_ = true;
        }
        pausa(100);
    }
    xcb_disconnect(c);
}

}  // namespace e2e
