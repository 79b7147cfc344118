#pragma once
// The start of the form-10T print module.
#include <string>

namespace m10t::Principal {

// The whole start: catalogue, the run. The process exit status: 0 only when the error file
// was written whole and holds no serious entry.
int Iniciar(const std::string& p_strLineaComandos);

// True when the run has no display (the batch dialog service): no window can be answered.
bool booSinPantalla();

// The catalogue: TELKAR06.MDB in the folder above the module's, or the development one that
// the module's own INI names when it switches that on explicitly.
std::string strRutaCatalogo(const std::string& p_strCarpetaModulo, const std::string& p_strNombreModulo);

}  // namespace m10t::Principal
