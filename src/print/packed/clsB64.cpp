#include "print/packed/clsB64.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace {

constexpr std::string_view AlfabetoEstandar = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The private order that every writer and reader of packed documents and their logs shares.
constexpr std::string_view AlfabetoPrivado = "Kq7Rb2ZxNf0LmVc9TgYs4PwHjE1uDa8QoXi5BnFz3GkUe6WtSh+rMlCpy/JdIvAO";
constexpr std::size_t LongitudLinea = 76;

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

bool existeFichero(const std::string& ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(vb::Trim(ruta), ec);
}

bool leer(const std::string& ruta, std::string& bytes) {
    std::ifstream entrada(vb::Trim(ruta), std::ios::binary);
    if (!entrada) return false;
    bytes.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    return !entrada.bad();
}

bool escribir(const std::string& ruta, std::string_view bytes) {
    std::ofstream salida(vb::Trim(ruta), std::ios::binary | std::ios::trunc);
    if (!salida) return false;
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(salida.flush());
}

}  // namespace

clsB64::clsB64() { booInicializarModoAsiste(); }

bool clsB64::booInicializarModoAsiste() { return booInicializar(AlfabetoPrivado); }
bool clsB64::booInicializarModoStandard() { return booInicializar(AlfabetoEstandar); }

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
    valores_.fill(0);
    for (std::size_t i = 0; i < 64; ++i) simbolos_[i] = static_cast<std::uint8_t>(alfabeto[i]);
    for (std::size_t i = 0; i < 64; ++i) valores_[simbolos_[i]] = static_cast<std::uint8_t>(i);
    return true;
}

void clsB64::AgregarError(const std::string& operacion, const std::string& texto) {
    colErrores.push_back(operacion + ": " + texto);
}

bool clsB64::booCodificarBytes(std::string_view bytes, std::string& b64, bool saltos, const char* operacion) {
    if (bytes.empty()) {
        AgregarError(operacion, "No hay datos que codificar.");
        return false;
    }
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::size_t n = bytes.size();
    std::string salida;
    salida.reserve(4 * (n / 3 + 1) + 2 * (n / 57 + 1));
    std::size_t enLinea = 0;
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        salida.push_back(static_cast<char>(simbolos_[b(i) >> 2]));
        salida.push_back(static_cast<char>(simbolos_[((b(i) & 3) << 4) | (b(i + 1) >> 4)]));
        salida.push_back(static_cast<char>(simbolos_[((b(i + 1) & 15) << 2) | (b(i + 2) >> 6)]));
        salida.push_back(static_cast<char>(simbolos_[b(i + 2) & 63]));
        enLinea += 4;
        if (saltos && enLinea == LongitudLinea && i + 3 < n) {
            salida += "\r\n";
            enLinea = 0;
        }
    }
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
    if (n - i >= 2) salida.push_back(static_cast<char>((v(i) << 2) | (v(i + 1) >> 4)));
    if (n - i == 3) salida.push_back(static_cast<char>(((v(i + 1) & 15) << 4) | (v(i + 2) >> 2)));
    bytes = std::move(salida);
    return true;
}

bool clsB64::booCodificarCadena(const std::string& p_strCadena, std::string& p_strCadenaB64,
                                bool p_booGenerarRetornosCarro) {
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
    if (!borrarFichero(p_strFicB64)) {
        AgregarError("booCodificarFichero", "No se pudo eliminar: " + p_strFicB64);
        ok = false;
    }
    if (!existeFichero(p_strFichero)) {
        AgregarError("booCodificarFichero", "No se encuentra: " + p_strFichero);
        ok = false;
    }
    if (!ok) return false;
    std::string bytes;
    if (!leer(p_strFichero, bytes)) {
        AgregarError("booCodificarFichero", "No se pudo leer: " + p_strFichero);
        return false;
    }
    std::string codificado;
    if (!bytes.empty()) {
        std::string seguido;
        if (!booCodificarBytes(bytes, seguido, false, "booCodificarByteArray")) return false;
        if (p_booInsertarSaltosLinea) {
            codificado.reserve(seguido.size() + seguido.size() / LongitudLinea * 2);
            for (std::size_t i = 0; i < seguido.size(); i += LongitudLinea) {
                if (i > 0) codificado += "\r\n";
                codificado.append(seguido, i, LongitudLinea);
            }
        } else {
            codificado = std::move(seguido);
        }
    }
    if (!escribir(p_strFicB64, codificado)) {
        AgregarError("booGrabarCadenaB64", "No se pudo escribir: " + p_strFicB64);
        return false;
    }
    return true;
}

bool clsB64::booDecodificarFichero(const std::string& p_strFicB64, const std::string& p_strFic) {
    if (!borrarFichero(p_strFic)) {
        AgregarError("booDecodificarFichero", "No se pudo eliminar: " + p_strFic);
        return false;
    }
    if (!existeFichero(p_strFicB64)) {
        AgregarError("booDecodificarFichero", "No se encuentra: " + p_strFicB64);
        return false;
    }
    std::string codificado;
    if (!leer(p_strFicB64, codificado)) {
        AgregarError("booDecodificarFichero", "No se pudo leer: " + p_strFicB64);
        return false;
    }
    std::string bytes;
    if (!sinSaltosNiRelleno(codificado).empty() &&
        !booDecodificarBytes(codificado, bytes, "booDecodificarEnByteArray"))
        return false;
    if (!escribir(p_strFic, bytes)) {
        AgregarError("booDecodificarFichero", "No se pudo escribir: " + p_strFic);
        return false;
    }
    return true;
}
