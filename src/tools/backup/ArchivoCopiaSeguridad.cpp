/*
 * Builds a backup archive and takes it apart again: a fixed-width first line, one fixed-width line
 * per member, then the members' bytes end to end with nothing between them. To write, headers and
 * member bytes are collected in the same order, the bytes in a work file, and booCrearArchivoCopia
 * joins them. To read, booRecuperarCabeceras must succeed first, since it fills colCabeceras and
 * leaves the file open in abierto_ for booCortarMiembros. Steps run through paso leave the text of
 * their failure in causa_.
 */
#include "tools/backup/ArchivoCopiaSeguridad.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/os/AsideFile.h"
#include "platform/os/BufferedRead.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/OpenName.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace copia {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Bloque = 512;
constexpr const char* Comentario = "Comentario";
// The 2 is the CR LF that ends each header line. The fields written below add up to 118 characters
// for the first line and 63 for a member, so the lines take 120 and 65 bytes.
constexpr std::size_t BytesLinea1 = ArchivoCopiaSeguridad::AnchoLinea1 + 2;
constexpr std::size_t BytesMiembro = ArchivoCopiaSeguridad::AnchoMiembro + 2;

[[noreturn]] void raiseDañada(const std::string& archivo) {
    vb::raise(vb::err::InputPastEnd, "La copia de seguridad '" + archivo + "' está dañada o no es una copia de seguridad.");
}

// Copies the next `quedan` bytes of `entrada` to `salida` in blocks; a short read is an I/O
// error.
void copiarBloques(os::BufferedRead& entrada, const std::function<void(std::string_view)>& salida,
                   std::uintmax_t quedan) {
    char bloque[Bloque];
    while (quedan > 0) {
        // A member of 1300 bytes goes out as 512, 512 and 276. Taking the minimum before the cast
        // keeps a large remainder from being narrowed.
        const auto tamaño = static_cast<std::size_t>(std::min<std::uintmax_t>(quedan, Bloque));
        if (entrada.read(bloque, tamaño) != tamaño) vb::raise(vb::err::DeviceIO);
        salida(std::string_view(bloque, tamaño));
        quedan -= tamaño;
    }
}

// Appends the whole of `origen` to `salida`.
void copiarTodo(const std::string& origen, const std::function<void(std::string_view)>& salida) {
    const os::OpenedFile entrada(os::nativePath(origen));
    os::BufferedRead lectura(entrada);
    // The size is taken once, up front: bytes added to the file later are left out, and a file
    // that shrinks meanwhile raises the short-read error.
    copiarBloques(lectura, salida, entrada.size());
}

// Appends the whole of `origen` to the work file `destino`; a failed write names its folder.
void anexar(const std::string& destino, const std::string& origen) {
    os::FileWriter salida(os::nativePath(destino));
    copiarTodo(origen, [&](std::string_view bloque) { salida.append(bloque); });
    salida.close();
}

// A size field: decimal digits, blanks around them ignored.
bool esNumero(const std::string& campo) {
    const std::string_view texto = vb::TrimView(campo);
    // Ten digits at most, so std::stoull in numero cannot overflow. Signs, inner blanks and an
    // empty field are refused.
    return !texto.empty() && texto.size() <= 10 && texto.find_first_not_of("0123456789") == std::string_view::npos;
}

std::uintmax_t numero(const std::string& campo) {
    if (!esNumero(campo)) vb::raise(vb::err::TypeMismatch);
    return std::stoull(vb::Trim(campo));
}

// Both separators count, whichever the platform uses.
bool tieneSeparador(const std::string& texto) { return texto.find_first_of("/\\") != std::string::npos; }

