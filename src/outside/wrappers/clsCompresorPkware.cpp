#include "outside/wrappers/clsCompresorPkware.h"

#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "platform/compress/Dcl.h"
#include "platform/os/AsideFile.h"
#include "platform/os/OpenName.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"

namespace wrappers {

namespace {

constexpr int kDiccionario = 4096;

// An unreadable source, an unwritable destination or a damaged stream is a plain failure,
// the first two with their description in `causa`; anything else is shown.
template <class F>
bool atrapado(std::string& causa, F&& cuerpo) {
    causa.clear();
    try {
        cuerpo();
        return true;
    } catch (const compress::DclError&) {
        return false;
    } catch (const vb::Error& e) {
        causa = e.description();
        return false;
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::OKOnly);
        return false;
    }
}

}  // namespace

bool clsCompresorPkware::bPKWCompress(const std::string& sSource, const std::string& sDestiny) const {
    std::string causa;
    return bPKWCompress(sSource, sDestiny, causa);
}

bool clsCompresorPkware::bPKWCompress(const std::string& sSource, const std::string& sDestiny,
                                      std::string& causa) const {
    std::optional<os::OpenedFile> fuente;
    if (!atrapado(causa, [&] { fuente.emplace(os::nativePath(sSource)); })) return false;
    return bPKWCompress(*fuente, sDestiny, causa);
}

bool clsCompresorPkware::bPKWCompress(const os::OpenedFile& sSource, const std::string& sDestiny,
                                      std::string& causa) const {
    return atrapado(causa, [&] {
        const std::string entrada = sSource.readAll();
        const std::vector<std::uint8_t> salida =
            PKWCompress(std::span(reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size()));
        // A compressed file is a work file its caller deletes after use, created owner-only as
        // it holds the user's data; each failed write names its folder.
        os::FileWriter destino(os::nativePath(sDestiny));
        destino.truncate();
        destino.append(std::string_view(reinterpret_cast<const char*>(salida.data()), salida.size()));
        destino.close();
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
    std::string causa;
    return bPKWExtract(sSource, sDestiny, maxBytes, causa);
}

bool clsCompresorPkware::bPKWExtract(const std::string& sSource, const std::string& sDestiny, std::uint64_t maxBytes,
                                     std::string& causa) const {
    return atrapado(causa, [&] {
        const std::string entrada = os::readFile(os::nativePath(sSource));
        // Written as it expands: the user's data, readable by the owner only (and the group of a
        // folder shared through it, the restore's, whose other accounts clear what a killed
        // restore left there) and forced to the disk; a failed write names its folder.
        os::AsideFile salida(os::nativePath(sDestiny), os::AsideFile::Access::OwnerAndSharedGroup);
        compress::explode(
            std::span(reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size()),
            [&](std::span<const std::uint8_t> trozo) {
                salida.write(std::string_view(reinterpret_cast<const char*>(trozo.data()), trozo.size()));
            },
            maxBytes);
        salida.replaceTarget();
    });
}

}  // namespace wrappers
