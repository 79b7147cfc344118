#pragma once
// The drives the diskette file can go to. Here a drive is a folder: the drive list offers
// the mounted removable media and the user's home folder, and a drive text names its folder.
#include <memory>
#include <string>
#include <vector>

namespace mi {

class Unidades {
public:
    virtual ~Unidades() = default;
    // The entries of the drive list, in its order.
    virtual std::vector<std::string> lista() const = 0;
    // The folder a drive text stands for.
    virtual std::string carpeta(const std::string& unidad) const = 0;
    // Whether the drive answers (its medium is in and readable).
    virtual bool responde(const std::string& unidad) const = 0;
};

// The machine's drives: mount points below /media, /run/media and /mnt, then the home folder.
class UnidadesSistema : public Unidades {
public:
    std::vector<std::string> lista() const override;
    std::string carpeta(const std::string& unidad) const override { return unidad; }
    bool responde(const std::string& unidad) const override;
};

}  // namespace mi
