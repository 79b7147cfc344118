#pragma once
// Enter in a dialog presses the button that the form made its default before it showed, or the
// focused button; never a button that Qt made default by itself (the first button of a dialog
// without a default, or a button that once had the focus). Where a form turns Enter into Tab it
// still does. Buttons of Qt's button boxes (message boxes, Qt's own dialogs) keep Qt's rule.
// Every program with forms has the rule from the moment its application object exists.
namespace qtui {

// Idempotent; registered to run as the application object is built.
void instalarBotonPorDefecto();

}  // namespace qtui
