/*
 * Builds one tagged submission file from entries added one at a time. Each AddDeclaracion appends
 * a DECLAR block to one temporary file and a numbered REG block to another, so little is held in
 * memory. booGenerarFichero then joins both into a body file, adds the printed-forms data and
 * passes the body to CrearFichero, which digests it, wraps it in ENVIO, keeps a plain copy and
 * zips the result. The entry counter ties the two blocks of an entry together, so entries must be
 * added before generating. Generating consumes the printed-forms files.
 */
#include "outside/xml/clsGestor_XML.h"

#include <filesystem>
#include <fstream>

#include "common/UTL_FIC.h"
#include "outside/wrappers/clsCompresorZip.h"
#include "outside/wrappers/clsFicTemporal.h"
#include "outside/wrappers/clsQvdMD5.h"
#include "outside/xml/EtiquetasXML.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace xml {

namespace fs = std::filesystem;

namespace {

// Opens the file for appending (created when missing).
bool booAbrir(FicheroXML& fichero, const std::string& ruta) {
    return ui::trappedBool("Abrir fichero", [&] {
        // Append mode lets the same file be closed and reopened several times while it grows. It
        // also means an existing file is never truncated here, so a caller that needs a fresh file
        // must remove the old one first.
        fichero.open(os::nativePath(ruta), std::ios::binary | std::ios::app);
        if (!fichero) fichero.Fallo();
        return true;
    });
}

// The state is tested after close because buffered bytes may only reach the disk then, and a full
// disk can first show up here. The failure stays in the trap: callers get no result.
void Cerrar(FicheroXML& fichero) {
    ui::trapped<int>("Cerrar fichero", 0, [&] {
        fichero.close();
        if (!fichero) fichero.Fallo();
        return 0;
    });
}

std::string numero(long n) { return std::to_string(n); }

std::string subregistro(long orden, const std::string& linea) {
    return EtiquetaApertura("SUBREG", {{"ORDEN", numero(orden)}}) + linea + EtiquetaCierre("SUBREG");
}

bool borrar(const std::string& ruta) { return UTL_FIC::booBorrarFichero(ruta, UTL_FIC::BorradoFichero::RutaExacta); }

}  // namespace

bool ConcatenarFicheros(const std::string& p_strDestino, const std::string& p_strOrigen) {
    return ui::trappedBool("Concatenar Ficheros", [&] {
        // The source is opened before the target, so a missing source leaves the target untouched
        // and uncreated.
        std::ifstream origen(os::nativePath(p_strOrigen), std::ios::binary);
        if (!origen) os::raiseSystemError(errno);
        FicheroXML destino;
        destino.open(os::nativePath(p_strDestino), std::ios::binary | std::ios::app);
        if (!destino) destino.Fallo();
        char bloque[512];
        // The last read usually comes up short and sets the fail state, yet gcount still tells how
        // many bytes arrived. A source of 1300 bytes is written as 512, 512 and 276; the next read
        // yields 0 and ends the loop. An empty source writes nothing and still succeeds.
        while (origen.read(bloque, sizeof bloque) || origen.gcount() > 0) {
            destino.write(bloque, origen.gcount());
            if (!destino) destino.Fallo();
        }
        destino.close();
        if (!destino) destino.Fallo();
        return true;
    });
}

// Nothing thrown here reaches the creator of the object. A path that could not be set stays empty,
// which is what the destructor tests before deleting.
clsGestor_XML::clsGestor_XML() {
    try {
        strQVDNET = os::joinPath(os::programFolder().string(), "QVDNET.TXT");
        strFicheroDeclaraciones = wrappers::clsFicTemporal().strCrear();
        strFicheroRegistros = wrappers::clsFicTemporal().strCrear();
    } catch (...) {
    }
}

// Exceptions are swallowed because one leaving a destructor would end the program.
clsGestor_XML::~clsGestor_XML() {
    try {
        BorrarImpresos();
        if (!strFicheroDeclaraciones.empty()) borrar(strFicheroDeclaraciones);
        if (!strFicheroRegistros.empty()) borrar(strFicheroRegistros);
    } catch (...) {
    }
}

