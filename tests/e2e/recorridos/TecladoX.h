#pragma once
// A user at the keyboard of the X display, for the windows of programs that the program under
// test starts: while armed, a thread of its own waits for a window of another process with the
// caption, gives it the input focus and presses the keys on it, once.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

class TecladoX {
public:
    // Keys by X keysym (for instance 0xff57 End, 0xff0d Return).
    TecladoX(std::string p_strTitulo, std::vector<unsigned> p_colTeclas);
    ~TecladoX();
    TecladoX(const TecladoX&) = delete;
    TecladoX& operator=(const TecladoX&) = delete;

    // Whether the window was found and the keys pressed on it.
    bool pulsado() const { return pulsado_; }

private:
    void esperar();

    std::string titulo_;
    std::vector<unsigned> teclas_;
    std::atomic<bool> fin_{false};
    std::atomic<bool> pulsado_{false};
    std::thread hilo_;
};

}  // namespace e2e
