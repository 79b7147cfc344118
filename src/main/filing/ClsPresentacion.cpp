/*
 * Checks a selection of declarations, writes their records into one data file and hands it to the
 * external module. The long run is a chain of guarded steps sharing one EstadoRun: a failure stops
 * the work, while a broken rule lets the checking go on, fills the error tree and blocks further
 * writing. Recipients are streamed into a pending file while their totals build up, because the
 * declarant's records, which carry those totals, must come before them. A collective run's
 * presenter records are written first and rewritten in place at the end.
 */
#include "main/filing/ClsPresentacion.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <span>

#include "common/B_Utilidades_Comun.h"
#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/clsGesPresentacion.h"
#include "main/filing/ConexionesPreparadas.h"
#include "main/filing/EntregaPresentacion.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsPresentador.h"
#include "main/model/clsRetenedor.h"
#include "platform/db/Database.h"
#include "platform/os/SystemError.h"
#include "platform/os/TempFiles.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tools/import/clsGestorMarImpTLV.h"

namespace {

namespace fs = std::filesystem;

// Lets the event loop run during the long filing so the progress window can repaint; handlers of
// other pending events run here too, in the middle of the run.
void ceder() { QCoreApplication::processEvents(); }

// True at most once a period: the progress window follows the recipients at a pace the eye
// can read, instead of a repaint per recipient that costs more than the recipient.
class Intervalo {
public:
    explicit Intervalo(std::chrono::milliseconds p_Periodo) : periodo_(p_Periodo) {}
    bool booToca() {
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - ultimo_ < periodo_) return false;
        ultimo_ = ahora;
        return true;
    }

private:
    std::chrono::milliseconds periodo_;
    // Starts at the clock's epoch, so the first call normally answers true. With a period of 50
    // ms, calls at 0, 20, 60 and 100 ms answer true, false, true, false, because each true answer
    // restarts the period.
    std::chrono::steady_clock::time_point ultimo_{};
};

std::string nombre(const ValoresObjeto& p_Objeto, const char* p_strPropiedad) {
    return p_Objeto.item(p_strPropiedad).toString();
}

// The state of one filing run: a step raising is shown under the run's title and fails the
// run; the later working steps test the marks.
class EstadoRun {
public:
    explicit EstadoRun(std::string titulo) : titulo_(std::move(titulo)) {}
    // fallo ends the work; invalido records that a rule was broken. Steps guarded by activo go on
    // checking after a broken rule, so the tree collects errors from the whole selection, while
    // steps guarded by valido, which write, stop.
    bool fallo = false;
    bool invalido = false;
    bool activo() const { return !fallo; }
    bool valido() const { return !fallo && !invalido; }
    // Runs the body whatever the marks say, so the caller must test activo or valido where that
    // matters; the closing steps rely on running after a failure. Statements after the one that
    // raised are skipped.
    template <class F>
    void paso(F&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure(titulo_, ui::describeCurrentException());
            fallo = true;
        }
    }
    void exigir(bool resultado) {
        if (!resultado) fallo = true;
    }

private:
    std::string titulo_;
};

// The records of the recipients of one declaration, held in a temporary file until the
// declarant's records are written before them.
class RegistrosPendientes {
public:
    RegistrosPendientes() : fichero_(1) {}
    void Crear() { fichero_.Crear(); }
    const std::string& ruta() const { return fichero_[0]; }
    // Appends the file's records to the data file and empties it; a failure raises.
    void Volcar(const std::string& p_strDatos) {
        std::ifstream origen(ruta(), std::ios::binary);
        if (!origen) os::raiseSystemErrorAt(errno, ruta());
        os::FileWriter destino(p_strDatos);
        std::vector<char> bloque(1 << 16);
        // The last read usually comes up short and reports failure, yet its bytes count: a file of
        // 150,000 bytes arrives as 65,536, 65,536 and 18,928, the last block through gcount. The
        // read after that yields nothing and ends the loop.
        while (origen.read(bloque.data(), static_cast<std::streamsize>(bloque.size())) || origen.gcount() > 0)
            destino.append({bloque.data(), static_cast<std::size_t>(origen.gcount())});
        if (origen.bad()) os::raiseSystemErrorAt(EIO, ruta());
        destino.close();
        // Emptied only after the destination closed without raising, so records are not dropped
        // before they are written. The next declarant's recipients then start from an empty file.
        os::FileWriter(ruta()).truncate();
    }

private:
    entrega::FicherosEntrega fichero_;
};

constexpr std::size_t LoteRegistros = 1000;

}  // namespace

std::string ClsPresentacion::strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) {
    return TELVO_MAIN::strObtenerMensaje(s.Modelo.GestorMensajes, p_strGrupo, p_lngNumero, strIdioma);
}

