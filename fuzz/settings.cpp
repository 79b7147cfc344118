// Settings files: parsing, listing, reading every value and writing one back.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/ini/IniFile.h"

// No result is checked and nothing is caught, so an input fails only by crashing or by an
// exception that escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::fileWith("settings.ini", data, size);
    ini::IniFile file(path);
    for (const std::string& section : file.sections()) {
        // Both lookups ask only for names the parser itself listed.
        for (const std::string& key : file.keys(section)) {
            (void)file.get(section, key);
            (void)file.get(section, key, "", 4096);
        }
    }
    (void)ini::readLong(path, "General", "NUM_FORMATOS", -1);
    ini::writeString(path, "General", "Fuzz", "1");
    // The key just written is passed again, now with no value instead of a text.
    ini::writeString(path, "General", "Fuzz", std::nullopt);
    ini::writeString(path, "Otra", "", std::nullopt);
    return 0;
}
