#pragma once
// The one-letter statistic mark of a declaration: whether the run came from the help
// program, how it was installed ("C" or any other origin) and whether the declarant was imported.
#include <string>

namespace mi {

class clsMarcasEspeciales {
public:
    std::string strMarcaEstadistica(bool p_booQVD, const std::string& p_strTipoOrigen, bool p_booImportado) const;
};

}  // namespace mi
