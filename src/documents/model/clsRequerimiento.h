#pragma once
// The reply to a requirement.
#include "documents/model/clsCarta.h"

namespace documentos {

class clsRequerimiento : public clsCarta {
public:
    clsRequerimiento();
    void MostrarRequerimiento(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas) {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }
};

}  // namespace documentos
