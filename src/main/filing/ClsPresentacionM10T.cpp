// The form-10T certificate run of ClsPresentacion.
#include <QGuiApplication>
#include <filesystem>

#include "common/B_Utilidades_Comun.h"
#include "common/UTL_FIC.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/clsGesPresentacion.h"
#include "main/cert10t/ClsM10T.h"
#include "main/filing/ClsPresentacion.h"
#include "main/filing/EntregaPresentacion.h"
#include "main/model/FuncionesEntidad.h"
#include "platform/qtui/Espera.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace fs = std::filesystem;

// Drives one certificate run from the print dialog to the print module. A type of "I" writes the
// single certificate passed in; otherwise the recipients' rows are looked up, calculated and
// validated year by year. Both ways fill the same data file, whose path reaches the module through
// a parameter file. The stages are chained by fallo: once it is set, later stages are skipped, but
// the log, the files and the manager are still wound up at the end. The result is also false when
// the dialog is cancelled or the data file stays empty.
bool ClsPresentacion::booRealizarPresentacionM10T(const FilasRecipientes& p_Filas, const DatosObjetos& p_Certificado,
                                                  const std::string& p_strTipo, bool& p_booRefresh) {
    const std::string titulo = "Realizar Presentacion M10T";
    bool fallo = false;
    // Shows an exception and turns it into fallo, so none leaves the step. It does not look at
    // fallo first: a step that must not run after a failure needs its own test. Steps that assign
    // fallo directly run only while it is false, otherwise a success would wipe out an earlier
    // failure.
    auto paso = [&](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure(titulo, ui::describeCurrentException());
            fallo = true;
        }
    };
    ServiciosModelo& m = s.Modelo;
    p_booRefresh = false;
    // Case does not matter, so "i" also means a single certificate; an empty type or any other
    // text takes the route over the rows.
    const bool colectiva = vb::UCase(p_strTipo) != "I";
    std::unique_ptr<InterfazProceso10T> log;
    // The log stays null for a single certificate, or when no factory was supplied, which is why
    // its uses below test it first.
    if (colectiva && s.CrearProceso10T) paso([&] { log = s.CrearProceso10T(); });

    auto gestor = std::make_unique<clsGesPresentacion>();
    paso([&] {
        gestor->strIdioma = strIdioma;
        gestor->strBD = s.strBDUsuario;
        gestor->strCaption = "";
        gestor->strConsulta = "LST03";
        gestor->strFicConfiguracion = UTL_FIC::strComponerRuta(s.strCarpetaPrograma, "TELVO_2006.INI");
        gestor->booExclusivo = false;
        gestor->booCargarConfiguracion(s.strBDCatalogo);
    });

    // Positions carry the meaning: 0 is data, 1 parameters, 2 errors. The names given to Conservar
    // at the end follow the same order.
    entrega::FicherosEntrega ficheros(3);
    const std::string& ficDatos = ficheros[0];
    const std::string& ficParametros = ficheros[1];
    const std::string& ficErrores = ficheros[2];
    paso([&] { ficheros.Crear(); });

    bool cancelado = false;
    std::string prev, imp;
    std::int16_t copias = 0;
    Firma firma;
    if (!fallo) {
        F_IMPRESORA& opciones = *gestor->frmImpresora;
        // The options have to be set before the form is shown, and its answers are read only
        // afterwards. The preview option is enabled just for a single certificate.
        paso([&] {
            opciones.strIdioma = strIdioma;
            opciones.booHabilDeudaAplaza = false;
            opciones.booImpresion = true;
            opciones.booHabilPrevisualizacion = !colectiva;
            opciones.booAdministracion = false;
            gestor->MostrarFormularioImpresion();
        });
        // Leaving without accepting shows no message here. It sets fallo to skip the remaining
        // work, and cancelado so that the end can tell it from a real failure.
        if (!opciones.booAceptarPulsado) {
            cancelado = true;
            fallo = true;
        } else {
            std::string loc, fec;
            // Separate steps, so one unreadable value is reported and the others are still read; a
            // single failure is enough to stop the run after them.
            paso([&] { prev = opciones.strValorParametro("PREV"); });
            paso([&] { loc = opciones.strValorParametro("LOC"); });
            paso([&] { fec = opciones.strValorParametro("FEC"); });
            paso([&] { imp = opciones.strValorParametro("IMP"); });
            paso([&] { copias = vb::Variant(opciones.strValorParametro("INT")).toInteger(); });
            paso([&] { firma = FirmaDesde(loc, fec); });
        }
    }

    // Values common to the whole run. EJERCICIO is not set here: the run over the rows adds it to
    // a copy for each year, while a single certificate takes this instance as it is.
    ValoresObjeto otros;
    if (!fallo)
        paso([&] {
            if (!m.GestorObjetos.booCrearObjeto("OTROS", otros)) fallo = true;
            modelo::Asignar(m, "OTROS", "MODELO", "10T", otros);
            modelo::Asignar(m, "OTROS", "IDIOMA", strIdioma, otros);
            modelo::Asignar(m, "OTROS", "FIRMA_LOC", firma.LOC, otros);
            modelo::Asignar(m, "OTROS", "FIRMA_DIA", firma.DIA, otros);
            modelo::Asignar(m, "OTROS", "FIRMA_MES", firma.MES, otros);
            modelo::Asignar(m, "OTROS", "FIRMA_ANO", firma.ANO, otros);
            modelo::Asignar(m, "OTROS", "PIE_PAG", "", otros);
        });

    if (!fallo) {
        std::unique_ptr<ClsM10T> certificados;
        paso([&] {
            // Raised inside the step so that a missing processor is reported like other errors;
            // certificados then stays null and both branches below are passed over.
            if (!s.Procesador10T) vb::raise(vb::err::InvalidCall);
            certificados = std::make_unique<ClsM10T>(m, *s.Procesador10T);
        });
        if (!colectiva && certificados) {
            paso([&] {
                DatosObjetos conjunto;
                for (const char* objeto : {"DEC_10T", "RETENEDOR", "PERCEPTOR"})
                    conjunto.add(p_Certificado.item(objeto), objeto);
                conjunto.add(otros, "OTROS");
                if (!certificados->booCrearFicheroDatosM10T(conjunto, ficDatos)) fallo = true;
            });
        } else if (certificados) {
            // Nothing else writes to the user database during the run: one batch for all its
            // certificates, closed before the data file is looked at.
            ClsM10T::Lote lote(*certificados);
            // The steps below catch their own exceptions, so a failing one does not skip the
            // matching restore after the loop.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            std::string nifRetenedor;
            // Taken from the first row only and used for all of them, so the rows must share one
            // NIF_RET.
            paso([&] { nifRetenedor = p_Filas.item(1).item("NIF_RET"); });
            if (log) paso([&] {
                    log->strIdioma(strIdioma);
                    log->Mostrar();
                });
            bool perceptorFallido = false;
            for (const auto& fila : p_Filas) {
                bool certificadoFallido = false;
                std::string nifPer, nombrePer, codRep;
                paso([&] {
                    nifPer = vb::Trim(fila.item("NIF_PER"));
                    nombrePer = vb::Trim(fila.item("NOMBRE"));
                    codRep = vb::Trim(fila.item("COD_REP"));
                });
                // No identifier links this entry to AsignarValidacion at the end of the pass, so
                // the two calls must stay paired, one of each per row.
                if (log) paso([&] { log->Agregar10T(nombrePer); });
                // Certificates wait here until the years have been gone through. If 2004 passes
                // and 2005 then fails booValidarM10T, the loop stops and neither is written, while
                // the next recipient is still processed because fallo is untouched.
                std::vector<DatosObjetos> listos;
                std::int32_t codPer = 0;
                if (!fallo) paso([&] { fallo = !certificados->booCodPer(nifRetenedor, nifPer, codRep, codPer); });
                vb::Collection<std::int32_t> ejercicios;
                if (!fallo)
                    paso([&] {
                        fallo = !certificados->booObtenerEjerciciosII(nifRetenedor, nifPer, codRep, ejercicios);
                    });
                if (!fallo)
                    for (std::int32_t ejercicio : ejercicios) {
                        DatosObjetos conjunto;
                        paso([&] {
                            fallo = !certificados->booCalcularDeclaraciones10T(nifRetenedor, nifPer, codRep, codPer,
                                                                               ejercicio, conjunto);
                        });
                        if (!fallo) paso([&] { certificados->Calcular(conjunto); });
                        // Each certificate carries the filing values with its own year.
                        if (!fallo)
                            paso([&] {
                                // A copy, so that the year does not end up in the shared values.
                                ValoresObjeto propios = otros;
                                modelo::Asignar(m, "OTROS", "EJERCICIO", ejercicio, propios);
                                conjunto.add(std::move(propios), "OTROS");
                            });
                        if (!fallo)
                            paso([&] {
                                // Only the validation's result decides; the messages gathered in
                                // the list are not read here.
                                auto lista = m.GestorErrores->objCrearListaErrores();
                                perceptorFallido = !m.GesVal190.booValidarPerceptor(
                                    conjunto.item("PERCEPTOR"), conjunto.item("RETENEDOR"), strIdioma, *lista);
                            });
                        if (!perceptorFallido && !fallo)
                            paso([&] {
                                auto lista = m.GestorErrores->objCrearListaErrores();
                                if (!m.GesVal190.booValidarM10T(conjunto.item("DEC_10T"), strIdioma, *lista)) {
                                    certificadoFallido = true;
                                    perceptorFallido = true;
                                } else {
                                    // The set is moved away, so nothing later in this pass may use
                                    // conjunto.
                                    listos.push_back(std::move(conjunto));
                                }
                            });
                        if (certificadoFallido || fallo) break;
                    }
                if (!fallo && !perceptorFallido && !certificadoFallido)
                    for (const DatosObjetos& conjunto : listos)
                        paso([&] {
                            if (!certificados->booCrearFicheroDatosM10T(conjunto, ficDatos)) fallo = true;
                        });
                if (log) paso([&] { log->AsignarValidacion(!perceptorFallido); });
            }
            QGuiApplication::restoreOverrideCursor();
        }
    }

    paso([&] {
        // Reached with no failure yet an empty file when no certificate was written, for instance
        // because no recipient had years to declare; the module is then not called. The test of
        // fallo comes first because file_size throws if the file does not exist.
        if (!fallo && fs::file_size(ficDatos) == 0) fallo = true;
    });
    if (!fallo)
        paso([&] {
            const std::string sec = "Parametros";
            // The module is handed only the parameter file, so it must name the data and error
            // files. One count serves both kinds of copy: an INT of "2" writes 2 under both keys.
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "FICHERODATOS", ficDatos);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "FICHEROERRORES", ficErrores);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "COPIASINTERESADO", std::to_string(copias));
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "COPIASADMINISTRACION",
                                                       std::to_string(copias));
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "IMPRESORA", imp);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "QVD", "S");
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "IDIOMA", strIdioma);
            B_Utilidades_Comun::EscribirINIRutaTrabajo(ficParametros, sec, "PREVISUALIZAR", prev);
        });
    // Stays empty if the call throws, and an empty result also counts as failure, so the
    // dereference below is reached only with a value.
    std::optional<int> estado;
    if (!fallo) {
        paso([&] {
            estado = gestor->booLlamarModuloImpresion(
                UTL_FIC::strComponerRuta(s.strCarpetaPrograma, "M10T\\KQM10T06"), {ficParametros});
        });
        if (!estado) fallo = true;
    }
    if (!fallo)
        paso([&] {
            // Only a Grave result fails the run. The error file is shown when it has content;
            // otherwise a general message takes its place.
            if (entrega::ResultadoModulo(s.Catalogo, ficErrores, *estado) == entrega::Resultado::Grave) {
                fallo = true;
                if (fs::exists(ficErrores) && fs::file_size(ficErrores) > 0) gestor->booMostrarFichero(ficErrores);
                else ui::msgBox(strMensaje("PAN", 91), ui::style::Information, m.strAdministracion);
            }
        });

    if (log)
        paso([&] {
            log->FinValidacion();
            // With errors marked, the run waits here until the log is no longer active, so it can
            // be read before being destroyed below; without them it is closed at once.
            if (log->booMarcaError()) {
                qtui::esperarMientras([&] { return log->booActivo(); });
            } else {
                log->Cerrar();
            }
        });
    // Also done after a failed run, but not after a cancelled dialog.
    if (!cancelado) ficheros.Conservar(s.strCarpetaPrograma, {"QVDDAT.TXT", "QVDPAR.TXT", "QVDERR.TXT"});
    paso([&] { gestor->Cerrar(); });
    gestor.reset();
    log.reset();
    return !fallo;
}
