/*
 * Puts one event filter on the whole application, which switches a QLabel to plain text when its
 * polish event passes through.
 */
#include "platform/qtui/TextoPlano.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace qtui {

namespace {

class TextoPlano : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Polish)
            if (auto* etiqueta = qobject_cast<QLabel*>(objeto)) etiqueta->setTextFormat(Qt::PlainText);
        // False lets the event go on to the label, which still gets its normal polishing.
        return false;
    }
};

}  // namespace

void instalarTextoPlano() {
    QCoreApplication* aplicacion = QCoreApplication::instance();
    aplicacion->installEventFilter(new TextoPlano(aplicacion));
}

}  // namespace qtui
