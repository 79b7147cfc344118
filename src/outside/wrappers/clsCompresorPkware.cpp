#include "outside/wrappers/clsCompresorPkware.h"

#include <filesystem>
#include <limits>
#include <span>
#include <string_view>

#include "platform/compress/Dcl.h"
#include "platform/os/AsideFile.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"

namespace wrappers {

namespace {

constexpr int kDiccionario = 4096;

// An unreadable source, an unwritable destination or a damaged stream is a plain failure;
// anything else is shown.
template <class F>
bool atrapado(F&& cuerpo) {
    try {
        cuerpo();
        return true;
    } catch (const vb::Error&) {
        return false;
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::OKOnly);
        return false;
    }
}

}  // namespace

bool clsCompresorPkware::bPKWCompress(const std::string& sSource, const std::string& sDestiny) const {
    return atrapado([&] {
        const std::string entrada = os::readFile(os::nativePath(sSource));
        const std::vector<std::uint8_t> salida =
            PKWCompress(std::span(reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size()));
        // A compressed file is a temporary one its caller deletes after use; it holds the
        // user's data, so it is readable by the owner only.
        os::writeWorkingFile(os::nativePath(sDestiny),
                             std::string_view(reinterpret_cast<const char*>(salida.data()), salida.size()), true);
    });
}

std::vector<std::uint8_t> clsCompresorPkware::PKWCompress(std::span<const std::uint8_t> datos) const {
    return compress::implode(datos, compress::DclMode::Ascii, kDiccionario);
}

bool clsCompresorPkware::bPKWExtract(const std::string& sSource, const std::string& sDestiny) const {
    return bPKWExtract(sSource, sDestiny, std::numeric_limits<std::uint64_t>::max());
}

bool clsCompresorPkware::bPKWExtract(const std::string& sSource, const std::string& sDestiny,
                                     std::uint64_t maxBytes) const {
    causa_.clear();
    const std::filesystem::path destino(os::nativePath(sDestiny));
    try {
        const std::string entrada = os::readFile(os::nativePath(sSource));
        // Written as it expands: the user's data, readable by the owner only and forced to the disk.
        os::AsideFile salida(destino, true);
        compress::explode(
            std::span(reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size()),
            [&](std::span<const std::uint8_t> trozo) {
                salida.write(std::string_view(reinterpret_cast<const char*>(trozo.data()), trozo.size()));
            },
            maxBytes);
        salida.replaceTarget();
        return true;
    } catch (const compress::DclError&) {
        return false;  // a damaged stream: the caller says so
    } catch (const vb::Error& e) {
        // The folder as the system names it now, also when it was reached through a handle.
        std::error_code error;
        const std::filesystem::path carpeta = std::filesystem::canonical(destino.parent_path(), error);
        causa_ = os::descriptionAt(e, error ? destino.parent_path() : carpeta);
        return false;
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::OKOnly);
        return false;
    }
}

}  // namespace wrappers
