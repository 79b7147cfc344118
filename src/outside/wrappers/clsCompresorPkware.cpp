#include "outside/wrappers/clsCompresorPkware.h"

#include <span>
#include <string_view>

#include "platform/compress/Dcl.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"

namespace wrappers {

namespace {

constexpr int kDiccionario = 4096;

// A compressed file is always a temporary one the caller deletes after use: a working file. An
// expanded one may be the user's own data and is forced to the disk.
template <class F>
bool convertir(const std::string& origen, const std::string& destino, bool trabajo, F&& conversion) {
    try {
        const std::string entrada = os::readFile(os::nativePath(origen));
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size());
        const std::vector<std::uint8_t> salida = conversion(bytes);
        // The copies hold the user's data: readable by the owner only.
        const std::string_view escritos(reinterpret_cast<const char*>(salida.data()), salida.size());
        if (trabajo) os::writeWorkingFile(os::nativePath(destino), escritos, true);
        else os::writeFileAtomically(os::nativePath(destino), escritos, true);
        return true;
    } catch (const vb::Error&) {
        return false;  // unreadable source, unwritable destination or a damaged stream
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::OKOnly);
        return false;
    }
}

}  // namespace

bool clsCompresorPkware::bPKWCompress(const std::string& sSource, const std::string& sDestiny) const {
    return convertir(sSource, sDestiny, true, [this](std::span<const std::uint8_t> datos) { return PKWCompress(datos); });
}

std::vector<std::uint8_t> clsCompresorPkware::PKWCompress(std::span<const std::uint8_t> datos) const {
    return compress::implode(datos, compress::DclMode::Ascii, kDiccionario);
}

bool clsCompresorPkware::bPKWExtract(const std::string& sSource, const std::string& sDestiny) const {
    return convertir(sSource, sDestiny, false, [](std::span<const std::uint8_t> flujo) { return compress::explode(flujo); });
}

}  // namespace wrappers