bool ClsPresentacion::booValidarSeleccion(DatosPresentacion& p_Datos, std::string& p_strTipo,
                                          vb::Collection<std::string>& p_colErrores) {
    return ui::trappedBool("Validar Seleccion", [&] {
        // The caller's collection may already hold errors, so only growth counts: with 2 on entry
        // and 2 at the end the selection passes.
        const long antes = p_colErrores.count();
        if (p_Datos.empty()) p_colErrores.add(strMensaje("VAL", 7));
        if (p_strTipo == "I" && p_Datos.size() > 100) p_colErrores.add(strMensaje("VAL", 8));
        // One run files one tax year: its records and its totals are of that year only.
        for (const FilaConsulta* fila : p_Datos)
            if (vb::Val(fila->item("EJERCICIO")) != vb::Val(p_Datos.front()->item("EJERCICIO"))) {
                p_colErrores.add(strMensaje("VAL", 11));
                break;
            }
        return p_colErrores.count() == antes;
    });
}

ClsPresentacion::Firma ClsPresentacion::FirmaDesde(const std::string& p_strLocalidad, const std::string& p_strFecha) {
    Firma firma;
    firma.LOC = p_strLocalidad;
    const vb::Date fecha = vb::Variant(p_strFecha).toDate();
    firma.DIA = std::to_string(fecha.day());
    // Picked by the month's number, 3 for March, so the MESES list must hold the months in
    // calendar order. Language C takes DES_CAS and any other language takes DES_EUS.
    const EntradaLista& mes = s.Modelo.Listas.item("MESES").item(static_cast<long>(fecha.month()));
    firma.MES = strIdioma == "C" ? mes.DES_CAS : mes.DES_EUS;
    firma.ANO = std::to_string(fecha.year());
    return firma;
}

