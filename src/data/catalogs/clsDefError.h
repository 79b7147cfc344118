#pragma once
// One error of the catalogue: its code, texts in both languages, type and place in the order.
#include <cstdint>
#include <string>

class clsDefError {
public:
    std::int32_t lngCodigo = 0;
    std::string strDesCas;
    std::string strDesEus;
    std::int32_t lngOrden = 0;
    std::string strTipo;  // as stored; compare through strTipoNormalizado

    // Replaces the type by its trimmed upper-case form; true for "GRAVE", "AVISO" and "MENSAJE".
    bool booValidarTipoError(std::string& p_strTipo) const;
};

// The error types of the catalogue.
namespace TipoError {
inline const std::string Grave = "GRAVE";
inline const std::string Aviso = "AVISO";
inline const std::string Mensaje = "MENSAJE";
}  // namespace TipoError

// The type as the selections compare it: trimmed and in upper case.
std::string strTipoNormalizado(const clsDefError& p_objDefError);
