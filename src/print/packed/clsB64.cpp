/*
 * Turns bytes into four-symbol Base64 groups and back, for strings in memory and for files read in
 * chunks. The string and file methods all end in the same byte coder and decoder, which use two
 * tables filled together: one from value to symbol, one from symbol to value. The alphabet chosen
 * last therefore governs both directions, and text must be decoded with the alphabet that coded
 * it. The file methods carry incomplete lines or groups from chunk to chunk, so the result does
 * not depend on where a chunk ends. Failures return false and add an entry to the error list,
 * which is emptied when an alphabet is set.
 */
#include "print/packed/clsB64.h"

#include <filesystem>
#include <fstream>
#include <algorithm>

#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace {

constexpr std::string_view AlfabetoEstandar = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The private order that every writer and reader of packed documents and their logs shares.
constexpr std::string_view AlfabetoPrivado = "Kq7Rb2ZxNf0LmVc9TgYs4PwHjE1uDa8QoXi5BnFz3GkUe6WtSh+rMlCpy/JdIvAO";
// Must stay a multiple of four, because the coder adds four symbols at a time and tests for
// exactly this length. A full line holds 19 groups, which is 57 source bytes.
constexpr std::size_t LongitudLinea = 76;
constexpr std::size_t TrozoCodificar = 3000;
// Keep this even. A coded line with its CR LF takes 78 bytes, so an even chunk size ends at an
// even offset within a line and cannot part the CR at offset 76 from the LF at 77, a pair that is
// only recognised within one chunk.
constexpr std::size_t TrozoDecodificar = 4000;

// Removes every CR LF pair and every "=".
std::string sinSaltosNiRelleno(std::string_view texto) {
    std::string limpio;
    limpio.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (texto[i] != '=') limpio.push_back(texto[i]);
    }
    return limpio;
}

// Success means that nothing exists at the path afterwards, so an empty name or an absent file
// also counts. If the first removal leaves the file there, owner read and write permission is
// added and the removal is tried once more.
bool borrarFichero(const std::string& ruta) {
    const std::string limpia = vb::Trim(ruta);
    std::error_code ec;
    if (limpia.empty() || !std::filesystem::exists(limpia, ec)) return true;
    std::filesystem::remove(limpia, ec);
    if (std::filesystem::exists(limpia, ec)) {
        std::filesystem::permissions(limpia, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove(limpia, ec);
    }
    return !std::filesystem::exists(limpia, ec);
}

// A directory of that name does not count as a file.
bool existeFichero(const std::string& ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(vb::Trim(ruta), ec);
}

// Writes pending coded text: whole without line breaks, else in lines of 76 with CR LF between
// them, a shorter rest kept for the next call unless this one is the last.
bool grabarCadena(std::string& pendiente, std::ofstream& salida, bool& escrito, bool saltos, bool final) {
    if (pendiente.empty()) return true;
    if (!saltos) {
        salida.write(pendiente.data(), static_cast<std::streamsize>(pendiente.size()));
        escrito = true;
        pendiente.clear();
        return static_cast<bool>(salida);
    }
    std::size_t desde = 0;
    // With breaks, a first chunk of 4,000 symbols gives 52 lines (3,952 symbols) and leaves 48;
    // the next 4,000 make 4,048, which gives 53 lines and leaves 20. Only the final call writes a
    // line shorter than 76.
    while (pendiente.size() - desde >= LongitudLinea || (final && desde < pendiente.size())) {
        const std::size_t largo = std::min(LongitudLinea, pendiente.size() - desde);
        // The break goes before a line rather than after it, so the file does not end in one. The
        // flag belongs to the caller because the previous line may have been written by an earlier
        // call.
        if (escrito) salida.write("\r\n", 2);
        salida.write(pendiente.data() + desde, static_cast<std::streamsize>(largo));
        escrito = true;
        desde += largo;
    }
    pendiente.erase(0, desde);
    return static_cast<bool>(salida);
}

}  // namespace

clsB64::clsB64() { booInicializarModoAsiste(); }

bool clsB64::booInicializarModoAsiste() { return booInicializar(AlfabetoPrivado); }
bool clsB64::booInicializarModoStandard() { return booInicializar(AlfabetoEstandar); }

// A table of the wrong length is refused before anything changes: the alphabet in use and the
// errors collected so far remain.
bool clsB64::booInicializarModoPersonalizado(const std::string& p_strTabla) {
    const std::string tabla = vb::Trim(p_strTabla);
    if (tabla.size() != 64) {
        AgregarError("booInicializarModoPersonalizado", "La tabla debe tener 64 posiciones.");
        return false;
    }
    return booInicializar(tabla);
}

bool clsB64::booInicializar(std::string_view alfabeto) {
    colErrores.clear();
    // Clears the symbols of the previous alphabet. Bytes outside the new one keep the value 0, so
    // the decoder reads them like its first symbol.
    valores_.fill(0);
    for (std::size_t i = 0; i < 64; ++i) simbolos_[i] = static_cast<std::uint8_t>(alfabeto[i]);
    for (std::size_t i = 0; i < 64; ++i) valores_[simbolos_[i]] = static_cast<std::uint8_t>(i);
    return true;
}

