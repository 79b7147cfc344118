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

template <class F>
bool convertir(const std::string& origen, const std::string& destino, F&& conversion) {
    try {
        const std::string entrada = os::readFile(os::nativePath(origen));
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size());
        const std::vector<std::uint8_t> salida = conversion(bytes);
        // The copies hold the user's data: readable by the owner only.
        os::writeFileAtomically(os::nativePath(destino),
                                std::string_view(reinterpret_cast<const char*>(salida.data()), salida.size()), true);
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
    return convertir(sSource, sDestiny, [](std::span<const std::uint8_t> datos) {
        return compress::implode(datos, compress::DclMode::Ascii, kDiccionario);
    });
}

bool clsCompresorPkware::bPKWExtract(const std::string& sSource, const std::string& sDestiny) const {
    return convertir(sSource, sDestiny, [](std::span<const std::uint8_t> flujo) { return compress::explode(flujo); });
}

}  // namespace wrappers
