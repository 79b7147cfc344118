#include "platform/qtui/BotonPorDefecto.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace qtui {

namespace {

// Set on a button that was the default when its dialog showed: the form's own choice.
constexpr const char* PorDefectoDelFormulario = "porDefectoDelFormulario";

// The dialog's own buttons that follow the rule.
QList<QPushButton*> botonesDe(QDialog& dialogo) {
    QList<QPushButton*> botones;
    for (QPushButton* boton : dialogo.findChildren<QPushButton*>())
        if (boton->window() == &dialogo && !qobject_cast<QDialogButtonBox*>(boton->parentWidget())) botones << boton;
    return botones;
}

// Takes back the defaults that Qt gave; the focused button keeps its own Enter.
void quitarPorDefectoDeQt(QDialog& dialogo, const QWidget* salvo) {
    for (QPushButton* boton : botonesDe(dialogo))
        if (boton->isDefault() && boton != salvo && !boton->property(PorDefectoDelFormulario).toBool())
            boton->setDefault(false);
}

class ReglaBotonPorDefecto : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::Show:
            // Sent before Qt picks a default for a dialog that has none.
            if (auto* dialogo = qobject_cast<QDialog*>(objeto); dialogo && dialogo->isWindow())
                for (QPushButton* boton : botonesDe(*dialogo))
                    if (boton->isDefault()) boton->setProperty(PorDefectoDelFormulario, true);
            break;
        case QEvent::Hide:
            // So that a default Qt gave is not taken for the form's when the dialog shows again.
            if (auto* dialogo = qobject_cast<QDialog*>(objeto); dialogo && dialogo->isWindow())
                quitarPorDefectoDeQt(*dialogo, nullptr);
            break;
        case QEvent::WindowActivate:
        case QEvent::FocusIn:
            // Also on the screen: a button that does not answer Enter does not look as if it did.
            if (auto* control = qobject_cast<QWidget*>(objeto))
                if (auto* dialogo = qobject_cast<QDialog*>(control->window()))
                    quitarPorDefectoDeQt(*dialogo, evento->type() == QEvent::FocusIn ? control : dialogo->focusWidget());
            break;
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) break;
            auto* control = qobject_cast<QWidget*>(objeto);
            if (auto* dialogo = control ? qobject_cast<QDialog*>(control->window()) : nullptr)
                quitarPorDefectoDeQt(*dialogo, dialogo->focusWidget());
            break;
        }
        default: break;
        }
        return false;
    }
};

}  // namespace

void instalarBotonPorDefecto() {
    static const QString nombre = QStringLiteral("reglaBotonPorDefecto");
    QCoreApplication* aplicacion = QCoreApplication::instance();
    if (!aplicacion || aplicacion->findChild<QObject*>(nombre, Qt::FindDirectChildrenOnly)) return;
    auto* regla = new ReglaBotonPorDefecto(aplicacion);
    regla->setObjectName(nombre);
    aplicacion->installEventFilter(regla);
}

}  // namespace qtui