void clsB64::AgregarError(const std::string& operacion, const std::string& texto) {
    colErrores.push_back(operacion + ": " + texto);
}

// Empty input is an error, and `b64` is assigned only on success. `operacion` is the name under
// which a failure is listed.
bool clsB64::booCodificarBytes(std::string_view bytes, std::string& b64, bool saltos, const char* operacion) {
    if (bytes.empty()) {
        AgregarError(operacion, "No hay datos que codificar.");
        return false;
    }
    // The unsigned cast keeps bytes above 127 from becoming negative, which would spoil the shifts
    // and the table index.
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::size_t n = bytes.size();
    std::string salida;
    salida.reserve(4 * (n / 3 + 1) + 2 * (n / 57 + 1));
    std::size_t enLinea = 0;
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // Three bytes are cut into four 6-bit values. With the standard alphabet "Man" (77, 97,
        // 110) gives 19, 22, 5 and 46, which is "TWFu".
        salida.push_back(static_cast<char>(simbolos_[b(i) >> 2]));
        salida.push_back(static_cast<char>(simbolos_[((b(i) & 3) << 4) | (b(i + 1) >> 4)]));
        salida.push_back(static_cast<char>(simbolos_[((b(i + 1) & 15) << 2) | (b(i + 2) >> 6)]));
        salida.push_back(static_cast<char>(simbolos_[b(i + 2) & 63]));
        enLinea += 4;
        // The break is added only if more bytes follow: 57 bytes give one full line without a
        // break, 58 give a full line, a break and four more symbols.
        if (saltos && enLinea == LongitudLinea && i + 3 < n) {
            salida += "\r\n";
            enLinea = 0;
        }
    }
    // One byte left over gives two symbols and "==", two bytes give three symbols and "=". In the
    // standard alphabet "M" becomes "TQ==" and "Ma" becomes "TWE=".
    if (n - i == 1) {
        salida.push_back(static_cast<char>(simbolos_[b(i) >> 2]));
        salida.push_back(static_cast<char>(simbolos_[(b(i) & 3) << 4]));
        salida += "==";
    } else if (n - i == 2) {
        salida.push_back(static_cast<char>(simbolos_[b(i) >> 2]));
        salida.push_back(static_cast<char>(simbolos_[((b(i) & 3) << 4) | (b(i + 1) >> 4)]));
        salida.push_back(static_cast<char>(simbolos_[(b(i + 1) & 15) << 2]));
        salida += "=";
    }
    b64 = std::move(salida);
    return true;
}

bool clsB64::booDecodificarBytes(std::string_view b64, std::string& bytes, const char* operacion) {
    const std::string limpio = sinSaltosNiRelleno(b64);
    // A single symbol carries only 6 bits, too few for one byte.
    if (limpio.size() < 2) {
        AgregarError(operacion, "No hay datos que decodificar.");
        return false;
    }
    const auto v = [&](std::size_t i) { return valores_[static_cast<std::uint8_t>(limpio[i])]; };
    std::string salida;
    salida.reserve(limpio.size() / 4 * 3 + 2);
    const std::size_t n = limpio.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        salida.push_back(static_cast<char>((v(i) << 2) | (v(i + 1) >> 4)));
        salida.push_back(static_cast<char>(((v(i + 1) & 15) << 4) | (v(i + 2) >> 2)));
        salida.push_back(static_cast<char>(((v(i + 2) & 3) << 6) | v(i + 3)));
    }
    // Padding has been stripped, so the number of symbols left tells how many bytes remain: two
    // give one byte, three give two. For "TQ" the values 19 and 16 give 76 + 1 = 77, "M". A lone
    // last symbol is dropped.
    if (n - i >= 2) salida.push_back(static_cast<char>((v(i) << 2) | (v(i + 1) >> 4)));
    if (n - i == 3) salida.push_back(static_cast<char>(((v(i + 1) & 15) << 4) | (v(i + 2) >> 2)));
    bytes = std::move(salida);
    return true;
}

bool clsB64::booCodificarCadena(const std::string& p_strCadena, std::string& p_strCadenaB64,
                                bool p_booGenerarRetornosCarro) {
    // Cleared first, so a failed call leaves an empty result; the decoding counterpart leaves its
    // output as it was.
    p_strCadenaB64.clear();
    const auto bytes = vb::encode(p_strCadena, vb::CodePage::Windows1252);
    if (!bytes) {
        AgregarError("booCodificarCadena", "El texto contiene caracteres que no se pueden codificar.");
        return false;
    }
    return booCodificarBytes(*bytes, p_strCadenaB64, p_booGenerarRetornosCarro, "booCodificarByteArray");
}

bool clsB64::booDecodificarCadena(const std::string& p_strCadenaB64, std::string& p_strCadena) {
    std::string bytes;
    if (!booDecodificarBytes(p_strCadenaB64, bytes, "booDecodificarEnByteArray")) return false;
    p_strCadena = vb::decode(bytes, vb::CodePage::Windows1252);
    return true;
}

