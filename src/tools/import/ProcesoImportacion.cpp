#include "tools/import/ProcesoImportacion.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <new>
#include <utility>

#include "common/UTL_FIC.h"
#include "common/UTL_FOR.h"
#include "platform/os/LineReader.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "validation/fields/FuncionesBasicas.h"

namespace {

namespace fs = std::filesystem;

const char* const RechazoTodo = "No se tratan más registros debido un error graves en el fichero.";
const std::string TituloProcesar = "Procesar Fichero";
const std::string TituloGrid = "Configurar Grid";
const std::string TituloObtener = "Obtener Datos Importación";
const std::string TituloRealizar = "Realizar Importación";

std::vector<std::string> textos(const formats::Valores& lista) {
    std::vector<std::string> out;
    for (const auto& v : lista) out.push_back(formats::textoValor(v));
    return out;
}

// About how many records a file of `bytes` holds at the shortest record length and a line end:
// room reserved for them, so that the kept records are not moved as they come (what is not
// filled is never touched).
std::size_t registrosCaben(const formats::clsProcesadorFicheros& motor, std::uintmax_t bytes) {
    std::int32_t corto = 0;
    for (const auto& formato : motor.colFormatos()) {
        const std::int32_t largo = formato->lnglongitud();
        if (largo > 0 && (corto == 0 || largo < corto)) corto = largo;
    }
    return corto == 0 ? 0 : static_cast<std::size_t>(bytes / (static_cast<std::uintmax_t>(corto) + 1));
}

// The decimal digits of `n` appended to `texto`.
void anexarNumero(std::string& texto, std::uintmax_t n) {
    char cifras[std::numeric_limits<std::uintmax_t>::digits10 + 1];
    const char* fin = std::to_chars(cifras, cifras + sizeof cifras, n).ptr;
    texto.append(cifras, static_cast<std::size_t>(fin - cifras));
}

// "K_" and the record's number.
std::string claveRegistro(long numero) {
    char texto[2 + std::numeric_limits<long>::digits10 + 2] = {'K', '_'};
    const char* fin = std::to_chars(texto + 2, texto + sizeof texto, numero).ptr;
    return std::string(texto, static_cast<std::size_t>(fin - texto));
}

// `hechos` of `total` as "12.34%" into `texto`, two decimals rounded to nearest, the regional
// separator in place of the point; "100.00%" of nothing.
void porcentaje(std::string& texto, std::uintmax_t hechos, std::uintmax_t total, const std::string& separador) {
    texto.clear();
    constexpr std::uintmax_t Centesimas = 10000;
    if (total > 0 && hechos <= std::numeric_limits<std::uintmax_t>::max() / Centesimas) {
        const std::uintmax_t q = hechos * Centesimas / total, r = hechos * Centesimas % total;
        const std::uintmax_t desdeMitad = 2 * r > total ? 2 * r - total : total - 2 * r;
        // Far enough from a half that the rounding of a double would not tell otherwise.
        if (desdeMitad > total / (1u << 20)) {
            const std::uintmax_t redondeado = q + (2 * r > total ? 1 : 0);
            const std::uintmax_t decimales = redondeado % 100;
            anexarNumero(texto, redondeado / 100);
            texto += separador;
            texto += static_cast<char>('0' + decimales / 10);
            texto += static_cast<char>('0' + decimales % 10);
            texto += '%';
            return;
        }
    }
    const double parte = total < 1 ? 1.0 : static_cast<double>(hechos) / static_cast<double>(total);
    char cifras[64];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, parte * 100, std::chars_format::fixed, 2).ptr;
    texto.assign(cifras, fin);
    if (const auto punto = texto.find('.'); punto != std::string::npos) texto.replace(punto, 1, separador);
    texto += '%';
}

}  // namespace

