/*
 * Computes a 128-bit digest by folding 64-byte blocks into four registers. Text goes through
 * MD5Init, MD5Update and MD5Final in that order; the file digest reads its chunks straight into
 * the shared block buffer and advances the byte count itself. MD5Final works out from that count
 * how much of the buffer holds data, so count and buffer must move together. The registers then
 * hold the result, which GetValues prints until the next MD5Init.
 */
#include "outside/wrappers/clsMD5.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/os/Paths.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace wrappers {

namespace {

constexpr std::array<std::uint32_t, 64> kSenos = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four rotations per round, picked by ronda * 4 + i % 4: step 21 is in round 1 and takes entry 5,
// a rotation of 9.
constexpr std::array<int, 16> kGiros = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// Needs n from 1 to 31, because shifting a 32-bit value by 32 is undefined.
std::uint32_t rotar(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Positive errors of the file digest are run-time error numbers.
std::int16_t numeroDe(const vb::Error& error) { return static_cast<std::int16_t>(error.number()); }

}  // namespace

void clsMD5::MD5Init() {
    estado_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    lngBytes_ = 0;
    bloque_.fill(0);
}

void clsMD5::transformar(const std::uint8_t* bloque) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        // Words are built lowest byte first whatever the machine's byte order: bytes 01 02 03 04
        // give 0x04030201.
        x[i] = static_cast<std::uint32_t>(bloque[i * 4]) | static_cast<std::uint32_t>(bloque[i * 4 + 1]) << 8 |
               static_cast<std::uint32_t>(bloque[i * 4 + 2]) << 16 | static_cast<std::uint32_t>(bloque[i * 4 + 3]) << 24;
    }
    std::uint32_t a = estado_[0], b = estado_[1], c = estado_[2], d = estado_[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        const int ronda = i / 16;
        if (ronda == 0) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (ronda == 1) {
            f = (d & b) | (~d & c);
            // Each round visits the sixteen words in another order; here step 16 takes word 81 %
            // 16 = 1 and step 17 word 86 % 16 = 6.
            g = (5 * i + 1) % 16;
        } else if (ronda == 2) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The old d becomes the next a, but the sum below still needs the present a, so d is kept
        // aside until that sum is done.
        const std::uint32_t siguiente = d;
        d = c;
        c = b;
        b = b + rotar(a + f + kSenos[i] + x[g], kGiros[ronda * 4 + i % 4]);
        a = siguiente;
    }
    estado_[0] += a;
    estado_[1] += b;
    estado_[2] += c;
    estado_[3] += d;
}

void clsMD5::MD5Update(std::int32_t InputLen, const std::vector<std::uint8_t>& InputBuffer) {
    if (InputLen <= 0) return;
    // Checked before the count or the buffer changes, so a refused call leaves the digest as it
    // was.
    if (static_cast<std::size_t>(InputLen) > InputBuffer.size()) vb::raise(vb::err::SubscriptOutOfRange);
    // The free position follows from the bytes fed so far, so calls can split the data anywhere:
    // after 70 bytes one block has been folded in and the next byte goes to position 6.
    std::size_t enBloque = static_cast<std::size_t>(lngBytes_ % 64);
    lngBytes_ += InputLen;
    for (std::int32_t i = 0; i < InputLen; ++i) {
        bloque_[enBloque++] = InputBuffer[static_cast<std::size_t>(i)];
        if (enBloque == 64) {
            transformar(bloque_.data());
            enBloque = 0;
        }
    }
}

