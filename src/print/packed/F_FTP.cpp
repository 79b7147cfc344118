/*
 * Fetches the queued files over FTP with libcurl and reports progress in a small Qt window.
 * AgregarArchivo fills the queue; booTransferirArchivos then picks the entries to fetch and drives
 * booEjecutar through its text commands. Only GET contacts the server, with a curl handle of its
 * own: CD just stores a folder in carpetaServidor_ for the next GET to build its address from.
 * Failures met while a command runs are added to colErrores_, which nothing here empties, so it
 * covers the life of the object and not one run. Mostrar has to come before the transfer for
 * messages to be kept or shown, and Descargar ends that.
 */
#include "print/packed/F_FTP.h"

#include <curl/curl.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "print/packed/B_DOCQVD.h"

namespace {

struct CerrarCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose,
// which does not accept null.
struct CerrarFichero {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// curl compares the returned count with the bytes it handed over and aborts the transfer when it
// is smaller, so a full disk ends the download with an error. curl passes an item size of 1, which
// makes fwrite's item count a byte count.
std::size_t escribir(char* datos, std::size_t tamano, std::size_t n, void* fichero) {
    return std::fwrite(datos, tamano, n, static_cast<std::FILE*>(fichero));
}

// "\A\B" as the path of a server address: "A/B", each part escaped.
std::string rutaServidor(const std::string& subcarpeta) {
    // Empty parts are skipped, so a leading or doubled separator adds nothing. The result ends in
    // "/" unless there were no parts at all, in which case it is empty.
    std::string ruta;
    for (const std::string& parte : vb::Split(os::nativePath(subcarpeta), "/")) {
        if (parte.empty()) continue;
        char* escapada = curl_easy_escape(nullptr, parte.c_str(), static_cast<int>(parte.size()));
        ruta += std::string(escapada ? escapada : "") + "/";
        curl_free(escapada);
    }
    return ruta;
}

// Lets the progress window repaint while a transfer runs.
int atenderVentana(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    QCoreApplication::processEvents();
    // Any other value than zero would make curl abort the transfer.
    return 0;
}

// Events are handled before and after the pause so that the window is painted and then stays
// readable for a moment. Each message shown therefore costs at least 100 ms.
void esperarVentana() {
    QCoreApplication::processEvents();
    QThread::msleep(100);
    QCoreApplication::processEvents();
}

}  // namespace

F_FTP::F_FTP() = default;

// Defined here, where QWidget is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete the window.
F_FTP::~F_FTP() = default;

void F_FTP::Mostrar() {
    // Set before the test for a QApplication, so that a program without windows still collects its
    // messages in colMensajes_.
    booVentanaMostrada_ = true;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    ventana_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    qtui::setControlName(*ventana_, "F_FTP");
    ventana_->setFixedSize(qtui::twipsToPixels(5850), qtui::twipsToPixels(375));
    const QStyle::StandardPixmap dibujos[2] = {QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowDown};
    for (int i = 0; i < 2; ++i) {
        imgProceso_[i] = new QLabel(ventana_.get());
        qtui::setControlName(*imgProceso_[i], "imgProceso", i);
        qtui::placeTwips(*imgProceso_[i], i == 0 ? 150 : 120, 60, 240, 240);
        imgProceso_[i]->setPixmap(ventana_->style()->standardIcon(dibujos[i]).pixmap(imgProceso_[i]->size()));
    }
    imgProceso_[0]->hide();
    lblMensaje_ = new QLabel(ventana_.get());
    qtui::setControlName(*lblMensaje_, "lblMensaje");
    qtui::placeTwips(*lblMensaje_, 510, 90, 5235, 195);
    qtui::applyFont(*lblMensaje_, "Small Fonts", 6.75);
    ventana_->setStyleSheet(QStringLiteral("#F_FTP { border: 1px solid palette(dark); }"));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        ventana_->move(pantalla->availableGeometry().center() - ventana_->rect().center());
    ventana_->show();
    esperarVentana();
}

void F_FTP::Descargar() {
    booVentanaMostrada_ = false;
    ventana_.reset();
    // The labels are children of the window and were deleted with it; clearing the pointers keeps
    // MostrarMensaje from using them.
    imgProceso_[0] = imgProceso_[1] = nullptr;
    lblMensaje_ = nullptr;
}

// Ordinary entries pile up, but there is one place for a compressed entry and a later one replaces
// it. The compressed entry does not start a transfer by itself: it is used only when some ordinary
// entry is pending.
void F_FTP::AgregarArchivo(const std::string& p_strArchivo, const std::string& p_strSubRutaFTP,
                           const std::string& p_strRutaDestino, bool p_booComprimido) {
    Entrada entrada{p_strArchivo, p_strSubRutaFTP, p_strRutaDestino};
    if (p_booComprimido)
        colArchivoComprimido_ = entrada;
    else
        colArchivos_.push_back(entrada);
}

std::string F_FTP::strRutaDestino(const Entrada& entrada) {
    return UTL_FIC::strComponerRuta(entrada.RUTA_DESTINO, entrada.ARCHIVO);
}

bool F_FTP::booExisteDestino(const Entrada& entrada) {
    const std::filesystem::path hallado =
        os::findIgnoringCase(os::nativePath(vb::Trim(entrada.RUTA_DESTINO)), os::nativePath(vb::Trim(entrada.ARCHIVO)));
    return !hallado.empty() && UTL_FIC::booExisteFichero(hallado.string());
}

// Gives the folder with a leading backslash: "A\B" becomes "\A\B", and an empty one becomes "\".
std::string F_FTP::strSubRutaFTP(const Entrada& entrada) {
    const std::string sub = vb::Trim(entrada.SR_FTP);
    if (sub.empty()) return "\\";
    return sub.front() == '\\' ? sub : "\\" + sub;
}

void F_FTP::MostrarMensaje(const std::string& texto) {
    if (!booVentanaMostrada_) return;
    colMensajes_.push_back(texto);
    if (!lblMensaje_) return;
    lblMensaje_->setText(QString::fromStdString(texto));
    lblMensaje_->repaint();
    esperarVentana();
}

// Called from a catch block too, so a failure while composing the line is swallowed rather than
// thrown out of the error handling.
void F_FTP::AnotarError(const std::string& texto) {
    try {
        const vb::Date ahora = vb::Now();
        colErrores_.push_back(ahora.format("YYYY-MM-DD") + "," + ahora.format("hh:mm:ss") + " => " + texto);
    } catch (...) {
    }
}

// Mode 1 starts a run and checks the address, mode 2 runs one command. Other modes and unknown
// commands do nothing and count as success.
bool F_FTP::booEjecutar(int modo, const std::string& comando) {
    try {
        if (modo == 1) {
            // A folder left by an earlier run must not end up in the addresses of this one.
            carpetaServidor_.clear();
            // Without an address the file's paths would name the server: nothing is contacted.
            if (vb::Trim(strURL).empty()) {
                AnotarError("No se ha indicado la dirección del servidor FTP.");
                return false;
            }
            return true;
        }
        if (modo != 2) return true;
        if (comando.rfind("CD ", 0) == 0) {
            carpetaServidor_ = comando.substr(3);
            return true;
        }
        if (comando == "CLOSE") {
            carpetaServidor_.clear();
            return true;
        }
        if (comando.rfind("GET ", 0) != 0) return true;
        const std::string resto = comando.substr(4);
        // The first blank ends the file name and all that follows is the destination, so a
        // destination path may contain blanks.
        const std::size_t blanco = resto.find(' ');
        const std::string archivo = resto.substr(0, blanco);
        const std::string destino = blanco == std::string::npos ? std::string() : resto.substr(blanco + 1);
        if (!B_DOCQVD::booNombreSeguro(archivo)) {
            AnotarError("Nombre de archivo no válido: '" + archivo + "'.");
            return false;
        }
        std::string url = "ftp://" + vb::Trim(strURL) + "/" + rutaServidor(carpetaServidor_) + rutaServidor(archivo);
        url.pop_back();  // the file, not a folder
        // The data goes to a side file next to the destination and is renamed once complete, so a
        // broken transfer never leaves a partial file under the final name.
        const std::string aparte = os::nativePath(destino) + ".ftp";
        std::unique_ptr<CURL, CerrarCurl> curl(curl_easy_init());
        std::unique_ptr<std::FILE, CerrarFichero> fichero(std::fopen(aparte.c_str(), "wb"));
        if (!curl || !fichero) {
            AnotarError("No se pudo crear el archivo '" + destino + "'.");
            return false;
        }
        char error[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(curl.get(), CURLOPT_USERNAME, strUsuario.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, strPassword.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, escribir);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, fichero.get());
        curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        // The same limit covers connecting, waiting for a server reply and a stalled transfer,
        // meaning less than 1 byte per second for that long. There is no limit on the total time,
        // so a large file that keeps moving is not cut off.
        curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, lngSegundosEspera);
        curl_easy_setopt(curl.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, lngSegundosEspera);
        curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, lngSegundosEspera);
        if (ventana_) {
            curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, atenderVentana);
            // curl calls the progress function only when NOPROGRESS is turned off.
            curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
        }
        const CURLcode codigo = curl_easy_perform(curl.get());
        // Closed by hand, because buffered data may fail to reach the disk only at this point, and
        // because the file should be closed before it is removed or renamed.
        const bool escrito = std::fclose(fichero.release()) == 0;
        std::error_code e;
        if (codigo != CURLE_OK || !escrito) {
            std::filesystem::remove(aparte, e);
            if (codigo == CURLE_OPERATION_TIMEDOUT)
                AnotarError("Tiempo de espera agotado.");
            else
                AnotarError(error[0] ? error : curl_easy_strerror(codigo));
            return false;
        }
        std::filesystem::rename(aparte, os::nativePath(destino), e);
        if (e) {
            std::filesystem::remove(aparte, e);
            AnotarError("No se pudo crear el archivo '" + destino + "'.");
            return false;
        }
        return true;
    } catch (...) {
        AnotarError(ui::describeCurrentException());
        return false;
    }
}

