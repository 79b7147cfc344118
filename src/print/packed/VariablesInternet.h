#pragma once
// The internet variables of a packed document: keyed by the name trimmed and upper-cased.
#include <string>

#include "platform/vb/Collection.h"

struct VariableInternet {
    std::string NOMBRE;
    std::string VALOR;
};
using VariablesInternet = vb::Collection<VariableInternet>;
