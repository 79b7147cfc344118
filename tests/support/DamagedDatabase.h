#pragma once
// Damage done to a database file as a full disk, a crash or a transfer does it: each kind the
// engine reports as corruption.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct DatabaseDamage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

inline std::vector<DatabaseDamage> databaseDamages() {
    namespace fs = std::filesystem;
    // The page size of the file, as its header gives it.
    const auto page = [](const fs::path& file) -> std::uintmax_t {
        std::ifstream in(file, std::ios::binary);
        unsigned char size[2] = {};
        in.seekg(16);
        in.read(reinterpret_cast<char*>(size), 2);
        return size[0] * 256u + size[1];
    };
    const auto overwrite = [](const fs::path& file, std::uintmax_t at, const std::string& bytes) {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(at));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    return {
        {"cut to half",
         [=](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2 / page(f) * page(f)); }},
        {"cut mid-page",
         [=](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2 / page(f) * page(f) + page(f) / 3); }},
        // The page after the header's: the root of the first table.
        {"a zeroed page", [=](const fs::path& f) { overwrite(f, page(f), std::string(page(f), '\0')); }},
        {"a garbage header", [=](const fs::path& f) { overwrite(f, 0, std::string(100, '#')); }},
    };
}

}  // namespace testing_support
