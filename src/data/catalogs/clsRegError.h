#pragma once
// One entry of an error list: a catalogue code reported against an object and its field.
#include <cstdint>
#include <string>

#include "data/catalogs/clsCampoRegError.h"

class clsGestorErrores;

// Field names that stand for no field of the catalogue.
namespace CampoRegError {
inline const std::string General = "$GENERAL";
inline const std::string Aviso = "$AVISO";
}  // namespace CampoRegError

// Whether the name, trimmed and in upper case, is "$GENERAL" or "$AVISO".
bool booEsPseudoCampo(const std::string& p_strCampo);

class clsRegError {
public:
    std::int32_t lngCodigo = 0;
    std::string strObjeto;
    std::int32_t lngObjetoNdx = 0;
    std::string strTextoComplementario;
    clsCampoRegError objCampo;
    clsCampoRegError objCampoAdicional;

    // The entry's message in the language ("E" Basque, exactly; anything else Castilian),
    // naming the field by its description. A real field's name goes into p_strCampo.
    std::string strMsgBox(const clsGestorErrores& p_objGestorErrores, const std::string& p_strIdioma,
                          std::string& p_strCampo) const;
};