// Runs the filing from options to hand-over and answers true only when no step failed and no rule
// was broken. p_booRefresh is set to true after the external module's result is accepted and is
// otherwise left as the caller passed it.
bool ClsPresentacion::booRealizarPresentacion(DatosPresentacion& p_Datos, std::string& p_strTipo, bool& p_booRefresh,
                                              clsGesPresentacion& p_Presentacion) {
    EstadoRun run("Realizar Presentacion");
    ServiciosModelo& m = s.Modelo;
    db::Database& bd = *m.BDEscritura.Dtb();

    // No presenter: the manager closes and the presenter screen opens; nothing is written.
    bool hayPresentador = true;
    // If the lookup itself raises, hayPresentador stays true: the run continues as a failed one
    // down to its closing steps instead of announcing a missing presenter.
    run.paso([&] { hayPresentador = TELVO_MAIN::booExistePresentador(bd); });
    if (!hayPresentador) {
        run.paso([&] { ui::msgBox(strMensaje("PAN", 23), ui::style::Information, m.strAdministracion); });
        // The selection window under way keeps the manager; the presenter screen opens over it.
        run.paso([&] {
            if (s.MostrarDatosPresentador) s.MostrarDatosPresentador(strIdioma);
        });
        return false;
    }

    // The order is shared with Conservar at the end, where the four kept names follow data,
    // parameters, errors and marks.
    entrega::FicherosEntrega ficheros(4);
    const std::string& ficDatos = ficheros[0];
    const std::string& ficParametros = ficheros[1];
    const std::string& ficErrores = ficheros[2];
    const std::string& ficMarcas = ficheros[3];
    run.paso([&] { ficheros.Crear(); });

    const bool colectiva = p_Datos.size() != 1;
    std::string nifPresentacion;
    std::int32_t ejercicio = 0;
    // Needs at least one row, since front() is read; booValidarSeleccion reports an empty
    // selection. nifPresentacion stays empty for a collective run.
    run.paso([&] {
        if (!colectiva) nifPresentacion = p_Datos.front()->item("NIF");
        ejercicio = static_cast<std::int32_t>(vb::Val(p_Datos.front()->item("EJERCICIO")));
        for (const FilaConsulta* fila : p_Datos)
            if (static_cast<std::int32_t>(vb::Val(fila->item("EJERCICIO"))) != ejercicio)
                vb::raise(vb::err::InvalidCall, strMensaje("VAL", 11));
    });

    // Options.
    bool cancelado = false;
    std::string prev, imp, fin;
    std::int16_t copiasInt = 0, copiasAdm = 0;
    Firma firma;
    if (run.activo()) {
        F_IMPRESORA& opciones = *p_Presentacion.frmImpresora;
        run.paso([&] {
            opciones.booHabilPrevisualizacion = false;
            opciones.strIdioma = strIdioma;
            opciones.booImpresion = p_strTipo == "P";
        });
        // No name for the file (its failure shown): the run stops before anything is written.
        bool sinNombre = false;
        run.paso([&] {
            std::string nif = nifPresentacion;
            const auto fichero = entrega::strObtenerNombreFicheroInternet(
                ejercicio, "00A", static_cast<std::int32_t>(p_Datos.size()), "190", nif, s.strCarpetaPrograma);
            sinNombre = !fichero;
            if (fichero) opciones.strValorParametro("FIN", *fichero);
        });
        if (!sinNombre) run.paso([&] { p_Presentacion.MostrarFormularioImpresion(); });
        if (sinNombre) {
            run.fallo = true;
        } else if (!opciones.booAceptarPulsado) {
            // Both marks are needed: fallo skips the remaining work, and cancelado keeps Conservar
            // from replacing the previous run's files at the end.
            cancelado = true;
            run.fallo = true;
        } else {
            run.paso([&] { prev = opciones.strValorParametro("PREV"); });
            if (opciones.booImpresion) {
                // Each value has a step of its own, so one bad entry is shown without keeping the
                // ones after it from being read and reported.
                std::string loc, fec;
                run.paso([&] { loc = opciones.strValorParametro("LOC"); });
                run.paso([&] { fec = opciones.strValorParametro("FEC"); });
                run.paso([&] { imp = opciones.strValorParametro("IMP"); });
                run.paso([&] { copiasInt = vb::Variant(opciones.strValorParametro("INT")).toInteger(); });
                run.paso([&] { copiasAdm = vb::Variant(opciones.strValorParametro("ADM")).toInteger(); });
                run.paso([&] { firma = FirmaDesde(loc, fec); });
            } else {
                run.paso([&] { fin = opciones.strValorParametro("FIN"); });
                run.paso([&] { imp = opciones.strValorParametro("IMP"); });
            }
        }
    }

    // Filing-level values.
    ValoresObjeto otros;
    // otros is one object for the whole run. Values of a single declarant, such as REF_1 or the
    // totals, overwrite those of the declarant before, so they must be assigned before that
    // declarant's records are rendered.
    auto asignarOtros = [&](const char* propiedad, const vb::Variant& valor) {
        modelo::Asignar(m, "OTROS", propiedad, valor, otros);
    };
    if (run.activo())
        run.paso([&] {
            run.exigir(m.GestorObjetos.booCrearObjeto("OTROS", otros));
            asignarOtros("MODELO", "190");
            asignarOtros("EJERCICIO", ejercicio);
            asignarOtros("IDIOMA", strIdioma);
            asignarOtros("FIRMA_LOC", firma.LOC);
            asignarOtros("FIRMA_DIA", firma.DIA);
            asignarOtros("FIRMA_MES", firma.MES);
            asignarOtros("FIRMA_ANO", firma.ANO);
            asignarOtros("SOPORTE", "D");
            asignarOtros("TIPO_REG_0", "0");
            asignarOtros("TIPO_REG_1", "1");
            asignarOtros("TIPO_REG_2", "2");
            asignarOtros("TIPO_REG_6", "6");
            asignarOtros("TIPO_REG_8", "8");
        });

    // 32-bit: a declaration of more than 32,767 recipients needs as many group keys.
    std::int32_t grupo = 1;
    auto clave = [](std::int32_t numero) { return "K_" + std::to_string(numero); };
    // Gives each group its own key. In a collective run the presenter has K_1, the first declarant
    // K_2, its recipients' group K_3, two recipients K_4 and K_5, and the next declarant K_6;
    // without a presenter the declarant starts at K_1.
    auto siguiente = [&] { ++grupo; };
    clsArbolErrores* arbol = p_Presentacion.objArbolErrores.get();
    // `crearGrupo`, when given, adds the group first, only when there is something to put in it.
    auto validarEn = [&](const std::string& p_strClave, const std::function<bool(clsListaErrores&)>& reglas,
                         const std::function<void()>& crearGrupo = {}) {
        // A fresh list per check, so the tree receives just this check's errors. The answer is
        // true when the rules hold; otherwise the errors go under p_strClave, whose group must
        // have been added already unless crearGrupo makes it.
        auto lista = m.GestorErrores->objCrearListaErrores();
        if (reglas(*lista)) return true;
        // A broken rule is not a failure, but error texts that cannot be fetched are, since the
        // tree would have nothing to show.
        run.invalido = true;
        vb::Collection<TELVO_MAIN::TextosError> entradas;
        if (!TELVO_MAIN::booObtenerColeccion(*lista, *m.GestorErrores, strIdioma, entradas)) {
            run.fallo = true;
        } else {
            if (crearGrupo) crearGrupo();
            arbol->AgregarColeccionErrores(p_strClave, entradas);
        }
        return false;
    };

    std::int32_t totalPerceptores = 0;
    ValoresObjeto presentador;
    clsPresentador entPresentador(m);
    clsRetenedor entRetenedor(m);
    clsDeclaracion entDeclaracion(m);
    clsPerceptor entPerceptor(m);
    ConexionesPreparadas conexiones(m);
    // The recipient's row and its person row come with the list's rows, each connection's
    // columns in turn after the list's own.
    std::size_t columnasPerceptor = 0, columnasPersona = 0;
    std::string columnasLista;
    try {
        columnasLista = conexiones.strColumnas(clsPerceptor::ConexionPerceptor, "PERCEPTOR", "E", columnasPerceptor);
        const std::string persona =
            conexiones.strColumnas(clsPerceptor::ConexionPersona, "PERSONAS", "P", columnasPersona);
        // The separator appears only between two non-empty lists; a stray comma would break the
        // query that takes these columns.
        if (!persona.empty()) columnasLista += (columnasLista.empty() ? "" : ", ") + persona;
    } catch (...) {
        // Each recipient is read on its own then, which meets the same fault and shows it.
        columnasLista.clear();
        // Zero counts make both spans empty below, which sends recuperar to a separate read for
        // each connection.
        columnasPerceptor = columnasPersona = 0;
    }
    // Views into the row being treated, not copies: they are valid while that row lives and are
    // emptied after each recipient.
    std::span<const vb::Variant> filaPerceptor, filaPersona;  // of the recipient under way
    const clsPerceptor::Recuperar recuperar = [&](const std::string& conexion, DatosObjetos& datos) {
        // An empty span means the list brought no columns for this connection, and other
        // connections have no span at all; both cases fall through to a separate read.
        if (!filaPerceptor.empty() && conexion == clsPerceptor::ConexionPerceptor)
            return conexiones.booRecuperarDe(conexion, filaPerceptor, datos);
        if (!filaPersona.empty() && conexion == clsPerceptor::ConexionPersona)
            return conexiones.booRecuperarDe(conexion, filaPersona, datos);
        return conexiones.booRecuperar(conexion, datos);
    };
    const ListaCodigos* meses = m.Listas.find("MESES");
    F_AVANCE* avance = p_Presentacion.frmAvance.get();
    Intervalo refresco(std::chrono::milliseconds(50));

    if (run.activo()) {
        run.paso([&] {
            grupo = 1;
            arbol->Inicializar();
        });
        run.paso([&] {
            avance->lngIncremento = 1;
            avance->lngMaximo = 10000;
            avance->lngMinimo = 1;
            avance->booAutoReverse = true;
            avance->booAutoIncremento = true;
            p_Presentacion.MostrarFormularioAvance();
        });

        if (colectiva) {
            run.paso([&] { run.exigir(entPresentador.booBAS_MEM(presentador)); });
            if (run.activo()) run.paso([&] { asignarOtros("REF_6", nombre(presentador, "NIF")); });
            ceder();
            if (run.activo())
                run.paso([&] {
                    arbol->AgregarGrupo(strMensaje("GRP", 1) + ": " + nombre(presentador, "NOMBRE"), clave(grupo), "",
                                        true, "INFORMATIVO");
                    validarEn(clave(grupo), [&](clsListaErrores& l) {
                        return m.GesVal190.booValidarPresentador(presentador, strIdioma, l);
                    });
                });
            run.paso(siguiente);
            if (run.valido())
                run.paso([&] {
                    // These records hold the head of the data file. The totals they carry are
                    // known only at the end, when they are rendered again and overwrite these
                    // bytes, so both renderings must have the same lengths.
                    vb::Collection<std::string> registros;
                    run.exigir(entPresentador.booObtenerRegistros(presentador, otros, registros) &&
                               booGuardarRegistros(registros, ficDatos, false));
                });
        }

        RegistrosPendientes pendientes;
        if (run.valido()) run.paso([&] { pendientes.Crear(); });
        // No early exit: after a failure the guarded steps are skipped for the remaining rows, and
        // after a broken rule the remaining declarants are still checked.
        for (const FilaConsulta* fila : p_Datos) {
            ValoresObjeto retenedor, declaracion;
            vb::Currency totalPagos, totalRetenciones;
            std::int32_t numPerceptores = 0;
            std::string claveRetenedor;
            const std::string nif = fila->item("NIF");
            if (run.activo()) run.paso([&] { asignarOtros("REF_1", nif); });
            if (run.activo()) run.paso([&] { run.exigir(entRetenedor.booBAS_MEM(retenedor, nif)); });
            if (run.activo()) run.exigir(booCalcularPersonaContacto(retenedor));
            if (run.activo())
                run.paso([&] {
                    // Fixed now, because grupo moves on with the recipients while later errors of
                    // this declarant still need its key.
                    claveRetenedor = clave(grupo);
                    arbol->AgregarGrupo(strMensaje("GRP", 2) + ": " + nombre(retenedor, "NOMBRE"), claveRetenedor,
                                        "", true, "INFORMATIVO");
                });
            if (run.activo())
                run.paso([&] {
                    if (validarEn(claveRetenedor, [&](clsListaErrores& l) {
                            return m.GesVal190.booValidarRetenedor(retenedor, strIdioma, l);
                        }))
                        run.exigir(booCalcularRetenedor(retenedor));
                });
            if (run.activo()) run.paso([&] { run.exigir(entDeclaracion.booBAS_MEM(declaracion, retenedor)); });
            bool acceso = true;
            if (run.activo())
                run.paso([&] {
                    // A declaration without S gets one error and skips its own rules, but its
                    // recipients are still read and checked.
                    acceso = vb::UCase(vb::Trim(nombre(declaracion, "ACCESO"))) == "S";
                    if (!acceso) {
                        arbol->booAgregarError(claveRetenedor, strMensaje("PAN", 24), "", "");
                        run.invalido = true;
                    }
                });
            if (run.activo() && acceso)
                run.paso([&] {
                    validarEn(claveRetenedor, [&](clsListaErrores& l) {
                        return m.GesVal190.booValidarDeclaracion(declaracion, *meses, strIdioma, l);
                    });
                });
            run.paso([&] {
                // A declarant the run did not load has no name yet.
                avance->Avanzar(retenedor.contains("NOMBRE") ? nombre(retenedor, "NOMBRE") : std::string());
                ceder();
            });
            if (run.activo())
                run.paso([&] {
                    // At most one of the two is filled: type C fills COMPLEMENTARIA and empties
                    // SUSTITUTIVA, S does the reverse, and anything else empties both, which also
                    // clears the previous declarant's values.
                    const std::string tipo = nombre(retenedor, "TIPO");
                    asignarOtros("COMPLEMENTARIA", vb::UCase(tipo) == "C" ? tipo : std::string());
                    asignarOtros("SUSTITUTIVA", vb::UCase(tipo) == "S" ? tipo : std::string());
                });
            vb::Collection<std::string> regPerceptores;
            std::string claveGrupoPerceptores;
            // The recipients are read one at a time, in the list's order (by name).
            auto tratarPerceptor = [&](const FilaConsulta& entrada, const std::vector<vb::Variant>& mas) {
                // The recipients' group is made on the first recipient, so a declaration without
                // any has none. The callback answers false once the run has failed, but true after
                // a broken rule.
                if (numPerceptores++ == 0) {
                    run.paso(siguiente);
                    claveGrupoPerceptores = clave(grupo);
                    if (run.activo())
                        run.paso([&] {
                            arbol->AgregarGrupo(strMensaje("GRP", 3), claveGrupoPerceptores, claveRetenedor, true,
                                                "GRUPO");
                        });
                }
                if (!run.activo()) return false;
                ValoresObjeto perceptor;
                // The list's columns by position: NIF, COD_REP, COD_PER, NOMBRE, CLAVE_PER, SUBCLAVE.
                std::string codRep;
                run.paso([&] {
                    codRep = entrada.item(2);
                    const std::span<const vb::Variant> leidas(mas);
                    // The extra columns come as recipient first, person second. With counts 3 and
                    // 2 and five values, the recipient gets positions 0 to 2 and the person 3 and
                    // 4. std::min keeps a shorter or empty row from being cut past its end.
                    filaPerceptor = leidas.first(std::min(columnasPerceptor, leidas.size()));
                    filaPersona = leidas.subspan(filaPerceptor.size());
                    filaPersona = filaPersona.first(std::min(columnasPersona, filaPersona.size()));
                    const bool leido = entPerceptor.booBAS_MEM(perceptor, retenedor, entrada.item(1), codRep,
                                                               static_cast<std::int32_t>(vb::Val(entrada.item(3))),
                                                               nullptr, recuperar);
                    // Cleared at once because mas belongs to the walk and the views must not
                    // outlive it. If booBAS_MEM raises they stay set, but a failed run reads no
                    // further recipient.
                    filaPerceptor = filaPersona = {};
                    run.exigir(leido);
                });
                run.paso(siguiente);
                std::string nombrePerceptor;
                run.paso([&] {
                    nombrePerceptor = nombre(perceptor, codRep == "0" ? "NOMBRE" : "NOMBRE_REP");
                    if (!refresco.booToca()) return;
                    avance->Avanzar(nombrePerceptor);
                    ceder();
                });
                // The recipient's group holds its errors only: a valid recipient's group is
                // never made (the tree drops empty groups before it is shown), so the tree
                // does not grow with the recipients.
                const std::string claveP = clave(grupo);
                run.paso([&] {
                    // The name not in use is blanked before the rules run: COD_REP 0 empties
                    // NOMBRE_REP, any other code empties NOMBRE, so the rules and the record see
                    // one name.
                    modelo::Asignar(m, "PERCEPTOR", codRep == "0" ? "NOMBRE_REP" : "NOMBRE", std::string(), perceptor);
                });
                if (run.activo())
                    run.paso([&] {
                        validarEn(
                            claveP,
                            [&](clsListaErrores& l) {
                                return m.GesVal190.booValidarPerceptor(perceptor, retenedor, strIdioma, l);
                            },
                            [&] {
                                arbol->AgregarGrupo(strMensaje("GRP", 4) + ": " + nombrePerceptor, claveP,
                                                    claveGrupoPerceptores, true, "INFORMATIVO");
                            });
                    });
                if (run.activo()) {
                    // The signed amounts must be added before ImportesNegativas strips the signs:
                    // 100 and -30 give 70, while the other order would give 130. Recipients with
                    // broken rules count too, since the totals are checked afterwards.
                    AcumularCalculo(perceptor, "CALCULO1", totalPagos);
                    AcumularCalculo(perceptor, "CALCULO2", totalRetenciones);
                    ImportesNegativas(perceptor);
                }
                if (run.valido())
                    run.paso([&] {
                        run.exigir(
                            entPerceptor.booObtenerRegistroPerceptor(retenedor, perceptor, otros, regPerceptores));
                        // booGuardarRegistros empties regPerceptores, so the count starts again.
                        // With one record each, 2,500 recipients are saved at 1,000 and 2,000, and
                        // the last 500 after the walk.
                        if (run.activo() && static_cast<std::size_t>(regPerceptores.count()) >= LoteRegistros)
                            run.exigir(booGuardarRegistros(regPerceptores, pendientes.ruta(), false));
                    });
                return true;
            };
            if (run.activo())
                run.paso([&] { entDeclaracion.booRecorrerPerceptores(nif, columnasLista, tratarPerceptor); });
            // Tested only while the run is active: after a failure, zero recipients may just mean
            // that the walk never began.
            if (numPerceptores == 0 && run.activo())
                run.paso([&] {
                    arbol->booAgregarError(claveRetenedor, strMensaje("PAN", 25), "", "");
                    run.invalido = true;
                });
            totalPerceptores += numPerceptores;
            if (run.activo())
                run.paso([&] {
                    vb::Currency pagos = totalPagos;
                    // Amount and sign travel apart: a total of -70 is assigned as N and 70, a
                    // total of 70 as an empty sign and 70. Withholdings are assigned with whatever
                    // sign they have.
                    const bool negativo = pagos < vb::Currency();
                    if (negativo) pagos = -pagos;
                    asignarOtros("IMP_TOT_PER_SIGNO", negativo ? "N" : "");
                    asignarOtros("IMP_TOT_PER_IMPORTE", pagos);
                    asignarOtros("IMP_TOT_RET_ING_CUENTA", totalRetenciones);
                    asignarOtros("TOT_PER", numPerceptores);
                });
            if (run.activo())
                run.paso([&] {
                    validarEn(claveRetenedor, [&](clsListaErrores& l) {
                        return m.GesVal190.booValidarTotCalculados(otros, strIdioma, l);
                    });
                });
            if (run.valido())
                run.paso([&] {
                    // The order makes the file: the declarant's records first, then the last
                    // partial batch joins the pending file, then that whole file is appended. Once
                    // a rule is broken this step no longer runs, and invalido is not reset, so
                    // batches left in the pending file do not reach the data file.
                    vb::Collection<std::string> registros;
                    run.exigir(entRetenedor.booObtenerRegistros(retenedor, declaracion, otros, registros));
                    if (run.activo()) run.exigir(booGuardarRegistros(registros, ficDatos, false));
                    if (run.activo()) run.exigir(booGuardarRegistros(regPerceptores, pendientes.ruta(), false));
                    if (run.activo()) pendientes.Volcar(ficDatos);
                });
            run.paso(siguiente);
        }

        // Not guarded, so the progress window is dealt with after a failure too.
        run.paso([&] { avance->Descargar(true); });
        if (colectiva) {
            if (run.activo())
                run.paso([&] {
                    asignarOtros("TOT_RETENEDORES", static_cast<std::int32_t>(p_Datos.size()));
                    asignarOtros("TOT_PERCEPTORES", totalPerceptores);
                });
            if (run.valido())
                run.paso([&] {
                    vb::Collection<std::string> registros;
                    run.exigir(entPresentador.booObtenerRegistros(presentador, otros, registros) &&
                               booGuardarRegistros(registros, ficDatos, true));
                });
        }
        // A failed run does not show the tree, whose contents may be incomplete.
        if (run.activo() && run.invalido)
            run.paso([&] { arbol->MostrarVentana(*p_Presentacion.objGestorMensajes, true); });
    }

    // Hand-over and outcome.
    if (run.valido()) {
        run.paso([&] {
            const std::string sec = "Parametros";
            const bool impresos = p_strTipo == "P";
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "FICHERODATOS", ficDatos);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "FICHEROERRORES", ficErrores);
            // A P run leaves the internet file empty and passes the copies; any other run passes
            // the file and zero copies.
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "FICHEROINTERNET", impresos ? "" : fin);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "COPIASINTERESADO",
                                                impresos ? std::to_string(copiasInt) : "0");
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "COPIASADMINISTRACION",
                                                impresos ? std::to_string(copiasAdm) : "0");
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "IMPRESORA", imp);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "QVD", "S");
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "IDIOMA", strIdioma);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "PREVISUALIZAR", prev);
        });
        run.paso([&] { UTL_FINI::GrabarMarcaOrigenPrograma(ficParametros); });
        run.paso([&] { clsGestorMarImpTLV().booGenerarFicheroMarcas(bd, ficMarcas, ficParametros); });
        // Left empty when the module call raises or brings back no status; both count as failure,
        // and *estado below is read only when it is set.
        std::optional<int> estado;
        run.paso([&] {
            estado = p_Presentacion.booLlamarModuloImpresion(
                UTL_FIC::strComponerRuta(s.strCarpetaPrograma, "MODIMP\\KQM19006"), {ficParametros});
        });
        if (!estado) run.fallo = true;
        if (run.activo())
            run.paso([&] {
                if (entrega::ResultadoModulo(s.Catalogo, ficErrores, *estado) == entrega::Resultado::Grave) {
                    run.fallo = true;
                    if (fs::exists(ficErrores) && fs::file_size(ficErrores) > 0)
                        p_Presentacion.booMostrarFichero(ficErrores);
                    else
                        ui::msgBox(strMensaje("PAN", 91), ui::style::Information, m.strAdministracion);
                }
            });
        if (run.activo()) {
            // Reached only when the module's result was not grave, so the rows of a failed run are
            // not updated.
            p_booRefresh = true;
            for (const FilaConsulta* fila : p_Datos) entrega::booActualizarTabla(m, *fila, p_strTipo);
        }
    }

    // A cancelled run leaves the previous run's kept files as they are.
    if (!cancelado)
        ficheros.Conservar(s.strCarpetaPrograma, {"QVDDAT.TXT", "QVDPAR.TXT", "QVDERR.TXT", "QVDMAR.TXT"});
    // Runs after failures and cancellations too; the early return without a presenter is the path
    // that skips it.
    run.paso([&] { p_Presentacion.booActivarFormularioSeleccion(); });
    return run.valido();
}

