#pragma once
// The appeal for reconsideration: its bank account, appealed act and guarantee are checked,
// and its option marks are printed as crosses.
#include "documents/model/clsCarta.h"

namespace documentos {

class clsRecurso : public clsCarta {
public:
    clsRecurso();
    void MostrarRecurso(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas) {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }
    void Tratar(DatosObjetos& p_Datos, const std::string& p_strIdioma) override;
};

}  // namespace documentos
