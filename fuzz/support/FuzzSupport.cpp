#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "platform/os/TempFiles.h"
#include "platform/ui/BatchDialogs.h"

namespace fuzz_support {

namespace {

const std::filesystem::path& privateFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = os::createUniqueFolder("fuzz");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(privateFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

}  // namespace

void quietDialogs() {
    static std::ostream nowhere(nullptr);
    ui::installDialogs(std::make_shared<ui::BatchDialogs>(nowhere));
}

std::string fileWith(std::string_view name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = privateFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path.string();
}

}  // namespace fuzz_support
