#pragma once
// One retrieval of files from the FTP server: the pending list, the commands "CD", "GET" and
// "CLOSE" run one by one, each cancelled when it stalls, and the error lines of the run.
// Where the program has windows, a one-line progress window is on the screen meanwhile.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QWidget;

class F_FTP {
public:
    F_FTP();
    ~F_FTP();
    F_FTP(const F_FTP&) = delete;
    F_FTP& operator=(const F_FTP&) = delete;

    struct Entrada {
        std::string ARCHIVO;
        std::string SR_FTP;
        std::string RUTA_DESTINO;
    };

    std::string strURL;
    std::string strUsuario;
    std::string strPassword;
    // A command that has not moved for this long is cancelled.
    long lngSegundosEspera = 30;

    void Mostrar();
    void Descargar();
    void AgregarArchivo(const std::string& p_strArchivo, const std::string& p_strSubRutaFTP,
                        const std::string& p_strRutaDestino, bool p_booComprimido);
    bool booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado);

    const std::vector<std::string>& colErrores() const { return colErrores_; }
    bool booProcesoCorrecto() const { return colErrores_.empty(); }
    // The progress messages shown, in order.
    const std::vector<std::string>& colMensajes() const { return colMensajes_; }
    // The progress window while it is shown; none where the program has no windows.
    QWidget* ventana() const { return ventana_.get(); }

private:
    bool booEjecutar(int modo, const std::string& comando);
    void MostrarMensaje(const std::string& texto);
    void AnotarError(const std::string& texto);
    static std::string strRutaDestino(const Entrada& entrada);
    // Whether the entry's file is there, in whatever case (a library installed by another system).
    static bool booExisteDestino(const Entrada& entrada);
    static std::string strSubRutaFTP(const Entrada& entrada);

    std::vector<Entrada> colArchivos_;
    std::optional<Entrada> colArchivoComprimido_;
    std::vector<std::string> colErrores_;
    std::vector<std::string> colMensajes_;
    bool booVentanaMostrada_ = false;
    std::string carpetaServidor_;
    std::unique_ptr<QWidget> ventana_;
    QLabel* imgProceso_[2] = {};
    QLabel* lblMensaje_ = nullptr;
};
