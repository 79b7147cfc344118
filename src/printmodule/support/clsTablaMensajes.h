#pragma once
// The print module's messages held in memory: the query rows keyed by type and code.
#include <string>

#include "common/UTL_BAS.h"

namespace mi {

// "K_" + type + "_" + code, both trimmed and upper-cased.
std::string strClaveMensaje(const std::string& p_strTipo, const std::string& p_strCodigo);

class clsTablaMensajes {
public:
    std::string strCampoCas = "DES_CAS";
    std::string strCampoEus = "DES_EUS";

    void Clear() { colMensajes.clear(); }
    void Inicializar();
    // Adds the row under its message key; raises 457 when the key is taken.
    bool booAgregarMensaje(const std::string& p_strTipo, const std::string& p_strCodigo, FilaConsulta p_Fila);
    // The row's text in the language ("E" Basque, anything else Castilian); raises 5 when
    // there is no such message.
    std::string strMensaje(const std::string& p_strTipo, const std::string& p_strCodigo,
                           const std::string& p_strIdioma) const;
    bool booExiste(const std::string& p_strTipo, const std::string& p_strCodigo) const;

private:
    FilasConsulta colMensajes;
};

}  // namespace mi
