/*
 * Handles files, folders and path texts on a POSIX system, and loads delimited text files into
 * keyed rows. Most functions first pass their path through normalizada, so the later steps look
 * for "/" alone; the splitting functions build on strExtraerNombreFichero and ultimaBarra, and
 * joining goes through strComponerRuta. Failures are caught within each function and come back as
 * false, an empty text or no result, some with a message on screen; the delimited loader collects
 * its messages for the caller instead. Emptying a folder works through an open descriptor rather
 * than through its name.
 */
#include "common/UTL_FIC.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/UTL_STR.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace fs = std::filesystem;

namespace UTL_FIC {

namespace {

const std::string TituloModulo = "Funciones generales de ficheros:";
constexpr std::size_t BloqueAgregar = 5000;

// To be called from a catch block, since it describes the exception being handled at that moment.
void mostrarFallo(const std::string& titulo) { ui::showFailure(titulo, ui::describeCurrentException()); }

std::string normalizada(std::string_view ruta) { return os::nativePath(ruta); }

// Position of the last "/" counted from 1, with 0 for none; callers pass it straight to vb::Left
// and vb::Mid.
long ultimaBarra(std::string_view ruta) { return UTL_STR::strBurcarCaracterDesdeElFinal(ruta, "/"); }

// The error_code form makes a path that cannot be examined count as no folder instead of throwing.
bool esCarpeta(const std::string& ruta) {
    std::error_code error;
    return !ruta.empty() && fs::is_directory(ruta, error);
}

// Rebuilds the row with each value keyed by the header name at the same position. Names A, B and
// values 1, 2, 3 give A=1, B=2: values beyond the last name are dropped, and a short row simply
// has fewer fields.
void indexarValores(FilaFichero& fila, const FilaFichero& nombres, std::vector<std::string>& mensajes) {
    FilaFichero indexada;
    bool avisado = false;
    for (long i = 1; i <= fila.count() && i <= nombres.count(); ++i) {
        try {
            indexada.add(fila[i], nombres[i]);
        } catch (...) {
            // One message per row is enough; later failures in the same row are passed over
            // silently.
            if (!avisado) mensajes.push_back("Error de ejecución: IndexarValores: " + ui::describeCurrentException());
            avisado = true;
        }
    }
    fila = std::move(indexada);
}

void agregar(FilasFichero& destino, FilaFichero fila, const std::string& clave) {
    if (clave.empty()) destino.add(std::move(fila));
    else destino.add(std::move(fila), clave);
}

// Splits at "\n" and drops one "\r" before it, so both line endings work. "a\r\nb\n" gives "a",
// "b" and a final empty line, because the loop also runs when inicio equals the size; the loader
// skips empty lines.
std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> resultado;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        resultado.push_back(std::move(linea));
        inicio = fin + 1;
    }
    return resultado;
}

}  // namespace

std::string strNombreFicheroTemporal(std::string_view prefijo) {
    try {
        std::string prefijoFichero = vb::UCase(vb::Trim(prefijo));
        if (prefijoFichero.empty()) prefijoFichero = "_$$";
        // The file is created here, not just named, so the caller has a file to delete when done.
        return os::createUniqueFile(vb::Left(prefijoFichero, 3), ".TMP").string();
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::Information);
    }
    return {};
}

std::string strDirectorioTemporal() {
    try {
        return os::temporaryFilesFolder().string() + "/";
    } catch (...) {
        mostrarFallo(TituloModulo + "strDirectorioWindows");
    }
    return {};
}

std::string strDirectorioWindows() {
    try {
        return os::windowsFolder().string();
    } catch (...) {
        mostrarFallo(TituloModulo + "strDirectorioWindows");
    }
    return {};
}

std::string strDirectorioSystem() {
    try {
        return (os::windowsFolder() / "system32").string();
    } catch (...) {
        mostrarFallo(TituloModulo + "strDirectorioSystem");
    }
    return {};
}

