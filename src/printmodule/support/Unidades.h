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

// The machine's drives: the mounted removable media (a device the system marks removable, or
// one that the desktop mounted below /media or /run/media), then the user's home folder. The
// system's own mounts are left out.
class UnidadesSistema : public Unidades {
public:
    // The mount table, the system's block devices and the home folder to read.
    explicit UnidadesSistema(std::string p_strMontajes = "/proc/self/mounts",
                             std::string p_strDispositivos = "/sys/class/block", std::string p_strCasa = {});
    std::vector<std::string> lista() const override;
    std::string carpeta(const std::string& unidad) const override { return unidad; }
    bool responde(const std::string& unidad) const override;

private:
    bool booExtraible(const std::string& p_strDispositivo) const;

    std::string montajes_;
    std::string dispositivos_;
    std::string casa_;
};

}  // namespace mi
