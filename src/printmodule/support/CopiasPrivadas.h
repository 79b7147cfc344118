#pragma once
// The diagnostic copies of a print module's hand-over files (QVDPAR, QVDDAT, QVDERR, ...): kept
// in a per-user folder of the module, readable by the owner only, as they hold personal data.
#include <string>

namespace mi {

// The module's folder of copies below the user's temporary folder, created owner-only.
std::string strCarpetaCopias(const std::string& p_strModulo);
// Removes the copies that runs of the module killed while they wrote them left aside in its
// folder; a copy a live run is writing stays. Silent.
void QuitarCopiasAbandonadas(const std::string& p_strModulo);
// Copies the file into that folder as p_strNombre, owner-only; a copy that cannot be made is left
// out without a message. A copy made for every item of a run (the barcode payload of each
// certificate), which the next item replaces, is written aside and renamed without forcing it to
// the disk.
bool booCopiaPrivada(const std::string& p_strCarpeta, const std::string& p_strOrigen, const std::string& p_strNombre,
                     bool p_booPorElemento = false);

}  // namespace mi