bool booObtenerListaArchivos(std::string_view carpeta, std::string_view patron, vb::Collection<std::string>& lista,
                             bool recursivo, long maximo, bool vaciarPrimero) {
    const std::string titulo = TituloModulo + "Obtener lista archivos";
    const std::string patronListado = patron.empty() ? std::string("*.*") : std::string(patron);
    bool correcto = true;
    // Sub-folder names go into their own collection because booObtenerListaCarpetas empties the
    // one it is given. Each recursive call passes the joined path on, so "/a" with sub-folder "b"
    // yields "/a/b/x.txt". A sub-folder that fails makes the result false, but its siblings and
    // the folder's own files are still listed.
    if (recursivo) {
        vb::Collection<std::string> subcarpetas;
        if (booObtenerListaCarpetas(carpeta, subcarpetas)) {
            for (const std::string& subcarpeta : subcarpetas)
                if (!booObtenerListaArchivos(strComponerRuta(carpeta, subcarpeta), patronListado, lista, true, maximo,
                                             false))
                    correcto = false;
        } else {
            correcto = false;
        }
    } else if (vaciarPrimero) {
        lista.clear();
    }
    try {
        const std::string ruta = normalizada(carpeta);
        if (!esCarpeta(ruta)) vb::raise(vb::err::PathNotFound);
        for (const fs::path& fichero : os::listFiles(ruta, patronListado)) {
            const std::string nombre = fichero.filename().string();
            lista.add(recursivo ? strComponerRuta(carpeta, nombre) : nombre);
            if (maximo > 0 && lista.count() == maximo) break;
        }
    } catch (...) {
        mostrarFallo(titulo);
        correcto = false;
    }
    return correcto;
}

bool booObtenerListaCarpetas(std::string_view carpeta, vb::Collection<std::string>& lista) {
    lista.clear();
    try {
        const std::string ruta = normalizada(carpeta);
        if (!esCarpeta(ruta)) vb::raise(vb::err::PathNotFound);
        for (const fs::path& subcarpeta : os::listFolders(ruta)) lista.add(subcarpeta.filename().string());
        return true;
    } catch (...) {
        mostrarFallo(TituloModulo + "Obtener lista carpetas");
    }
    return false;
}

// "/a/b.txt" gives "/a/", or "/a" with quitarBarras; "/b.txt" gives "/" either way. A path that
// already ends in a separator comes back whole.
std::string strExtraerRuta(std::string_view ruta, bool quitarBarras) {
    const std::string texto = normalizada(vb::Trim(ruta));
    const long posicion = ultimaBarra(texto);
    if (posicion == 0) return {};
    const std::string carpeta = vb::Trim(vb::Left(texto, posicion));
    return quitarBarras ? strQuitarBarrasExtremos(carpeta) : carpeta;
}

std::string strCarpetaPadre(std::string_view ruta) {
    try {
        std::string texto = normalizada(ruta);
        // Final separators are stripped one per turn, trimming each time, until a real component
        // ends the text: "/a/b//" becomes "/a/b" and then "/a". A component directly under the
        // root, such as "/a", gives the empty text.
        while (!texto.empty()) {
            if (texto.back() == '/') {
                texto = vb::Trim(texto.substr(0, texto.size() - 1));
                continue;
            }
            const std::size_t barra = texto.rfind('/');
            if (barra == std::string::npos || barra == 0) return {};
            return texto.substr(0, barra);
        }
    } catch (...) {
    }
    return {};
}

