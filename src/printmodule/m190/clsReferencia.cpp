/*
 * Builds a reference string from a prefix, the current time and random characters. strValor asks
 * strCaracterReloj for one character per clock part and strCaracterRelleno for the rest, and both
 * draw from one generator, so two reads in the same second can still differ.
 */
#include "printmodule/m190/clsReferencia.h"

#include <chrono>

#include "platform/vb/Clock.h"
#include "platform/vb/Date.h"
#include "platform/vb/Strings.h"

namespace m190 {

clsReferencia::clsReferencia()
    : generador(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

void clsReferencia::strPrefijo(const std::string& p_strPrefijo) {
    // An empty prefix keeps the current one; padding to 4 keeps the clock characters at positions
    // 5 to 10.
    if (p_strPrefijo.empty()) return;
    prefijo = vb::PadRight(p_strPrefijo, 4);
}

void clsReferencia::intLongitud(std::int16_t p_intLongitud) {
    if (p_intLongitud > 10) longitud = p_intLongitud;
}

double clsReferencia::aleatorio() { return std::uniform_real_distribution<double>(0.0, 1.0)(generador); }

std::string clsReferencia::strCaracterReloj(std::int32_t n) {
    const int r = static_cast<int>(aleatorio() * 10);
    // An odd draw gives a letter from A to V, an even one a digit counted down from 9: 2006
    // becomes E or 3.
    if (r % 2 == 1) return std::string(1, static_cast<char>('A' + n % 22));
    return std::string(1, static_cast<char>('9' - n % 10));
}

std::string clsReferencia::strCaracterRelleno() {
    const auto m = static_cast<std::int32_t>(aleatorio() * 1000);
    const int k = static_cast<int>(aleatorio() * 100) % 10;
    if (k <= 6) return strCaracterReloj(m);
    return std::string(1, static_cast<char>('0' + m % 10));
}

std::string clsReferencia::strValor() {
    std::string ano = "0", mes = "0", dia = "0", hora = "0", minuto = "0", segundo = "0";
    try {
        const vb::Date ahora = vb::Now();
        ano = strCaracterReloj(ahora.year());
        mes = strCaracterReloj(ahora.month());
        dia = strCaracterReloj(ahora.day());
        hora = strCaracterReloj(ahora.hour());
        minuto = strCaracterReloj(ahora.minute());
        segundo = strCaracterReloj(ahora.second());
    } catch (...) {
    }
    // If the clock fails midway, unset parts stay "0", so the length still holds.
    std::string sello = prefijo + segundo + hora + dia + mes + minuto + ano;
    // Ten characters are already there, so a length of 13 adds three.
    for (int i = 11; i <= longitud; ++i) sello += strCaracterRelleno();
    return sello;
}

}  // namespace m190