struct ProcesoImportacion::Linea {
    // The key of the last record of each entity, and its position when it was kept.
    struct Ultimo {
        std::string clave;
        long posicion = 0;
    };
    vb::Collection<Ultimo> ultimos;
    // For each entity, in the manager's order, the position in ultimos of its parent's; 0 for
    // a top entity, or a parent that is no entity (looked up by name, which raises).
    std::vector<long> padre;
    const Ultimo& ultimoPadre(std::size_t entidad, const clsEntidad& datos) const {
        return entidad < padre.size() && padre[entidad] != 0 ? ultimos[padre[entidad]] : ultimos[datos.strPadre];
    }
    // The entities that other entities name as their parent.
    std::vector<const clsEntidad*> padres;
    bool esPadre(const clsEntidad* entidad) const {
        return std::find(padres.begin(), padres.end(), entidad) != padres.end();
    }
    // Items of the last record of each format: the next one of that format is sized for them.
    std::map<std::string, std::size_t> camposFormato;
    // The grid's column names of each format, read once per analysis.
    std::map<std::string, std::vector<std::string>> columnasFormato;
    // The entity of the last format identified (entities do not change during an analysis).
    std::string formatoVisto;
    const clsEntidad* entidadVista = nullptr;
    const vb::FoldedKey* claveVista = nullptr;
    std::size_t lugarVisto = 0;
    // The data handed to the callback for the record being read, its storage kept.
    DatosImportacion datos;
    vb::CodePage juego = vb::CodePage::Windows1252;
    long lngNumRegistro = 0;
    bool error = false;
};

ProcesoImportacion::ProcesoImportacion(clsVorEduortacion& gestor)
    : gestor_(gestor) {}

std::string ProcesoImportacion::mensaje(const std::string& codigo) { return gestor_.objGestorMensajes.strMensaje(codigo); }

void ProcesoImportacion::ProcesarFichero(const std::string& fichero, const std::string& juegoCaracteres, long formato,
                                         AvanceImportacion& avance) {
    Linea estado;
    estado.juego = vb::UCase(vb::Trim(juegoCaracteres)) == "ASCII" ? vb::CodePage::Oem850 : vb::CodePage::Windows1252;
    const bool preparado = ui::trappedBool(TituloProcesar, [&] {
        booExisteAlguno_ = false;
        colDatosImportar_.clear();
        prestados_.clear();
        booHayImportables_ = false;
        booHayErrores_ = false;
        lngRechazados_ = 0;
        booLogIncompleto_ = false;
        lineasLog_.clear();
        formato_ = gestor_.colFormatosImportacion[formato];
        strFicheroLog_ = UTL_FIC::strComponerRuta(gestor_.strCarpetaLog, "Importacion.Log");
        gestor_.objArbolErrores.Inicializar();
        std::string tabla = formato_->strFichero;
        if (gestor_.objAppImportacion) gestor_.objAppImportacion->CargarFormato(tabla);
        std::error_code e;
        fs::remove(os::nativePath(strFicheroLog_), e);
        contadores_.clear();
        grids_.clear();
        clavesEntidad_.clear();
        clavesEntidad_.reserve(static_cast<std::size_t>(gestor_.colEntidades.count()));
        estado.datos.reserve(clavesEntidad_.capacity());  // a record and its ancestors
        for (const auto& entidad : gestor_.colEntidades) {
            clavesEntidad_.emplace_back(entidad->strNombre);
            contadores_.add(Contadores{}, entidad->strNombre);
            grids_.add(Grid{}, entidad->strNombre);
            estado.ultimos.add(Linea::Ultimo{}, entidad->strNombre);
        }
        for (const auto& hija : gestor_.colEntidades) {
            long padre = 0;
            if (!hija->booEsRaiz()) {
                const std::string nombre = vb::foldKey(hija->strPadre);
                for (std::size_t j = 0; j < clavesEntidad_.size() && padre == 0; ++j)
                    if (clavesEntidad_[j].folded() == nombre) padre = static_cast<long>(j) + 1;
            }
            estado.padre.push_back(padre);
            if (padre != 0) {
                const clsEntidad* suya = std::as_const(gestor_.colEntidades)[padre].get();
                if (!estado.esPadre(suya)) estado.padres.push_back(suya);
            }
        }
        return true;
    });
    if (!preparado) return;
    ui::trappedBool(TituloProcesar, [&] {
        if (gestor_.objAppImportacion) gestor_.objAppImportacion->booRechazarTodo = false;
        // Files of DOS software still end with its end-of-file mark.
        os::LineReader entrada(fichero, os::LineReader::FinalCtrlZ::EndOfFile);
        if (!entrada.isOpen() && entrada.openError() != ENOENT)
            os::raiseSystemErrorAt(entrada.openError(), os::nativePath(fichero));  // a link refused, a FIFO...
        if (!entrada.isOpen()) vb::raise(vb::err::FileNotFound, "No se ha encontrado el archivo '" + fichero + "'.");
        const auto longitud = static_cast<std::uintmax_t>(entrada.size());
        const std::string separadorMiles(1, vb::regional().thousandsSeparator);
        const std::string total = " / " + UTL_FOR::strCifrasConSeparadoresDeMiles(longitud, separadorMiles) + " Bytes.";
        try {
            colDatosImportar_.reserve(registrosCaben(*formato_->objGesFicheros, longitud));
        } catch (const std::bad_alloc&) {
            // Only room asked ahead: the records still come.
        }
        const std::string separadorDecimal(1, vb::regional().decimalSeparator);
        std::uintmax_t leidos = 0;
        std::string linea;
        std::string texto, porCiento;  // the progress texts, their storage kept from line to line
        std::int64_t inicio = 0;
        while (!avance.cancelado() && entrada.next(linea, inicio)) {
            // The line and its end, and the end-of-file mark the last line was read with.
            const auto paso = std::max<std::uintmax_t>(linea.size() + 2,
                                                       static_cast<std::uintmax_t>(entrada.bytesRead() - inicio));
            leidos = std::min(longitud, leidos + paso);
            texto.clear();
            UTL_FOR::anexarCifrasConSeparadoresDeMiles(texto, leidos, separadorMiles);
            texto += total;
            porcentaje(porCiento, leidos, longitud, separadorDecimal);
            avance.avanzar(static_cast<long>(paso), texto, porCiento);
            tratarLinea(linea, estado);
            if (estado.error) break;
        }
        return true;
    });
    ui::trappedBool(TituloProcesar, [&] {
        asentarTodos();
        return true;
    });
}

