#pragma once
// Folder and file utilities of the backup: deleting a folder with its content, removing an
// empty one and comparing two files.
#include <string>

namespace UTL_FIC {

// Depth first: sub-folders, then files, then the folder. A link is removed as it is and never
// followed, one standing at the folder's own name is refused, and everything inside is reached
// through the folder opened, never through a link put in its place meanwhile. A file or folder
// that cannot go is shown and stops the deletion.
bool booEliminarCarpeta(const std::string& carpeta);
// Removes the folder if it is empty; shows nothing.
bool booBorrarCarpeta(const std::string& carpeta);
// Equal sizes and equal bytes, read in blocks of 5000 bytes.
bool booCompararFicheros(const std::string& primero, const std::string& segundo);

}  // namespace UTL_FIC
