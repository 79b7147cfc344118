// The drives that the diskette file can go to, read from a mount table and a block-device tree
// laid out as the system's.
#include "printmodule/support/Unidades.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class UnidadesMaquina : public ::testing::Test {
protected:
    // A block device with its removable mark; a partition hangs below its disk, as in sysfs.
    void dispositivo(const std::string& disco, char extraible, const std::string& particion = {}) {
        const fs::path carpeta = dir.path() / "devices" / disco;
        fs::create_directories(carpeta);
        std::ofstream(carpeta / "removable") << extraible << "\n";
        fs::create_directories(dir.path() / "block");
        if (particion.empty()) {
            fs::create_directory_symlink(carpeta, dir.path() / "block" / disco);
        } else {
            fs::create_directories(carpeta / particion);
            fs::create_directory_symlink(carpeta / particion, dir.path() / "block" / particion);
        }
    }
    std::vector<std::string> lista(const std::string& montajes) {
        std::ofstream(dir.file("mounts")) << montajes;
        return mi::UnidadesSistema(dir.file("mounts"), (dir.path() / "block").string(), "/home/ana").lista();
    }

    testing_support::TempDir dir;
};

TEST_F(UnidadesMaquina, RemovableMediaComeFirstThenTheHomeFolderAndNoSystemMount) {
    dispositivo("vda", '0');
    dispositivo("vdb", '0');
    dispositivo("sdb", '1', "sdb1");  // a memory stick's partition
    dispositivo("sdc", '0', "sdc1");  // a disk the desktop mounted, not marked removable
    dispositivo("sr0", '1');
    const auto unidades = lista(
        "proc /proc proc rw 0 0\n"
        "/dev/vda / ext4 rw 0 0\n"
        "tmpfs /mnt/herramientas tmpfs ro 0 0\n"
        "/dev/vdb /mnt/datos ext4 rw 0 0\n"
        "/dev/vdb /srv/copias ext4 rw 0 0\n"
        "/dev/sdb1 /mnt/usb vfat rw 0 0\n"
        "/dev/sdc1 /media/ana/LIBRE vfat rw 0 0\n"
        "/dev/sr0 /run/media/ana/CD\\040ROM iso9660 ro 0 0\n"
        "/dev/sdb1 /mnt/usb vfat rw 0 0\n"
        "cgroup /sys/fs/cgroup/cpu cgroup rw 0 0\n");
    EXPECT_EQ(unidades, (std::vector<std::string>{"/mnt/usb", "/media/ana/LIBRE", "/run/media/ana/CD ROM", "/home/ana"}));
}

TEST_F(UnidadesMaquina, WithoutRemovableMediaTheHomeFolderIsTheOnlyDrive) {
    dispositivo("vda", '0');
    EXPECT_EQ(lista("/dev/vda / ext4 rw 0 0\ntmpfs /tmp tmpfs rw 0 0\n"), std::vector<std::string>{"/home/ana"});
    EXPECT_EQ(lista(""), std::vector<std::string>{"/home/ana"});
}

}  // namespace
