/*
 * Keeps one mark per row key in a keyed collection; emptying and adding run inside a trap, while
 * the look-up reports a missing key by its result alone.
 */
#include "main/model/ClsAlmacenarMarcas.h"

#include "platform/ui/Trap.h"

void ClsAlmacenarMarcas::Vaciar() {
    ui::trapped<bool>("Vaciar", false, [&] {
        while (!colMarcas.empty()) colMarcas.remove(1);
        return true;
    });
}

void ClsAlmacenarMarcas::AsignarMarca(const std::string& p_strKey, const std::string& p_strMarca) {
    ui::trapped<bool>("Asignar Marca", false, [&] {
        colMarcas.add(p_strMarca, p_strKey);
        return true;
    });
}

bool ClsAlmacenarMarcas::booRecuperarMarca(const std::string& p_strKey, std::string& p_strMarca) const {
    // Set before the look-up so that a miss cannot leave the caller's old text.
    p_strMarca = " ";
    const std::string* marca = colMarcas.find(p_strKey);
    if (!marca) return false;
    p_strMarca = *marca;
    return true;
}
