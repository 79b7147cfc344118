#include "tools/help/clsGestorAyuda.h"

#include <QUrl>
#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/os/Process.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace fs = std::filesystem;

namespace {

// Result codes of an opening, as the desktop's association calls give them.
constexpr long Abierto = 33;
constexpr long FicheroNoEncontrado = 2;
constexpr long RutaNoEncontrada = 3;
constexpr long AsociacionIncompleta = 27;
constexpr long SinAsociacion = 31;
constexpr long ErrorDesconocido = 0;

// How long the desktop's opener has to say how it went. One still running then has handed the
// page to a program that stays open.
constexpr std::chrono::seconds EsperaAbridor{3};

// The opener's exit status as a result code: 2 the file is missing, 3 no program for it, 4 the
// program found could not open it.
long lngCodigoAbridor(const std::optional<os::ProcessResult>& resultado) {
    if (!resultado) return Abierto;
    if (!resultado->started) return SinAsociacion;
    if (resultado->signalled) return ErrorDesconocido;
    switch (resultado->exitCode) {
        case 0: return Abierto;
        case 2: return FicheroNoEncontrado;
        case 3: return SinAsociacion;
        case 4: return AsociacionIncompleta;
        default: return ErrorDesconocido;
    }
}

// 2 for a missing page, 3 for a missing folder, 0 when the page is there.
long lngComprobarPagina(const std::string& pagina) {
    std::error_code error;
    if (fs::is_regular_file(pagina, error)) return 0;
    const fs::path carpeta = fs::path(pagina).parent_path();
    if (!carpeta.empty() && !fs::is_directory(carpeta, error)) return RutaNoEncontrada;
    return FicheroNoEncontrado;
}

}  // namespace

std::string clsGestorAyuda::strRutaPagina(const std::string& ruta, const std::string& nombre,
                                          const std::string& idioma) {
    return ruta + "/" + nombre + "_" + idioma + ".HTML";
}

std::string clsGestorAyuda::strMensajeError(long codigo) {
    switch (codigo) {
        case 2: return "File not found";
        case 3: return "Path not found";
        case 5: return "Access denied";
        case 8: return "Out of memory";
        case 11: return "Invalid EXE file or error in EXE image";
        case 26: return "A sharing violation occurred";
        case 27: return "Incomplete or invalid file association";
        case 28: return "DDE Time out";
        case 29: return "DDE transaction failed";
        case 30: return "DDE busy";
        case 31: return "No association for file extension";
        case 32: return "DLL not found";
        default: return "Unknown error";
    }
}

long clsGestorAyuda::lngAbrirArchivo(const std::string& destino) {
    ui::BusyPointer reloj;
    return lngCodigoAbridor(os::shellOpenWaiting(destino, EsperaAbridor));
}

void clsGestorAyuda::Ayuda(const std::string& p_strRuta, const std::string& p_strNombre,
                           const std::string& p_strIdioma, const std::string& p_strMarcador) {
    long codigo = 0;
    const std::string pagina = strRutaPagina(p_strRuta, p_strNombre, p_strIdioma);
    ui::StepRunner pasos("Gestor Ayuda");
    pasos.step([&] {
        codigo = lngComprobarPagina(pagina);
        if (codigo != 0) return;
        if (vb::Trim(p_strMarcador).empty()) {
            codigo = lngAbrirArchivo(pagina);
        } else {
            // The bookmark travels unchanged after "#" of the page's address.
            const std::string direccion =
                QUrl::fromLocalFile(QString::fromStdString(fs::absolute(pagina).string())).toEncoded().toStdString();
            codigo = lngAbrirArchivo(direccion + "#" + p_strMarcador);
        }
    });
    pasos.step([&] {
        if (codigo <= 32) ui::dialogs().message({strMensajeError(codigo), ui::Buttons::OK, ui::Icon::None, ui::DefaultButton::First, {}});
    });
}

void clsGestorAyuda::MostrarAyuda(const std::string& p_strNombre, const std::string& p_strIdioma,
                                  const std::string& p_strMarcador) {
    try {
        Ayuda(strRuta, p_strNombre, p_strIdioma, p_strMarcador);
    } catch (...) {
    }
}
