// Every benchmark program writes into a folder of its own, which goes with everything in it when
// the program ends: from before main, the temporary folder (and with it the programs' own
// temporary folder and every fixture's TempDir), the Windows folder, the folder printed PDFs go
// to in place of the user's Documents folder, and the runtime folder Qt asks for are in it.
#include <stdlib.h>

#include <filesystem>

#include "support/TempDir.h"

namespace {

class CarpetaPropia {
public:
    CarpetaPropia() {
        for (const auto& [variable, nombre] : {std::pair{"TMPDIR", "tmp"},
                                               {"TELVO_WINDIR", "windows"},
                                               {"TELVO_PRINT_DIR", "impresion"},
                                               {"XDG_RUNTIME_DIR", "runtime"}}) {
            const std::filesystem::path carpeta = carpeta_.path() / nombre;
            std::filesystem::create_directory(carpeta);
            std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all);  // as Qt wants its runtime folder
            setenv(variable, carpeta.c_str(), 1);
        }
    }

private:
    testing_support::TempDir carpeta_;
};

const CarpetaPropia carpetaPropia;

}  // namespace
