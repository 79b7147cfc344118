#pragma once
// Controls of a form as the screens reach them at run time: a control keeps its name as
// objectName, and its index in a control array and its Tag as dynamic properties. Names
// and tags are compared trimmed and without regard to case.
#include <string>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

namespace qtui {

inline constexpr const char* IndexProperty = "controlIndex";
inline constexpr const char* TagProperty = "tag";
inline constexpr const char* ClassNameProperty = "controlClassName";

// Names the control; an index of 0 or more makes it element `index` of the array `name`.
void setControlName(QWidget& control, std::string_view name, int index = -1);
std::string controlName(const QObject& control);
// -1 for a control that is no element of a control array.
int controlIndex(const QObject& control);
void setTag(QObject& control, std::string_view tag);
// The control's run-time class name as the forms know it ("TextBox", "Label", "CheckBox",
// "OptionButton", "ComboBox", "CommandButton", "Frame"); a control class of our own names
// itself with setControlClassName.
std::string controlClassName(const QObject& control);
void setControlClassName(QObject& control, std::string_view className);
std::string tag(const QObject& control);

// True for an object the form named: Qt's own inner objects, unnamed or named "qt_...", are none.
bool isNamedControl(const QObject& object);
// The form's named controls, in the order they were created.
std::vector<QWidget*> controlsOf(const QWidget& form);
// By name alone (a control that is no array element) when index < 0, else by name and index.
QWidget* findControl(const QWidget& form, std::string_view name, int index = -1);
// The elements of a control array, by index.
std::vector<QWidget*> controlArray(const QWidget& form, std::string_view name);
// The first control whose Tag equals `tag`.
QWidget* findControlByTag(const QWidget& form, std::string_view tag);

// True for a form shown as a child window of the MDI window.
bool isMdiChild(const QWidget& form);

}  // namespace qtui
