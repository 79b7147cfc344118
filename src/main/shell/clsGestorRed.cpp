/*
 * Registers this workstation by holding a marker file and grants record locks as rows of BLOQUEOS.
 * The order is fixed: the constructor reads the settings, booInicializar takes a marker, a
 * connection opens the database, and then booBloquear can insert rows. Each row names its holder's
 * marker, so a refused lock can be checked against the users folder and the rows of a workstation
 * that is gone removed. A reconnect deletes this workstation's rows, and the list propios_ is what
 * lets it insert them again.
 */
#include "main/shell/clsGestorRed.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/clsSGBD.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/db/Database.h"
#include "platform/db/SidecarLock.h"
#include "platform/os/HeldFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace {

const std::string Administracion = "Narvesko Foru Aldundia";
// The highest number that fits the four digits of a marker name; a fifth digit would make a name
// that esNombreMarcador rejects.
constexpr int MaximoPuestos = 9999;

// Makes " ab " and "AB" the same text, so that one record cannot be locked twice under two
// spellings.
std::string normalizar(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// Number 7 gives "Usuario_0007.TXT".
std::string nombreMarcador(int numero) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "Usuario_%04d.TXT", numero);
    return nombre;
}

// Whether a holder read from BLOQUEOS is a marker name as nombreMarcador builds it, one name
// and no folder: only such a name is ever taken for a file of the users folder.
bool esNombreMarcador(const std::string& nombre) {
    // The prefix takes 8 characters, the digits 4 and the extension 4, so 16 in all; another
    // length leaves the digits empty and fails below.
    const std::string cifras = nombre.size() == 16 ? nombre.substr(8, 4) : std::string();
    // The digits are checked before std::stoi, which therefore cannot throw. Building the name
    // again and comparing it checks the prefix and extension too. "0000" is refused because
    // numbering starts at 1.
    return cifras.size() == 4 && cifras.find_first_not_of("0123456789") == std::string::npos && cifras != "0000" &&
           nombreMarcador(std::stoi(cifras)) == nombre;
}

// Statements whose failure the manager ignores.
void ejecutarSinFallo(db::Database* base, const std::string& sql, const std::vector<db::Parameter>& parametros) {
    // Without a connection there is nothing to run, so callers may pass a null database.
    if (!base) return;
    try {
        base->execute(sql, parametros);
    } catch (...) {
    }
}

}  // namespace

// The first INI whose "Habilitado" is SI or NO decides, and files with another value are passed
// over. If none decides, network use stays on and the users folder is "_Usuarios" under the
// program folder.
clsGestorRed::clsGestorRed(const std::string& p_strCarpetaPrograma) : carpetaPrograma_(p_strCarpetaPrograma) {
    carpetaUsuarios_ = UTL_FIC::strComponerRuta(p_strCarpetaPrograma, "_Usuarios");
    try {
        for (const auto& fichero : os::listFiles(p_strCarpetaPrograma, "*.INI")) {
            if (!std::filesystem::is_regular_file(fichero)) continue;
            const std::string ruta = fichero.string();
            const std::string habilitado =
                normalizar(UTL_FINI::strLeerValorINI(ruta, "Configuracion Red", "Habilitado", ""));
            if (habilitado != "SI" && habilitado != "NO") continue;
            habilitado_ = habilitado == "SI";
            const std::string carpeta = UTL_FINI::strLeerValorINI(ruta, "Configuracion Red", "Carpeta Usuarios", "");
            if (!carpeta.empty()) carpetaUsuarios_ = carpeta;
            ficheroConfiguracion_ = ruta;
            break;
        }
    } catch (...) {
    }
}

// The order matters: disconnecting deletes the rows under this workstation's name, which
// LiberarPuesto clears. The other way round, the empty name would delete everybody's rows.
clsGestorRed::~clsGestorRed() {
    Desconectar();
    LiberarPuesto();
}

// With network use off both questions answer true, so callers need no separate case for it.
bool clsGestorRed::booConectado() const { return !habilitado_ || base_ != nullptr; }
bool clsGestorRed::booActivo() const { return !habilitado_ || marcador_ != nullptr; }

