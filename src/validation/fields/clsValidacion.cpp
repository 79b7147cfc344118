#include "validation/fields/clsValidacion.h"

namespace fields {

void clsValidacion::Vaciar() {
    strValor_.clear();
    strTag_.clear();
    booValor_Iniciado_ = false;
    booValor_Cambiado_ = false;
    booFormato_Correcto_ = false;
    booValor_Correcto_ = false;
    booProvincia_Correcto_ = false;
    intTag_ = 0;
}

void clsValidacion::strValor(const std::string& value) {
    if (value == strValor_ && !booValor_Cambiado_ && booValor_Iniciado_) return;
    strValor_ = value;
    booFormato_Correcto(false);
    intError_ = 0;
    if (value.empty()) {
        booValor_Iniciado_ = false;
    } else {
        booValor_Iniciado_ = true;
        booValor_Cambiado_ = true;
    }
}

void clsValidacion::booFormato_Correcto(bool correct) {
    booFormato_Correcto_ = correct;
    if (!correct) booValor_Correcto(false);
}

void clsValidacion::booValor_Correcto(bool correct) {
    booValor_Correcto_ = correct;
    if (correct) intError_ = 0;
}

void clsValidacion::booProvincia_Correcto(bool correct) {
    booProvincia_Correcto_ = correct;
    if (correct) intError_ = 0;
}

}  // namespace fields