// With "/home/user/docs/file.txt" (24 characters), a limit of 16 gives "/...ocs/file.txt", a limit
// of 10 gives "file.txt" and a limit of 5 gives "#####". The order of the tests matters: by the
// last line the limit is known to hold the prefix and the whole last component, so the count given
// to vb::Right is not negative.
std::string strAcortarRuta(std::string_view ruta, long maximo) {
    const char separador = ruta.find('/') != std::string_view::npos ? '/' : '\\';
    const std::size_t primera = ruta.find(separador);
    const std::size_t ultima = ruta.rfind(separador);
    // Without a separator, primera is npos and both pieces are the whole text, so the result is
    // either that text or a run of "#".
    const std::string primero(ruta.substr(0, primera));
    const std::string ultimo(ultima == std::string_view::npos ? ruta : ruta.substr(ultima + 1));
    const std::string inicio = primero + separador + "...";
    const long largo = vb::Len(ruta);
    // A negative limit is raised to 0 first; converted to size_t it would ask for an enormous
    // string.
    if (maximo < vb::Len(ultimo)) return std::string(static_cast<std::size_t>(std::max(0L, maximo)), '#');
    if (largo < maximo) return std::string(ruta);
    if (maximo < vb::Len(inicio) + vb::Len(ultimo)) return ultimo;
    return inicio + vb::Right(ruta, maximo - vb::Len(inicio));
}

// A path ending in a separator has an empty name, so "/a/b/" gives the empty text.
std::string strExtraerNombreFichero(std::string_view ruta) {
    const std::string texto = normalizada(vb::Trim(ruta));
    const long posicion = ultimaBarra(texto);
    if (posicion == 0) return texto;
    return vb::Trim(vb::Mid(texto, posicion + 1));
}

// The dot is searched for in the name alone, so "/a.b/c" has no extension. "c." has none either,
// and "c.tar.gz" gives "gz".
std::string strExtraerExtension(std::string_view ruta) {
    const std::string nombre = strExtraerNombreFichero(ruta);
    const long punto = UTL_STR::strBurcarCaracterDesdeElFinal(nombre, ".");
    if (punto == 0 || punto == vb::Len(nombre)) return {};
    return vb::Mid(nombre, punto + 1);
}

// Cuts at the last dot only: "c.tar.gz" gives "c.tar", while a name whose only dot comes first,
// such as ".perfil", gives the empty text.
std::string strExtraerNombreSinExtension(std::string_view ruta) {
    const std::string nombre = strExtraerNombreFichero(ruta);
    const long punto = UTL_STR::strBurcarCaracterDesdeElFinal(nombre, ".");
    if (punto == 0) return nombre;
    return vb::Trim(vb::Left(nombre, punto - 1));
}

std::string strComponerRuta(std::string_view carpeta, std::string_view nombre) {
    std::string ruta = normalizada(vb::Trim(carpeta));
    std::string fichero = normalizada(vb::Trim(nombre));
    // Returned before the leading separator is removed, so an absolute name stays absolute when
    // there is no folder.
    if (ruta.empty()) return fichero;
    if (ruta.back() != '/') ruta += '/';
    if (!fichero.empty() && fichero.front() == '/') fichero = vb::Trim(fichero.substr(1));
    return ruta + fichero;
}

std::string strQuitarBarrasExtremos(std::string_view texto) {
    std::string resultado(texto);
    if (!resultado.empty() && resultado.front() == '\\') resultado.erase(0, 1);
    // Both separators are tested because this text is not normalised here. The size test keeps a
    // lone "/", the root.
    if (resultado.size() > 1 && (resultado.back() == '/' || resultado.back() == '\\')) resultado.pop_back();
    return vb::Trim(resultado);
}

bool booExisteFichero(std::string_view ruta) {
    const std::string texto = normalizada(vb::Trim(ruta));
    std::error_code error;
    return !texto.empty() && fs::is_regular_file(texto, error);
}

// Unlike booExisteFichero, this does not trim, so blanks around the path count as part of the
// name.
bool booExisteCarpeta(std::string_view ruta) { return esCarpeta(normalizada(ruta)); }

