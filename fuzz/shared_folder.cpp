// What other workstations leave in the shared work folder, read as a workstation reads it:
// the rows of the lock table BLOQUEOS of the network database and what stands in the users
// folder _Usuarios, while this workstation registers, connects, opens a declarant under its
// lock and asks for the lock of every record the rows name (the holder of a held one looked
// for in the users folder, and its rows removed when it is gone), then takes and gives back
// exclusive access. An input is lines of fields separated by tabs:
//   B <object> <value> <holder>    a row of BLOQUEOS
//   U <kind> <name> [<target>]     what stands at <name> in _Usuarios: f a plain file (left by
//                                  a workstation that ended), h a plain file held by a running
//                                  workstation, d a folder, p a FIFO, l a link to <target> (a
//                                  name in _Usuarios, or ../<name> in the work folder)
// Any other line is ignored. The work folder also holds a user database. A holder that would
// name a file outside the work folder, or through a link planted in _Usuarios, is cut to its
// last part, so that nothing outside the process's folder can be removed. A finding: a name of
// the work folder removed, a held marker removed, or anything removed from _Usuarios but a
// marker a workstation left.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Programa.h"
#include "main/shell/clsGestorRed.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaximoFilas = 64;
constexpr std::size_t MaximoNombres = 32;

struct Fila {
    std::string objeto, valor, usuario;
};
struct Nombre {
    char clase;
    std::string nombre, destino;
};

std::vector<std::string> campos(const std::string& linea) {
    std::vector<std::string> c;
    std::istringstream in(linea);
    for (std::string campo; std::getline(in, campo, '\t');) c.push_back(campo);
    return c;
}

// A name that stands in a folder as one entry of its own.
bool esNombre(const std::string& n) {
    return !n.empty() && n.size() <= 100 && n != "." && n != ".." && n.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// What stands in a folder, by name.
std::set<std::string> nombresEn(const fs::path& carpeta) {
    std::set<std::string> n;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec)) n.insert(e.path().filename().string());
    return n;
}

// A marker's name as workstations make them: "Usuario_", four digits (not all zero), ".TXT".
bool esMarcador(const std::string& n) {
    return n.size() == 16 && n.rfind("Usuario_", 0) == 0 && n.substr(12) == ".TXT" && n.substr(8, 4) != "0000" &&
           n.substr(8, 4).find_first_not_of("0123456789") == std::string::npos;
}

// The holder as the program reads it (up to a NUL), cut to its last part where it would climb
// out of the work folder or pass through a planted link.
std::string confinar(std::string usuario, const std::set<std::string>& enlaces) {
    usuario = usuario.substr(0, usuario.find('\0'));
    if (usuario.find('/') == std::string::npos) return usuario;
    const std::string ultima = usuario.substr(usuario.rfind('/') + 1);
    if (usuario.front() == '/') return ultima;
    std::vector<std::string> partes;
    std::istringstream in(usuario);
    for (std::string p; std::getline(in, p, '/');) partes.push_back(p);
    int profundidad = 1;  // _Usuarios lies one level below the work folder
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const std::string& p = partes[i];
        if (i + 1 < partes.size() && enlaces.count(p)) return ultima;
        if (p == "..")
            --profundidad;
        else if (!p.empty() && p != ".")
            ++profundidad;
        if (profundidad < 0) return ultima;
    }
    return usuario;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path programa = (fuzz_support::isolate(), fuzz_support::quietDialogs(),
                                      fuzz_support::guiApplication(), fuzz_support::carpetaPrograma("programa"));
    std::vector<Fila> filas;
    std::vector<Nombre> nombres;
    std::set<std::string> enlaces;
    {
        std::istringstream in{std::string(fuzz_support::bytes(data, size))};
        for (std::string linea; std::getline(in, linea);) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            const std::vector<std::string> c = campos(linea);
            if (c.size() >= 4 && c[0] == "B" && filas.size() < MaximoFilas) filas.push_back({c[1], c[2], c[3]});
            if (c.size() >= 3 && c[0] == "U" && c[1].size() == 1 && esNombre(c[2]) && nombres.size() < MaximoNombres) {
                nombres.push_back({c[1][0], c[2], c.size() >= 4 ? c[3] : ""});
                if (c[1] == "l") enlaces.insert(c[2]);
            }
        }
    }

    const fs::path trabajo = fuzz_support::emptyFolder("trabajo");
    const fs::path usuarios = trabajo / "_Usuarios";
    fs::create_directories(usuarios);
    fuzz_support::copyFile(programa / "RERARI06.MDB", trabajo / "RERARI06.MDB");
    fuzz_support::copyFile(programa / "TELVON06.MDB", trabajo / "TELVON06.MDB");
    {
        auto red = db::Database::open((trabajo / "TELVON06.MDB").string(), db::OpenMode::Shared);
        for (const Fila& f : filas) {
            try {
                red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ([O], [V], [U])",
                             {{"O", f.objeto}, {"V", f.valor}, {"U", confinar(f.usuario, enlaces)}});
            } catch (...) {  // a second row of one record
            }
        }
        red->close();
    }
    // The workstations still running hold their markers for as long as this one works.
    std::vector<std::unique_ptr<os::HeldFile>> enMarcha;
    for (const Nombre& n : nombres) {
        const fs::path ruta = usuarios / n.nombre;
        std::error_code ec;
        if (fs::symlink_status(ruta, ec).type() != fs::file_type::not_found) continue;
        switch (n.clase) {
        case 'f': std::ofstream(ruta) << "0"; break;
        case 'h':
            enMarcha.push_back(std::make_unique<os::HeldFile>());
            enMarcha.back()->tryHold(ruta);
            break;
        case 'd': fs::create_directory(ruta, ec); break;
        case 'p': ::mkfifo(ruta.c_str(), 0600); break;
        case 'l':
            if (esNombre(n.destino) || (n.destino.rfind("../", 0) == 0 && esNombre(n.destino.substr(3))))
                fs::create_symlink(n.destino, ruta, ec);
            break;
        }
    }

    const std::set<std::string> enTrabajo = nombresEn(trabajo), enUsuarios = nombresEn(usuarios);
    std::set<std::string> retenidos;
    for (const Nombre& n : nombres)
        if (n.clase == 'h') retenidos.insert(n.nombre);
    {
        clsGestorRed puesto(programa.string());
        std::string carpeta = usuarios.string();
        if (puesto.booInicializar(carpeta)) {
            puesto.strBD_RED = (trabajo / "TELVON06.MDB").string();
            if (puesto.booConectarAccesoCompartido()) {
                puesto.booBloquear("RETENEDOR", "A48000001");  // the declarant opened
                for (const Fila& f : filas) puesto.booBloquear(f.objeto, f.valor);
                puesto.Desbloquear("RETENEDOR", "");
                if (puesto.booConectarAccesoExclusivo()) puesto.booConectarAccesoCompartido();
            }
        }
    }
    const std::set<std::string> despuesTrabajo = nombresEn(trabajo), despuesUsuarios = nombresEn(usuarios);
    for (const std::string& n : enTrabajo)
        if (!despuesTrabajo.count(n)) std::abort();
    for (const std::string& n : enUsuarios)
        if (!despuesUsuarios.count(n) && (!esMarcador(n) || retenidos.count(n))) std::abort();
    return 0;
}