// The object owns the printed-forms files whose paths it was given and deletes them, either once
// they are written into the body or when it is destroyed. Callers must not count on them
// afterwards. Clearing the list keeps a second call from deleting the same paths again.
void clsGestor_XML::BorrarImpresos() {
    for (const std::string& ruta : colFicherosImpresos)
        if (!vb::Trim(ruta).empty()) borrar(ruta);
    colFicherosImpresos.clear();
}

bool clsGestor_XML::booCargarFormato(db::Database& p_Dtb, const std::string& p_strTabla) {
    return objFormato.booCargarFormato(p_Dtb, p_strTabla);
}

void clsGestor_XML::AgregarMAC_RP(const std::shared_ptr<MAC>& p_Datos, bool p_booPresentador) {
    ui::trapped<int>("AgregarMAC_RP", 0, [&] {
        // Both lists are created together, so testing one is enough to know that the other exists.
        // colObtenerMAC_RP relies on this. The pointers are shared with the caller, so later
        // changes to the values are seen here too.
        if (!colPresentador) {
            colPresentador = std::make_unique<std::vector<std::shared_ptr<MAC>>>();
            colDeclarantes = std::make_unique<std::vector<std::shared_ptr<MAC>>>();
        }
        (p_booPresentador ? colPresentador : colDeclarantes)->push_back(p_Datos);
        return 0;
    });
}

void clsGestor_XML::AddDeclaracion(std::shared_ptr<MAC> p_Datos, std::shared_ptr<TablasXML> p_colDatosTablas,
                                   std::shared_ptr<const RegistrosDeclaracion> p_colPDF, bool p_booPresentador,
                                   const std::string& p_strFicheroCoordenadas) {
    LectorRegistros registros;
    // Without a list the reader stays an empty function, and the entry gets a REG block with no
    // SUBREG inside. The lambda holds its own shared pointer, which keeps the list alive while it
    // is read.
    if (p_colPDF)
        registros = [p_colPDF](const std::function<void(const std::string&)>& escribir) {
            for (const std::string& registro : *p_colPDF) escribir(registro);
        };
    AddDeclaracion(std::move(p_Datos), std::move(p_colDatosTablas), registros, p_booPresentador,
                   p_strFicheroCoordenadas);
}

void clsGestor_XML::EscribirRegistros(long p_lngEntrada, const LectorRegistros& p_Registros) {
    FicheroXML fichero;
    if (!booAbrir(fichero, strFicheroRegistros)) return;
    EscribirLinea(fichero, EtiquetaApertura("REG", {{"NAME", numero(p_lngEntrada)}}));
    // Calling an empty std::function would throw, hence the test. The REG pair is written either
    // way, so the entry keeps its block in the records file.
    if (p_Registros) {
        long j = 0;
        // ORDEN restarts with every entry: the counter is raised before use, so the first record
        // gets 1.
        p_Registros([&](const std::string& registro) { EscribirLinea(fichero, subregistro(++j, registro)); });
    }
    EscribirLinea(fichero, EtiquetaCierre("REG"));
    Cerrar(fichero);
}

void clsGestor_XML::AddDeclaracion(std::shared_ptr<MAC> p_Datos, std::shared_ptr<TablasXML> p_colDatosTablas,
                                   const LectorRegistros& p_Registros, bool p_booPresentador,
                                   const std::string& p_strFicheroCoordenadas) {
    // Copied on every call because booDesarrollo is a public field that may change between calls.
    objFormato.booDesarrollo = booDesarrollo;
    ui::StepRunner pasos("Añadir declaración");
    // The number is taken before anything is written, and the same value names both the DECLAR and
    // the REG block. Presenter entries count as well.
    const long entrada = ++lngEntradas;
    FicheroXML fichero;
    if (booAbrir(fichero, strFicheroDeclaraciones)) {
        pasos.step([&] { EscribirLinea(fichero, EtiquetaApertura("DECLAR", {{"NAME", numero(entrada)}})); });
        pasos.step([&] { objFormato.EscribirSeccion("RI", fichero, p_Datos.get(), nullptr, true, ""); });
        pasos.step([&] {
            objFormato.EscribirSeccion(strNomRegistroP, fichero, p_Datos.get(), p_colDatosTablas.get(), false, "");
        });
        pasos.step([&] { EscribirLinea(fichero, EtiquetaCierre("DECLAR")); });
        Cerrar(fichero);
    }
    pasos.step([&] { EscribirRegistros(entrada, p_Registros); });
    AgregarMAC_RP(p_Datos, p_booPresentador);
    // Added even when the path is blank, so that the k-th path belongs to the k-th entry. Skipping
    // blanks here would shift the numbers of the later ones.
    pasos.step([&] { colFicherosImpresos.push_back(p_strFicheroCoordenadas); });
}

