#pragma once
// The backup archive: a fixed-width Windows-1252 header (key, date, time, comment and one
// line per member) followed by the members' compressed bytes back to back. Holds the member
// descriptions of the archive being written or read.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace copia {

// One member line. Read back, the texts keep the blanks of their fields.
struct Cabecera {
    std::string SUBRUTINA;
    std::string NOMBRE;
    std::string TAMCOMP;
    std::string TAMORIG;
};

class ArchivoCopiaSeguridad {
public:
    static constexpr int AnchoLinea1 = 118;
    static constexpr int AnchoMiembro = 63;

    // The field rule: trimmed, then blank-padded or cut to the width.
    static std::string strAjustar(const std::string& texto, int ancho);

    void VaciarCabeceras() { colCabeceras.clear(); }
    const std::vector<Cabecera>& cabeceras() const { return colCabeceras; }

    bool booRellenarCabeceras(const std::string& SUBRUTINA, const std::string& NOMBRE, std::uintmax_t TAMCOMP,
                              std::uintmax_t TAMORIG);
    // Appends the member file's bytes to the body file.
    bool booAgregarFicheroBinario(const std::string& cuerpo, const std::string& miembro);
    // Writes the header for `clave`, then appends the body.
    bool booCrearArchivoCopia(const std::string& cuerpo, const std::string& archivo, const std::string& clave);
    bool booConcatenarFicheros(const std::string& archivo, const std::string& cuerpo);
    // Reads and checks the header: the key (without regard to case), the member lines and the
    // sizes against the file's; refills the member descriptions.
    bool booRecuperarCabeceras(const std::string& archivo, const std::string& clave);
    // Cuts each member out into a new temporary file and hands it to `tratar` (which deletes
    // nothing); stops at the first member `tratar` refuses. The temporary file is deleted after.
    bool booCortarMiembros(const std::string& archivo,
                           const std::function<bool(const Cabecera&, const std::string& fichero)>& tratar);

private:
    std::vector<Cabecera> colCabeceras;
};

}  // namespace copia
