#pragma once
// Backs up the registered files into one verified backup archive and restores an archive of
// those files, after its key and content were checked, over the user's data.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/OpenFolder.h"
#include "platform/os/OpenName.h"
#include "platform/os/TempFiles.h"
#include "tools/backup/ArchivoCopiaSeguridad.h"
#include "tools/backup/ClsConversionBD.h"
#include "tools/backup/VentanasCopia.h"

namespace copia {

class clsGestorCopiaSeguridad {
public:
    std::string strClave;
    std::string strCarpetaTrabajo;
    std::string strCarpetaSeleccionArchivos;
    ClsConversionBD objConversorBD;
    std::string strModelo;
    short intEjercicio = 0;
    std::string strIdioma = "C";
    std::string strBDLectura;
    std::string strFIni;
    std::vector<std::string> colConsultas;
    std::string strFicheroBAK;  // the last ".BAK" copy made
    // What made the last save fail, where it is known ("Disco lleno: <folder>").
    std::string strCausaFallo;
    std::string strTituloListaElementos;
    std::string strTituloNumElementos;

    // The windows the manager asks through; the program's own windows by default.
    explicit clsGestorCopiaSeguridad(std::shared_ptr<VentanasCopia> ventanas = {});

    // A file to back up; a restore takes back only the files registered, in their order.
    bool booAgregarFichero(const std::string& p_strSubRuta, const std::string& p_strArchivo);
    // Asks where, writes the archive and verifies it before it replaces a file at that path;
    // after a failure p_strFichero still holds the path chosen, and strCausaFallo what made it
    // fail where that is known.
    bool booSalvar(std::string& p_strFichero, bool& p_booCancelado);
    bool booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor);

    // Both parts trimmed and joined by one separator ("\" reads as one); the case is kept.
    static std::string strComponerRutaCopia(const std::string& primera, const std::string& segunda);

private:
    struct Fichero {
        std::string SUBRUTINA;
        std::string NOMBRE;
    };
    // booSalvar's steps, from the dialog to the archive proved and placed.
    bool booEscribirCopia(std::string& p_strFichero, bool& p_booCancelado);
    // Opens the file `origen` into fuentes_; false, with the reason in `causa`, when it cannot be.
    bool abrirFuente(const std::string& origen, std::string& causa);
    // The folders a restore works in, held open for the whole of it: what is done there is
    // done relative to them, never again by a path another account could point elsewhere.
    struct Carpetas {
        const os::OpenFolder& trabajo;
        const os::OpenFolder& temporal;  // "_TmpCs"
    };
    bool booComprobarCopiaSeguridad(const std::string& archivo);
    // Checks each member against the file the save read it from, or, with `carpetas`, expands
    // each into the restore's temporary folder (`restaurado`: its name there).
    bool booRecomponerFicheros(const std::string& archivo, bool comprobar, bool& cancelado, std::string& restaurado,
                               const Carpetas* carpetas = nullptr);
    // Expands the member and compares it with its source; a database is checked by the engine too.
    bool booComprobarArchivo(const Cabecera& cabecera, const std::string& miembro, const os::OpenedFile& origen);
    // False when the user or the year check refused it, or, with `dañada`, the member is damaged.
    bool booAceptarContenido(const std::string& archivo, const Cabecera& cabecera, const std::string& miembro,
                             bool& dañada);
    // Expands the member as `nombre` in the temporary folder, refusing one that does not expand
    // to the size its line records; a plain file standing there is copied into "_bak" first.
    bool booDescomprimirFichero(const Carpetas& carpetas, const std::string& nombre, const Cabecera& cabecera,
                                const std::string& miembro);
    // Whether the archive holds the registered files, and only them.
    bool booMiembrosRegistrados() const;
    // The engine's check of an expanded database; a damaged one is refused with the
    // decompression message.
    bool booBaseIntegra(const std::string& base);
    // The decompression message, with its cause on a second line when there is one.
    void avisoDescompresion(const std::string& causa) const;
    std::string strTemporal();
    // Copies the plain file `fichero` of `carpeta` into "_bak" below the work folder as
    // <first member><n>.BAK, a name where nothing stands, after clearing what killed runs left
    // aside there.
    bool booGuardarCopiaBAK(const os::OpenFolder& trabajo, const os::OpenFolder& carpeta, const std::string& fichero);
    // Makes the folder `nombre` of the work folder (shared as the work folder is), or takes the
    // folder standing there; anything else at its name (a link, a file) is refused with a
    // message naming the path, and nothing is written there.
    std::optional<os::OpenFolder> tomarCarpeta(const os::OpenFolder& trabajo, const std::string& nombre);
    std::string texto(const std::string& castellano, const std::string& euskera) const;

    std::shared_ptr<VentanasCopia> ventanas_;
    std::vector<Fichero> colFicheros;
    ArchivoCopiaSeguridad archivo_;
    // The temporary files of the save or restore under way.
    std::optional<os::TempRun> temporales_;
    // The files the save under way reads, one per registered file, each opened once (a link
    // only in a folder of the account's own, never a FIFO): compressed, measured and compared
    // through that descriptor, never again by its path.
    std::vector<os::OpenedFile> fuentes_;
};

}  // namespace copia
