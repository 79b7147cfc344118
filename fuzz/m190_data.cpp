// The data files of the form-190 print module: a whole run of the module on the file, with a
// parameter file as the main program writes it; an input of odd length asks for the
// internet file too, and one of a length that is a multiple of 8 for printed forms.
#include <cstddef>
#include <cstdint>

#include "EjecucionM190.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::qtApplication(), true);
    (void)preparado;
    const fuzz_support::ArchivosModulo archivos = fuzz_support::archivosModulo("modulo");
    fuzz_support::escribirParametros(archivos, size % 2 == 1, size % 8 == 0);
    fuzz_support::fileWith("modulo/QVDDAT.TXT", data, size);
    (void)fuzz_support::ejecutarM190(archivos);
    return 0;
}
