#include "tools/backup/clsGestorCopiaSeguridad.h"

#include <filesystem>

#include "common/UTL_FIC.h"
#include "outside/wrappers/clsCompresorPkware.h"
#include "platform/db/DatabaseFile.h"
#include "platform/os/AsideFile.h"
#include "platform/os/Paths.h"
#include "platform/os/SharedFolder.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tools/backup/UtilidadesBase.h"
#include "tools/backup/UtilidadesFicheros.h"
#include "tools/backup/VentanasCopiaQt.h"

namespace copia {

namespace fs = std::filesystem;

namespace {

constexpr const char* TituloLibreria = "KQ06_GESCS";
constexpr const char* TituloAdministracion = "Administración Tributaria";

void aviso(const std::string& texto, const std::string& titulo = TituloLibreria) {
    ui::msgBox({texto, ui::Buttons::OK, ui::Icon::Information, ui::DefaultButton::First, titulo});
}

bool esSeparador(char c) { return c == '/' || c == '\\'; }

std::uintmax_t tamaño(const std::string& fichero) { return fs::file_size(os::nativePath(fichero)); }

void borrar(const std::string& fichero) {
    std::error_code e;
    if (!fichero.empty()) fs::remove(os::nativePath(fichero), e);
}

// A new temporary file of the run, deleted when it goes out of scope.
struct Temporal {
    std::string ruta;
    ~Temporal() { borrar(ruta); }
};

// Whether anything stands at the name, a link included (never followed).
bool ocupado(const std::string& ruta) {
    std::error_code e;
    return fs::exists(fs::symlink_status(os::nativePath(ruta), e));
}

// The program's databases are the files named *.MDB.
bool esBaseDeDatos(const std::string& nombre) { return vb::UCase(vb::Right(vb::Trim(nombre), 4)) == ".MDB"; }

// The temporary files of one save or restore: what a killed one left goes when the next starts.
constexpr const char* PrefijoTemporales = "QVDCS";

// Holds the run's temporary files for one operation.
struct EnCurso {
    std::optional<os::TempRun>& temporales;
    explicit EnCurso(std::optional<os::TempRun>& t) : temporales(t) { temporales.emplace(PrefijoTemporales); }
    ~EnCurso() { temporales.reset(); }
};

}  // namespace

std::string clsGestorCopiaSeguridad::strTemporal() { return temporales_->create(".TMP").string(); }

clsGestorCopiaSeguridad::clsGestorCopiaSeguridad(std::shared_ptr<VentanasCopia> ventanas)
    : ventanas_(ventanas ? std::move(ventanas) : std::make_shared<VentanasCopiaQt>()) {}

std::string clsGestorCopiaSeguridad::strComponerRutaCopia(const std::string& primera, const std::string& segunda) {
    return ui::trapped<std::string>("Componer Ruta", std::string(), [&] {
        std::string a = vb::Trim(primera);
        std::string b = vb::Trim(segunda);
        if (a.empty() || !esSeparador(a.back())) a += '/';
        if (!b.empty() && esSeparador(b.front())) b.erase(0, 1);
        return os::nativePath(a + b);
    });
}

std::string clsGestorCopiaSeguridad::texto(const std::string& castellano, const std::string& euskera) const {
    return strIdioma == "C" ? castellano : euskera;
}

bool clsGestorCopiaSeguridad::booAgregarFichero(const std::string& p_strSubRuta, const std::string& p_strArchivo) {
    return ui::trappedBool("Agregar fichero", [&] {
        colFicheros.push_back({p_strSubRuta, p_strArchivo});
        return true;
    });
}

bool clsGestorCopiaSeguridad::booSalvar(std::string& p_strFichero, bool& p_booCancelado) {
    strCausaFallo.clear();
    const bool hecho = ui::trappedBool("Salvar fichero", [&] {
        try {
            return booEscribirCopia(p_strFichero, p_booCancelado);
        } catch (...) {
            strCausaFallo = ui::describeCurrentException();
            throw;
        }
    });
    return hecho;
}

bool clsGestorCopiaSeguridad::booEscribirCopia(std::string& p_strFichero, bool& p_booCancelado) {
    p_booCancelado = false;
    EnCurso enCurso(temporales_);
    Temporal cuerpo{strTemporal()};
    const std::string nombreDefecto = "Copia Seguridad " + strModelo + " " + std::to_string(intEjercicio);
    const auto elegido = ventanas_->elegirArchivoGuardar(strIdioma, strCarpetaSeleccionArchivos, nombreDefecto);
    if (!elegido) {
        p_booCancelado = true;
    } else {
        p_strFichero = *elegido;
        if (UTL_FIC::booExisteFichero(p_strFichero)) {
            const std::string pregunta = vb::UCase(vb::Trim(strIdioma)) == "E"
                                             ? "Fitxategi hau badago. Gainean idatzi nahi duzu?"
                                             : "El Fichero ya existe ¿Desea sobreescribirlo?";
            if (ui::msgBox({pregunta, ui::Buttons::YesNo, ui::Icon::Question, ui::DefaultButton::First,
                            TituloAdministracion}) == ui::Answer::No)
                p_booCancelado = true;
        }
    }
    if (p_booCancelado) return true;

    ui::BusyPointer reloj;
    archivo_.VaciarCabeceras();
    bool ok = true;
    for (const Fichero& f : colFicheros) {
        const std::string origen = strComponerRutaCopia(strCarpetaTrabajo, strComponerRutaCopia(f.SUBRUTINA, f.NOMBRE));
        Temporal comprimido{strTemporal()};
        std::string causa;
        if (!wrappers::clsCompresorPkware().bPKWCompress(origen, comprimido.ruta, causa)) {
            // The fixed text, and what kept it from compressing on a line of its own.
            aviso(texto("No se ha podido comprimir el fichero", "Fitxategia ezin izan da konprimatu") +
                      (causa.empty() ? "" : "\r\n" + causa),
                  "QVD");
            strCausaFallo = causa;
            ok = false;
            break;
        }
        if (!archivo_.booRellenarCabeceras(f.SUBRUTINA, f.NOMBRE, tamaño(comprimido.ruta), tamaño(origen)) ||
            !archivo_.booAgregarFicheroBinario(cuerpo.ruta, comprimido.ruta)) {
            strCausaFallo = archivo_.causa();
            ok = false;
            break;
        }
    }
    // A failure leaves the path chosen, for the caller's message to name where it failed. The
    // archive is proved beside its path before it takes it, so one that fails its check leaves
    // the archive that stood there.
    if (ok && !archivo_.booCrearArchivoCopia(cuerpo.ruta, p_strFichero, strClave, [&](const std::string& nuevo) {
            return booComprobarCopiaSeguridad(nuevo);
        })) {
        if (strCausaFallo.empty()) strCausaFallo = archivo_.causa();
        ok = false;
    }
    return ok;
}

bool clsGestorCopiaSeguridad::booComprobarCopiaSeguridad(const std::string& archivo) {
    return ui::trappedBool("Comprobar Copia Seguridad", [&] {
        archivo_.VaciarCabeceras();
        if (!archivo_.booRecuperarCabeceras(archivo, strClave)) return false;
        bool cancelado = false;
        std::string restaurado;
        return booRecomponerFicheros(archivo, true, cancelado, strCarpetaTrabajo, restaurado);
    });
}

bool clsGestorCopiaSeguridad::booRecomponerFicheros(const std::string& archivo, bool comprobar, bool& cancelado,
                                                    const std::string& base, std::string& restaurado) {
    cancelado = false;
    restaurado.clear();
    const std::size_t miembros = archivo_.cabeceras().size();
    return archivo_.booCortarMiembros(archivo, *temporales_, [&](const Cabecera& c, const std::string& miembro) {
        const std::string destino = strComponerRutaCopia(base, strComponerRutaCopia(c.SUBRUTINA, c.NOMBRE));
        if (comprobar) return booComprobarArchivo(c, miembro, destino);
        bool dañada = false;
        if (miembros == 1 && !booAceptarContenido(archivo, c, miembro, dañada)) {
            cancelado = !dañada;  // a damaged member is a failure, not the user's refusal
            return false;
        }
        if (!booDescomprimirFichero(destino, c, miembro)) return false;
        restaurado = destino;
        return true;
    });
}

bool clsGestorCopiaSeguridad::booComprobarArchivo(const Cabecera& cabecera, const std::string& miembro,
                                                  const std::string& origen) {
    return ui::trappedBool("booComprobarArchivo", [&] {
        Temporal extraido{strTemporal()};
        std::string causa;
        if (!wrappers::clsCompresorPkware().bPKWExtract(miembro, extraido.ruta, tamañoOriginal(cabecera), causa)) {
            // A stream that does not expand fails the check without a word; a member that could
            // not be read or written is told, with its folder.
            if (causa.empty()) return false;
            strCausaFallo = strEnCarpeta(causa, extraido.ruta);
            aviso(strCausaFallo, "booComprobarArchivo");
            return false;
        }
        return UTL_FIC::booCompararFicheros(extraido.ruta, origen) &&
               (!esBaseDeDatos(cabecera.NOMBRE) || booBaseIntegra(extraido.ruta));
    });
}

bool clsGestorCopiaSeguridad::booBaseIntegra(const std::string& base) {
    const auto problema = db::checkDatabase(os::nativePath(base));
    if (!problema) return true;
    aviso(texto("No se ha podido descomprimir el fichero", "Fitxategia ezin izan da deskonprimatu") + "\r\n" +
              problema->description(),
          "QVD");
    return false;
}

bool clsGestorCopiaSeguridad::booAceptarContenido(const std::string& archivo, const Cabecera& cabecera,
                                                  const std::string& miembro, bool& dañada) {
    return ui::trappedBool("Aceptar Contenido", [&] {
        Temporal base{strTemporal()};
        // Extracted straight into the temporary file: there is nothing of the user's to keep.
        if (!wrappers::clsCompresorPkware().bPKWExtract(miembro, base.ruta, tamañoOriginal(cabecera)) ||
            std::filesystem::file_size(base.ruta) != tamañoOriginal(cabecera)) {
            aviso(texto("No se ha podido descomprimir el fichero", "Fitxategia ezin izan da deskonprimatu"), "QVD");
            dañada = true;
            return false;
        }
        // A damaged database is refused before its content is shown.
        if (esBaseDeDatos(cabecera.NOMBRE) && !booBaseIntegra(base.ruta)) {
            dañada = true;
            return false;
        }
        if (UTL_BAS::booComprobarBaseDatos(base.ruta, 2, "RESUMEN_DECLARANTES")) {
            if (colConsultas.empty()) return true;
            DatosInforme datos{strBDLectura,         strFIni, archivo, strIdioma, base.ruta, colConsultas,
                               strTituloListaElementos, strTituloNumElementos};
            return ventanas_->booAceptarInforme(datos);
        }
        if (colConsultas.empty()) return true;
        aviso(texto("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio",
                    "Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia"),
              "QVD");
        return false;
    });
}

bool clsGestorCopiaSeguridad::booGuardarCopiaBAK(const std::string& fichero) {
    const std::string carpeta = strComponerRutaCopia(strCarpetaTrabajo, "_bak");
    if (!booTomarCarpeta(carpeta)) return false;
    const std::string nombre = archivo_.cabeceras().empty()
                                   ? UTL_FIC::strExtraerNombreSinExtension(fichero)
                                   : UTL_FIC::strExtraerNombreSinExtension(vb::Trim(archivo_.cabeceras().front().NOMBRE));
    // What restores killed while they placed their copy left there.
    os::removeLeftAsideFilesIn(os::nativePath(carpeta), nombre + "*.BAK");
    std::string copia;
    for (long n = 1;; ++n) {
        copia = strComponerRutaCopia(carpeta, nombre + std::to_string(n) + ".BAK");
        if (!ocupado(copia)) break;
    }
    if (!UTL_FIC::booCopiarFichero(fichero, copia)) return false;
    strFicheroBAK = copia;
    return true;
}

bool clsGestorCopiaSeguridad::booTomarCarpeta(const std::string& carpeta) {
    try {
        os::takeFolder(os::nativePath(carpeta));
        return true;
    } catch (const vb::Error& e) {
        aviso("No se pudo crear '" + carpeta + "'.\r\n" + vb::runtimeErrorText(e.number()));
    }
    return false;
}

bool clsGestorCopiaSeguridad::booDescomprimirFichero(const std::string& destino, const Cabecera& cabecera,
                                                     const std::string& miembro) {
    return ui::trappedBool("Descomprimir fichero", [&] {
        if (UTL_FIC::booExisteFichero(destino) && !booGuardarCopiaBAK(destino)) return false;
        // Stopped at the first byte past the size the header records.
        if (!wrappers::clsCompresorPkware().bPKWExtract(miembro, destino, tamañoOriginal(cabecera)) ||
            std::filesystem::file_size(os::nativePath(destino)) != tamañoOriginal(cabecera)) {
            aviso(texto("No se ha podido descomprimir el fichero", "Fitxategia ezin izan da deskonprimatu"), "QVD");
            return false;
        }
        return true;
    });
}

bool clsGestorCopiaSeguridad::booMiembrosRegistrados() const {
    const auto& miembros = archivo_.cabeceras();
    if (miembros.size() != colFicheros.size()) return false;
    for (std::size_t i = 0; i < miembros.size(); ++i)
        if (!vb::EqualText(vb::Trim(miembros[i].SUBRUTINA), vb::Trim(colFicheros[i].SUBRUTINA)) ||
            !vb::EqualText(vb::Trim(miembros[i].NOMBRE), vb::Trim(colFicheros[i].NOMBRE)))
            return false;
    return true;
}

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor) {
    const std::string carpeta = strComponerRutaCopia(strCarpetaTrabajo, "_TmpCs");
    bool tomada = false;
    const bool ok = ui::trappedBool("Restaurar", [&] {
        p_booCancelado = false;
        EnCurso enCurso(temporales_);
        // What a restore killed half way left beside the files it replaces.
        for (const Fichero& f : colFicheros)
            os::removeLeftAsideFiles(
                os::nativePath(strComponerRutaCopia(strCarpetaTrabajo, strComponerRutaCopia(f.SUBRUTINA, f.NOMBRE))));
        if (!booTomarCarpeta(carpeta)) return false;
        tomada = true;
        UTL_FIC::VaciarCarpeta(carpeta);
        const auto elegido = ventanas_->elegirArchivoRestaurar(strIdioma, strCarpetaSeleccionArchivos);
        if (!elegido) {
            p_booCancelado = true;
            return true;
        }
        std::string restaurado;
        {
            ui::BusyPointer reloj;
            if (vb::Trim(*elegido).empty()) return false;
            if (!archivo_.booRecuperarCabeceras(*elegido, strClave)) return false;
            // Only the files registered may come out of an archive, or it could put any file
            // of the work folder in place of the database.
            if (!booMiembrosRegistrados()) {
                aviso("No se pudo encontrar la base de datos del programa.");
                return false;
            }
            if (!booRecomponerFicheros(*elegido, false, p_booCancelado, carpeta, restaurado)) return p_booCancelado;
        }
        if (!UTL_FIC::booExisteFichero(restaurado)) {
            aviso("No se pudo completar la restauración ya que no se encontró el archivo temporal de la copia: '" +
                  restaurado + "'.");
            return false;
        }
        const std::string destino = strComponerRutaCopia(strCarpetaTrabajo, UTL_FIC::strExtraerNombreFichero(restaurado));
        if (!UTL_FIC::booExisteFichero(destino)) {
            aviso("No se pudo encontrar la base de datos del programa.");
            return false;
        }
        ui::BusyPointer reloj;
        // No damaged database replaces or feeds the current one.
        if (esBaseDeDatos(restaurado) && !booBaseIntegra(restaurado)) return false;
        // The current data are kept in "_bak" before anything overwrites them.
        if (!booGuardarCopiaBAK(destino)) return false;
        return p_booUtilizarConversor ? objConversorBD.booTranspasarDatos(restaurado, destino)
                                      : booReemplazarBaseDatos(restaurado, destino);
    });
    // Only the folder the restore took goes: nothing that stood at its name instead.
    if (tomada && ocupado(carpeta)) UTL_FIC::booEliminarCarpeta(carpeta);
    return ok;
}

}  // namespace copia