bool ClsPresentacion::booCalcularPersonaContacto(ValoresObjeto& p_Retenedor) {
    return ui::trappedBool("Calcular Persona de Contacto", [&] {
        ServiciosModelo& m = s.Modelo;
        if (vb::UCase(nombre(p_Retenedor, "TIPO_CONTACTO")) != "P") return true;
        ResultadoConsulta filas;
        if (!m.BDEscritura.booRecuperarDatosSQL("SELECT NOM_CONTACTO, TEL_CONTACTO FROM PRESENTADOR", filas, false))
            return false;
        // No presenter row leaves the contact unchanged and still counts as success, whereas a
        // failed query answers false and fails the run.
        if (filas.empty()) return true;
        // Row and column positions start at 1, and the columns follow the order of the SELECT. The
        // object in memory changes, not the table.
        modelo::Asignar(m, "RETENEDOR", "NOM_CONTACTO", vb::Trim(filas.item(1).item(1)), p_Retenedor);
        modelo::Asignar(m, "RETENEDOR", "TEL_CONTACTO", vb::Trim(filas.item(1).item(2)), p_Retenedor);
        return true;
    });
}

bool ClsPresentacion::booCalcularRetenedor(ValoresObjeto& p_Retenedor) {
    return ui::trappedBool("Calcular Retenedor", [&] {
        // The first two characters of the postal code: 48001 gives 48. The run calls this before
        // the declarant's records are rendered.
        modelo::Asignar(s.Modelo, "RETENEDOR", "PROVINCIA_COD", vb::Left(nombre(p_Retenedor, "CP"), 2), p_Retenedor);
        return true;
    });
}

