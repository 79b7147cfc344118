#include "common/ui/ControlesVentana.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace ControlesVentana {

namespace {

constexpr long NoSoportado = 438;  // "El objeto no admite esta propiedad o método"

std::string aTexto(const QString& s) { return s.toStdString(); }
QString aQString(const std::string& s) { return QString::fromStdString(s); }

bool esControl(const QObject* objeto) {
    const QString nombre = objeto->objectName();
    if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_"))) return false;
    return qobject_cast<const QWidget*>(objeto) || qobject_cast<const QAction*>(objeto);
}

void recorrer(const QObject* padre, std::vector<QObject*>& lista) {
    for (QObject* hijo : padre->children()) {
        if (esControl(hijo)) lista.push_back(hijo);
        recorrer(hijo, lista);
    }
}

}  // namespace

std::vector<QObject*> controles(QWidget* ventana) {
    std::vector<QObject*> lista;
    if (ventana) recorrer(ventana, lista);
    return lista;
}

QObject* buscarControl(QWidget* ventana, const std::string& nombreControl, long indiceControl) {
    for (QObject* control : controles(ventana))
        if (vb::EqualText(nombre(control), nombreControl) && (indiceControl < 0 || indice(control) == indiceControl))
            return control;
    return nullptr;
}

std::string nombre(const QObject* control) { return aTexto(control->objectName()); }

long indice(const QObject* control) {
    const QVariant valor = control->property("Index");
    bool ok = false;
    const long numero = valor.isValid() ? valor.toInt(&ok) : -1;
    return ok ? numero : -1;
}

std::optional<std::string> tag(const QObject* control) {
    const QVariant valor = control->property("Tag");
    if (!valor.isValid()) return std::nullopt;
    return aTexto(valor.toString());
}

bool esMdiHija(QWidget* ventana) {
    return ventana && qobject_cast<QMdiSubWindow*>(ventana->parentWidget()) != nullptr;
}

QSize tamañoExterior(QWidget* ventana) {
    if (esMdiHija(ventana)) return ventana->parentWidget()->size();
    return ventana->isWindow() ? ventana->frameGeometry().size() : ventana->size();
}

bool habilitado(const QObject* control) {
    if (auto* widget = qobject_cast<const QWidget*>(control)) return !widget->testAttribute(Qt::WA_ForceDisabled);
    if (auto* accion = qobject_cast<const QAction*>(control)) return accion->isEnabled();
    vb::raise(NoSoportado);
}

void habilitar(QObject* control, bool valor) {
    if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(valor);
    else if (auto* accion = qobject_cast<QAction*>(control)) accion->setEnabled(valor);
    else vb::raise(NoSoportado);
}

std::optional<std::string> texto(const QObject* control) {
    if (auto* linea = qobject_cast<const QLineEdit*>(control)) return aTexto(linea->text());
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return aTexto(combo->currentText());
    if (auto* plano = qobject_cast<const QPlainTextEdit*>(control)) return aTexto(plano->toPlainText());
    if (auto* rico = qobject_cast<const QTextEdit*>(control)) return aTexto(rico->toPlainText());
    return std::nullopt;
}

bool asignarTexto(QObject* control, const std::string& valor) {
    if (auto* linea = qobject_cast<QLineEdit*>(control)) linea->setText(aQString(valor));
    else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setCurrentText(aQString(valor));
    else if (auto* plano = qobject_cast<QPlainTextEdit*>(control)) plano->setPlainText(aQString(valor));
    else if (auto* rico = qobject_cast<QTextEdit*>(control)) rico->setPlainText(aQString(valor));
    else return false;
    return true;
}

std::optional<std::string> caption(const QObject* control) {
    if (auto* etiqueta = qobject_cast<const QLabel*>(control)) return aTexto(etiqueta->text());
    if (auto* boton = qobject_cast<const QAbstractButton*>(control)) return aTexto(boton->text());
    if (auto* marco = qobject_cast<const QGroupBox*>(control)) return aTexto(marco->title());
    if (auto* menu = qobject_cast<const QMenu*>(control)) return aTexto(menu->title());
    if (auto* accion = qobject_cast<const QAction*>(control)) return aTexto(accion->text());
    return std::nullopt;
}

bool asignarCaption(QObject* control, const std::string& valor) {
    const QString texto = aQString(valor);
    if (auto* etiqueta = qobject_cast<QLabel*>(control)) etiqueta->setText(texto);
    else if (auto* boton = qobject_cast<QAbstractButton*>(control)) boton->setText(texto);
    else if (auto* marco = qobject_cast<QGroupBox*>(control)) marco->setTitle(texto);
    else if (auto* menu = qobject_cast<QMenu*>(control)) menu->setTitle(texto);
    else if (auto* accion = qobject_cast<QAction*>(control)) accion->setText(texto);
    else return false;
    return true;
}

std::string valor(const QObject* control) {
    if (auto* casilla = qobject_cast<const QCheckBox*>(control)) return casilla->isChecked() ? "1" : "0";
    if (auto* opcion = qobject_cast<const QRadioButton*>(control)) return opcion->isChecked() ? "True" : "False";
    if (auto* numero = qobject_cast<const QSpinBox*>(control)) return std::to_string(numero->value());
    if (auto t = texto(control)) return *t;
    if (auto* etiqueta = qobject_cast<const QLabel*>(control)) return aTexto(etiqueta->text());
    vb::raise(NoSoportado);
}

void asignarValor(QObject* control, const std::string& nuevo) {
    auto marca = [&]() {
        const std::string v = vb::Trim(nuevo);
        if (v == "1" || v == "-1" || vb::EqualText(v, "True")) return true;
        if (v.empty() || v == "0" || vb::EqualText(v, "False")) return false;
        vb::raise(vb::err::TypeMismatch);
    };
    if (auto* casilla = qobject_cast<QCheckBox*>(control)) casilla->setChecked(marca());
    else if (auto* opcion = qobject_cast<QRadioButton*>(control)) opcion->setChecked(marca());
    else if (auto* numero = qobject_cast<QSpinBox*>(control)) numero->setValue(vb::Variant(nuevo).toLong());
    else if (asignarTexto(control, nuevo)) return;
    else if (auto* etiqueta = qobject_cast<QLabel*>(control)) etiqueta->setText(aQString(nuevo));
    else vb::raise(NoSoportado);
}

}  // namespace ControlesVentana
