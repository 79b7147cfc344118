#pragma once
// Workstations of a shared work folder and their record locks. A workstation is a held
// marker file "Usuario_NNNN.TXT" in the users folder; a lock is a row of BLOQUEOS in the
// network database, whose key refuses a second lock on one record. Exclusive access is the
// database's exclusive open. A setting ("Configuracion Red", "Habilitado" = "NO") turns all
// of it off: every operation then succeeds without a marker or a database.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Database;
}
namespace os {
class HeldFile;
class OpenFolder;
}

class clsGestorRed {
public:
    // Reads the network settings of the *.INI files of the program folder.
    explicit clsGestorRed(const std::string& p_strCarpetaPrograma);
    ~clsGestorRed();
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    std::string strBD_RED;

    bool booConectado() const;
    bool booActivo() const;
    // The user name of this workstation while registered.
    const std::string& strUsuario() const { return usuario_; }

    // Sets (when not empty, trimmed in the caller's variable) and creates the users folder,
    // then registers the workstation. A failure is told here, but where every workstation
    // name is taken: that cause is left to the caller's box (strCausaFallo).
    bool booInicializar(std::string& p_strCarpetaUsuarios);
    // Why the last booInicializar failed without a message of its own: no free workstation
    // name in the users folder, naming it. Empty otherwise.
    const std::string& strCausaFallo() const { return causaFallo_; }
    bool booConectarAccesoCompartido();
    // Why the last connection failed: another program holds the network database, or the
    // open's own error naming the database; neither where no lock file could be made beside
    // it, which has been told already with the folder and the cause.
    struct FalloConexion {
        bool bloqueada = false;
        std::string causa;
    };
    const FalloConexion& falloConexion() const { return fallo_; }
    // Empties BLOQUEOS; refused (another workstation connected) it reconnects shared and
    // answers false. The locks this workstation held are taken again either way.
    bool booConectarAccesoExclusivo();
    bool booBloquear(const std::string& p_strObjeto, const std::string& p_strValor);
    // The last lock was refused because its row, or the removal of a gone workstation's row,
    // could not be written, which has been told with the engine's failure; any other refusal is
    // a running workstation's lock.
    bool booBloqueoNoEscrito() const { return noEscrito_; }
    void Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor);

private:
    bool booConectar(bool p_booExclusivo);
    bool booRegistrar();
    bool booInsertar(const std::string& p_strObjeto, const std::string& p_strValor);
    bool booEnEjecucion(const std::string& p_strUsuario);
    void BorrarBloqueosUsuario(const std::string& p_strUsuario);
    void Desconectar();
    void RetomarBloqueosPropios();
    void LiberarPuesto();
    // Why the open that raised `error` failed; where no lock file can be made beside the
    // network database, tells the folder and why.
    FalloConexion DiagnosticarFallo(const std::string& error);
    // Message `p_intMensaje` of group PAN, then the folder.
    std::string TextoCarpeta(int p_intMensaje, const std::string& p_strCarpeta) const;
    // That text and the cause, in a box.
    void AvisarCarpeta(int p_intMensaje, const std::string& p_strCarpeta, const std::string& p_strCausa);

    bool habilitado_ = true;
    std::string carpetaPrograma_;
    std::string ficheroConfiguracion_;
    std::string carpetaUsuarios_;
    std::string usuario_;
    std::unique_ptr<os::OpenFolder> usuarios_;  // the users folder, held open once taken
    std::unique_ptr<os::HeldFile> marcador_;
    std::unique_ptr<db::Database> base_;
    FalloConexion fallo_;
    std::string causaFallo_;
    bool noEscrito_ = false;
    // The locks this workstation holds (object, value), so that a reconnect keeps them.
    std::vector<std::pair<std::string, std::string>> propios_;
};
