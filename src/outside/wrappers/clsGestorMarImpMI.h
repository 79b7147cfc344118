#pragma once
// The identifiers that the main program marked as imported, read from the marks file that a
// print module's parameter file names.
#include <string>

#include "platform/vb/Collection.h"

namespace wrappers {

class clsGestorMarImpMI {
public:
    // Replaces the list with the identifiers of the file named by key
    // "FicheroMarcasImportacion" of section "QVD"; no file named: an empty list and true.
    bool booCargarFicheroMarcas(const std::string& p_strFicheroParametros);
    // Whether the identifier, trimmed and upper-cased, is in the list. Shows nothing.
    bool booMarcado(const std::string& p_strID) const;
    void AgregarIdentificador(const std::string& p_strID);

private:
    vb::Collection<std::string> colMarcas_;
};

}  // namespace wrappers