bool booQuitarAtributos(std::string_view ruta) {
    const std::string texto = normalizada(ruta);
    struct stat estado {};
    if (texto.empty() || ::stat(texto.c_str(), &estado) != 0) return false;
    // Adds read and write for the owner and keeps the other permission bits: 0444 becomes 0644.
    // The mask removes the file type bits that stat returns in the same field.
    return ::chmod(texto.c_str(), (estado.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
}

bool booBorrarFichero(std::string_view ruta, BorradoFichero modo) {
    const std::string texto = normalizada(modo == BorradoFichero::RutaRecortada ? vb::Trim(ruta) : std::string(ruta));
    if (texto.empty()) return modo == BorradoFichero::RutaRecortada;
    std::error_code error;
    // is_directory follows links, so a link to a folder is refused as well.
    if (fs::is_directory(texto, error)) return false;  // a folder is no file: its mode stays
    // The result is ignored on purpose of the order here: unlink depends on the rights of the
    // containing folder, so it is tried in any case and alone decides the answer.
    booQuitarAtributos(texto);
    return ::unlink(texto.c_str()) == 0;
}

bool booCopiarFichero(std::string_view origen, std::string_view destino, bool p_booTrabajo) {
    try {
        if (p_booTrabajo)
            os::copyWorkingFile(normalizada(origen), normalizada(destino));
        else
            os::copyFileAtomically(normalizada(origen), normalizada(destino));
        return true;
    } catch (...) {
        ui::showFailure(TituloModulo + "booCopiarFichero", "Origen: " + std::string(origen) + "\r\nDestino: " +
                                                               std::string(destino) + "\r\nError: " +
                                                               ui::describeCurrentException());
    }
    return false;
}

// The target's existence and length are noted before anything is opened, because undoing a failed
// append means cutting the file back to that length, or removing it if it did not exist.
bool booAgregarFichero(std::string_view destino, std::string_view origen) {
    const std::string rutaDestino = normalizada(destino);
    const std::string rutaOrigen = normalizada(origen);
    std::error_code error;
    const bool existia = fs::exists(rutaDestino, error);
    const std::uintmax_t tamañoPrevio = existia ? fs::file_size(rutaDestino, error) : 0;
    bool escrito = false;
    try {
        if (!fs::is_regular_file(rutaOrigen, error)) vb::raise(vb::err::FileNotFound);
        std::ifstream entrada(rutaOrigen, std::ios::binary);
        if (!entrada) vb::raise(vb::err::PathFileAccess);
        // Each failed write names the folder to free ("Disco lleno: <folder>").
        os::FileWriter salida(rutaDestino);
        // Set only once the target is open for writing, so a missing or unreadable source never
        // leads to the undo step below.
        escrito = true;
        // The source's length is taken first: appending a file to itself copies it once.
        std::uintmax_t quedan = fs::file_size(rutaOrigen, error);
        if (error) vb::raise(vb::err::DeviceIO);
        char bloque[BloqueAgregar];
        while (quedan > 0) {
            // A source of 12,000 bytes is copied as 5,000, 5,000 and 2,000. Since the count comes
            // from the noted length, a read that falls short means the source shrank or failed,
            // and it raises an error.
            const auto tamaño = static_cast<std::streamsize>(std::min<std::uintmax_t>(quedan, BloqueAgregar));
            if (!entrada.read(bloque, tamaño)) vb::raise(vb::err::DeviceIO);
            salida.append(std::string_view(bloque, static_cast<std::size_t>(tamaño)));
            quedan -= static_cast<std::uintmax_t>(tamaño);
        }
        salida.close();
        return true;
    } catch (...) {
        // The writer was destroyed when the try block was left, so its destructor cannot run after
        // the file has been cut back. The exception is still the current one when mostrarFallo
        // describes it.
        if (escrito) {  // put the target back as it was
            if (existia) fs::resize_file(rutaDestino, tamañoPrevio, error);
            else fs::remove(rutaDestino, error);
        }
        mostrarFallo("booAgregarFichero");
    }
    return false;
}

bool booCrearCarpeta(std::string_view ruta) {
    const std::string texto = normalizada(ruta);
    // The process umask reduces the 0777. An existing folder makes mkdir fail, which is why
    // booCrearRuta checks for it first.
    return !texto.empty() && ::mkdir(texto.c_str(), 0777) == 0;
}

bool booCrearRuta(std::string_view ruta) {
    std::string texto = normalizada(ruta);
    // The added separator makes the loop treat the last component like the others.
    if (!texto.empty() && texto.back() != '/') texto += '/';
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '/') continue;
        // Each separator ends a prefix to check: "/a/b/" tries "/a" and then "/a/b", parents
        // before children as mkdir requires. The root prefixes are passed over. On failure,
        // folders already created stay; an empty path has nothing to create and answers true.
        const std::string previo = texto.substr(0, i);
        if (previo.empty() || previo == "/" || previo == "//") continue;
        if (!booExisteCarpeta(previo) && !booCrearCarpeta(previo)) return false;
    }
    return true;
}

