#pragma once
// One error or message of a print-module run, as the error file writes it.
#include <cstdint>
#include <string>

#include "platform/vb/Collection.h"

namespace mi {

struct RegistroErrorMI {
    std::int32_t CORRELATIVO = 0;  // declaration number; 0 for none
    std::string CODIGO;
    std::string TIPO;  // "GRV" serious, "AVI" warning, "MEN" information
    std::string DESCRIPCION;
    std::string REFERENCIA;
};

using ListaErroresMI = vb::Collection<RegistroErrorMI>;

}  // namespace mi