void ProcesoImportacion::tratarLinea(std::string& linea, Linea& estado) {
    InterfazImportacion* app = gestor_.objAppImportacion.get();
    // Both code pages read ASCII as it stands.
    if (!vb::isAscii(linea)) linea = vb::decode(linea, estado.juego);
    fields::FuncionesBasicas::booConvertirRegistroHOST(linea);
    formats::Valores rechazo, modificaciones;
    std::string nombreFormato;
    bool identificado = false;
    // The line as the engine reads it, made once the line is settled and again when it changes.
    formats::TextoRegistro texto{std::string_view()};
    // The counters of the record's entity once it is counted as processed, until it is judged.
    Contadores* sinJuzgar = nullptr;
    try {
        if (app && app->booRechazarTodo) {
            rechazo.add(vb::Variant(std::string(RechazoTodo)));
        } else {
            if (app) {
                tabla_ = formato_->strFichero;
                if (!app->booIdentificarRegistrosEspeciales(linea, nombreFormato, false, tabla_)) nombreFormato.clear();
            }
            const auto& motor = *formato_->objGesFicheros;
            texto = formats::TextoRegistro(linea);
            if (nombreFormato.empty()) nombreFormato = motor.strFormatoRegistro(texto);
            if (!nombreFormato.empty()) {
                bool sinHallazgos = false;
                if (motor.booCorregirErroresFormato(linea, texto, nombreFormato, modificaciones, sinHallazgos))
                    texto = formats::TextoRegistro(linea);
                // A record that passed whole is not verified a second time.
                identificado = sinHallazgos || motor.booVerificarRegistro_Extendida(linea, rechazo, nombreFormato);
            }
        }
        const clsEntidad* entidad = nullptr;
        const vb::FoldedKey* claveEntidad = nullptr;
        std::size_t n = 0;  // the entity's place among the manager's
        if (identificado && nombreFormato == estado.formatoVisto) {
            entidad = estado.entidadVista;
            claveEntidad = estado.claveVista;
            n = estado.lugarVisto;
        } else if (identificado) {
            const std::string tipo = vb::UCase(vb::Trim(nombreFormato));
            for (const auto& e : gestor_.colEntidades) {
                if (e->strTipoRegistro == tipo) {
                    entidad = e.get();
                    if (n < clavesEntidad_.size()) claveEntidad = &clavesEntidad_[n];
                    break;
                }
                ++n;
            }
            estado.formatoVisto = nombreFormato;
            estado.entidadVista = entidad;
            estado.claveVista = claveEntidad;
            estado.lugarVisto = n;
        }
        // The entity's counters, grid and last record, added in the manager's order.
        const long posicion = static_cast<long>(n) + 1;
        if (!entidad) {
            rechazo.add(vb::Variant(mensaje("M_FORMATO_NO_TRATABLE")));
        } else {
            Contadores& cuenta = claveEntidad ? contadores_[posicion] : contadores_[entidad->strNombre];
            ++cuenta.procesados;
            if (app) {
                sinJuzgar = &cuenta;
                std::string clave = claveRegistro(++estado.lngNumRegistro);
                std::string clavePadre = entidad->booEsRaiz() ? std::string() : estado.ultimoPadre(n, *entidad).clave;
                Linea::Ultimo& ultimo = claveEntidad ? estado.ultimos[posicion] : estado.ultimos[entidad->strNombre];
                ultimo.clave = clave;
                ultimo.posicion = 0;
                // A record that no other names as its parent is held as its text when kept.
                const bool enTexto = !estado.esPadre(entidad);
                std::size_t prestado = 0;
                formats::ValoresPtr valores;
                if (enTexto) {
                    prestado = prestadoLibre();
                    valores = prestados_[prestado].valores;
                } else {
                    valores = formats::nuevosValores();
                    valores->reserve(estado.camposFormato[nombreFormato]);
                }
                bool leido = false;
                if (enTexto) {
                    leido = leer(prestados_[prestado], texto, nombreFormato);
                } else {
                    leido = formato_->objGesFicheros->booFTO_MAC_Registro(texto, *valores, nombreFormato);
                    estado.camposFormato[nombreFormato] = static_cast<std::size_t>(valores->count());
                }
                DatosImportacion& datos = estado.datos;
                long padre = 0;
                bool asociado = false;
                {
                    DatosImportacion::Refill relleno(datos);
                    asociado = booAsociarRegistro(*entidad, claveEntidad, valores, estado, relleno, padre);
                }
                sinJuzgar = nullptr;
                if (!asociado) {
                    ++cuenta.rechazados;
                    rechazo.add(vb::Variant(mensaje("M_ERROR_ASOCIAR")));
                } else {
                    bool rechazar = false, existe = false;
                    std::string k = clave, kp = clavePadre;
                    sinJuzgar = &cuenta;
                    const bool correcto =
                        app->booValidar(datos, entidad->strNombre, gestor_, k, kp, rechazar, existe, modificaciones);
                    sinJuzgar = nullptr;
                    if (rechazar) {
                        ++cuenta.rechazados;
                        rechazo.add(vb::Variant(entidad->strMensajeRechazo));
                    } else {
                        if (existe) booExisteAlguno_ = true;
                        if (enTexto && leido) {
                            colDatosImportar_.emplace(nullptr, entidad->strNombre, std::move(clave),
                                                      std::move(clavePadre), padre, linea, nombreFormato,
                                                      claveEntidad);
                            prestados_[prestado].posicion = colDatosImportar_.count();
                        } else {
                            if (enTexto) {
                                prestados_[prestado].valores = formats::nuevosValores();
                                prestados_[prestado].formato.clear();
                            }
                            colDatosImportar_.add(
                                clsDatoImp{valores, entidad->strNombre, std::move(clave), std::move(clavePadre), padre,
                                           {}, {}, claveEntidad});
                        }
                        ultimo.posicion = colDatosImportar_.count();
                        AgregarFilaGrid(claveEntidad ? grids_[posicion] : grids_[entidad->strNombre], texto, nombreFormato,
                                        estado);
                        if (correcto) {
                            ++cuenta.correctos;
                        } else {
                            ++cuenta.erroneos;
                            booHayErrores_ = true;
                        }
                        booHayImportables_ = true;
                        if (modificaciones.count() > 0) booHayErrores_ = true;
                    }
                }
            }
        }
    } catch (...) {
        ui::showFailure("Procesar Fichero", ui::describeCurrentException());
        estado.error = true;
        // A record that the failure left unjudged is a rejected one.
        if (sinJuzgar) ++sinJuzgar->rechazados;
        if (rechazo.count() == 0) rechazo.add(vb::Variant(mensaje("M_ERROR_ASOCIAR")));
    }
    // The record's values stay only where it was kept.
    soltarValores(estado.datos);
    if (rechazo.count() > 0) {
        ++lngRechazados_;
        std::vector<std::string> razones = textos(rechazo);
        EscribirLog(linea, razones);
    }
}

