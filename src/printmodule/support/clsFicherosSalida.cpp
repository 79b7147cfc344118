#include "printmodule/support/clsFicherosSalida.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/os/AsideFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "printmodule/support/frmSeleccionarUnidad.h"
#include "validation/fields/clsFicheroTemporal.h"

namespace mi {

namespace fs = std::filesystem;

namespace {

constexpr long DiscoLleno = 61, DiscoNoPreparado = 71, RutaNoEncontrada = 76;

// A drive without its medium, or one that fails to write, is not ready.
bool noPreparado(int codigo) { return codigo == ENOMEDIUM || codigo == ENODEV || codigo == ENXIO || codigo == EIO; }

// The runtime error of a failed file operation on the drive.
[[noreturn]] void fallo(int codigo) {
    if (noPreparado(codigo)) throw vb::Error(DiscoNoPreparado, vb::runtimeErrorText(DiscoNoPreparado));
    switch (codigo) {
    case ENOENT:
    case ENOTDIR:
        throw vb::Error(RutaNoEncontrada, vb::runtimeErrorText(RutaNoEncontrada));
    default:
        os::raiseSystemError(codigo);
    }
}

void escribirAparte(const std::string& origen, const os::OpenFolder& carpeta, const std::string& nombre) {
    os::AsideFile aparte(carpeta, nombre, os::AsideFile::Access::OwnerAndSharedGroup);
    aparte.append(os::nativePath(origen));
    aparte.replaceTarget();
}

// Removes the plain file `nombre` that the drive's folder holds from an earlier run, when the new
// volume `origen` fits on the disk once it is gone (the disk's free blocks and those the earlier
// file holds); false when there is none (nothing, or a link, at the name), it would not make
// room enough, or it cannot be removed.
bool quitarVolumenAnterior(const std::string& origen, const os::OpenFolder& carpeta, const std::string& nombre) {
    struct stat anterior {}, nuevo {};
    struct statvfs disco {};
    if (::fstatat(carpeta.descriptor(), nombre.c_str(), &anterior, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(anterior.st_mode))
        return false;
    if (::stat(os::nativePath(origen).c_str(), &nuevo) != 0 || ::fstatvfs(carpeta.descriptor(), &disco) != 0)
        return false;
    const std::uintmax_t bloque = disco.f_frsize ? disco.f_frsize : 512;
    const std::uintmax_t necesarios = (static_cast<std::uintmax_t>(nuevo.st_size) + bloque - 1) / bloque * bloque;
    const std::uintmax_t libres =
        static_cast<std::uintmax_t>(disco.f_bavail) * bloque + static_cast<std::uintmax_t>(anterior.st_blocks) * 512;
    return necesarios <= libres && ::unlinkat(carpeta.descriptor(), nombre.c_str(), 0) == 0;
}

// The volume `nombre` written aside in the drive's folder `carpetaUnidad` and renamed over the
// volume once whole: a link at its name is replaced, never written through, and a failed or
// killed copy leaves the previous volume as it was. A disk without room for the volume beside a
// previous file of its name (a disk of an earlier run) has that file removed and the volume
// written once more, when the volume fits once it is gone; a failure then leaves none. The
// volume is the user's alone (open to the group of a drive folder the office shares). What
// killed copies left beside it goes first. The drive's folder, which may lie inside one other
// accounts can write, is opened once for the copy and every step is done in it; a disk changed
// for a retry is opened anew. Gives back where the volume was written.
std::string copiar(const std::string& origen, const std::string& carpetaUnidad, const std::string& nombre) {
    try {
        const os::OpenFolder carpeta(os::nativePath(carpetaUnidad));
        os::removeLeftAsideFiles(carpeta.handlePathOf(nombre));
        try {
            escribirAparte(origen, carpeta, nombre);
        } catch (const os::SystemFailure& e) {
            const bool sinSitio = e.errnoValue() == ENOSPC || e.errnoValue() == EDQUOT;
            if (!sinSitio || !quitarVolumenAnterior(origen, carpeta, nombre)) throw;
            escribirAparte(origen, carpeta, nombre);
        }
        return carpeta.reachedByPath() ? os::joinPath(carpetaUnidad, nombre) : carpeta.realPathOf(nombre).string();
    } catch (const os::SystemFailure& e) {
        if (noPreparado(e.errnoValue())) throw vb::Error(DiscoNoPreparado, vb::runtimeErrorText(DiscoNoPreparado));
        throw;
    }
}

bool leerLinea(std::istream& entrada, std::string& linea) {
    if (!std::getline(entrada, linea)) return false;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return true;
}

std::string tresCifras(long numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%03ld", numero);
    return texto;
}

}  // namespace

std::vector<long> clsFicherosSalida::LineasPorVolumen(const std::string& p_strFichero, long& p_lngCaracteres) {
    std::ifstream entrada(os::nativePath(p_strFichero), std::ios::binary);
    if (!entrada) os::raiseSystemError(errno);
    std::vector<long> volumenes;
    std::string linea;
    long lineas = 0, cuenta = 0;
    p_lngCaracteres = 0;
    while (leerLinea(entrada, linea)) {
        ++lineas;
        cuenta += static_cast<long>(linea.size());
        p_lngCaracteres += static_cast<long>(linea.size());
        if (cuenta >= CaracteresVolumen) {
            volumenes.push_back(lineas);
            lineas = cuenta = 0;
        }
    }
    if (lineas > 0) volumenes.push_back(lineas);
    return volumenes;
}

std::string clsFicherosSalida::strMensaje(const char* codigo) const {
    return m_GestorMensajes ? m_GestorMensajes->strMensaje(codigo, "MEN", strIdioma) : std::string();
}

bool clsFicherosSalida::booMostrar(std::int16_t& p_intTotalDiscos, const std::string& p_strUnidad) {
    ui::StepRunner pasos("Cargar Parámetros");
    std::vector<long> volumenes;
    std::uintmax_t tamano = 0;
    long caracteres = 0;
    bool escrito = true;
    colFicherosGrabados.clear();
    pasos.step([&] {
        tamano = fs::file_size(os::nativePath(strFicheroDisco));
        volumenes = LineasPorVolumen(strFicheroDisco, caracteres);
    });
    p_intTotalDiscos = static_cast<std::int16_t>(volumenes.size());
    if (!pasos.ok()) return false;
    if (caracteres < CaracteresMinimos) {
        BooAceptar = false;
        ui::msgBox(strIdioma == "C" ? "El fichero del disquete no tiene datos que grabar: '" + strFicheroDisco + "'."
                                    : "Disketearen fitxategiak ez du grabatzeko daturik: '" + strFicheroDisco + "'.",
                   ui::style::Exclamation, "Generar Ficheros");
        return false;
    }
    const long n = static_cast<long>(volumenes.size());
    std::string unidad;
    if (!vb::Trim(p_strUnidad).empty()) {
        unidad = vb::Trim(p_strUnidad);
        if (vb::Len(unidad) < 2) unidad = vb::UCase(unidad) + ":";
        BooAceptar = true;
        pasos.step([&] { escrito = booGenerarFicheros(unidad, volumenes, tamano); });
    } else {
        pasos.step([&] {
            frmSeleccionarUnidad dialogo(objUnidades->lista());
            dialogo.lblTotalDiscos->setText(dialogo.lblTotalDiscos->text().trimmed() + QString::number(n));
            dialogo.setWindowTitle(QString::fromStdString(strMensaje("301")));
            dialogo.cmdAceptar->setText(QString::fromStdString(strMensaje("302")));
            dialogo.cmdCancelar->setText(QString::fromStdString(strMensaje("303")));
            dialogo.exec();
            BooAceptar = dialogo.BooAceptar;
            if (BooAceptar) {
                const std::string entrada = dialogo.cboUnidad->currentText().toStdString();
                const long dosPuntos = vb::InStr(entrada, ":");
                unidad = dosPuntos > 0 ? vb::UCase(vb::Left(entrada, dosPuntos)) : entrada;
            }
        });
        if (BooAceptar) pasos.step([&] { escrito = booGenerarFicheros(unidad, volumenes, tamano); });
    }
    return pasos.ok() && escrito;
}

void clsFicherosSalida::Informar(long volumen, long total, const std::string& texto, const std::string& destino) {
    if (!m_GestorProgreso) return;
    m_GestorProgreso->curProgreso(vb::Currency::fromDouble(vb::roundTo(volumen * 100.0 / total, 0, vb::Rounding::HalfEven)));
    m_GestorProgreso->strProcesoEnCurso(texto + " " + std::to_string(volumen) + "/" + std::to_string(total));
    m_GestorProgreso->strProcesoGeneral(destino);
}

bool clsFicherosSalida::booConReintento(const std::string& unidad, const std::function<void()>& paso) {
    for (;;) {
        try {
            paso();
            return true;
        } catch (...) {
            long numero = 0;
            std::string descripcion = ui::describeCurrentException();
            try {
                throw;
            } catch (const vb::Error& e) {
                numero = e.number();
            } catch (...) {
            }
            const char* codigo = numero == DiscoLleno         ? "305"
                                 : numero == DiscoNoPreparado ? "306"
                                 : numero == RutaNoEncontrada ? "307"
                                                              : nullptr;
            if (codigo) strCodigoMensaje = codigo;
            const std::string texto = codigo ? strMensaje(codigo) : descripcion;
            ui::dialogs().setBusy(false);
            const auto respuesta = ui::msgBox(texto + ": " + unidad, ui::style::RetryCancel | ui::style::Critical,
                                              "Generar Ficheros");
            ui::dialogs().setBusy(true);
            if (respuesta != ui::Answer::Retry) {
                BooAceptar = false;
                return false;
            }
        }
    }
}

bool clsFicherosSalida::booGenerarFicheros(const std::string& unidad, const std::vector<long>& volumenes,
                                           std::uintmax_t tamano) {
    if (vb::Trim(unidad).empty()) return false;
    ui::BusyPointer ocupado;
    bool cancelado = false;
    const long n = static_cast<long>(volumenes.size());
    fields::clsFicheroTemporal temporal;
    const std::string trabajo = temporal.strCrear(std::string(), std::string("QVD"), std::int16_t{0});
    const std::string texto = strMensaje("300");
    const bool numerados = tamano > static_cast<std::uintmax_t>(CaracteresVolumen);
    const auto nombre = [&](long volumen) {
        return strFicheroSalida + (numerados ? "." + tresCifras(volumen) : std::string());
    };
    const auto destino = [&](long volumen) { return os::joinPath(objUnidades->carpeta(unidad), nombre(volumen)); };

    std::ifstream entrada;
    cancelado = !booConReintento(unidad, [&] {
        entrada.open(os::nativePath(strFicheroDisco), std::ios::binary);
        if (!entrada) fallo(errno);
    });
    std::string linea;
    for (long volumen = 1; volumen <= n && !cancelado; ++volumen) {
        Informar(volumen, n, texto, destino(volumen));
        std::ofstream salida;
        cancelado = !booConReintento(unidad, [&] {
            salida.open(os::nativePath(trabajo), std::ios::binary | std::ios::trunc);
            if (!salida) fallo(errno);
        });
        for (long i = 0; i < volumenes[volumen - 1] && !cancelado; ++i) {
            if (!leerLinea(entrada, linea)) break;
            if (i == 0 && static_cast<long>(linea.size()) >= CaracteresMinimos && (unidad == "A:" || unidad == "B:")) {
                BooAceptar = true;
                if (!booNuevoDisco(unidad)) {
                    BooAceptar = false;
                    cancelado = true;
                }
            }
            cancelado = !booConReintento(unidad, [&] {
                salida << linea << "\r\n";
                if (!salida) fallo(errno);
            }) || cancelado;
        }
        salida.close();
        std::string grabado;
        if (!cancelado)
            cancelado = !booConReintento(
                unidad, [&] { grabado = copiar(trabajo, objUnidades->carpeta(unidad), nombre(volumen)); });
        if (!cancelado) colFicherosGrabados.push_back(grabado);
    }
    entrada.close();
    cancelado = !booConReintento(unidad, [&] {
        std::error_code ec;
        fs::remove(os::nativePath(strFicheroDisco), ec);
        if (ec) fallo(ec.value());
    }) || cancelado;
    std::error_code ec;
    fs::remove(os::nativePath(trabajo), ec);
    return !cancelado;
}

bool clsFicherosSalida::booNuevoDisco(const std::string& unidad) {
    return ui::trappedBool("Nuevo Disco", [&] {
        if (objUnidades->responde(unidad)) return true;
        const std::string texto = strIdioma == "C" ? "Inserte un disco en la unidad " + vb::UCase(unidad)
                                                   : "Sar ezazu disko unitatean:" + vb::UCase(unidad);
        return ui::msgBox(texto, ui::style::OKCancel, "Atención...") == ui::Answer::OK;
    });
}

}  // namespace mi
