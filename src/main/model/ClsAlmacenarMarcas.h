#pragma once
// The marks already worked out for the rows of a list, by the caller's row key, so that a
// row is validated once per filling of the list.
#include <string>

#include "platform/vb/Collection.h"

class ClsAlmacenarMarcas {
public:
    void Vaciar();
    // A key stored already keeps its mark (after a box titled "Asignar Marca").
    void AsignarMarca(const std::string& p_strKey, const std::string& p_strMarca);
    // The stored mark; false and one blank when the key is not stored.
    bool booRecuperarMarca(const std::string& p_strKey, std::string& p_strMarca) const;

private:
    vb::Collection<std::string> colMarcas;
};
