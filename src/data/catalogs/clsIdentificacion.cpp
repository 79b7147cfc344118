/*
 * Keeps texts under names, with names and values normalised to trimmed upper case on the way in
 * and names again on look-up, so " clave " and "CLAVE" reach the same entry.
 */
#include "data/catalogs/clsIdentificacion.h"

#include "common/UTL_COL.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

bool clsIdentificacion::booAgregarClave(std::string& p_strCampo, std::string& p_strValorCampo) {
    const std::string titulo = "Agregar Clave";
    return ui::trappedBool(titulo, [&] {
        p_strCampo = vb::UCase(vb::Trim(p_strCampo));
        p_strValorCampo = vb::UCase(vb::Trim(p_strValorCampo));
        if (UTL_COL::booExisteClave(p_strCampo, colClaves)) {
            ui::msgBox("La clave " + p_strCampo + " ya existe en la lista de claves", ui::style::Information, titulo);
            return false;
        }
        // The value comes first and the key second; a repeated name never gets here, so the first
        // value stays.
        colClaves.add(p_strValorCampo, p_strCampo);
        return true;
    });
}

std::string clsIdentificacion::strValorClave(std::string& p_strCampo) const {
    const std::string titulo = "Valor Clave";
    return ui::trapped<std::string>(titulo, std::string(), [&] {
        p_strCampo = vb::UCase(vb::Trim(p_strCampo));
        // A stored empty value returns the same text as a missing name; only the message tells
        // them apart.
        if (const std::string* valor = colClaves.find(p_strCampo)) return *valor;
        ui::msgBox("La clave " + p_strCampo + " no existe en la lista de claves", ui::style::Information, titulo);
        return std::string();
    });
}