// Positions count from 1 within their own list, not by entry number: with a presenter added first,
// the second entry is declarant 1. For the presenter p_lngDeclarante is ignored. Asking for
// declarant 3 when two are loaded, or for 0, shows the message and returns null.
std::shared_ptr<MAC> clsGestor_XML::colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante) const {
    return ui::trapped<std::shared_ptr<MAC>>("colObtenerMAC_RP", nullptr, [&]() -> std::shared_ptr<MAC> {
        if (!colPresentador) {
            ui::msgBox("No se ha agregado ningún MAC_RP al objeto");
            return nullptr;
        }
        const auto& lista = p_booPresentador ? *colPresentador : *colDeclarantes;
        const long posicion = p_booPresentador ? 1 : p_lngDeclarante;
        if (posicion < 1 || posicion > static_cast<long>(lista.size())) {
            ui::msgBox("No se encuentra el MAC_RC número " + numero(posicion) + ". (Número de MAC_RP cargados= " +
                           numero(static_cast<long>(lista.size())) + " ).",
                       ui::style::Information);
            return nullptr;
        }
        return lista[static_cast<std::size_t>(posicion - 1)];
    });
}

bool clsGestor_XML::booGenerarFichero(const std::string& p_strFichero, const MAC& p_colDatos,
                                      bool p_booGenerarUnRegPorPag) {
    objFormato.booDesarrollo = booDesarrollo;
    const long entradas = lngEntradas;
    // The limit itself is allowed: with the default of 100, entry 100 passes and 101 gives "E1".
    // Refusing also deletes the DECLAR blocks gathered so far.
    if (entradas > lngMaxDeclaraciones) {
        strCodigoError = "E1";
        borrar(strFicheroDeclaraciones);
        return false;
    }
    ui::StepRunner pasos("Generar fichero");
    std::string cuerpo;
    pasos.step([&] { cuerpo = wrappers::clsFicTemporal().strCrear(); });
    FicheroXML fichero;
    if (cuerpo.empty() || !booAbrir(fichero, cuerpo)) return false;
    pasos.step([&] {
        objFormato.EscribirSeccion("R0", fichero, &p_colDatos, nullptr, true, "");
        EscribirLinea(fichero, EtiquetaApertura("RD", {{"NUMERO", numero(entradas)}}));
    });
    // The stream has to be closed before ConcatenarFicheros opens the same path through its own
    // stream. Text still in this buffer would otherwise land after the appended blocks. The same
    // close, append, reopen sequence repeats for the records below.
    Cerrar(fichero);
    if (!ConcatenarFicheros(cuerpo, strFicheroDeclaraciones)) {
        borrar(cuerpo);
        return false;
    }
    if (!booAbrir(fichero, cuerpo)) {
        borrar(cuerpo);
        return false;
    }
    pasos.step([&] {
        EscribirLinea(fichero, EtiquetaCierre("RD"));
        EscribirLinea(fichero, EtiquetaApertura("DATOS"));
    });
    Cerrar(fichero);
    if (!ConcatenarFicheros(cuerpo, strFicheroRegistros) || !booAbrir(fichero, cuerpo)) {
        borrar(cuerpo);
        return false;
    }
    pasos.step([&] { EscribirLinea(fichero, EtiquetaCierre("DATOS")); });
    if (entradas > 0) {
        pasos.step([&] {
            EscribirLinea(fichero, EtiquetaApertura("IMPRESOS"));
            for (long k = 1; k <= static_cast<long>(colFicherosImpresos.size()); ++k) {
                const std::string& ruta = colFicherosImpresos[static_cast<std::size_t>(k - 1)];
                // Blank paths are passed over but still count in k. A forms file that fails marks
                // the run as failed, and the loop goes on with the next one.
                if (!vb::Trim(ruta).empty() && !booAgregarInfoImpresos(fichero, ruta, k, p_booGenerarUnRegPorPag))
                    pasos.fail();
            }
            EscribirLinea(fichero, EtiquetaCierre("IMPRESOS"), false);
            BorrarImpresos();
        });
    }
    // The body must be complete on disk before CrearFichero reads it back for the digest.
    Cerrar(fichero);
    if (!CrearFichero(cuerpo, p_strFichero)) pasos.fail();
    borrar(cuerpo);
    return pasos.ok();
}

