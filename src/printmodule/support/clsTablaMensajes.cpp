/*
 * Keeps message rows in one keyed collection and reads their text back by language. Adding,
 * testing and reading build the key the same way, so spaces around a type or code and its letter
 * case do not matter.
 */
#include "printmodule/support/clsTablaMensajes.h"

#include "platform/vb/Strings.h"

namespace mi {

std::string strClaveMensaje(const std::string& p_strTipo, const std::string& p_strCodigo) {
    // " a " with "b1" gives "K_A_B1".
    return "K_" + vb::UCase(vb::Trim(p_strTipo)) + "_" + vb::UCase(vb::Trim(p_strCodigo));
}

void clsTablaMensajes::Inicializar() {
    while (colMensajes.count() > 0) colMensajes.remove(1);
}

bool clsTablaMensajes::booAgregarMensaje(const std::string& p_strTipo, const std::string& p_strCodigo,
                                         FilaConsulta p_Fila) {
    colMensajes.add(std::move(p_Fila), strClaveMensaje(p_strTipo, p_strCodigo));
    return true;
}

bool clsTablaMensajes::booExiste(const std::string& p_strTipo, const std::string& p_strCodigo) const {
    return colMensajes.contains(strClaveMensaje(p_strTipo, p_strCodigo));
}

std::string clsTablaMensajes::strMensaje(const std::string& p_strTipo, const std::string& p_strCodigo,
                                         const std::string& p_strIdioma) const {
    const FilaConsulta& fila = colMensajes.item(strClaveMensaje(p_strTipo, p_strCodigo));
    const std::string& campo = vb::UCase(vb::Trim(p_strIdioma)) == "E" ? strCampoEus : strCampoCas;
    // A row without the language's column gives an empty text; only a missing row raises.
    const std::string* texto = fila.find(campo);
    return texto ? *texto : std::string();
}

}  // namespace mi