// Returns true when nothing failed, also when there was nothing to fetch. p_booFTP_Realizado tells
// the two apart: it turns true as soon as a file is pending, even if the transfer then fails.
bool F_FTP::booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado) {
    bool error = false;
    p_booFTP_Realizado = false;
    try {
        std::vector<Entrada> pendientes;
        for (const Entrada& entrada : colArchivos_) {
            if (p_booForzarTransferencia) {
                pendientes.push_back(entrada);
                continue;
            }
            MostrarMensaje("Comprobando " + UTL_FIC::strExtraerNombreFichero(strRutaDestino(entrada)));
            if (!booExisteDestino(entrada)) pendientes.push_back(entrada);
        }
        if (pendientes.empty()) return true;
        p_booFTP_Realizado = true;
        if (ventana_) {
            imgProceso_[0]->hide();
            imgProceso_[1]->show();
            imgProceso_[1]->repaint();
            esperarVentana();
        }
        MostrarMensaje("Conectando ...");
        // A failure here does not return: the loop below skips its steps, leaves at the first
        // entry, and CLOSE still runs.
        if (!booEjecutar(1, {})) error = true;
        // One missing file is enough for the compressed entry to take the place of the whole
        // pending list. Unpacking it is left to the caller.
        if (colArchivoComprimido_) pendientes = {*colArchivoComprimido_};
        for (const Entrada& entrada : pendientes) {
            const std::string destino = strRutaDestino(entrada);
            const std::string carpeta = UTL_FIC::strExtraerRuta(destino, true);
            const std::string sub = strSubRutaFTP(entrada);
            MostrarMensaje("Recuperando " + sub + " ...");
            // The old copy is removed first so that the check after GET looks at the new file.
            if (!error && UTL_FIC::booExisteFichero(destino)) UTL_FIC::booBorrarFichero(destino);
            if (!error && !booEjecutar(2, "CD " + sub)) error = true;
            if (!error && !UTL_FIC::booExisteCarpeta(carpeta) && !UTL_FIC::booCrearRuta(carpeta)) {
                AnotarError("No se pudo crear la carpeta '" + carpeta + "'.");
                error = true;
            }
            if (!error && !booEjecutar(2, "GET " + entrada.ARCHIVO + " " + destino)) error = true;
            if (!error && !UTL_FIC::booExisteFichero(destino)) {
                error = true;
                AnotarError("No se transfirió el archivo '" + destino + "'.");
            }
            // The first failure ends the run; files already fetched stay where they are.
            if (error) break;
        }
        booEjecutar(2, "CLOSE");
    } catch (...) {
        // This failure is not added to colErrores_, so the return value is needed to notice it.
        ui::showFailure("booTransferirArchivos", ui::describeCurrentException());
        error = true;
    }
    return !error;
}
