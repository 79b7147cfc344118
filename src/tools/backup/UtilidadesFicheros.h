#pragma once
// Folder and file utilities of the backup: deleting a folder with its content, removing an
// empty one, copying and comparing files.
#include <filesystem>
#include <string>
#include <string_view>

namespace os {
class AsideFile;
class OpenFolder;
class OpenedFile;
}

namespace UTL_FIC {

// Depth first: each sub-folder emptied and removed, then the folder held open as `carpeta`,
// whose name in `padre` is `nombre`. A link is removed as it is and never followed, and
// everything inside is reached through the folder held open, whatever its name is now; a tree
// of any depth is removed with a few folders open at a time. The name goes only while it still
// stands for the folder. A file or folder that cannot go is shown and stops the deletion.
bool booEliminarCarpeta(const os::OpenFolder& padre, std::string_view nombre, const os::OpenFolder& carpeta);
// Removes the folder if it is empty; shows nothing.
bool booBorrarCarpeta(const std::string& carpeta);
// Copies the plain file `origen` of one open folder over `destino` in another (written aside,
// then renamed), never through a link at either name; a failure is shown.
bool booCopiarFichero(const os::OpenFolder& carpetaOrigen, std::string_view origen, const os::OpenFolder& carpetaDestino,
                      std::string_view destino);
// Equal sizes and equal bytes, read in blocks of 5000 bytes: the file `primero` opened as
// os::OpenedFile opens it, and the file already open as `segundo`, through its descriptor.
bool booCompararFicheros(const std::string& primero, const os::OpenedFile& segundo);

}  // namespace UTL_FIC
