/*
 * Turns one catalogue row into a column description and renders the column's selected value as SQL
 * text.
 */
#include "tools/backup/clsCampoConsulta.h"

#include <cmath>

#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace copia {

// Set strIdioma before calling: "C" picks the CAS texts, any other value the EUS ones.
bool clsCampoConsulta::booCargar(const FilaConsulta& p_Valores) {
    ui::StepRunner pasos("Cargar Valores de Campo");
    auto campo = [&](const char* nombre) { return p_Valores[nombre]; };
    // Makes codes comparable whatever their case or padding: " s " in VISIBLE still shows the
    // column.
    auto clave = [](const std::string& t) { return vb::UCase(vb::Trim(t)); };
    // In the default rounding mode halves go to the even number: a LONGITUD of "1200.5" gives
    // 1200, "1201.5" gives 1202.
    pasos.step([&] { strNombre = clave(campo("CAMPO")); })
        .step([&] { strTipo = clave(campo("TIPO")); })
        .step([&] { lngLongitud = static_cast<long>(std::nearbyint(vb::Val(campo("LONGITUD")))); })
        .step([&] { strAlinecion = clave(campo("ALINEACION")); })
        .step([&] { strDescripcion = campo(strIdioma == "C" ? "DES_CAS" : "DES_EUS"); })
        .step([&] { strValorSeleccion.clear(); })
        .step([&] { strTitulo = campo(strIdioma == "C" ? "TIT_CAS" : "TIT_EUS"); })
        .step([&] { booVisible = clave(campo("VISIBLE")) == "S"; });
    return pasos.ok();
}

std::string clsCampoConsulta::strValorSQL() const {
    const std::string valor = vb::Trim(strValorSeleccion);
    if (valor.empty()) return "NULL";
    if (strTipo == "STR") return db::quoteText(valor);
    // Text that yields no number becomes NULL, as a blank value does.
    return db::quoteNumber(valor).value_or("NULL");
}

}  // namespace copia