void CrearCarpeta(std::string_view ruta) { booCrearCarpeta(ruta); }

void BorrarCarpeta(std::string_view ruta) {
    const std::string texto = normalizada(ruta);
    // rmdir itself refuses a folder that still has entries, so nothing inside can be lost.
    if (!texto.empty()) ::rmdir(texto.c_str());
}

namespace {

// Deletes the plain files and links of the folder open at `fd` (named `ruta` in messages),
// each through that folder, never through a link put in its place meanwhile; `fd` stays open.
void vaciarAbierta(int fd, const std::string& ruta) {
    // Opening "." gives a second descriptor with its own read position. closedir closes the
    // descriptor handed to fdopendir, so passing fd itself would close the caller's.
    const int propia = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* lectura = propia < 0 ? nullptr : ::fdopendir(propia);
    if (!lectura) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        if (propia >= 0) ::close(propia);
        os::raiseSystemErrorAt(error, ruta, true);
    }
    std::unique_ptr<DIR, int (*)(DIR*)> abierta(lectura, ::closedir);
    // All names are read before the first deletion, because whether readdir still returns entries
    // changed during the reading is unspecified.
    std::vector<std::string> nombres;
    while (const dirent* entrada = ::readdir(lectura))
        if (entrada->d_name[0] != '.') nombres.emplace_back(entrada->d_name);  // hidden ones stay
    // A fixed order makes it predictable which files are already gone when a failure stops the
    // work.
    std::sort(nombres.begin(), nombres.end());
    for (const std::string& nombre : nombres) {
        struct stat estado {};
        // The entry itself is examined, not what a link points to, so a link to a folder is seen
        // as a link and removed as one.
        if (::fstatat(fd, nombre.c_str(), &estado, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished since the listing is already in the wanted state; the unlink
            // below treats it the same way.
            if (errno == ENOENT) continue;
            os::raiseSystemErrorAt(errno, strComponerRuta(ruta, nombre));
        }
        // Besides sub-folders, this leaves pipes, sockets and devices in place.
        if (!S_ISREG(estado.st_mode) && !S_ISLNK(estado.st_mode)) continue;
        if (::unlinkat(fd, nombre.c_str(), 0) != 0 && errno != ENOENT)
            os::raiseSystemErrorAt(errno, strComponerRuta(ruta, nombre));
    }
}

}  // namespace

void VaciarCarpeta(std::string_view carpeta) {
    try {
        const std::string ruta = normalizada(carpeta);
        // Opened as the folder it is: a link at its name is not followed.
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // With these open flags, either code means that a link or something other than a
            // folder stands at the name. They get a path access error naming the path; other codes
            // go out as system errors.
            if (errno == ELOOP || errno == ENOTDIR)
                vb::raise(vb::err::PathFileAccess, vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + ruta);
            os::raiseSystemErrorAt(errno, ruta, true);
        }
        try {
            vaciarAbierta(fd, ruta);
        } catch (...) {
            ::close(fd);
            // Passed on to the outer handler, which shows the message; the inner try exists only
            // to close fd first.
            throw;
        }
        ::close(fd);
    } catch (...) {
        mostrarFallo("Vaciar Carpeta");
    }
}

