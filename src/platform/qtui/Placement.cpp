#include "platform/qtui/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace qtui {

namespace {

QRect areaDePantalla(const QWidget& ventana) {
    const QScreen* pantalla = ventana.screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect();
}

// What the window manager has put around the window; nothing until it has framed it.
QMargins margenesPropios(const QWidget& ventana) {
    const QWindow* nativa = ventana.windowHandle();
    return nativa ? nativa->frameMargins() : QMargins();
}

// The frame the window has, or, until it has one, the frame of another window of the program,
// which the window manager most likely gives it too.
QMargins margenesDelMarco(const QWidget& ventana) {
    const QMargins propios = margenesPropios(ventana);
    if (!propios.isNull() || ventana.windowFlags().testFlag(Qt::FramelessWindowHint)) return propios;
    for (const QWindow* otra : QGuiApplication::topLevelWindows())
        if (otra != ventana.windowHandle() && otra->isVisible() && !otra->frameMargins().isNull())
            return otra->frameMargins();
    return propios;
}

// The outer frame as the window system has it now.
QRect marco(const QWidget& ventana) {
    const QWindow* nativa = ventana.windowHandle();
    return nativa && nativa->isVisible() ? nativa->frameGeometry() : ventana.frameGeometry();
}

// Moves the outer frame to the middle of `sobre`, kept inside `limite` where it fits.
void centrarEn(QWidget& ventana, const QRect& sobre, const QRect& limite) {
    const QMargins margenes = margenesDelMarco(ventana);
    const QSize tamaño = ventana.size().grownBy(margenes);
    QPoint esquina(sobre.left() + (sobre.width() - tamaño.width()) / 2,
                   sobre.top() + (sobre.height() - tamaño.height()) / 2);
    if (limite.isValid()) {
        esquina.setX(std::max(limite.left(), std::min(esquina.x(), limite.right() + 1 - tamaño.width())));
        esquina.setY(std::max(limite.top(), std::min(esquina.y(), limite.bottom() + 1 - tamaño.height())));
    }
    // The window itself goes inside the frame. A move would place the frame by the margins
    // the widget last heard of, which may still be none once the window manager has framed it.
    ventana.setGeometry(QRect(esquina + QPoint(margenes.left(), margenes.top()), ventana.size()));
}

// Keeps a window centred until it is framed or hidden: placed now, as it shows, and once more
// when it comes on the screen with another frame than the one it was placed with. From then on
// the window is the user's to move.
class Colocacion : public QObject {
public:
    Colocacion(QWidget& ventana, std::function<void(QWidget&)> colocar)
        : QObject(&ventana), ventana_(ventana), colocar_(std::move(colocar)) {
        // A copy: each deletion takes the object out of the window's own list of children.
        const QObjectList hijos = ventana.children();
        for (QObject* hijo : hijos)
            if (auto* anterior = dynamic_cast<Colocacion*>(hijo); anterior && anterior != this) delete anterior;
        ventana.installEventFilter(this);
        Colocar();
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &ventana_) {
            if (evento->type() == QEvent::Show) Colocar();
            else if (evento->type() == QEvent::WinIdChange) Vigilar();
            else if (evento->type() == QEvent::Hide) deleteLater();
        } else if (objeto == nativa_ && evento->type() == QEvent::Expose && nativa_->isExposed() &&
                   !margenesPropios(ventana_).isNull()) {
            if (margenesPropios(ventana_) != margenes_) Colocar();
            deleteLater();
        }
        return false;
    }

private:
    void Colocar() {
        Vigilar();
        margenes_ = margenesDelMarco(ventana_);
        // A maximised window is the window manager's to place.
        if (!(ventana_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) colocar_(ventana_);
    }
    void Vigilar() {
        QWindow* nativa = ventana_.windowHandle();
        if (nativa == nativa_) return;
        if (nativa_) nativa_->removeEventFilter(this);
        nativa_ = nativa;
        if (nativa_) nativa_->installEventFilter(this);
    }

    QWidget& ventana_;
    std::function<void(QWidget&)> colocar_;
    QPointer<QWindow> nativa_;
    QMargins margenes_;
};

// The window it opens over: its parent's window, else the program's active window, else its
// main window (for a moment after a window has closed, none is active).
const QWidget* propietario(const QWidget& ventana) {
    const auto puede = [&](const QWidget* w) { return w && w != &ventana && w->isVisible(); };
    if (const QWidget* padre = ventana.parentWidget()) return puede(padre->window()) ? padre->window() : nullptr;
    if (puede(QApplication::activeWindow())) return QApplication::activeWindow();
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(w) && puede(w)) return w;
    return nullptr;
}

}  // namespace

void centrarEnPantalla(QWidget& ventana) {
    new Colocacion(ventana, [](QWidget& v) {
        const QRect area = areaDePantalla(v);
        if (area.isValid()) centrarEn(v, area, area);
    });
}

void centrarSobre(QWidget& ventana, const QWidget& propietario) {
    const QPointer<const QWidget> dueño = propietario.window();
    new Colocacion(ventana, [dueño](QWidget& v) {
        if (dueño) centrarEn(v, marco(*dueño), areaDePantalla(*dueño));
    });
}

void centrarSobrePropietario(QWidget& ventana) {
    if (const QWidget* dueño = propietario(ventana)) centrarSobre(ventana, *dueño);
    else centrarEnPantalla(ventana);
}

void mantenerSobrePropietario(QWidget& ventana) {
    const QWidget* dueño = propietario(ventana);
    if (!dueño || !dueño->windowHandle()) return;
    ventana.winId();  // its window, whose owner the window manager is told of as it shows
    ventana.windowHandle()->setTransientParent(dueño->windowHandle());
}

}  // namespace qtui
