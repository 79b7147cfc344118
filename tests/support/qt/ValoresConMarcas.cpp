/*
 * Supplies values that look like markup and checks that labels draw them literally. One value
 * names a FIFO as an image: a window that loads it completes the writer thread's open, which
 * raises the flag read through abierto().
 */
#include "support/qt/ValoresConMarcas.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLabel>
#include <QTimer>

#include <memory>

#include "support/qt/QtTestApplication.h"

namespace testing_support {

// A short name: the value must fit a name field of 40 characters.
FifoVigilado::FifoVigilado() : ruta_((carpeta_.path() / "i").string()) {
    // The FIFO must exist before the thread starts, because a failed open ends the writer.
    if (::mkfifo(ruta_.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << ruta_;
    escritor_ = std::thread([this] {
        // Each open for writing waits for a reader: a window, or the destructor's last one.
        for (;;) {
            const int fd = ::open(ruta_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) return;
            ::close(fd);
            // Tested before the flag is raised, so the destructor's own reader does not count as a
            // window's.
            if (fin_) return;
            abierto_ = true;
        }
    });
}

FifoVigilado::~FifoVigilado() {
    fin_ = true;
    // Non-blocking, so it returns even without a writer. It stays open until the join, so the
    // writer finds a reader whenever it gets to its open.
    const int fd = ::open(ruta_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    escritor_.join();
    if (fd >= 0) ::close(fd);
}

std::vector<ValorConMarcas> valoresConMarcas(const FifoVigilado& fifo) {
    return {{"an image", "<img src=" + fifo.ruta() + ">"},
            {"bold markup", "<b>x</b>"},
            {"an entity", "&amp;"},
            {"a lone less-than", "a < b"}};
}

std::vector<QLabel*> etiquetasCon(QWidget& ventana, const std::string& valor) {
    std::vector<QLabel*> halladas;
    QList<QLabel*> etiquetas = ventana.findChildren<QLabel*>();
    // findChildren leaves out the widget it is called on.
    if (auto* propia = qobject_cast<QLabel*>(&ventana)) etiquetas.prepend(propia);
    for (QLabel* etiqueta : etiquetas)
        if (etiqueta->isVisible() && etiqueta->text().contains(QString::fromStdString(valor)))
            halladas.push_back(etiqueta);
    return halladas;
}

bool dibujaComoTextoPlano(QLabel& etiqueta) {
    // The first picture must be taken before the format changes.
    const QImage dibujada = etiqueta.grab().toImage();
    etiqueta.setTextFormat(Qt::PlainText);
    return dibujada == etiqueta.grab().toImage();
}

void muestraComoSeEscribe(QWidget& ventana, const std::string& valor) {
    const std::vector<QLabel*> etiquetas = etiquetasCon(ventana, valor);
    EXPECT_FALSE(etiquetas.empty()) << "no label of " << ventana.metaObject()->className() << " shows " << valor;
    for (QLabel* etiqueta : etiquetas)
        EXPECT_TRUE(dibujaComoTextoPlano(*etiqueta)) << etiqueta->objectName().toStdString() << " renders markup";
    // Shared, since the timer may fire after the wait has given up and this function has returned.
    auto responde = std::make_shared<bool>(false);
    QTimer::singleShot(0, &ventana, [responde] { *responde = true; });
    EXPECT_TRUE(processEventsUntil([responde] { return *responde; }, 2000)) << "the window no longer answers";
}

}  // namespace testing_support
