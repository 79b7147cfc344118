/*
 * Gives the shared letter base a constructor for the rectification letter and two public entry
 * names that pass their arguments unchanged to Mostrar and Tratar.
 */
#pragma once
// The rectification letter.
#include "documents/model/clsCarta.h"

namespace documentos {

class clsRectificacion : public clsCarta {
public:
    clsRectificacion();
    void MostrarRectificacion(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas) {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }
    void ObtenerValoresCalculados(DatosObjetos& p_Datos, const std::string& p_strIdioma) { Tratar(p_Datos, p_strIdioma); }
};

}  // namespace documentos
