#pragma once
// Every label of the program shows its text as plain text, Qt's own labels too (tooltips,
// message and progress boxes): a label left to guess would take a "<" in a value read from a
// database, a file or a setting for markup and load the images it names.
namespace qtui {

// Once the application object exists, before any window. A label takes plain text as it is
// polished, that is before it is first shown or sized; a label measured before it shows must
// be polished first (ensurePolished).
void instalarTextoPlano();

}  // namespace qtui
