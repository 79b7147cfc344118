#pragma once
// Values that another account of the office writes where the program reads names (a database,
// a file, a setting), written so that a window guessing rich text would take them for markup,
// and the checks that a window shows them as written.
#include <QString>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

class QLabel;
class QWidget;

namespace testing_support {

// A FIFO in a folder of its own, and a writer that answers at once every open of it, so a
// window that opens it never waits; whether anything opened it.
class FifoVigilado {
public:
    FifoVigilado();
    ~FifoVigilado();
    FifoVigilado(const FifoVigilado&) = delete;
    FifoVigilado& operator=(const FifoVigilado&) = delete;

    std::string ruta() const { return ruta_; }
    bool abierto() const { return abierto_; }

private:
    TempDir carpeta_;
    std::string ruta_;
    std::atomic<bool> fin_{false}, abierto_{false};
    std::thread escritor_;
};

struct ValorConMarcas {
    const char* caso;
    std::string valor;
};
// An image naming the FIFO, bold markup, an entity and a lone "<".
std::vector<ValorConMarcas> valoresConMarcas(const FifoVigilado& fifo);

// The window's shown labels whose text holds `valor`, the window itself when it is a label.
std::vector<QLabel*> etiquetasCon(QWidget& ventana, const std::string& valor);
// The label draws what a plain-text label of its text draws. (It is left a plain-text label.)
bool dibujaComoTextoPlano(QLabel& etiqueta);
// Fails the test unless a shown label of the window holds `valor` as written and every such
// label draws it as plain text, and unless the window still answers its events.
void muestraComoSeEscribe(QWidget& ventana, const std::string& valor);

}  // namespace testing_support
