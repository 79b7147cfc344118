#pragma once
// The error catalogue: loads once the error codes, the objects errors are reported against
// and their fields, answers look-ups by code, object and field, and creates error lists
// bound to it. Hold it in a std::shared_ptr: every list it creates shares it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/catalogs/clsDefCampo.h"
#include "data/catalogs/clsDefError.h"
#include "data/catalogs/clsDefObjeto.h"
#include "platform/vb/Collection.h"

namespace db {
class Database;
}

class clsListaErrores;

class clsGestorErrores : public std::enable_shared_from_this<clsGestorErrores> {
public:
    // Caption of the boxes the error library shows without a title of its own.
    static inline const std::string TituloLibreria = "KQ06_GESERR";

    std::string strTablaErrores;         // LISTA_ERRORES
    std::string strTablaMaestroObjetos;  // MAESTRO_OBJETOS
    std::string strTablaObjetos;         // OBJETOS
    std::string strBDL;                  // path of the catalogue database

    vb::Collection<clsDefError> colErrores;   // keyed by the code in decimal digits
    vb::Collection<clsDefObjeto> colObjetos;  // keyed by object name

    // Look-ups; none after their missing-item message. The by-reference forms hand the
    // trimmed upper-case names back. Pointers stay valid while the collections are unchanged.
    const clsDefError* objDefError(std::int32_t p_lngCodigoError) const;
    const clsDefObjeto* objDefObjeto(std::string& p_strNombreObjeto) const;
    const clsDefObjeto* objDefObjeto(std::string_view p_strNombreObjeto) const;
    const clsDefCampo* objDefCampo(std::string& p_strNombreObjeto, std::string& p_strNombreCampo) const;
    const clsDefCampo* objDefCampo(std::string_view p_strNombreObjeto, std::string_view p_strNombreCampo) const;

    // Reads the three tables of strBDL; false when anything failed (each failure shown).
    bool booInicializar();

    // A new, empty list bound to this catalogue; none when the catalogue is not shared-owned.
    std::shared_ptr<clsListaErrores> objCrearListaErrores();

private:
    bool booCargarErrores(db::Database& p_Dtb);
    bool booCargarObjetos(db::Database& p_Dtb);
    bool colCargarCampos(db::Database& p_Dtb, std::string& p_strObjeto, vb::Collection<clsDefCampo>& p_colCampos);
};