void ClsPresentacion::AcumularCalculo(const ValoresObjeto& p_Perceptor, const std::string& p_strCalculo,
                                      vb::Currency& p_curTotal) {
    ui::trapped<bool>("", false, [&] {
        auto importe = [&](const char* propiedad) { return p_Perceptor.item(propiedad).toCurrency(); };
        // An unknown p_strCalculo leaves valor at zero. CALCULO1 with 100 and 20 adds 120. The
        // addition comes last, so an amount that cannot be read leaves the total as it was.
        vb::Currency valor;
        if (p_strCalculo == "CALCULO1") valor = importe("IMP_PERC_INT") + importe("VAL_PERC_ESP");
        else if (p_strCalculo == "CALCULO2") valor = importe("RETEN_PRACT") + importe("ING_CUEN_EFEC");
        p_curTotal += valor;
        return true;
    });
}

void ClsPresentacion::ImportesNegativas(ValoresObjeto& p_Perceptor) {
    ui::trapped<bool>("Importes Negativas", false, [&] {
        static const vb::FoldedKey impPercInt{"IMP_PERC_INT"}, signoPercInt{"SIGNO_PERC_INT"},
            valPercEsp{"VAL_PERC_ESP"}, signoPercEsp{"SIGNO_PERC_ESP"}, ejDevengo{"EJ_DEVENGO"};
        const modelo::PropiedadesObjeto perceptor(s.Modelo, "PERCEPTOR");
        auto sinSigno = [&](const vb::FoldedKey& importe, const vb::FoldedKey& signo) {
            // -150 becomes 150 with sign N, and 150 stays with an empty sign. This must run once
            // per recipient: a second pass would find 150 and erase the N.
            vb::Currency valor = p_Perceptor.item(importe.given()).toCurrency();
            const bool negativo = valor < vb::Currency();
            if (negativo) valor = -valor;
            perceptor.asignar(importe, valor, p_Perceptor);
            perceptor.asignar(signo, negativo ? "N" : "", p_Perceptor);
        };
        sinSigno(impPercInt, signoPercInt);
        sinSigno(valPercEsp, signoPercEsp);
        const std::int32_t devengo = p_Perceptor.item(ejDevengo.given()).toLong();
        perceptor.asignar(ejDevengo, devengo == 2006 ? 0 : devengo, p_Perceptor);
        return true;
    });
}