// Turns one print-record file into REG blocks. Each line becomes a SUBREG; a PAG line may first
// close the current REG and open another, while a DOC line is only remembered. Unreadable records
// stop the reading with a message and a false result.
bool clsGestor_XML::booAgregarInfoImpresos(FicheroXML& p_Fichero, const std::string& p_strRuta, long p_lngEntrada,
                                           bool p_booPorPagina) {
    if (!UTL_FIC::booExisteFichero(p_strRuta)) {
        ui::msgBox("Error al agregar la generación de información de los impresos al fichero XML: No se encuentra '" +
                       p_strRuta + "'.",
                   ui::style::Information);
        return false;
    }
    bool ok = true;
    ui::trapped<int>("booAgregarInfoImpresos", 0, [&] {
        if (!objLectorImpresos) vb::raise(vb::err::ObjectVariableNotSet);
        std::ifstream entrada(os::nativePath(p_strRuta), std::ios::binary);
        if (!entrada) os::raiseSystemError(errno);
        // Per page the numbering starts at 1, by group at the entry's own number. Either way it
        // rises by one with each REG opened.
        long reg = p_booPorPagina ? 1 : p_lngEntrada, sub = 0;
        bool abierto = false;
        std::string grupoAnterior, lineaDOC, bytes;
        const auto escribir = [&](const std::string& linea) { EscribirLinea(p_Fichero, subregistro(++sub, linea)); };
        try {
            while (std::getline(entrada, bytes)) {
                // The file is read in binary, so getline leaves the carriage return of a CRLF line
                // end in place.
                if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
                const std::string linea = vb::decode(bytes, vb::CodePage::Windows1252);
                std::string tipo, resto;
                if (!objLectorImpresos->booDescomponerRegistroImpresion(linea, tipo, resto)) {
                    ui::msgBox("Error al descomponer el registro '" + linea + "'.", ui::style::Information);
                    ok = false;
                    break;
                }
                if (tipo == "DOC") {
                    // Held back instead of written, because each REG opened later repeats the
                    // latest DOC line as its first SUBREG.
                    lineaDOC = linea;
                } else if (tipo == "PAG") {
                    const auto grupo = objLectorImpresos->strGrupoPagina(resto);
                    if (!grupo) {
                        ui::msgBox("Error en el fichero de impresos: No se pudieron obtener los valores '" + resto + "'.",
                                   ui::style::Information);
                        ok = false;
                        break;
                    }
                    // Per page, reg was already raised when the last REG was opened, so the value
                    // always differs and forces a new block: page one stores "1" and leaves reg at
                    // 2, page two compares "2" with "1". By group, consecutive pages with the same
                    // group share a REG.
                    const std::string actual = p_booPorPagina ? numero(reg) : *grupo;
                    if (!abierto || actual != grupoAnterior) {
                        if (abierto) EscribirLinea(p_Fichero, EtiquetaCierre("REG"));
                        EscribirLinea(p_Fichero, EtiquetaApertura("REG", {{"NAME", numero(reg)}}));
                        abierto = true;
                        grupoAnterior = actual;
                        ++reg;
                        // Restarting here gives the DOC line ORDEN 1 and the page that opened the
                        // block ORDEN 2.
                        sub = 0;
                        escribir(lineaDOC);
                    }
                    escribir(linea);
                } else {
                    escribir(linea);
                }
            }
        } catch (...) {
            // Caught inside the outer trap so that control still reaches the lines after the loop.
            ok = false;
            ui::showFailure("booAgregarInfoImpresos", ui::describeCurrentException());
        }
        entrada.close();
        EscribirLinea(p_Fichero, EtiquetaCierre("REG"));
        return 0;
    });
    // The pointer is tested again because the error raised for a missing reader ends in the trap
    // without changing ok.
    return ok && objLectorImpresos != nullptr;
}

