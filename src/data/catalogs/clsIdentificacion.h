#pragma once
// A small list of texts under names.
#include <string>

#include "platform/vb/Collection.h"

class clsIdentificacion {
public:
    // Both texts come back trimmed and in upper case; false when the name is already there.
    bool booAgregarClave(std::string& p_strCampo, std::string& p_strValorCampo);
    // The value under the name (trimmed, upper case); empty after a message when missing.
    std::string strValorClave(std::string& p_strCampo) const;

private:
    vb::Collection<std::string> colClaves;
};
