/*
 * Holds both language texts of each message in one keyed collection and looks them up by number
 * and language. Adding and finding build their keys through the same helper, so they agree on
 * padding and language letter. The table's name serves only to identify it in the not-found box.
 */
#include "data/catalogs/clsTablaMensajes.h"

#include <cstdlib>

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

std::string strNumeroSeisCifras(std::int32_t p_lngNumero) {
    // Widened before the sign is removed, because the lowest 32-bit number has no positive 32-bit
    // counterpart.
    std::string cifras = std::to_string(std::llabs(static_cast<long long>(p_lngNumero)));
    if (cifras.size() < 6) cifras.insert(0, 6 - cifras.size(), '0');
    return p_lngNumero < 0 ? "-" + cifras : cifras;
}

std::string strCodigoIdioma(const std::string& p_strIdioma) {
    return vb::UCase(vb::Trim(p_strIdioma)) == "E" ? "E" : "C";
}

namespace {

std::string clave(std::int32_t numero, const std::string& idioma) {
    return "K_" + strNumeroSeisCifras(numero) + "_" + strCodigoIdioma(idioma);
}

}  // namespace

void clsTablaMensajes::Inicializar() {
    strNombre.clear();
    colMensajes.clear();
}

bool clsTablaMensajes::booAgregarMensaje(std::int32_t p_lngIndice, const std::string& p_strMensaje_CAS,
                                         const std::string& p_strMensaje_EUS) {
    bool ok = true;
    const auto agregar = [&](const std::string& texto, const std::string& idioma) {
        try {
            // Each text has its own try, so a refused Castilian text does not stop the Basque one
            // from being tried.
            colMensajes.add(texto, clave(p_lngIndice, idioma));
        } catch (...) {
            ui::showFailure("Agregar Mensaje", ui::describeCurrentException());
            ok = false;
        }
    };
    agregar(p_strMensaje_CAS, "C");
    agregar(p_strMensaje_EUS, "E");
    return ok;
}

std::string clsTablaMensajes::strMensaje(std::int32_t p_lngIndice, const std::string& p_strIdioma) const {
    if (const std::string* texto = colMensajes.find(clave(p_lngIndice, p_strIdioma))) return *texto;
    ui::msgBox("No se encuentra el mensaje número '" + std::to_string(p_lngIndice) + "':'" + p_strIdioma +
                   "' en la tabla '" + strNombre + "'",
               ui::style::Exclamation, "Mensaje");
    return std::string();
}