bool clsGestor_XML::CrearFichero(const std::string& p_strCuerpo, const std::string& p_strFichero) {
    return ui::trappedBool("Crear fichero", [&] {
        std::string digest;
        {
            wrappers::clsQvdMD5 sello;
            sello.booUtilizarTemporal = true;
            if (!sello.booCodificarFichero(p_strCuerpo)) {
                ui::msgBox("Error al generar el MD5", ui::style::Critical, "Generar fichero");
                return false;
            }
            // The digest covers the body alone, without the ENVIO tags or the RC section that
            // carries it. The body must therefore not change between this point and its being
            // appended below.
            digest = sello.strMD5();
            sello.DestruirFicheroTemporal();
        }
        // The name keeps the target's extension as part of it, so targets that differ only in
        // extension get different working files.
        const std::string cabecera = UTL_FIC::strComponerRuta(
            UTL_FIC::strDirectorioTemporal(), UTL_FIC::strExtraerNombreSinExtension(p_strFichero) + "_" +
                                                  UTL_FIC::strExtraerExtension(p_strFichero) + ".tmp");
        {
            std::error_code ec;
            // A leftover from an earlier run would be appended to, since booAbrir never truncates.
            // A file that does not exist is no error here.
            fs::remove(os::nativePath(cabecera), ec);
            FicheroXML fichero;
            if (!booAbrir(fichero, cabecera)) return false;
            // It holds the declarations, and so does the plain copy made from it.
            fs::permissions(os::nativePath(cabecera), fs::perms::owner_read | fs::perms::owner_write, ec);
            EscribirLinea(fichero, EtiquetaApertura("ENVIO"));
            objFormato.EscribirSeccion("RC", fichero, nullptr, nullptr, true, digest);
            Cerrar(fichero);
        }
        if (!ConcatenarFicheros(cabecera, p_strCuerpo)) {
            borrar(cabecera);
            return false;
        }
        {
            FicheroXML fichero;
            if (booAbrir(fichero, cabecera)) {
                EscribirLinea(fichero, "");
                EscribirLinea(fichero, EtiquetaCierre("ENVIO"));
                Cerrar(fichero);
            }
        }
        {
            std::error_code ec;
            // The result in ec is not looked at: failing to refresh the plain copy does not stop
            // the zip from being made.
            fs::copy_file(os::nativePath(cabecera), os::nativePath(strQVDNET), fs::copy_options::overwrite_existing, ec);
        }
        wrappers::clsCompresorZip zip;
        zip.AddFile(cabecera);
        std::string causa;
        const bool comprimido = zip.booComprimir(p_strFichero, causa);
        if (!comprimido)
            ui::msgBox("Error al comprimir fichero" + (causa.empty() ? std::string() : "\r\n" + causa),
                       ui::style::Information, "Crear Fichero");
        borrar(cabecera);
        std::error_code ec;
        const auto tamano = fs::file_size(os::nativePath(p_strFichero), ec);
        // A negative limit counts as 0. With the default of 10000 a zip of 10000 bytes passes and
        // one of 10001 gives "E2". The size is only judged after a successful compression, but a
        // file that cannot be measured gives "E2" in both cases.
        if (ec || (comprimido && tamano > static_cast<std::uintmax_t>(std::max<std::int32_t>(lngMaxTamaño, 0)))) {
            strCodigoError = "E2";
            // After a failed compression the file there is the earlier one, left as it was.
            if (comprimido) borrar(p_strFichero);
            if (ec) ui::showFailure("Crear fichero", vb::runtimeErrorText(vb::err::FileNotFound));
            return false;
        }
        return comprimido;
    });
}

}  // namespace xml
