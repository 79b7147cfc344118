/*
 * Gives widgets the identity that the screens look them up by, and finds them again through it.
 * The identity lives on the Qt object itself, in its objectName and dynamic properties, so there
 * is no separate table to keep in step with the widgets. The lookups walk the form's tree afresh
 * through controlsOf on each call and hand out plain pointers that stay the form's own. The
 * registration at the end has Qt run a function when the application object is created.
 */
#include "platform/qtui/FormControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "platform/qtui/BotonPorDefecto.h"
#include "platform/vb/Strings.h"

namespace qtui {

namespace {

bool sameText(std::string_view a, std::string_view b) { return vb::UCase(vb::Trim(a)) == vb::UCase(vb::Trim(b)); }

}  // namespace

void setControlName(QWidget& control, std::string_view name, int index) {
    control.setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // An invalid QVariant removes a dynamic property, so naming an element again without an index
    // takes it out of its array. Index 0 is a real element and is stored.
    control.setProperty(IndexProperty, index >= 0 ? QVariant(index) : QVariant());
}

std::string controlName(const QObject& control) { return control.objectName().toStdString(); }

int controlIndex(const QObject& control) {
    const QVariant index = control.property(IndexProperty);
    return index.isValid() ? index.toInt() : -1;
}

void setTag(QObject& control, std::string_view tag) {
    control.setProperty(TagProperty, QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size())));
}

std::string tag(const QObject& control) { return control.property(TagProperty).toString().toStdString(); }

std::string controlClassName(const QObject& control) {
    const QVariant own = control.property(ClassNameProperty);
    // A name set by setControlClassName wins over the casts. The casts also accept derived
    // classes, so a widget derived from QLineEdit counts as "TextBox" until it names itself.
    if (own.isValid()) return own.toString().toStdString();
    if (qobject_cast<const QLineEdit*>(&control)) return "TextBox";
    if (qobject_cast<const QLabel*>(&control)) return "Label";
    if (qobject_cast<const QCheckBox*>(&control)) return "CheckBox";
    if (qobject_cast<const QRadioButton*>(&control)) return "OptionButton";
    if (qobject_cast<const QComboBox*>(&control)) return "ComboBox";
    if (qobject_cast<const QPushButton*>(&control)) return "CommandButton";
    if (qobject_cast<const QGroupBox*>(&control)) return "Frame";
    return control.metaObject()->className();
}

void setControlClassName(QObject& control, std::string_view className) {
    control.setProperty(ClassNameProperty, QString::fromUtf8(className.data(), static_cast<qsizetype>(className.size())));
}

bool isNamedControl(const QObject& object) {
    const QString name = object.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

std::vector<QWidget*> controlsOf(const QWidget& form) {
    std::vector<QWidget*> controls;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (isNamedControl(*child)) controls.push_back(child);
    return controls;
}

QWidget* findControl(const QWidget& form, std::string_view name, int index) {
    // Any negative index becomes -1, which is what controlIndex gives a control outside an array.
    // So a search without an index passes over element 0, and a search for index 0 passes over a
    // plain control of the same name.
    const int wanted = index < 0 ? -1 : index;
    for (QWidget* control : controlsOf(form))
        if (controlIndex(*control) == wanted && sameText(controlName(*control), name)) return control;
    return nullptr;
}

std::vector<QWidget*> controlArray(const QWidget& form, std::string_view name) {
    std::vector<QWidget*> elements;
    for (QWidget* control : controlsOf(form))
        if (controlIndex(*control) >= 0 && sameText(controlName(*control), name)) elements.push_back(control);
    // A position in the result is not the control's index: elements 3 and 0 come back as 0, 3,
    // with element 3 in position 1.
    std::stable_sort(elements.begin(), elements.end(),
                     [](QWidget* a, QWidget* b) { return controlIndex(*a) < controlIndex(*b); });
    return elements;
}

QWidget* findControlByTag(const QWidget& form, std::string_view wanted) {
    // A control without a Tag reads as an empty one, so a blank search would otherwise match the
    // first untagged control.
    if (vb::Trim(wanted).empty()) return nullptr;
    for (QWidget* control : controlsOf(form))
        if (sameText(tag(*control), wanted)) return control;
    return nullptr;
}

// Only the direct parent counts: a widget deeper inside the child's form answers false.
bool isMdiChild(const QWidget& form) { return qobject_cast<QMdiSubWindow*>(form.parentWidget()) != nullptr; }

// Registered in this file, which every program and test with a form links, so that each of them
// has the dialogs' rule for Enter.
Q_COREAPP_STARTUP_FUNCTION(instalarBotonPorDefecto)

}  // namespace qtui
