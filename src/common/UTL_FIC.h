#pragma once
// Files, folders and paths. Paths use the platform separator; a "\" that a caller or a
// settings file brings is read as a separator too. Paths keep their letter case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Collection.h"

namespace os {
class OpenFolder;
}

namespace UTL_FIC {

// A new empty file with a unique name in the user's temporary folder, named after the first
// three characters of the prefix, trimmed and upper-cased ("_$$" when empty); its full path,
// or the empty text when none could be made.
std::string strNombreFicheroTemporal(std::string_view prefijo);
// The user's temporary folder, ending with a separator.
std::string strDirectorioTemporal();
// The folder of the machine-wide settings files (no separator at the end).
std::string strDirectorioWindows();
// The folder that stands for the system folder of the machine (not created).
std::string strDirectorioSystem();

// Ordinary files of `carpeta` matching `patron` ("*.*" when empty), appended to `lista` in
// name order: bare names, or with `recursivo` full paths with each sub-folder's files before
// the folder's own. `maximo` > 0 ends a folder's listing when the list reaches that count;
// `vaciarPrimero` empties the list first (not in the recursive form). False after a failure.
bool booObtenerListaArchivos(std::string_view carpeta, std::string_view patron, vb::Collection<std::string>& lista,
                             bool recursivo, long maximo, bool vaciarPrimero);
// Empties `lista` and fills it with the names of the sub-folders of `carpeta` (hidden ones left out).
bool booObtenerListaCarpetas(std::string_view carpeta, vb::Collection<std::string>& lista);

// The folder part of the trimmed path, ending with its separator ("" without one). With
// `quitarBarras` the final separator is removed; the root of an absolute path stays.
std::string strExtraerRuta(std::string_view ruta, bool quitarBarras = false);
std::string strExtraerNombreFichero(std::string_view ruta);
// The folder that holds the path's last component (a final separator is passed over); the
// empty text for a bare name, a root or an empty path.
std::string strCarpetaPadre(std::string_view ruta);
// The path fitted into `maximo` characters for display: unchanged when shorter; otherwise
// its first component, "\..." and the end of the path; its last component alone when that
// does not fit; "#" repeated when not even the last component fits.
std::string strAcortarRuta(std::string_view ruta, long maximo);
std::string strExtraerExtension(std::string_view ruta);
std::string strExtraerNombreSinExtension(std::string_view ruta);
// Folder and name (both trimmed) joined by exactly one separator; an empty folder gives the name.
std::string strComponerRuta(std::string_view carpeta, std::string_view nombre);
// The text trimmed, without one trailing separator and one leading "\" (a leading "/" is the
// root of an absolute path and stays).
std::string strQuitarBarrasExtremos(std::string_view texto);

bool booExisteFichero(std::string_view ruta);  // path trimmed; a folder is no file
bool booExisteCarpeta(std::string_view ruta);  // a link to a folder counts

// How booBorrarFichero reads its path. The library trims it and counts an empty path as done;
// the main program's build takes the path exactly as given and fails on an empty one.
enum class BorradoFichero { RutaRecortada, RutaExacta };
// Deletes the file (write protection cleared first); true when it is gone. Shows nothing.
bool booBorrarFichero(std::string_view ruta, BorradoFichero modo = BorradoFichero::RutaRecortada);
// Clears the write protection of the file; false when it cannot (missing file).
bool booQuitarAtributos(std::string_view ruta);
// Copies the file over the target (written aside, then renamed); a failure is shown. A
// working copy (p_booTrabajo) is not forced to the disk (os::copyWorkingFile).
bool booCopiarFichero(std::string_view origen, std::string_view destino, bool p_booTrabajo = false);
// Appends the source's bytes to the target in blocks of 5,000 bytes; a missing source, or any
// failure, is shown, answers false and leaves the target as it was.
bool booAgregarFichero(std::string_view destino, std::string_view origen);
bool booCrearCarpeta(std::string_view ruta);  // one level; false when it exists or cannot be made
// Creates every missing folder of the path, absolute or relative; true when all exist.
bool booCrearRuta(std::string_view ruta);
void CrearCarpeta(std::string_view ruta);  // one level, every failure ignored
void BorrarCarpeta(std::string_view ruta);  // removes the folder when it is empty; silent
// Deletes the ordinary files of the folder (hidden ones and sub-folders stay); a link in it is
// removed as a link, and one standing at the folder's own name is refused. Stops, after its
// message naming the path, at one that cannot go.
void VaciarCarpeta(std::string_view carpeta);
// The same for the folder held open, whatever its name is now.
void VaciarCarpeta(const os::OpenFolder& carpeta);
// The path as the engine names it in SQL text (there is no short form here): the path when
// it exists, the empty text otherwise.
std::string strRutaCorta(std::string_view ruta);

// Delimited text file loader.
using FilaFichero = vb::Collection<std::string>;
using FilasFichero = vb::Collection<FilaFichero>;
struct FicheroGenerico {
    FilasFichero filas;                   // without a group field: the rows in file order
    vb::Collection<FilasFichero> grupos;  // with one: the groups, keyed "K_" + value
};
// Loads a file of separated values (Windows-1252, one record a line). With `conCabecera` the
// first non-empty line names the fields and rows are keyed by those names; `campoGrupo` is then
// a field name, otherwise a 1-based position. Rows are keyed "K_" + the key field's value
// (with `ceroSinClave` a value reading as 0 gives no key). Messages go to `mensajes`; any
// failure gives no result.
std::optional<FicheroGenerico> colCargarFicheroGenerico(std::string_view ruta, std::string_view separador,
                                                        std::string_view campoGrupo, bool conCabecera,
                                                        std::string_view campoClave, bool ceroSinClave,
                                                        std::string_view campoFiltro, std::string_view valorFiltro,
                                                        std::vector<std::string>& mensajes);

}  // namespace UTL_FIC