bool ProcesoImportacion::booAsociarRegistro(const clsEntidad& entidad, const vb::FoldedKey* clave,
                                            const formats::ValoresPtr& valores, const Linea& estado,
                                            DatosImportacion::Refill& datos, long& padre) {
    if (clave)
        datos.next(*clave) = valores;
    else
        datos.next(vb::FoldedKey(entidad.strNombre)) = valores;
    if (entidad.booEsRaiz()) return true;
    long k = estado.ultimoPadre(lugarEntidad(clave), entidad).posicion;
    padre = k;
    while (true) {
        if (k == 0) return false;
        agregarDato(datos, k);
        const clsDatoImp& dato = std::as_const(colDatosImportar_)[k];
        const std::size_t lugar = lugarEntidad(dato.claveEntidad);
        const clsEntidad& suya = lugar < clavesEntidad_.size() ? *gestor_.colEntidades[static_cast<long>(lugar) + 1]
                                                               : *gestor_.colEntidades[dato.strEntidad];
        if (suya.booEsRaiz()) return true;
        k = estado.ultimoPadre(lugar, suya).posicion;
    }
}

std::size_t ProcesoImportacion::lugarEntidad(const vb::FoldedKey* clave) const {
    return clave ? static_cast<std::size_t>(clave - clavesEntidad_.data()) : clavesEntidad_.size();
}

