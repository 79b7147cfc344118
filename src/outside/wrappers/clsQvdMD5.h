#pragma once
// Keyed seal of a file: the line "Z", the keyed digest in 32 hexadecimal digits and CR LF,
// appended to the file or to a temporary copy, and the check of a sealed file. The key is the
// program's seal key setting unless strClave sets another.
#include <cstdint>
#include <string>

#include "outside/wrappers/clsMD5.h"

namespace wrappers {

class clsQvdMD5 {
public:
    static constexpr std::int32_t LongitudSello = 35;
    static constexpr std::int16_t ErrorClave = -2;

    clsQvdMD5();

    bool booUtilizarTemporal = true;

    const std::string& strMarcaFichero() const { return strMarcaFichero_; }
    const std::string& strMD5() const { return strMD5_; }
    // Empty: digests without key block; more than 64 characters is refused with a message.
    void strClave(const std::string& clave);
    const std::string& strFicheroCodificado() const { return strFicheroCodificado_; }
    std::int16_t intError() const { return intError_; }
    bool booClaveIncorrecta() const { return intError_ == ErrorClave; }
    std::string strError() const;
    void MsgBoxError() const;

    bool booCodificarFichero(const std::string& p_strFichero);
    bool booDeCodificarFichero(const std::string& p_strFichero);
    void DestruirFicheroTemporal();

private:
    bool booProbarFichero(const std::string& fichero);
    const std::string* clave() const { return strClave_.empty() ? nullptr : &strClave_; }

    clsMD5 objMD5_;
    std::string strClave_;
    std::string strMD5_;
    std::string strMarcaFichero_;
    std::string strFicheroCodificado_;
    std::int16_t intError_ = 0;
};

}  // namespace wrappers
