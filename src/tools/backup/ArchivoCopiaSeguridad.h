#pragma once
// The backup archive: a fixed-width Windows-1252 header (key, date, time, comment and one
// line per member) followed by the members' compressed bytes back to back. Holds the member
// descriptions of the archive being written or read.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/OpenName.h"

namespace os {
class TempRun;
}

namespace copia {

// One member line. Read back, the texts keep the blanks of their fields.
struct Cabecera {
    std::string SUBRUTINA;
    std::string NOMBRE;
    std::string TAMCOMP;
    std::string TAMORIG;
};

// The size of the member's uncompressed file, as its line records it.
std::uintmax_t tamañoOriginal(const Cabecera& cabecera);

// A failure's description followed by the folder of `fichero` ("Disco lleno: /tmp/x"), unless
// it names that folder already.
std::string strEnCarpeta(const std::string& descripcion, const std::string& fichero);

class ArchivoCopiaSeguridad {
public:
    static constexpr int AnchoLinea1 = 118;
    static constexpr int AnchoMiembro = 63;

    // The field rule: trimmed, then blank-padded or cut to the width.
    static std::string strAjustar(const std::string& texto, int ancho);

    // Also lets go the archive whose headers were read.
    void VaciarCabeceras() {
        colCabeceras.clear();
        abierto_ = {};
    }
    const std::vector<Cabecera>& cabeceras() const { return colCabeceras; }

    bool booRellenarCabeceras(const std::string& SUBRUTINA, const std::string& NOMBRE, std::uintmax_t TAMCOMP,
                              std::uintmax_t TAMORIG);
    // Appends the member file's bytes to the body file.
    bool booAgregarFicheroBinario(const std::string& cuerpo, const std::string& miembro);
    // Writes the header for `clave`, then appends the body: beside the archive, renamed over it
    // once whole and, with `comprobar`, once that has accepted it there (it is handed the path
    // of the file beside), with the permissions of the archive it replaces. Until then whatever
    // stands at the archive's path stays as it is. A failure to write in the archive's folder
    // names that folder.
    bool booCrearArchivoCopia(const std::string& cuerpo, const std::string& archivo, const std::string& clave,
                              const std::function<bool(const std::string& nuevo)>& comprobar = {});
    bool booConcatenarFicheros(const std::string& archivo, const std::string& cuerpo);
    // Opens the archive, once, as os::OpenedFile opens it (a name refused is told in the restore's
    // box with the path), then reads and checks the header through it: the key (without regard
    // to case), the member lines, their sizes against the file's; refills the member
    // descriptions. The archive stays open for booCortarMiembros.
    bool booRecuperarCabeceras(const std::string& archivo, const std::string& clave);
    // Cuts each member of the archive booRecuperarCabeceras opened (`archivo` names it in
    // messages) out into a new temporary file of the run, reading that same open file, and
    // hands it to `tratar` (which deletes nothing); stops at the first member `tratar` refuses.
    // The temporary file is deleted after.
    bool booCortarMiembros(const std::string& archivo, os::TempRun& temporales,
                           const std::function<bool(const Cabecera&, const std::string& fichero)>& tratar);
    // What the failure of the last step shown said ("Disco lleno: <folder>"); empty when the
    // last step did not fail for an error.
    const std::string& causa() const { return causa_; }

private:
    // Runs a step under the failure convention, keeping the description of its failure.
    template <class Paso>
    bool paso(std::string_view titulo, Paso&& cuerpo);

    std::vector<Cabecera> colCabeceras;
    os::OpenedFile abierto_;  // the archive whose headers were read
    std::string causa_;
};

}  // namespace copia