void ProcesoImportacion::AgregarFilaGrid(Grid& grid, const formats::TextoRegistro& linea, const std::string& formato,
                                         Linea& estado) {
    ui::trappedBool(TituloGrid, [&] {
        if (static_cast<long>(grid.filas.size()) >= MaximoFilasGrid) return true;
        auto [columnas, nuevas] = estado.columnasFormato.try_emplace(formato);
        std::vector<std::string>& nombres = columnas->second;
        if (nuevas) {
            formats::Valores campos;
            formato_->objGesFicheros->ObtenerDatosFormato(formato, campos);
            for (const auto& c : campos)
                if (auto datos = formats::comoValores(c)) nombres.push_back(formats::textoValor((*datos)[8]));
        }
        std::vector<std::string> fila;
        for (const std::string& n : nombres)
            fila.push_back(formato_->objGesFicheros->strFTO_ExtraerCampoRegistro(linea, n, {}, 0, formato));
        if (grid.columnas.empty()) grid.columnas = nombres;
        grid.filas.push_back(std::move(fila));
        return true;
    });
}

void ProcesoImportacion::EscribirLog(const std::string& linea, std::vector<std::string>& rechazo) {
    if (lngRechazados_ > MaximoLog) return;
    std::string numero = std::to_string(lngRechazados_);
    numero = numero.size() > 7 ? numero.substr(0, 7) : std::string(7 - numero.size(), ' ') + numero;
    std::string texto = numero + "  " + linea + "\r\n \r\n";
    for (const std::string& r : rechazo) texto += std::string(10, ' ') + "* " + r + "\r\n";
    texto += " \r\n";
    rechazo.clear();
    if (booLogIncompleto_) {
        retenerEnLog(texto);
        return;
    }
    const fs::path log = os::nativePath(strFicheroLog_);
    std::error_code e;
    const std::uintmax_t entero = fs::exists(log, e) ? fs::file_size(log, e) : 0;
    ui::trappedBool(TituloProcesar, [&] {
        try {
            os::FileWriter salida(log);
            salida.append(vb::encode(texto, vb::CodePage::Windows1252).value_or(texto));
            salida.close();
        } catch (...) {
            // The log keeps its whole entries; they and the rest of the analysis' are held here,
            // so the list of rejected records still shows every one that was counted.
            std::error_code ignorado;
            if (!e) fs::resize_file(log, entero, ignorado);
            try {
                retenerEnLog(vb::decode(os::readFile(log), vb::CodePage::Windows1252));
            } catch (...) {
            }
            retenerEnLog(texto);
            booLogIncompleto_ = true;
            throw;
        }
        return true;
    });
}