// A member must land inside the folder it is restored to.
void comprobarRuta(const Cabecera& cabecera, const std::string& archivo) {
    const std::string nombre = vb::Trim(cabecera.NOMBRE);
    const std::string subruta = vb::Trim(cabecera.SUBRUTINA);
    // The name must be a single component. The subfolder has to be relative, and a ".." part is
    // refused even where it would stay inside, as in "A/../B".
    bool valida = !tieneSeparador(nombre) && nombre != "..";
    if (valida && !subruta.empty()) {
        const fs::path ruta(os::nativePath(subruta));
        // The colon is tested apart because outside Windows a path such as "C:X" has no root for
        // std::filesystem to report.
        valida = !ruta.has_root_path() && subruta.find(':') == std::string::npos;
        for (const auto& parte : ruta)
            if (parte == "..") valida = false;
    }
    if (!valida)
        vb::raise(vb::err::InputPastEnd, "La copia de seguridad '" + archivo + "' contiene un fichero fuera de su carpeta: '" +
                                              subruta + (subruta.empty() ? "" : "\\") + nombre + "'.");
}

}  // namespace

// Raises a type mismatch when the field is not a number; headers accepted by booRecuperarCabeceras
// have already passed that test.
std::uintmax_t tamañoOriginal(const Cabecera& cabecera) { return numero(cabecera.TAMORIG); }

// Adds the folder only if the description does not name it yet: "Disk full" for "/copias/a.bak"
// becomes "Disk full: /copias".
std::string strEnCarpeta(const std::string& descripcion, const std::string& fichero) {
    const fs::path ruta(fichero);
    const std::string carpeta = ruta.has_parent_path() ? ruta.parent_path().string() : std::string(".");
    return descripcion.find(carpeta) != std::string::npos ? descripcion : descripcion + ": " + carpeta;
}

// The description has to be taken inside the handler, while the exception is current; it is then
// rethrown for ui::trappedBool to deal with. A body that simply returns false leaves causa_ empty,
// which tells a refusal from an error.
template <class Paso>
bool ArchivoCopiaSeguridad::paso(std::string_view titulo, Paso&& cuerpo) {
    causa_.clear();
    return ui::trappedBool(titulo, [&] {
        try {
            return cuerpo();
        } catch (...) {
            causa_ = ui::describeCurrentException();
            throw;
        }
    });
}

// Every field has to have its exact width, because the reader finds fields by position alone.
std::string ArchivoCopiaSeguridad::strAjustar(const std::string& texto, int ancho) {
    return ui::trapped<std::string>("Ajustar", std::string(), [&] {
        const std::string limpio = vb::Trim(texto);
        return vb::Len(limpio) > ancho ? vb::Left(limpio, ancho) : vb::PadRight(limpio, ancho);
    });
}

bool ArchivoCopiaSeguridad::booRellenarCabeceras(const std::string& SUBRUTINA, const std::string& NOMBRE,
                                                 std::uintmax_t TAMCOMP, std::uintmax_t TAMORIG) {
    return ui::trappedBool("Rellenar cabeceras", [&] {
        // Positions are not stored in the archive, so headers must be added in the order in which
        // the members' bytes are appended. TAMCOMP must be the number of bytes appended, as it
        // marks where the next member begins.
        colCabeceras.push_back({SUBRUTINA, NOMBRE, std::to_string(TAMCOMP), std::to_string(TAMORIG)});
        return true;
    });
}

bool ArchivoCopiaSeguridad::booAgregarFicheroBinario(const std::string& cuerpo, const std::string& miembro) {
    return paso("Agregar fichero binario", [&] {
        anexar(cuerpo, miembro);
        return true;
    });
}

bool ArchivoCopiaSeguridad::booConcatenarFicheros(const std::string& archivo, const std::string& cuerpo) {
    return paso("Concatenar Ficheros", [&] {
        anexar(archivo, cuerpo);
        return true;
    });
}

