#include "main/model/clsGestorMarcas.h"

#include "platform/ui/Trap.h"

namespace {
std::string clave(std::int32_t p_lngCodigo) { return "K_" + std::to_string(p_lngCodigo); }
}  // namespace

void clsGestorMarcas::AgregarMarca(std::int32_t p_lngCodigoError, const std::string& p_strMarca) {
    ui::trapped<bool>("", false, [&] {
        colMarcasError.add(p_strMarca, clave(p_lngCodigoError));
        return true;
    });
}

std::string clsGestorMarcas::strObtenerMarca(std::int32_t p_lngError) const {
    const std::string* marca = colMarcasError.find(clave(p_lngError));
    return marca ? *marca : strMarcaDefecto;
}