void ProcesoImportacion::retenerEnLog(const std::string& texto) {
    std::vector<std::string> lineas = vb::Split(texto, "\r\n");
    if (!lineas.empty() && lineas.back().empty()) lineas.pop_back();  // the last line's end
    for (std::string& l : lineas) lineasLog_.push_back(std::move(l));
}

bool ProcesoImportacion::ObtenerDatosImportacion(long i, DatosImportacion& datos) {
    soltarValores(datos);
    DatosImportacion::Refill relleno(datos);
    return ui::trappedBool(TituloObtener, [&] {
        for (long k = i; k != 0; k = colDatosImportar_[k].lngPadre) agregarDato(relleno, k);
        return true;
    });
}

void ProcesoImportacion::soltarValores(DatosImportacion& datos) {
    for (formats::ValoresPtr& valores : datos) valores.reset();
}

void ProcesoImportacion::agregarDato(DatosImportacion::Refill& datos, long posicion) {
    formats::ValoresPtr valores = valoresDe(posicion);
    const clsDatoImp& dato = std::as_const(colDatosImportar_)[posicion];
    if (dato.claveEntidad)
        datos.next(*dato.claveEntidad) = std::move(valores);
    else
        datos.next(vb::FoldedKey(dato.strEntidad)) = std::move(valores);
}

void ProcesoImportacion::RealizarImportacion(bool reemplazar, AvanceImportacion& avance) {
    errores_.clear();
    lngNoImportados_ = 0;
    booGuardada_ = true;
    InterfazImportacion* app = gestor_.objAppImportacion.get();
    if (!app) return;
    ui::trappedBool(TituloRealizar, [&] {
        bool siguienteTratado = false;
        app->booImportacionDetenida = false;
        app->AntesDeImportar(gestor_);
        const long n = colDatosImportar_.count();
        const std::string deTotal = "/" + std::to_string(n);
        // The data handed as the next record's serve as that record's own when the callback
        // left them as they were built; both collections keep their storage from record to record.
        DatosImportacion datos, siguiente;
        long guardadosDe = 0;
        std::string texto;  // the progress text, its storage kept from record to record
        for (long i = 1; i <= n; ++i) {
            texto.clear();
            anexarNumero(texto, static_cast<std::uintmax_t>(i));
            texto += deTotal;
            avance.avanzar(1, texto, "");
            if (siguienteTratado) {
                siguienteTratado = false;
                continue;
            }
            // Each record is judged on its own: a failure of one silences nothing of the next.
            std::vector<std::string> lista;
            const bool importado = ui::trappedBool(TituloRealizar, [&] {
                if (guardadosDe != i) ObtenerDatosImportacion(i, datos);
                guardadosDe = 0;
                const bool completos = i < n ? ObtenerDatosImportacion(i + 1, siguiente) : (siguiente.clear(), false);
                const std::uint64_t cambios = siguiente.changes();
                std::string entidadSiguiente = i < n ? colDatosImportar_[i + 1].strEntidad : std::string();
                bool reemplazo = booExisteAlguno_ && reemplazar;
                const bool hecho = app->booImportar(datos, colDatosImportar_[i].strEntidad, siguiente,
                                                    entidadSiguiente, siguienteTratado, reemplazo, true, lista);
                if (completos && siguiente.changes() == cambios) {
                    swap(datos, siguiente);
                    guardadosDe = i + 1;
                }
                return hecho;
            });
            // What is not kept for the next record holds no record's values.
            soltarValores(siguiente);
            if (guardadosDe != i + 1) soltarValores(datos);
            for (const std::string& t : lista)
                if (static_cast<long>(errores_.size()) < MaximoErrores) errores_.push_back(t);
            if (!importado) ++lngNoImportados_;
            // The storage refuses every write: the records after this one are not handed over.
            if (app->booImportacionDetenida) {
                lngNoImportados_ += n - i;
                break;
            }
        }
        return true;
    });
    // What the callback stored stands only once it is kept: if it cannot be, no record is.
    booGuardada_ = ui::trappedBool(TituloRealizar, [&] { return app->booConfirmarImportacion(); });
    if (!booGuardada_) lngNoImportados_ = colDatosImportar_.count();
    ui::trappedBool(TituloRealizar, [&] {
        asentarTodos();
        return true;
    });
}

