// The parameter files of the form-10T print module: a whole run of the module, once every file
// and folder the parameter file names points into the run's own folder; the data file is
// the seed data file "certificado.txt" of the module's data target. By the sum of its bytes
// (fuzz_support::byteSum), one input in eight may ask for printed forms.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "EjecucionM10T.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::qtApplication(), true);
    (void)preparado;
    const bool impresos = fuzz_support::byteSum(fuzz_support::bytes(data, size)) % 8 == 0;
    const fuzz_support::ArchivosModulo archivos = fuzz_support::archivosModulo("modulo");
    fuzz_support::fileWith("modulo/QVDPAR.TXT", data, size);
    if (!fuzz_support::encerrarParametros(archivos, impresos)) return 0;
    fuzz_support::copyFile(std::string(TELVO_FUZZ_SEEDS) + "/m10t_data/certificado.txt", archivos.datos);
    (void)fuzz_support::ejecutarM10T(archivos);
    return 0;
}