bool ArchivoCopiaSeguridad::booCrearArchivoCopia(const std::string& cuerpo, const std::string& archivo,
                                                 const std::string& clave,
                                                 const std::function<bool(const std::string& nuevo)>& comprobar) {
    causa_.clear();
    if (vb::Trim(archivo).empty()) return false;
    // Written beside the archive and renamed over it at the end, so an archive it replaces
    // stays whole until the new one is, and has been proved.
    // The chosen folder is opened once, as a chosen folder is (a link followed only where the
    // folder holding it is the account's own), and the archive is written and placed in it.
    const fs::path destino(os::nativePath(archivo));
    // Declared outside the steps so that the folder and the unfinished file last through all of
    // them. On return the aside file is destroyed before the folder it was created from.
    std::optional<os::OpenFolder> carpeta;
    std::unique_ptr<os::AsideFile> aparte;
    bool ok = paso("Crear fichero", [&] {
        // Read once, so that date and time belong to the same moment.
        const vb::Date ahora = vb::Now();
        // The ten blanks hold the place of the header length, which is known only once all lines
        // are built.
        std::string cabecera = strAjustar("", 10) + strAjustar(clave, 40) + strAjustar(ahora.format("DD/MM/YYYY"), 12) +
                               strAjustar(ahora.format("hh:mm:ss"), 10) + strAjustar(Comentario, 40) +
                               strAjustar(std::to_string(colCabeceras.size()), 6) + "\r\n";
        for (const Cabecera& c : colCabeceras)
            cabecera += strAjustar(c.SUBRUTINA, 30) + strAjustar(c.NOMBRE, 15) + strAjustar(c.TAMCOMP, 9) +
                        strAjustar(c.TAMORIG, 9) + "\r\n";
        // Widths are counted in characters and offsets in bytes; they agree because Windows-1252
        // uses one byte per character. The length is therefore measured after encoding, and
        // replacing ten bytes by ten does not alter it. Two members give 120 + 2 * 65 = 250.
        std::string bytes = vb::encodeOrRaise(cabecera, vb::CodePage::Windows1252);
        bytes.replace(0, 10, strAjustar(std::to_string(bytes.size()), 10));
        carpeta.emplace(destino.has_parent_path() ? destino.parent_path() : fs::path("."));
        const std::string nombre = destino.filename().string();
        os::removeLeftAsideFiles(carpeta->handlePathOf(nombre));
        // The aside file names the archive's folder in its failures.
        aparte = std::make_unique<os::AsideFile>(*carpeta, nombre);
        aparte->write(bytes);
        return true;
    });
    // Each step runs only if the one before succeeded, so after a failure replaceTarget is not
    // reached.
    ok = ok && paso("Concatenar Ficheros", [&] {
        copiarTodo(cuerpo, [&](std::string_view bloque) { aparte->write(bloque); });
        return true;
    });
    // The caller's check sees the complete archive under its temporary path; an empty function
    // counts as approval. It runs outside paso, so an exception it throws goes on to the caller.
    ok = ok && (!comprobar || comprobar(aparte->path().string()));
    ok = ok && paso("Crear fichero", [&] {
        aparte->replaceTarget();
        return true;
    });
    return ok;
}

