#pragma once
// Runs a piece of a test in a child process that meets a full disk or a folder it may not
// write, as a user meets them, and gives back the text that the piece returns (or "" when
// the child did not end normally).
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// No file that the child writes can grow (the disk is full).
std::string conDiscoLleno(const std::function<std::string()>& trabajo);
// `carpeta` is, for the child, a file system of its own of `kib` KiB (a tmpfs mounted in a mount
// namespace of the child's, so nothing outlives it). The administrator only.
std::string conSistemaDeFicheros(const std::filesystem::path& carpeta, unsigned kib,
                                 const std::function<std::string()>& trabajo);
// `origen` is also seen, for the child, at `punto` (a bind mount in a mount namespace of the
// child's), read-only where asked. The administrator only.
std::string conCarpetaMontada(const std::filesystem::path& origen, const std::filesystem::path& punto,
                              bool soloLectura, const std::function<std::string()>& trabajo);
// `carpeta` can be read but not written: made read-only for the run, and a child of the
// administrator runs as an ordinary user, whom permissions bind.
std::string sinEscrituraEn(const std::filesystem::path& carpeta, const std::function<std::string()>& trabajo);

// Two accounts of the workstations of one office, unused on this machine, and their common
// group, through which they share a work folder.
inline constexpr uid_t CuentaA = 47101, CuentaB = 47102;
inline constexpr gid_t GrupoPuestos = 47100;
// A third account of that group, which plants names, links and FIFOs in the shared folders.
inline constexpr uid_t CuentaIntrusa = 47103;
// Another user of the machine, outside the office, with a group of its own.
inline constexpr uid_t CuentaAjena = 47104;
inline constexpr gid_t GrupoAjeno = 47105;

// What a child becomes: the account, its groups (the first is its effective group) and umask.
struct Cuenta {
    uid_t uid;
    std::vector<gid_t> grupos;
    mode_t umask = 022;
};
// One of the office's accounts as hacerseCuenta(uid_t) makes it.
Cuenta cuentaDeLaOficina(uid_t cuenta);
// Makes `carpeta` (and the folders above it up to the temporary folder searchable) a folder
// the two accounts share: of their group, group-writable, with the setgid bit (2770).
void compartirEntreCuentas(const std::filesystem::path& carpeta);
// In a child: becomes `cuenta`, whose only group is the common one, with the usual umask 022;
// the child ends with status 1 when it cannot.
void hacerseCuenta(uid_t cuenta);
void hacerseCuenta(const Cuenta& cuenta);
// Runs the piece as `cuenta` in a child and gives back its text ("" when it did not end
// normally).
std::string comoCuenta(uid_t cuenta, const std::function<std::string()>& trabajo);
std::string comoCuenta(const Cuenta& cuenta, const std::function<std::string()>& trabajo);
// Starts `argv` as `cuenta`, its standard error to `error`; its pid, -1 when it cannot fork.
pid_t lanzarComoCuenta(uid_t cuenta, const std::vector<std::string>& argv, const std::vector<std::string>& entorno,
                       const std::string& error);
pid_t lanzarComoCuenta(const Cuenta& cuenta, const std::vector<std::string>& argv,
                       const std::vector<std::string>& entorno, const std::string& error);

// The third account of the group (CuentaIntrusa), in a child of its own forked before the test's
// own children switch accounts, which does its work when the code under test reaches a chosen
// point (actuar(), called there, from any process of the test) and says when it is done.
class Intrusa {
public:
    explicit Intrusa(const std::function<void()>& obra);
    ~Intrusa();
    Intrusa(const Intrusa&) = delete;
    Intrusa& operator=(const Intrusa&) = delete;

    // Once: wakes the account and waits until it has done its work (or ended).
    void actuar() const;

private:
    int orden_[2] = {-1, -1}, hecho_[2] = {-1, -1};
    pid_t pid_ = -1;
};

}  // namespace testing_support
