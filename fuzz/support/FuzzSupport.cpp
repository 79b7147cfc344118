#include "FuzzSupport.h"

#include <sanitizer/common_interface_defs.h>

#include <QApplication>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <ostream>

#include "platform/os/TempFiles.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/DialogService.h"

// The font library keeps what it loads until the process ends, and the zip library (1.7)
// loses a little when it refuses to open an entry of an unknown method; every other leak is
// a finding.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libzip.so\n"; }

namespace fuzz_support {

namespace {

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
}

}  // namespace

const std::filesystem::path& folder() {
    static const std::filesystem::path made = os::createUniqueFolder("fuzz");
    // Registered once the path exists, so that it is removed before the path is destroyed.
    static const bool removed = (std::atexit(removeFolder), __sanitizer_set_death_callback(removeFolder), true);
    (void)removed;
    return made;
}

void isolate() {
    static const bool done = [] {
        const auto inside = [](const char* variable, const char* name) {
            const std::filesystem::path path = folder() / name;
            std::filesystem::create_directories(path);
            setenv(variable, path.c_str(), 1);
        };
        inside("TMPDIR", "tmp");
        inside("TELVO_WINDIR", "windows");
        inside("TELVO_PRINT_DIR", "impresos");
        inside("XDG_CONFIG_HOME", "config");
        inside("XDG_DATA_HOME", "data");
        inside("XDG_RUNTIME_DIR", "runtime");
        std::filesystem::permissions(folder() / "runtime", std::filesystem::perms::owner_all);
        // A transfer that a file asks for goes to a proxy that is not there: nothing leaves the machine.
        setenv("all_proxy", "socks5h://127.0.0.1:9", 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        setenv("TELVO_TEST", "1", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return true;
    }();
    (void)done;
}

void quietDialogs() {
    static std::ostream nowhere(nullptr);
    ui::installDialogs(std::make_shared<ui::BatchDialogs>(nowhere));
}

namespace {

// Lives until the process ends: libFuzzer has no hook after the last input.
template <class Application>
void application() {
    if (QCoreApplication::instance()) return;
    isolate();
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* made = new Application(argc, argv);
    (void)made;
}

}  // namespace

void qtApplication() { application<QApplication>(); }

void guiApplication() { application<QGuiApplication>(); }

std::string fileWith(std::string_view name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = folder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path.string();
}

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::ifstream in(from, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in || !out.flush()) std::abort();  // the target's own files: nothing to fuzz without them
}

std::filesystem::path emptyFolder(std::string_view name) {
    const std::filesystem::path path = folder() / name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
    return path;
}

unsigned byteSum(std::string_view bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), 0u,
                           [](unsigned sum, char c) { return sum + static_cast<unsigned char>(c); });
}

}  // namespace fuzz_support
