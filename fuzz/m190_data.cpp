// The data files of the form-190 print module: a whole run of the module on the file, with a
// parameter file as the main program writes it. By the sum of its bytes (fuzz_support::
// byteSum), one input in eight asks for printed forms and another one in eight for the
// internet file (which prints its cover sheet).
#include <cstddef>
#include <cstdint>

#include "EjecucionM190.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::qtApplication(), true);
    (void)preparado;
    const unsigned suma = fuzz_support::byteSum(fuzz_support::bytes(data, size));
    const fuzz_support::ArchivosModulo archivos = fuzz_support::archivosModulo("modulo");
    fuzz_support::escribirParametros(archivos, suma % 8 == 4, suma % 8 == 0);
    fuzz_support::fileWith("modulo/QVDDAT.TXT", data, size);
    (void)fuzz_support::ejecutarM190(archivos);
    return 0;
}