// Members are stored one at a time as they are read, so after a false result colCabeceras may hold
// only some of them and must not be used.
bool ArchivoCopiaSeguridad::booRecuperarCabeceras(const std::string& archivo, const std::string& clave) {
    return ui::trappedBool("Recuperar cabeceras", [&] {
        VaciarCabeceras();
        // Opened once: the members are cut from this same file, whatever is put at its name.
        try {
            abierto_ = os::OpenedFile(os::nativePath(archivo));
        } catch (const vb::Error& e) {
            ui::msgBox({e.description(), ui::Buttons::OK, ui::Icon::Information, ui::DefaultButton::First,
                        "Restaurar copia de seguridad"});
            return false;
        }
        const os::OpenedFile& entrada = abierto_;
        const std::uintmax_t tamaño = entrada.size();
        os::BufferedRead lectura(entrada);
        std::string linea(BytesLinea1, '\0');
        // The size is tested first; the subtraction further down relies on the file holding at
        // least the first line.
        if (tamaño < BytesLinea1 || lectura.read(linea.data(), BytesLinea1) != BytesLinea1 ||
            linea.substr(AnchoLinea1) != "\r\n")
            raiseDañada(archivo);
        linea = vb::decode(linea.substr(0, AnchoLinea1), vb::CodePage::Windows1252);
        // Positions count from 1: the key follows the ten characters of the length.
        if (!vb::EqualText(vb::Trim(vb::Mid(linea, 11, 40)), vb::Trim(clave))) {
            ui::msgBox({"La clave no coincide con la de ésta copia de seguridad (" + clave + ")", ui::Buttons::OK,
                        ui::Icon::Information, ui::DefaultButton::First, "Restaurar copia de seguridad"});
            return false;
        }
        const std::uintmax_t miembros = numero(vb::Right(linea, 6));
        const std::uintmax_t longitud = numero(vb::Left(linea, 10));
        // The member count is held against the real file size before the loop trusts it, and the
        // stored length must match it exactly: 3 members need 120 + 3 * 65 = 315.
        if (miembros > (tamaño - BytesLinea1) / BytesMiembro || longitud != BytesLinea1 + miembros * BytesMiembro)
            raiseDañada(archivo);
        std::uintmax_t datos = 0;
        for (std::uintmax_t i = 0; i < miembros; ++i) {
            std::string bytes(BytesMiembro, '\0');
            if (lectura.read(bytes.data(), BytesMiembro) != BytesMiembro ||
                bytes.substr(AnchoMiembro) != "\r\n")
                raiseDañada(archivo);
            const std::string texto = vb::decode(bytes.substr(0, AnchoMiembro), vb::CodePage::Windows1252);
            // Cuts at 1, 31, 46 and 55, the same widths of 30, 15, 9 and 9 that
            // booCrearArchivoCopia writes.
            Cabecera c{vb::Mid(texto, 1, 30), vb::Mid(texto, 31, 15), vb::Mid(texto, 46, 9), vb::Right(texto, 9)};
            comprobarRuta(c, archivo);
            datos += numero(c.TAMCOMP);
            // The bound of the member's expansion: a member without it cannot be restored.
            if (!esNumero(c.TAMORIG)) raiseDañada(archivo);
            colCabeceras.push_back(std::move(c));
        }
        // Headers and members must fit in the file: with 250 bytes of headers and members of 500
        // and 200, it needs at least 950. Extra bytes at the end are accepted.
        if (longitud + datos > tamaño) raiseDañada(archivo);
        return true;
    });
}

bool ArchivoCopiaSeguridad::booCortarMiembros(
    const std::string& archivo, os::TempRun& temporales,
    const std::function<bool(const Cabecera&, const std::string& fichero)>& tratar) {
    return paso("Recomponer ficheros", [&] {
        const os::OpenedFile& entrada = abierto_;
        // Not open means that booRecuperarCabeceras has not opened an archive yet.
        if (!entrada.isOpen()) vb::raise(vb::err::FileNotFound);
        char campo[10];
        if (entrada.readAt(0, campo, sizeof campo) != sizeof campo) raiseDañada(archivo);
        // The members lie one after another from the end of the headers.
        os::BufferedRead lectura(entrada, numero(std::string(campo, sizeof campo)));
        // The reader moves on by exactly TAMCOMP bytes per member, so the next one starts in the
        // right place whatever `tratar` does with its file.
        for (const Cabecera& c : colCabeceras) {
            const std::string fichero = temporales.create(".TMP").string();
            bool aceptado = false;
            try {
                {
                    os::FileWriter salida(fichero);
                    copiarBloques(lectura, [&](std::string_view bloque) { salida.append(bloque); },
                                  numero(c.TAMCOMP));
                    // Closed before `tratar` gets the name, so that it finds the whole member on
                    // disk.
                    salida.close();
                }
                aceptado = tratar(c, fichero);
            } catch (...) {
                std::error_code e;
                // The error code overload does not throw, so a file that cannot be deleted does
                // not hide the original exception.
                fs::remove(fichero, e);
                throw;
            }
            std::error_code e;
            // The extracted file lives only for the call to `tratar`, which must copy or expand
            // what it wants to keep. If it returns false, the remaining members are not extracted.
            fs::remove(fichero, e);
            if (!aceptado) return false;
        }
        return true;
    });
}

}  // namespace copia