bool clsGestorRed::booInicializar(std::string& p_strCarpetaUsuarios) {
    p_strCarpetaUsuarios = vb::Trim(p_strCarpetaUsuarios);
    if (!p_strCarpetaUsuarios.empty()) carpetaUsuarios_ = p_strCarpetaUsuarios;
    // Only a folder standing there is taken, never a link or a file put at its name, and the
    // markers are made in the folder taken, whatever is put at its name later.
    usuarios_.reset();
    causaFallo_.clear();
    const std::filesystem::path ruta(os::nativePath(carpetaUsuarios_));
    try {
        // The folder is taken by name from its opened parent; a bare name has no parent path, so
        // the current folder serves.
        const os::OpenFolder padre(ruta.has_parent_path() ? ruta.parent_path() : std::filesystem::path("."));
        usuarios_ = std::make_unique<os::OpenFolder>(padre.take(ruta.filename().string()));
    } catch (const vb::Error& e) {
        // With network use off a missing folder does no harm, since no marker will be made in it.
        if (habilitado_) {
            // A link not followed is told as the file layer tells it, naming it and why.
            const auto* sistema = dynamic_cast<const os::SystemFailure*>(&e);
            if (sistema && sistema->errnoValue() == ELOOP)
                ui::msgBox(e.description(), ui::style::Exclamation, Administracion);
            else
                AvisarCarpeta(130, carpetaUsuarios_, vb::runtimeErrorText(e.number()));
            return false;
        }
    }
    if (!booRegistrar()) return false;
    return booActivo();
}

// Takes the lowest number whose marker can be held. With 0001 and 0002 held by running
// workstations, this one becomes Usuario_0003.TXT.
bool clsGestorRed::booRegistrar() {
    if (!habilitado_) {
        ui::msgBox("La Aplicación se ejecutará sin gestión de usuarios en Red.\n\nComprobar configuración en: '" +
                       ficheroConfiguracion_ + "'.",
                   ui::style::Exclamation | ui::style::OKOnly, Administracion);
        return true;
    }
    return ui::trappedBool("Crear Usuario", [&] {
        if (!usuarios_) return false;
        for (int numero = 1; numero <= MaximoPuestos; ++numero) {
            const std::string nombre = nombreMarcador(numero);
            auto marcador = std::make_unique<os::HeldFile>();
            switch (marcador->tryHold(*usuarios_, nombre)) {
            case os::HeldFile::Outcome::Held:
                // The member keeps the marker held until LiberarPuesto; that hold is what shows
                // other workstations that this one is running.
                marcador_ = std::move(marcador);
                usuario_ = nombre;
                return true;
            case os::HeldFile::Outcome::HeldByAnother: continue;  // a running workstation's
            case os::HeldFile::Outcome::CannotOpen:
                // Something that is no file, a folder, does not open as one: the name is taken.
                if (usuarios_->holdsName(nombre) && !usuarios_->holdsPlainFile(nombre)) continue;
                // Any other failure to open ends the search instead of being met again for each
                // further name.
                AvisarCarpeta(130, carpetaUsuarios_, vb::runtimeErrorText(os::errorNumberOf(marcador->openError())));
                return false;
            }
        }
        causaFallo_ = TextoCarpeta(132, carpetaUsuarios_);
        return false;
    });
}

bool clsGestorRed::booConectarAccesoCompartido() { return booConectar(false); }

// False means that exclusive access was refused, even when the shared reconnect worked. The second
// attempt also replaces the recorded failure, so falloConexion then speaks of the shared one.
bool clsGestorRed::booConectarAccesoExclusivo() {
    if (booConectar(true)) return true;
    booConectar(false);
    return false;
}

bool clsGestorRed::booConectar(bool p_booExclusivo) {
    if (!habilitado_) return true;
    return ui::trappedBool("Conectar", [&] {
        if (!booActivo()) {
            ui::msgBox("No se puede conectar si el usuario no está dado de alta.", ui::style::Information);
            return false;
        }
        // Deletes this workstation's rows and closes the old connection, but leaves propios_
        // alone, so the locks can be restored below or, if this open fails, by a later connection.
        Desconectar();
        if (vb::Trim(strBD_RED).empty()) {
            ui::msgBox("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar",
                       ui::style::OKOnly);
            return false;
        }
        fallo_ = {};
        try {
            base_ = db::Database::open(strBD_RED, p_booExclusivo ? db::OpenMode::Exclusive : db::OpenMode::Shared);
        } catch (const vb::Error& e) {
            base_.reset();
            fallo_ = DiagnosticarFallo(e.description());
            return false;
        }
        // An exclusive open means nobody else is connected, so every row is stale and the empty
        // name removes them all. A shared one removes only rows left under this marker name, for
        // example by a run that ended abruptly.
        BorrarBloqueosUsuario(p_booExclusivo ? std::string() : usuario_);
        // Must come after the deletion, which would otherwise remove the restored rows.
        RetomarBloqueosPropios();
        return true;
    });
}

