#include "tools/backup/clsGestorCopiaSeguridad.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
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

// The size of the plain file `nombre` of the folder, looked at without following a link; -1
// when no plain file stands there.
std::intmax_t tamañoEn(const os::OpenFolder& carpeta, const std::string& nombre) {
    struct stat estado {};
    if (::fstatat(carpeta.descriptor(), nombre.c_str(), &estado, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(estado.st_mode))
        return -1;
    return estado.st_size;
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

// Where a member goes below the folder it is restored into.
std::string nombreEnCarpeta(const Cabecera& c) {
    const std::string subruta = vb::Trim(c.SUBRUTINA);
    return subruta.empty() ? vb::Trim(c.NOMBRE) : UTL_FIC::strComponerRuta(subruta, c.NOMBRE);
}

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
    fuentes_.clear();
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
    fuentes_.clear();
    bool ok = true;
    for (const Fichero& f : colFicheros) {
        const std::string origen = strComponerRutaCopia(strCarpetaTrabajo, strComponerRutaCopia(f.SUBRUTINA, f.NOMBRE));
        Temporal comprimido{strTemporal()};
        std::string causa;
        if (!abrirFuente(origen, causa) ||
            !wrappers::clsCompresorPkware().bPKWCompress(fuentes_.back(), comprimido.ruta, causa)) {
            // The fixed text, and what kept it from compressing on a line of its own.
            aviso(texto("No se ha podido comprimir el fichero", "Fitxategia ezin izan da konprimatu") +
                      (causa.empty() ? "" : "\r\n" + causa),
                  "QVD");
            strCausaFallo = causa;
            ok = false;
            break;
        }
        if (!archivo_.booRellenarCabeceras(f.SUBRUTINA, f.NOMBRE, tamaño(comprimido.ruta), fuentes_.back().size()) ||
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

bool clsGestorCopiaSeguridad::abrirFuente(const std::string& origen, std::string& causa) {
    try {
        fuentes_.emplace_back(os::nativePath(origen));
        return true;
    } catch (const vb::Error& e) {
        causa = e.description();
        return false;
    }
}

bool clsGestorCopiaSeguridad::booComprobarCopiaSeguridad(const std::string& archivo) {
    return ui::trappedBool("Comprobar Copia Seguridad", [&] {
        archivo_.VaciarCabeceras();
        if (!archivo_.booRecuperarCabeceras(archivo, strClave)) return false;
        bool cancelado = false;
        std::string restaurado;
        return booRecomponerFicheros(archivo, true, cancelado, restaurado);
    });
}

bool clsGestorCopiaSeguridad::booRecomponerFicheros(const std::string& archivo, bool comprobar, bool& cancelado,
                                                    std::string& restaurado, const Carpetas* carpetas) {
    cancelado = false;
    restaurado.clear();
    const std::size_t miembros = archivo_.cabeceras().size();
    std::size_t leidos = 0;
    return archivo_.booCortarMiembros(archivo, *temporales_, [&](const Cabecera& c, const std::string& miembro) {
        const std::size_t n = leidos++;
        if (comprobar || !carpetas) return n < fuentes_.size() && booComprobarArchivo(c, miembro, fuentes_[n]);
        bool dañada = false;
        if (miembros == 1 && !booAceptarContenido(archivo, c, miembro, dañada)) {
            cancelado = !dañada;  // a damaged member is a failure, not the user's refusal
            return false;
        }
        const std::string nombre = nombreEnCarpeta(c);
        if (!booDescomprimirFichero(*carpetas, nombre, c, miembro)) return false;
        restaurado = nombre;
        return true;
    });
}

bool clsGestorCopiaSeguridad::booComprobarArchivo(const Cabecera& cabecera, const std::string& miembro,
                                                  const os::OpenedFile& origen) {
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
    avisoDescompresion(problema->description());
    return false;
}

void clsGestorCopiaSeguridad::avisoDescompresion(const std::string& causa) const {
    const std::string fijo = texto("No se ha podido descomprimir el fichero", "Fitxategia ezin izan da deskonprimatu");
    aviso(causa.empty() ? fijo : fijo + "\r\n" + causa, "QVD");
}

bool clsGestorCopiaSeguridad::booAceptarContenido(const std::string& archivo, const Cabecera& cabecera,
                                                  const std::string& miembro, bool& dañada) {
    return ui::trappedBool("Aceptar Contenido", [&] {
        Temporal base{strTemporal()};
        // Extracted straight into the temporary file: there is nothing of the user's to keep.
        const wrappers::clsCompresorPkware compresor;
        std::string causa;
        if (!compresor.bPKWExtract(miembro, base.ruta, tamañoOriginal(cabecera), causa) ||
            std::filesystem::file_size(base.ruta) != tamañoOriginal(cabecera)) {
            avisoDescompresion(causa);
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

bool clsGestorCopiaSeguridad::booGuardarCopiaBAK(const os::OpenFolder& trabajo, const os::OpenFolder& carpeta,
                                                 const std::string& fichero) {
    const auto bak = tomarCarpeta(trabajo, "_bak");
    if (!bak) return false;
    const std::string nombre = archivo_.cabeceras().empty()
                                   ? UTL_FIC::strExtraerNombreSinExtension(fichero)
                                   : UTL_FIC::strExtraerNombreSinExtension(vb::Trim(archivo_.cabeceras().front().NOMBRE));
    // What restores killed while they placed their copy left there.
    os::removeLeftAsideFilesIn(bak->handlePath(), nombre + "*.BAK");
    std::string copia;
    for (long n = 1;; ++n) {
        copia = nombre + std::to_string(n) + ".BAK";
        if (!bak->holdsName(copia)) break;
    }
    if (!UTL_FIC::booCopiarFichero(carpeta, fichero, *bak, copia)) return false;
    strFicheroBAK = bak->shownPathOf(copia).string();
    return true;
}

std::optional<os::OpenFolder> clsGestorCopiaSeguridad::tomarCarpeta(const os::OpenFolder& trabajo,
                                                                    const std::string& nombre) {
    try {
        return trabajo.take(nombre);
    } catch (const vb::Error& e) {
        aviso("No se pudo crear '" + strComponerRutaCopia(strCarpetaTrabajo, nombre) + "'.\r\n" +
              vb::runtimeErrorText(e.number()));
    }
    return std::nullopt;
}

bool clsGestorCopiaSeguridad::booDescomprimirFichero(const Carpetas& carpetas, const std::string& nombre,
                                                     const Cabecera& cabecera, const std::string& miembro) {
    return ui::trappedBool("Descomprimir fichero", [&] {
        const os::OpenFolder& destino = carpetas.temporal;
        if (destino.holdsPlainFile(nombre) && !booGuardarCopiaBAK(carpetas.trabajo, destino, nombre)) return false;
        // Stopped at the first byte past the size the header records; written aside in the
        // folder held open and renamed over whatever stands at the name, never through it.
        const wrappers::clsCompresorPkware compresor;
        std::string causa;
        if (!compresor.bPKWExtract(miembro, destino.handlePathOf(nombre).string(), tamañoOriginal(cabecera), causa) ||
            tamañoEn(destino, nombre) != static_cast<std::intmax_t>(tamañoOriginal(cabecera))) {
            avisoDescompresion(causa);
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
    std::optional<os::OpenFolder> trabajo, temporal;
    const bool ok = ui::trappedBool("Restaurar", [&] {
        p_booCancelado = false;
        EnCurso enCurso(temporales_);
        // What a restore killed half way left beside the files it replaces.
        for (const Fichero& f : colFicheros)
            os::removeLeftAsideFiles(
                os::nativePath(strComponerRutaCopia(strCarpetaTrabajo, strComponerRutaCopia(f.SUBRUTINA, f.NOMBRE))));
        try {
            trabajo.emplace(os::nativePath(strCarpetaTrabajo));
        } catch (const vb::Error& e) {
            aviso("No se pudo crear '" + strComponerRutaCopia(strCarpetaTrabajo, "_TmpCs") + "'.\r\n" +
                  vb::runtimeErrorText(e.number()));
            return false;
        }
        temporal = tomarCarpeta(*trabajo, "_TmpCs");
        if (!temporal) return false;
        UTL_FIC::VaciarCarpeta(*temporal);
        // What restores killed while they unpacked left aside there, save what a live run holds.
        os::removeLeftAsideFilesIn(temporal->handlePath(), "*");
        const auto elegido = ventanas_->elegirArchivoRestaurar(strIdioma, strCarpetaSeleccionArchivos);
        if (!elegido) {
            p_booCancelado = true;
            return true;
        }
        const Carpetas carpetas{*trabajo, *temporal};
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
            if (!booRecomponerFicheros(*elegido, false, p_booCancelado, restaurado, &carpetas))
                return p_booCancelado;
        }
        if (restaurado.empty() || !temporal->holdsPlainFile(restaurado)) {
            aviso("No se pudo completar la restauración ya que no se encontró el archivo temporal de la copia: '" +
                  (restaurado.empty() ? std::string() : temporal->shownPathOf(restaurado).string()) + "'.");
            return false;
        }
        const std::string destino = UTL_FIC::strExtraerNombreFichero(restaurado);
        if (!trabajo->holdsPlainFile(destino)) {
            aviso("No se pudo encontrar la base de datos del programa.");
            return false;
        }
        ui::BusyPointer reloj;
        // No damaged database replaces or feeds the current one.
        if (esBaseDeDatos(restaurado) && !booBaseIntegra(temporal->realPathOf(restaurado).string())) return false;
        // The current data are kept in "_bak" before anything overwrites them.
        if (!booGuardarCopiaBAK(*trabajo, *trabajo, destino)) return false;
        return p_booUtilizarConversor ? objConversorBD.booTranspasarDatos(*temporal, restaurado, *trabajo, destino)
                                      : booReemplazarBaseDatos(*temporal, restaurado, *trabajo, destino);
    });
    // Only the folder the restore took goes: nothing that stood at its name instead.
    if (temporal) UTL_FIC::booEliminarCarpeta(*trabajo, "_TmpCs", *temporal);
    return ok;
}

}  // namespace copia
