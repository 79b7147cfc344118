#pragma once
// Qt's own words in its windows (the file dialogs' columns, file types and dates) in Castilian.
// Qt has no Basque translation: in Basque only the buttons that the dialog service names itself
// change (QtDialogs).
namespace qtui {

// Before the application object exists: on a system without a locale of its own, dates in
// Qt's windows follow the Castilian form instead of the English one.
void prepararFechasQt();
// Once the application object exists: Qt's Castilian translation, the few texts that it lacks,
// and the Castilian names of file types.
void instalarTraduccionQt();

}  // namespace qtui