bool ClsPresentacion::booGuardarRegistros(vb::Collection<std::string>& p_colRegistros, const std::string& p_strFichero,
                                          bool p_booDesdeInicio) {
    return ui::trappedBool("Guardar Registros", [&] {
        // Everything is encoded before the file is opened, so an empty or unencodable record
        // raises with the file untouched.
        std::string bytes;
        std::vector<std::size_t> longitudes;
        for (const std::string& registro : p_colRegistros) {
            // An empty record is a rendering that failed: never a short file.
            if (registro.empty()) vb::raise(vb::err::InvalidCall, "Registro vacío.");
            std::string linea = vb::encodeOrRaise(registro, vb::CodePage::Windows1252);
            // Length in bytes after encoding, as the file holds them: ñ takes one byte in
            // Windows-1252 but two in UTF-8.
            longitudes.push_back(linea.size());
            bytes += linea;
            bytes += "\r\n";
        }
        os::FileWriter fichero(p_strFichero);
        if (p_booDesdeInicio) {
            // Each new record replaces the one of the same length at the head of the file.
            std::ifstream cabeza(p_strFichero, std::ios::binary);
            // All lengths are compared before anything is written. getline leaves the carriage
            // return, so a record of 500 is read as 501 bytes and cut to 500. A file with fewer
            // lines than new records answers false.
            for (std::size_t longitud : longitudes) {
                std::string anterior;
                if (!std::getline(cabeza, anterior)) return false;
                if (!anterior.empty() && anterior.back() == '\r') anterior.pop_back();
                if (anterior.size() != longitud)
                    vb::raise(vb::err::InvalidCall, "El registro nuevo no tiene la longitud del que sustituye.");
            }
            // Equal lengths let the new bytes cover exactly the old ones: two records of 500 with
            // their line ends take 1,004 bytes, and the record after them keeps its place.
            fichero.writeAt(0, bytes);
        } else {
            fichero.append(bytes);
        }
        fichero.close();
        // Emptied only after the close succeeded; the run relies on this to reuse one collection
        // for batch after batch.
        p_colRegistros.clear();
        return true;
    });
}