bool clsB64::booCodificarFichero(const std::string& p_strFichero, const std::string& p_strFicB64,
                                 bool p_booInsertarSaltosLinea) {
    bool ok = true;
    // The target is removed before the source is looked for, so the two paths must name different
    // files. Both checks run before the return, so one call can report both problems.
    if (!borrarFichero(p_strFicB64)) {
        AgregarError("booCodificarFichero", "No se pudo eliminar: " + p_strFicB64);
        ok = false;
    }
    if (!existeFichero(p_strFichero)) {
        AgregarError("booCodificarFichero", "No se encuentra: " + p_strFichero);
        ok = false;
    }
    if (!ok) return false;
    std::ifstream entrada(vb::Trim(p_strFichero), std::ios::binary);
    std::ofstream salida(vb::Trim(p_strFicB64), std::ios::binary | std::ios::trunc);
    if (!entrada || !salida) {
        AgregarError("booCodificarFichero", "No se pudo abrir: " + (entrada ? p_strFicB64 : p_strFichero));
        return false;
    }
    // 3,000 bytes, a multiple of three: the coded chunks join without padding inside.
    char trozo[TrozoCodificar];
    std::string codificado, pendiente;
    bool escrito = false;
    for (;;) {
        entrada.read(trozo, sizeof trozo);
        const auto leidos = static_cast<std::size_t>(entrada.gcount());
        if (entrada.bad()) {
            AgregarError("booCodificarFichero", "No se pudo leer: " + p_strFichero);
            return false;
        }
        // Reached for an empty source, or when its size is an exact multiple of the chunk.
        // Stopping here keeps the byte coder from refusing empty input, so an empty file is coded
        // as an empty file.
        if (leidos == 0) break;
        if (!booCodificarBytes(std::string_view(trozo, leidos), codificado, false, "booCodificarByteArray"))
            return false;
        pendiente += codificado;
        if (!grabarCadena(pendiente, salida, escrito, p_booInsertarSaltosLinea, false)) {
            AgregarError("booGrabarCadenaB64", "No se pudo escribir: " + p_strFicB64);
            return false;
        }
        // A short read means the end of the file, so padding can only come from the last chunk.
        if (leidos < sizeof trozo) break;
    }
    // The last call writes the remaining short line, and the flush brings out write errors still
    // held back by buffering.
    if (!grabarCadena(pendiente, salida, escrito, p_booInsertarSaltosLinea, true) || !salida.flush()) {
        AgregarError("booGrabarCadenaB64", "No se pudo escribir: " + p_strFicB64);
        return false;
    }
    return true;
}

bool clsB64::booDecodificarFichero(const std::string& p_strFicB64, const std::string& p_strFic) {
    bool ok = true;
    if (!borrarFichero(p_strFic)) {
        AgregarError("booDecodificarFichero", "No se pudo eliminar: " + p_strFic);
        ok = false;
    }
    if (!existeFichero(p_strFicB64)) {
        AgregarError("booDecodificarFichero", "No se encuentra: " + p_strFicB64);
        ok = false;
    }
    if (!ok) return false;
    std::error_code ec;
    // The size taken here decides which chunk is the last one. For an empty file the loop does not
    // run, and the result is an empty file.
    const std::uintmax_t longitud = std::filesystem::file_size(vb::Trim(p_strFicB64), ec);
    std::ifstream entrada(vb::Trim(p_strFicB64), std::ios::binary);
    std::ofstream salida(vb::Trim(p_strFic), std::ios::binary | std::ios::trunc);
    if (ec || !entrada || !salida) {
        AgregarError("booDecodificarFichero", "No se pudo abrir: " + (salida ? p_strFicB64 : p_strFic));
        return false;
    }
    char trozo[TrozoDecodificar];
    std::string simbolos, bytes;
    std::uintmax_t leidosTotal = 0;
    while (leidosTotal < longitud) {
        entrada.read(trozo, sizeof trozo);
        const auto leidos = static_cast<std::size_t>(entrada.gcount());
        if (leidos == 0) {
            AgregarError("booDecodificarFichero", "No se pudo leer: " + p_strFicB64);
            return false;
        }
        leidosTotal += leidos;
        // The symbols carried from the last chunk go first; a group of four left incomplete
        // waits for the next chunk, except after the last one.
        simbolos += sinSaltosNiRelleno(std::string_view(trozo, leidos));
        const bool ultimo = leidosTotal >= longitud;
        // In a file with 76-symbol lines the first 4,000 bytes hold 51 lines with their breaks and
        // 22 symbols more, 3,898 symbols in all. 3,896 of them are decoded and 2 are carried over.
        const std::size_t completos = ultimo ? simbolos.size() : simbolos.size() - simbolos.size() % 4;
        if (!booDecodificarBytes(std::string_view(simbolos).substr(0, completos), bytes, "booDecodificarEnByteArray"))
            return false;
        simbolos.erase(0, completos);
        salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!salida) {
            AgregarError("booDecodificarFichero", "No se pudo escribir: " + p_strFic);
            return false;
        }
    }
    if (!salida.flush()) {
        AgregarError("booDecodificarFichero", "No se pudo escribir: " + p_strFic);
        return false;
    }
    return true;
}