void clsMD5::MD5Final() {
    const std::int64_t bytes = lngBytes_;
    const std::int64_t bits = bytes * 8;
    // The largest total accepted is 268435455 bytes, that is 2147483640 bits. A key block counts
    // towards it. The four high length bytes can therefore be plain zeros.
    if (bits > INT32_MAX) vb::raise(vb::err::Overflow);
    const auto r = static_cast<std::size_t>(bytes % 64);
    auto ponerLongitud = [&] {
        for (int i = 0; i < 4; ++i) bloque_[56 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        for (int i = 4; i < 8; ++i) bloque_[56 + i] = 0;
    };
    if (r <= 55) {
        bloque_[r] = 0x80;
        std::fill(bloque_.begin() + static_cast<long>(r) + 1, bloque_.begin() + 56, 0);
        ponerLongitud();
        transformar(bloque_.data());
    } else if (r == 56 || bytes >= 64) {
        // The length goes over what is buffered at positions 56 to 63.
        ponerLongitud();
        transformar(bloque_.data());
    } else {
        // Reached with 57 to 63 bytes fed in all: the marker byte and zeros complete this block,
        // and the length needs a second one.
        bloque_[r] = 0x80;
        std::fill(bloque_.begin() + static_cast<long>(r) + 1, bloque_.end(), 0);
        transformar(bloque_.data());
        bloque_.fill(0);
        ponerLongitud();
        transformar(bloque_.data());
    }
}

// Prints each register lowest byte first, so 0x67452301 gives 01234567.
std::string clsMD5::GetValues() const {
    std::string hex;
    hex.reserve(32);
    char dos[3];
    for (std::uint32_t palabra : estado_) {
        for (int i = 0; i < 4; ++i) {
            std::snprintf(dos, sizeof dos, "%02X", static_cast<unsigned>((palabra >> (8 * i)) & 0xFF));
            hex += dos;
        }
    }
    return hex;
}

// Unlike the file digest, this lets errors reach the caller and leaves intError_ untouched.
std::string clsMD5::DigestStrToHexStr(const std::string& SourceString) {
    const std::string ansi = vb::encodeOrRaise(SourceString, vb::CodePage::Windows1252);
    MD5Init();
    const std::vector<std::uint8_t> bytes(ansi.begin(), ansi.end());
    MD5Update(static_cast<std::int32_t>(bytes.size()), bytes);
    MD5Final();
    return GetValues();
}

std::string clsMD5::DigestFileToHexStr(const std::string& FileName, std::int32_t p_lngLongitudMarca,
                                       const std::string* p_strClave) {
    intError_ = 0;
    strMarcaFichero_.clear();
    // Runs one step and turns its exception into intError_. The steps after it still run and a
    // later failure replaces the number, so 32 digits come back even for a file that did not open;
    // booProcesoOK tells whether they count.
    auto paso = [this](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (const vb::Error& error) {
            intError_ = numeroDe(error);
        } catch (...) {
            intError_ = static_cast<std::int16_t>(vb::err::DeviceIO);
        }
    };
    std::ifstream fichero;
    std::int64_t longitud = 0;
    paso([&] {
        fichero.open(os::nativePath(FileName), std::ios::binary);
        if (!fichero) vb::raise(vb::err::FileNotFound);
        fichero.seekg(0, std::ios::end);
        longitud = fichero.tellg();
        fichero.seekg(0);
    });
    MD5Init();
    if (p_strClave != nullptr) {
        const std::u32string clave = vb::toUtf32(*p_strClave);
        for (std::size_t i = 0; i < 64; ++i) {
            // The key fills exactly one block: the low byte of each character, spaces after a
            // short key, and nothing from the 65th character on.
            bloque_[i] = i < clave.size() ? static_cast<std::uint8_t>(clave[i] & 0xFF) : 0x20;
        }
        lngBytes_ += 64;
        transformar(bloque_.data());
    }
    const std::int64_t cubiertos = longitud - p_lngLongitudMarca;
    // Rounds up to whole chunks: a file of 1000 bytes with a mark of 35 covers 965, which makes 15
    // full chunks and one of 5 bytes.
    std::int64_t trozos = cubiertos / 64 + (cubiertos % 64 > 0 ? 1 : 0);
    for (std::int64_t i = 1; i <= trozos; ++i) {
        bloque_.fill(0);
        paso([&] {
            if (!fichero.is_open()) vb::raise(vb::err::FileNotFound);
            fichero.read(reinterpret_cast<char*>(bloque_.data()), 64);
            if (fichero.gcount() == 0) vb::raise(vb::err::InputPastEnd);
            // A short last read sets the end and fail flags, which would make later reads fail;
            // only a read that brings nothing is an error.
            fichero.clear();
        });
        const bool ultimo = i == trozos;
        // The last read may also bring in bytes of the mark, so a partial chunk adds just its
        // covered bytes, 5 in the example of 965.
        lngBytes_ += (ultimo && cubiertos % 64 != 0) ? cubiertos % 64 : 64;
        if (!ultimo) transformar(bloque_.data());
    }
    if (trozos >= 0) paso([&] { MD5Final(); });
    if (p_lngLongitudMarca > 0) {
        paso([&] {
            if (!fichero.is_open()) vb::raise(vb::err::FileNotFound);
            if (cubiertos < 0) vb::raise(vb::err::InvalidCall);
            fichero.clear();
            fichero.seekg(cubiertos);
            char marca[64] = {};
            fichero.read(marca, 64);
            fichero.clear();
            // A longer mark is reported, yet its first 64 bytes are still taken as the mark.
            if (p_lngLongitudMarca > 64) intError_ = static_cast<std::int16_t>(vb::err::SubscriptOutOfRange);
            const std::string bytes(marca, static_cast<std::size_t>(std::min<std::int32_t>(p_lngLongitudMarca, 64)));
            const std::string texto = vb::decode(bytes, vb::CodePage::Windows1252);
            // Drops one character in front and two behind: a mark of 35 characters yields the 32
            // from position 2 to 33.
            strMarcaFichero_ = vb::Mid(texto, 2, std::max<long>(0, vb::Len(texto) - 3));
        });
    }
    return GetValues();
}

std::string clsMD5::strError() const {
    if (intError_ == 0) return {};
    return vb::runtimeErrorText(intError_);
}

// Changes both arguments: bits is reduced to its remainder by 32, so 37 becomes 5, and value
// receives the result. A remainder of zero or less leaves value alone.
std::int32_t clsMD5::LongLeftRotate(std::int32_t& value, std::int32_t& bits) {
    bits %= 32;
    if (bits > 0) {
        const auto v = static_cast<std::uint32_t>(value);
        value = static_cast<std::int32_t>(rotar(v, bits));
    }
    return value;
}

}  // namespace wrappers
