#pragma once
// The temporary folder of one run of a print module. Every temporary file of the process (the
// module's own, the print engine's, the barcode and internet-file writers') is made in a folder
// of the run's own inside the user's temporary folder: TMPDIR names it while the object lives,
// and it is removed at the end. The folder is a file of an os::TempRun, whose held mark tells a
// live run from a killed one: a run starts by removing the folders of the module's killed runs
// and leaves those of live runs alone. The per-user folders that outlive a run stay where they
// are; the run's folder links to them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/TempFiles.h"

namespace mi {

class CarpetaTemporalEjecucion {
public:
    // `p_strModulo` names the module's runs; `p_colPersistentes` are the folders of the user's
    // temporary folder that outlive a run, reached from the run's folder under their names.
    CarpetaTemporalEjecucion(const std::string& p_strModulo,
                             const std::vector<std::filesystem::path>& p_colPersistentes);
    ~CarpetaTemporalEjecucion();
    CarpetaTemporalEjecucion(const CarpetaTemporalEjecucion&) = delete;
    CarpetaTemporalEjecucion& operator=(const CarpetaTemporalEjecucion&) = delete;

private:
    // TMPDIR back as it was, and the run's folder removed.
    void Terminar();

    os::TempRun ejecucion_;
    std::filesystem::path carpeta_;
    std::optional<std::string> tmpdirAnterior_;
};

}  // namespace mi
