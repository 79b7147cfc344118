#pragma once
// Qt's own windows (the file dialogs' buttons, columns, file types and dates) in Castilian, the
// language of the programs' dialogs. Qt has no Basque translation.
namespace qtui {

// Before the application object exists: on a system without a locale of its own, dates in
// Qt's windows follow the Castilian form instead of the English one.
void prepararFechasQt();
// Once the application object exists: Qt's Castilian translation, the few texts that it lacks,
// and the Castilian names of file types.
void instalarTraduccionQt();

}  // namespace qtui
