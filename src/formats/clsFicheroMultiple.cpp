/*
 * Packs files into a container and takes them out again, opening the container anew for each
 * operation and keeping no stream between calls. The open state is the path in strNombre_ plus the
 * index in colFicheros_, which booCargarIndice builds by hopping from header to header. Opening
 * and each successful append rebuild that index, so extraction works with positions read from the
 * file itself. A container must be opened or created before files are added.
 */
#include "formats/clsFicheroMultiple.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "common/UTL_FIC.h"
#include "formats/Avisos.h"
#include "formats/B_FICHEROS_ESPECIALES.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formats {

namespace fs = std::filesystem;

namespace {

// Copy buffer sizes in bytes for adding and extracting; they affect memory use and not the
// container's layout.
constexpr std::size_t kBloqueAgregar = 5000;
constexpr std::size_t kBloqueExtraer = 10000;

// The part of a name after its last "\" or "/"; names that would leave the folder
// ("", ".", "..") are refused.
std::string ultimoComponente(const std::string& nombre) {
    std::string limpio = vb::Trim(nombre);
    // Both separators cut, so "docs\..\a.txt" and "docs/a.txt" both give "a.txt". A name that ends
    // in a separator leaves nothing and is refused below.
    auto corte = limpio.find_last_of("\\/");
    std::string ultimo = corte == std::string::npos ? limpio : limpio.substr(corte + 1);
    if (ultimo.empty() || ultimo == "." || ultimo == "..")
        vb::raise(vb::err::BadFileName, "Nombre de archivo incorrecto: '" + nombre + "'.");
    return ultimo;
}

// Copies `tamano` bytes from `origen` to `destino` through a buffer of `bloque` bytes.
void copiar(std::istream& origen, std::ostream& destino, std::uint64_t tamano, std::size_t bloque) {
    std::vector<char> buffer(bloque);
    while (tamano > 0) {
        // With blocks of 5000, a size of 12000 is copied as 5000, 5000 and 2000 bytes; size 0
        // copies nothing.
        std::size_t parte = static_cast<std::size_t>(std::min<std::uint64_t>(tamano, bloque));
        origen.read(buffer.data(), static_cast<std::streamsize>(parte));
        // A short read means the source ended before its announced size. Going on would put a
        // truncated file under a header that promises more.
        if (origen.gcount() != static_cast<std::streamsize>(parte)) vb::raise(vb::err::InputPastEnd);
        destino.write(buffer.data(), static_cast<std::streamsize>(parte));
        if (!destino) vb::raise(vb::err::DeviceIO);
        tamano -= parte;
    }
}

}  // namespace

const Valores* clsFicheroMultiple::entrada(std::int32_t n) const {
    // Entries count from 1. The pointer returned belongs to the index and must not be kept across
    // a reload or Cerrar.
    if (n < 1 || n > colFicheros_.count()) return nullptr;
    return comoValores(colFicheros_.item(n)).get();
}

std::string clsFicheroMultiple::strItemNombre(std::int32_t n) const {
    const Valores* e = entrada(n);
    return e ? textoValor(e->item("NOMBRE")) : std::string();
}

std::string clsFicheroMultiple::strItemDescripcion(std::int32_t n) const {
    const Valores* e = entrada(n);
    return e ? textoValor(e->item("DESCRIPCION")) : std::string();
}

std::int32_t clsFicheroMultiple::lngItemTamaño(std::int32_t n) const {
    const Valores* e = entrada(n);
    return e ? e->item("TAMAÑO").toLong() : 0;
}

std::int32_t clsFicheroMultiple::lngItemPosicion(std::int32_t n) const {
    const Valores* e = entrada(n);
    // Positions start at 1, so 0 marks a number without an entry. A size of 0 does not tell the
    // same, since an empty file has it too.
    return e ? e->item("POSICION").toLong() : 0;
}