// Tries the database's lock file itself: if it is refused, another program holds the database. If
// the lock can be taken, the cause is the error of the open, with the path added only when the
// text lacks it.
clsGestorRed::FalloConexion clsGestorRed::DiagnosticarFallo(const std::string& error) {
    db::SidecarLock cerrojo;
    try {
        if (!cerrojo.acquire(os::nativePath(strBD_RED), db::SidecarLock::Kind::Shared)) return {true, {}};
    } catch (const vb::Error& e) {
        AvisarCarpeta(131, UTL_FIC::strExtraerRuta(strBD_RED, true), e.description());
        return {};
    }
    return {false, error.find(strBD_RED) != std::string::npos ? error : error + "\r\n" + strBD_RED};
}

std::string clsGestorRed::TextoCarpeta(int p_intMensaje, const std::string& p_strCarpeta) const {
    clsGestorMensajes mensajes;  // the catalogue of messages is not loaded yet
    // Opened anew for each text, which is acceptable because only failures come here.
    mensajes.booInicializar(UTL_FIC::strComponerRuta(carpetaPrograma_, "DIVIVE06.MDB"), "CON", "CON");
    return TELVO_MAIN::strObtenerMensaje(mensajes, "PAN", p_intMensaje, ui::dialogs().language()) + "\r\n" +
           p_strCarpeta;
}

void clsGestorRed::AvisarCarpeta(int p_intMensaje, const std::string& p_strCarpeta, const std::string& p_strCausa) {
    ui::msgBox(TextoCarpeta(p_intMensaje, p_strCarpeta) + "\r\n" + p_strCausa, ui::style::Exclamation,
               Administracion);
}

void clsGestorRed::RetomarBloqueosPropios() {
    // The list is moved out and refilled with the rows that could be inserted; a lock that another
    // workstation took meanwhile drops out of it.
    auto pendientes = std::move(propios_);
    propios_.clear();
    for (const auto& [objeto, valor] : pendientes)
        if (booInsertar(objeto, valor)) propios_.emplace_back(objeto, valor);
}

// Leaves the decision to the table's key instead of looking first, so testing and taking a lock
// are one step and two workstations cannot both succeed.
bool clsGestorRed::booInsertar(const std::string& p_strObjeto, const std::string& p_strValor) {
    // Cleared on each attempt, so the flag never describes an earlier one.
    noEscrito_ = false;
    if (!base_) return false;
    const std::string sql = "INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ([OBJ], [VAL], [USU])";
    try {
        base_->execute(sql, {{"OBJ", vb::Variant(p_strObjeto)}, {"VAL", vb::Variant(p_strValor)},
                             {"USU", vb::Variant(usuario_)}});
        return true;
    } catch (const vb::Error& e) {
        // Only a row already there is a lock held; any other failure is the engine's, told as a
        // write's (a full disk, a database that cannot be written).
        if (e.number() != db::jet::DuplicateKey) {
            noEscrito_ = true;
            clsSGBD::MostrarErrorGrabacion(e.description(), sql);
        }
        return false;
    }
}

// Tries the insert first and looks for the holder only when it is refused. A holder that is this
// workstation counts as success, a running one as refusal, and one that is gone is cleared away
// before a second try.
bool clsGestorRed::booBloquear(const std::string& p_strObjeto, const std::string& p_strValor) {
    if (!habilitado_) return true;
    const std::string objeto = normalizar(p_strObjeto);
    if (objeto.empty()) {
        ui::msgBox("Debe especificar el Objeto que desea bloquear.", ui::style::Exclamation, "Red");
        return true;
    }
    const std::string dado = normalizar(p_strValor);
    // A lock without a value is stored under "-", so ("Perceptor", "") becomes ("PERCEPTOR", "-").
    const std::string valor = dado.empty() ? std::string("-") : dado;
    // Adds the pair once however often it is asked for, and answers true so that it can end a
    // return.
    const auto recordar = [&] {
        const auto par = std::make_pair(objeto, valor);
        if (std::find(propios_.begin(), propios_.end(), par) == propios_.end()) propios_.push_back(par);
        return true;
    };
    try {
        if (booInsertar(objeto, valor)) return recordar();
        if (!base_) return false;
        // The recordset lives in its own block, so it is closed before rows of the same table are
        // deleted.
        std::optional<std::string> titular;
        {
            auto rst = base_->openRecordset("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = [OBJ] AND VALOR = [VAL]",
                                            {{"OBJ", vb::Variant(objeto)}, {"VAL", vb::Variant(valor)}});
            if (!rst->eof()) titular = rst->field(0).text();
            rst->close();
        }
        // No row is there: the insert failed for another reason, or the holder released the lock
        // in between.
        if (!titular) return false;
        if (normalizar(*titular) == normalizar(usuario_)) return recordar();
        // If the old rows could not be deleted, a second insert would meet them and clear the
        // flag, and the refusal would pass for another workstation's lock.
        if (booEnEjecucion(*titular) || noEscrito_) return false;
        // Another workstation may get in first here; the key then refuses this insert and the
        // answer is false.
        return booInsertar(objeto, valor) && recordar();
    } catch (...) {
        return false;
    }
}