formats::ValoresPtr ProcesoImportacion::valoresDatoImportar(long i) {
    formats::ValoresPtr valores = valoresDe(i);
    clsDatoImp& dato = colDatosImportar_[i];
    if (dato.colMac) return dato.colMac;
    for (Prestado& p : prestados_)
        if (p.posicion == i) fijar(p);
    return valores;
}

std::size_t ProcesoImportacion::prestadoLibre() {
    for (std::size_t i = 0; i < prestados_.size(); ++i) {
        if (prestados_[i].valores.use_count() != 1) continue;
        asentar(prestados_[i]);
        prestados_[i].posicion = 0;
        return i;
    }
    prestados_.emplace_back();
    return prestados_.size() - 1;
}

void ProcesoImportacion::asentar(Prestado& prestado) {
    const bool soloAqui = prestado.valores.use_count() == 1;
    if (prestado.posicion == 0) {
        if (!soloAqui) {
            prestado.valores = formats::nuevosValores();
            prestado.formato.clear();
        }
        return;
    }
    formats::Valores& valores = *prestado.valores;
    if (soloAqui && valores.changes() == prestado.cambios) return;
    clsDatoImp& dato = colDatosImportar_[prestado.posicion];
    if (soloAqui && formato_->objGesFicheros->booCoincideFTO_MAC(dato.strRegistro, valores, dato.strFormato)) {
        prestado.cambios = valores.changes();
        return;
    }
    fijar(prestado);
}

void ProcesoImportacion::fijar(Prestado& prestado) {
    clsDatoImp& dato = colDatosImportar_[prestado.posicion];
    dato.colMac = prestado.valores;
    dato.strRegistro.clear();
    dato.strFormato.clear();
    prestado.valores = formats::nuevosValores();
    prestado.formato.clear();
    prestado.posicion = 0;
}

void ProcesoImportacion::asentarTodos() {
    for (Prestado& p : prestados_) asentar(p);
}

formats::ValoresPtr ProcesoImportacion::valoresDe(long posicion) {
    if (const formats::ValoresPtr& propios = std::as_const(colDatosImportar_)[posicion].colMac) return propios;
    for (const Prestado& p : prestados_)
        if (p.posicion == posicion) return p.valores;
    Prestado& prestado = prestados_[prestadoLibre()];
    const clsDatoImp& dato = std::as_const(colDatosImportar_)[posicion];
    // Read whole by the analysis, the record reads the same again.
    leer(prestado, formats::TextoRegistro(dato.strRegistro), dato.strFormato);
    prestado.posicion = posicion;
    return prestado.valores;
}

bool ProcesoImportacion::leer(Prestado& prestado, const formats::TextoRegistro& registro, const std::string& formato) {
    const formats::clsProcesadorFicheros& motor = *formato_->objGesFicheros;
    formats::Valores& valores = *prestado.valores;
    // Untouched since a whole read of the same format, the collection holds its keys already,
    // and the values of prestado.registro when that is not empty.
    const bool mismasClaves = !prestado.formato.empty() && prestado.formato == formato && valores.changes() == prestado.cambios;
    bool leido = false;
    if (mismasClaves) {
        leido = motor.booFTO_MAC_ReleerRegistro(registro, valores, formato, prestado.registro);
    } else {
        std::string nombre = formato;
        leido = motor.booFTO_MAC_Registro(registro, valores, nombre);
    }
    prestado.cambios = valores.changes();
    if (!leido) {
        prestado.formato.clear();
        prestado.registro.clear();
        return false;
    }
    if (!mismasClaves) prestado.formato = formato;
    const std::string_view texto = registro.texto();
    if (!registro.ascii())
        prestado.registro.clear();
    else if (prestado.registro.size() == texto.size())  // a record of the same length: copied over in place
        std::char_traits<char>::copy(prestado.registro.data(), texto.data(), texto.size());
    else
        prestado.registro.assign(texto);
    return leido;
}

std::string ProcesoImportacion::strEstadoFinal() const {
    std::string estado =
        gestor_.objGestorMensajes.strMensaje(booGuardada_ ? "M_FINAL_IMPORTACION" : "M_IMPORTACION_NO_GUARDADA");
    if (lngNoImportados_ > 0)
        estado += " " + gestor_.objGestorMensajes.strMensaje("M_NO_IMPORTADOS") + " " + std::to_string(lngNoImportados_);
    return estado;
}