bool clsFicheroMultiple::booCargarIndice() {
    colFicheros_.clear();
    try {
        std::ifstream contenedor(os::nativePath(strNombre_), std::ios::binary);
        if (!contenedor) vb::raise(vb::err::FileNotFound);
        contenedor.seekg(0, std::ios::end);
        std::int64_t longitud = contenedor.tellg();
        // A container of no bytes is valid: booCrear makes exactly that.
        if (longitud == 0) return true;
        // The ten bytes of the length field and the CR LF already take 12, which leaves no room
        // for the text of an entry. This case returns false without a message, unlike the raises
        // below.
        if (longitud <= 12) return false;
        // Sizes and positions are handed out as 32-bit numbers, so a longer container cannot be
        // indexed.
        if (longitud > std::numeric_limits<std::int32_t>::max()) vb::raise(vb::err::Overflow);
        // The walk counts bytes from 1, hence the "- 1" at each seek.
        std::int64_t p = 1;
        while (p <= longitud) {
            contenedor.seekg(p - 1);
            std::string cabecera(10, '\0');
            contenedor.read(cabecera.data(), 10);
            if (contenedor.gcount() != 10) vb::raise(vb::err::InputPastEnd);
            // Nine digits and a space; the number h counts the header text together with its CR
            // LF. Less than 2 cannot be right, and p + 9 + h is the last byte of the header, which
            // must lie inside the file.
            auto h = static_cast<std::int64_t>(vb::Val(cabecera.substr(0, 9)));
            if (h < 2 || p + 9 + h > longitud) vb::raise(vb::err::InputPastEnd);
            std::string linea(static_cast<std::size_t>(h), '\0');
            contenedor.read(linea.data(), h);
            if (contenedor.gcount() != h) vb::raise(vb::err::InputPastEnd);
            // A header at 1 with h = 19 ends at 29, so the data starts at 30; with 500 bytes of
            // data the next header is at 530.
            std::int64_t posicion = p + 10 + h;
            Valores items;
            B_FICHEROS_ESPECIALES::booDescomponerRegistroLlaves(vb::decode(linea, vb::CodePage::Windows1252), items);
            if (items.count() < 3) vb::raise(vb::err::InputPastEnd);
            auto tamano = static_cast<std::int64_t>(vb::Val(textoValor(items.item(1))));
            // The data must end inside the container, otherwise extraction would run past its end.
            // Refusing negative sizes also keeps p growing on each turn, so the loop ends.
            if (tamano < 0 || posicion - 1 + tamano > longitud) vb::raise(vb::err::InputPastEnd);
            auto indice = nuevosValores();
            indice->add(items.item(2), "NOMBRE");
            indice->add(items.item(3), "DESCRIPCION");
            indice->add(vb::Variant(static_cast<std::int32_t>(tamano)), "TAMAÑO");
            indice->add(vb::Variant(static_cast<std::int32_t>(posicion)), "POSICION");
            colFicheros_.add(comoVariant(indice));
            p = posicion + tamano;
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Cargar");
        return false;
    }
}

bool clsFicheroMultiple::booAbrir(const std::string& p_strFichero) {
    try {
        Cerrar();
        // Set before the index is loaded, because booCargarIndice takes the path from this member.
        strNombre_ = p_strFichero;
        if (!booCargarIndice()) {
            strNombre_.clear();
            return false;
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Abrir");
        strNombre_.clear();
        return false;
    }
}

bool clsFicheroMultiple::booCrear(const std::string& p_strFichero) {
    try {
        std::ofstream fichero(os::nativePath(p_strFichero), std::ios::binary | std::ios::trunc);
        if (!fichero) vb::raise(vb::err::PathFileAccess);
        // Closed before booAbrir reads the same file back.
        fichero.close();
    } catch (...) {
        avisos::mostrarExcepcion("Crear");
        return false;
    }
    return booAbrir(p_strFichero);
}

void clsFicheroMultiple::Cerrar() {
    strNombre_.clear();
    colFicheros_.clear();
}

bool clsFicheroMultiple::booAgregarFichero(const std::string& p_strFichero, const std::string& p_strDescripcion) {
    const std::string titulo = "Agregar Archivo: '" + p_strFichero + "'.";
    fs::path contenedor;
    std::uintmax_t longitudAnterior = 0;
    bool escrito = false;
    try {
        if (strNombre_.empty()) vb::raise(vb::err::ObjectVariableNotSet);
        std::string ruta = os::nativePath(vb::Trim(p_strFichero));
        std::uintmax_t tamano = fs::file_size(ruta);
        if (tamano > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max()))
            vb::raise(vb::err::Overflow);
        Valores items;
        // The order size, name, description is the one booCargarIndice reads back as items 1, 2
        // and 3.
        items.add(vb::Variant(std::to_string(tamano)));
        items.add(vb::Variant(UTL_FIC::strExtraerNombreFichero(ruta)));
        items.add(vb::Variant(vb::Trim(p_strDescripcion)));
        // Raises for a character that Windows-1252 does not have, while the container is still
        // untouched.
        std::string texto = vb::encodeOrRaise(B_FICHEROS_ESPECIALES::strComponerRegistroLlaves(items),
                                              vb::CodePage::Windows1252);
        // The length counts encoded bytes plus CR LF. A text of 17 bytes gives "19", filled with
        // seven zeros to "000000019"; the min keeps the unsigned subtraction from wrapping when
        // the number has more than nine digits.
        std::string largo = std::to_string(texto.size() + 2);
        std::string cabecera = std::string(9 - std::min<std::size_t>(largo.size(), 9), '0') + largo + " " + texto + "\r\n";

        contenedor = os::nativePath(strNombre_);
        longitudAnterior = fs::file_size(contenedor);
        std::ifstream origen(ruta, std::ios::binary);
        if (!origen) vb::raise(vb::err::FileNotFound);
        std::ofstream destino(contenedor, std::ios::binary | std::ios::app);
        if (!destino) vb::raise(vb::err::PathFileAccess);
        // From here on the container may hold part of an entry, so a failure has to cut it back;
        // earlier failures have written nothing.
        escrito = true;
        destino.write(cabecera.data(), static_cast<std::streamsize>(cabecera.size()));
        copiar(origen, destino, tamano, kBloqueAgregar);
        // Closed by hand so that an error in the last buffered write shows in the stream while the
        // entry can still be undone.
        destino.close();
        if (!destino) vb::raise(vb::err::DeviceIO);
    } catch (...) {
        avisos::mostrarExcepcion(titulo);
        if (escrito) {
            std::error_code ignorado;
            // The output stream was destroyed on leaving the try, so nothing more is flushed after
            // the cut. The error code is ignored because the failure that led here has already
            // been reported.
            fs::resize_file(contenedor, longitudAnterior, ignorado);
        }
        return false;
    }
    return booCargarIndice();
}

bool clsFicheroMultiple::booExtraerFichero(std::int32_t& p_lngNumero, std::string& p_strCarpeta,
                                           std::string& p_strNuevoNombre) {
    bool ok = true;
    std::vector<std::int32_t> numeros;
    try {
        if (p_lngNumero != 0) {
            if (!entrada(p_lngNumero)) vb::raise(vb::err::SubscriptOutOfRange);
            numeros.push_back(p_lngNumero);
        } else {
            for (std::int32_t n = 1; n <= lngItemNumero(); ++n) numeros.push_back(n);
        }
        std::string carpeta = vb::Trim(p_strCarpeta);
        if (carpeta.empty()) carpeta = UTL_FIC::strExtraerRuta(strNombre_);
        // The folder actually used goes back to the caller, and the loop below reads it from
        // there.
        p_strCarpeta = carpeta;
    } catch (...) {
        avisos::mostrarExcepcion({});
        return false;
    }
    for (std::int32_t n : numeros) {
        fs::path temporal;
        try {
            // A new name applies to a single entry; when all are extracted it is ignored, as they
            // would replace one another.
            std::string nombre = p_lngNumero > 0 && !vb::Trim(p_strNuevoNombre).empty()
                                     ? ultimoComponente(p_strNuevoNombre)
                                     : ultimoComponente(strItemNombre(n));
            fs::path destino = UTL_FIC::strComponerRuta(p_strCarpeta, nombre);
            fs::path carpeta = destino.parent_path().empty() ? fs::path(".") : destino.parent_path();
            // The temporary file is made in the destination folder, so that the rename stays
            // within one file system and readers never meet a half-written file under the final
            // name.
            temporal = os::createUniqueFile("." + nombre + ".", ".tmp", carpeta);
            {
                std::ifstream contenedor(os::nativePath(strNombre_), std::ios::binary);
                if (!contenedor) vb::raise(vb::err::FileNotFound);
                contenedor.seekg(lngItemPosicion(n) - 1);
                std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
                if (!salida) vb::raise(vb::err::PathFileAccess);
                copiar(contenedor, salida, static_cast<std::uint64_t>(lngItemTamaño(n)), kBloqueExtraer);
                salida.close();
                if (!salida) vb::raise(vb::err::DeviceIO);
            }
            // Both streams are closed by the end of the block above, since Windows does not rename
            // a file that is open in this way. An existing file of that name is replaced, so of
            // two entries with equal names the later one remains.
            fs::rename(temporal, destino);
            // An empty path tells the cleanup below that the temporary file no longer exists under
            // its own name.
            temporal.clear();
        } catch (...) {
            // A failed entry makes the result false, but the remaining ones are still extracted.
            avisos::mostrarExcepcion({});
            ok = false;
        }
        if (!temporal.empty()) {
            std::error_code ignorado;
            fs::remove(temporal, ignorado);
        }
    }
    return ok;
}

}  // namespace formats