// More than a question: for a holder that is not running it also removes the marker and deletes
// its rows. Without an open users folder, a valid marker name counts as running, since nothing can
// prove otherwise.
bool clsGestorRed::booEnEjecucion(const std::string& p_strUsuario) {
    // A held marker cannot be removed: its workstation is running. Any other holder (a path,
    // an empty text...) runs no marker, and nothing is removed or opened for it.
    if (esNombreMarcador(p_strUsuario) && (!usuarios_ || !os::removeIfNotHeld(*usuarios_, p_strUsuario))) return true;
    // Its rows alone, an empty holder's too (BorrarBloqueosUsuario would take an empty name for
    // every row). Rows that cannot be removed keep its locks: told as the failed write they are.
    const std::string sql = "DELETE FROM BLOQUEOS WHERE USUARIO = [USU]";
    try {
        if (base_) base_->execute(sql, {{"USU", vb::Variant(p_strUsuario)}});
    } catch (const vb::Error& e) {
        noEscrito_ = true;
        clsSGBD::MostrarErrorGrabacion(e.description(), sql);
    }
    return false;
}

// An empty name means every row, as the exclusive connection uses it, so a caller that passes
// usuario_ must still be registered.
void clsGestorRed::BorrarBloqueosUsuario(const std::string& p_strUsuario) {
    if (p_strUsuario.empty())
        ejecutarSinFallo(base_.get(), "DELETE FROM BLOQUEOS", {});
    else
        ejecutarSinFallo(base_.get(), "DELETE FROM BLOQUEOS WHERE USUARIO = [USU]", {{"USU", vb::Variant(p_strUsuario)}});
}

// Both texts empty release everything this workstation holds, a value releases that one pair, and
// an object alone releases this workstation's rows for it, "-" included. Each case also trims
// propios_, or the next reconnect would bring the released locks back.
void clsGestorRed::Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor) {
    if (!habilitado_) return;
    const std::string objeto = normalizar(p_strObjeto);
    const std::string valor = normalizar(p_strValor);
    if (objeto.empty() && valor.empty()) {
        BorrarBloqueosUsuario(usuario_);
        propios_.clear();
    } else if (!valor.empty()) {
        ejecutarSinFallo(base_.get(), "DELETE FROM BLOQUEOS WHERE OBJETO = [OBJ] AND VALOR = [VAL]",
                         {{"OBJ", vb::Variant(objeto)}, {"VAL", vb::Variant(valor)}});
        std::erase(propios_, std::make_pair(objeto, valor));
    } else {
        ejecutarSinFallo(base_.get(), "DELETE FROM BLOQUEOS WHERE OBJETO = [OBJ] AND USUARIO = [USU]",
                         {{"OBJ", vb::Variant(objeto)}, {"USU", vb::Variant(usuario_)}});
        std::erase_if(propios_, [&](const auto& par) { return par.first == objeto; });
    }
}

void clsGestorRed::Desconectar() {
    if (!base_) return;
    // Needs the connection, so it comes before the close.
    BorrarBloqueosUsuario(usuario_);
    try {
        base_->close();
    } catch (...) {
    }
    // The connection is dropped even when closing it fails.
    base_.reset();
}

void clsGestorRed::LiberarPuesto() {
    if (!marcador_) return;
    // Removed while still held, so that no starting workstation takes the file on its way out.
    marcador_->removeAndRelease();
    marcador_.reset();
    usuario_.clear();
}
