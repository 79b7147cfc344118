// What the diskette writer tells when the drive fails as it opens the volume: the file opens in
// the drive's folder (by its path, through the folder held open, or relative to it) are
// interposed to fail with the errno of each case.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>

#include "DisqueteDePrueba.h"
#include "support/FileChecks.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/tomada/CarpetaTomada.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;

// The folder whose file opens fail, and the errno they fail with; 0 passes them on.
fs::path drive;
int driveError = 0;

// Whether the file is in the drive's folder, reached by its path or through the folder held open.
bool inDrive(const char* path) {
    std::error_code error;
    return !drive.empty() && fs::canonical(fs::path(path).parent_path(), error) == fs::canonical(drive, error);
}

int interposedOpen(const char* name, const char* path, int flags, mode_t mode) {
    if (driveError != 0 && inDrive(path)) {
        errno = driveError;
        return -1;
    }
    static const auto open = reinterpret_cast<int (*)(const char*, int, ...)>(::dlsym(RTLD_NEXT, "open"));
    static const auto open64 = reinterpret_cast<int (*)(const char*, int, ...)>(::dlsym(RTLD_NEXT, "open64"));
    return (std::strcmp(name, "open") == 0 ? open : open64)(path, flags, mode);
}

mode_t modeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, unsigned)) : 0;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interposedOpen("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interposedOpen("open64", path, flags, mode);
}

namespace {

TEST(DriveFailure, EachFailureOfTheDriveIsToldWithItsMessage) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    testing_support::DisqueteDePrueba disquete;
    drive = dir.path() / "unidad";
    fs::create_directory(drive);
    // The volume made relative to the drive's folder held open fails as one made by its path.
    testing_support::falloAlAbrir = [](int carpeta, const char* nombre, int flags) {
        const std::string ruta = nombre[0] == '/' || carpeta == AT_FDCWD
                                     ? std::string(nombre)
                                     : "/proc/self/fd/" + std::to_string(carpeta) + "/" + nombre;
        return (flags & O_CREAT) && inDrive(ruta.c_str()) ? driveError : 0;
    };

    const struct Case {
        int error;
        const char* message;
    } cases[] = {
        {ENOMEDIUM, "Disco no preparado"},  // no disk in the drive
        {ENODEV, "Disco no preparado"},
        {ENXIO, "Disco no preparado"},
        {EIO, "Disco no preparado"},
        {ENOSPC, "Disco lleno"},
        {ENOENT, "No se encuentra la ruta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        testing_support::ScopedScriptedDialogs dialogs;
        mi::clsFicherosSalida ficheros = disquete.ficheros(dir.file("disco.tmp"));
        dialogs->expectMessage(std::string(c.message) + ": " + drive.string(), ui::Answer::Cancel)
            .titled("Generar Ficheros");
        driveError = c.error;
        std::int16_t discos = 0;
        EXPECT_FALSE(ficheros.booMostrar(discos, drive.string()));
        driveError = 0;
        EXPECT_EQ(dialogs->messages().size(), 1u);
        EXPECT_TRUE(testing_support::namesIn(drive).empty());
    }
    drive.clear();
    testing_support::falloAlAbrir = nullptr;
}

}  // namespace
