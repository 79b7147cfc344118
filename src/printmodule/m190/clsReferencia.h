#pragma once
// The seal of a filing run: a 4-character prefix, six characters drawn from the clock and
// random fill characters. Nothing verifies it; it only tells one run's outputs from another's.
#include <cstdint>
#include <random>
#include <string>

namespace m190 {

class clsReferencia {
public:
    clsReferencia();

    void strPrefijo(const std::string& p_strPrefijo);  // padded or cut to 4; empty ignored
    void intLongitud(std::int16_t p_intLongitud);      // above 10 only
    std::string strValor();                            // a new seal on every read

private:
    std::string strCaracterReloj(std::int32_t n);
    std::string strCaracterRelleno();
    double aleatorio();

    std::string prefijo = "QVD ";
    std::int16_t longitud = 13;
    std::mt19937 generador;
};

}  // namespace m190