// The descriptor belongs to the OpenFolder, so it is not closed here.
void VaciarCarpeta(const os::OpenFolder& carpeta) {
    try {
        vaciarAbierta(carpeta.descriptor(), carpeta.path().string());
    } catch (...) {
        mostrarFallo("Vaciar Carpeta");
    }
}

std::string strRutaCorta(std::string_view ruta) {
    const std::string texto = normalizada(vb::Trim(ruta));
    std::error_code error;
    return !texto.empty() && fs::exists(texto, error) ? texto : std::string();
}

// Each line is split, keyed by the header names, filtered, given its row key and then stored,
// either in filas or in its group. An exception on the way discards everything loaded so far. A
// result can still come with entries in mensajes, since a value that could not be keyed is
// reported without stopping the load.
std::optional<FicheroGenerico> colCargarFicheroGenerico(std::string_view ruta, std::string_view separador,
                                                        std::string_view campoGrupo, bool conCabecera,
                                                        std::string_view campoClave, bool ceroSinClave,
                                                        std::string_view campoFiltro, std::string_view valorFiltro,
                                                        std::vector<std::string>& mensajes) {
    if (!booExisteFichero(ruta)) {
        mensajes.push_back("colCargarFicheroGenerico: No se encuentra el archivo '" + std::string(ruta) + "'.");
        return std::nullopt;
    }
    FicheroGenerico resultado;
    try {
        const std::string texto = vb::decode(os::readFile(normalizada(vb::Trim(ruta))), vb::CodePage::Windows1252);
        const std::string filtro = vb::UCase(vb::Trim(valorFiltro));
        FilaFichero nombres;
        bool hayCabecera = false;
        std::string ultimoGrupo;
        bool primerGrupo = true;
        for (const std::string& linea : lineas(texto)) {
            if (linea.empty()) continue;
            FilaFichero fila;
            UTL_STR::DescomponerCadena(linea, separador, fila, static_cast<int>(nombres.count()), true, false);
            if (conCabecera && !hayCabecera) {
                nombres = std::move(fila);
                hayCabecera = true;
                continue;
            }
            // Must come before the filter, key and group steps, which look fields up by the header
            // names.
            if (conCabecera) indexarValores(fila, nombres, mensajes);
            // Filtered before any group is opened, so a group whose rows are all rejected does not
            // appear in the result.
            if (!campoFiltro.empty() && vb::UCase(vb::Trim(fila[campoFiltro])) != filtro) continue;
            std::string claveFila;
            if (!campoClave.empty()) {
                std::string valor = vb::UCase(vb::Trim(fila[campoClave]));
                // vb::Val reads only a leading number, so "ABC" counts as 0 and loses its key too,
                // while "0012" reads as 12 and keeps the key "K_0012".
                if (ceroSinClave && vb::Val(valor) == 0) valor.clear();
                if (!valor.empty()) claveFila = "K_" + valor;
            }
            if (campoGrupo.empty()) {
                agregar(resultado.filas, std::move(fila), claveFila);
                continue;
            }
            // A reference into fila, so the group key has to be built from it before the row is
            // moved away below.
            const std::string& valorGrupo =
                conCabecera ? fila[campoGrupo] : fila[static_cast<long>(vb::Val(campoGrupo))];
            const std::string claveGrupo = "K_" + vb::UCase(vb::Trim(valorGrupo));
            // Compared with the previous stored record only: a change of value opens a new group,
            // so the file must hold the records of one group together. Case and outer blanks make
            // no difference, as " ab" and "AB" both give "K_AB".
            if (primerGrupo || claveGrupo != ultimoGrupo) {
                resultado.grupos.add(FilasFichero(), claveGrupo);
                ultimoGrupo = claveGrupo;
                primerGrupo = false;
            }
            agregar(resultado.grupos[claveGrupo], std::move(fila), claveFila);
        }
    } catch (...) {
        mensajes.push_back("Error de ejecución: colCargarFicheroGenerico: " + ui::describeCurrentException());
        return std::nullopt;
    }
    return resultado;
}

}  // namespace UTL_FIC
