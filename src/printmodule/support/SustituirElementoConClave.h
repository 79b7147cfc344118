#pragma once
// Replaces the item of a key by a new value at the same position of a keyed collection.
#include <string>

#include "platform/ui/Trap.h"
#include "platform/vb/Collection.h"

namespace mi {

template <class T>
void SustituirElementoConClave(vb::Collection<T>& p_Col, const std::string& p_strClave, T p_Valor) {
    const std::string marca = "*#@_" + p_strClave + "_#*";
    ui::StepRunner pasos("SustituirElementoConClave");
    pasos.step([&] { p_Col.addBefore(T{}, marca, std::string_view(p_strClave)); });
    pasos.step([&] { p_Col.remove(std::string_view(p_strClave)); });
    pasos.step([&] { p_Col.addBefore(std::move(p_Valor), p_strClave, std::string_view(marca)); });
    pasos.step([&] { p_Col.remove(std::string_view(marca)); });
}

}  // namespace mi
