/*
 * Carries a letter from the caller's person values to its window, its stored rows and its checks,
 * with the names and connections taken from def_. The caller first hands in the persons; Mostrar
 * then starts the managers, computes lngSecuencia, completes the persons and opens the modal
 * window. Loading, storing, validating and Tratar reach the database and the objects through those
 * shared managers, so they work only between booInicializar and LiberarGestores. lngSecuencia is
 * the key that ties the stored parts together.
 */
#include "documents/model/clsCarta.h"

#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/db/clsSGBD.h"
#include "data/objects/clsgestorObjetos.h"
#include "documents/model/SentenciasLigadas.h"
#include "documents/model/VentanasCartas.h"
#include "documents/model/clsValidaciones.h"
#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace documentos {

// Keeps the first value given for a field code: a second "NIF" for the same person raises the
// duplicate key error, which the inner trap handles under its own title. The person's flag is set
// before that, so one attempt is enough for Mostrar to complete that person.
void clsCarta::AsignarCampo(bool p_booRepre, const std::string& p_strCodigo, const std::string& p_strValor,
                            const std::string& p_strTitulo) {
    ui::trapped<bool>(p_strTitulo, false, [&] {
        Persona& persona = p_booRepre ? colRepresentante_ : colContribuyente_;
        (p_booRepre ? booDatosRepresentante_ : booDatosContribuyente_) = true;
        ui::trapped<bool>("AsignarCampo", false, [&] {
            if (persona.contains(p_strCodigo)) vb::raise(vb::err::DuplicateKey);
            persona.add(p_strValor, p_strCodigo);
            return true;
        });
        return true;
    });
}

void clsCarta::Mostrar(const std::string& p_strIdioma, const std::string& p_strModelo, bool /*p_booPruebas*/) {
    // A failed start-up has already released its managers, so there is nothing to release on this
    // way out.
    if (!booInicializar(def_.strDocumento, p_strIdioma)) return;
    ui::StepRunner pasos(def_.strTituloMostrar);
    pasos.step([&] { CalcularSecuencia(); });
    pasos.step([&] {
        if (booDatosContribuyente_) CompletarDatosPersona(colContribuyente_);
        if (booDatosRepresentante_) CompletarDatosPersona(colRepresentante_);
    });
    pasos.step([&] {
        if (!ventanas()) vb::raise(vb::err::ObjectVariableNotSet);
        // The window gets only the first letter of the language, "E" for "EUS", which is the form
        // booValidar compares with; the start-up above gets the full text.
        ventanas()->MostrarVentanaCarta(*this, colContribuyente_, colRepresentante_, vb::Left(p_strIdioma, 1),
                                        p_strModelo);
    });
    // The window is modal, so the managers stay alive for its loads and stores and go only after
    // the user has left it.
    LiberarGestores();
}

void clsCarta::CalcularSecuencia() {
    ui::trapped<bool>("Calcular secuencia", false, [&] {
        // Set first, so that a failed or empty query leaves 0 and not the number of an earlier
        // letter.
        lngSecuencia = 0;
        ResultadoConsulta filas;
        if (!baseDatos().booRecuperarDatosSQL("SELECT MAX(SECUENCIA) FROM " + def_.strTabla, filas, false)) return false;
        if (filas.empty()) return false;
        // One past the highest stored number: a maximum of 41 gives 42. Nothing is written here;
        // the number reaches the table when booMEM_BAS stores a part.
        lngSecuencia = static_cast<std::int32_t>(vb::Val(filas.item(1).item(1)) + 1);
        return true;
    });
}

bool clsCarta::booNuevo(ValoresObjeto& p_Datos) {
    return ui::trappedBool(def_.strTituloNuevo, [&] {
        while (!p_Datos.empty()) p_Datos.remove(1);
        objetos().booCrearObjeto(def_.strObjeto, p_Datos);
        return true;
    });
}

bool clsCarta::booMEM_BAS(DatosObjetos& p_Datos, const std::string& p_strIdioma, const std::string& p_strConexion,
                          bool p_booAlta, bool p_booPersona) {
    const bool ok = ui::trappedBool(def_.strTituloMEM_BAS, [&] {
        // The number goes into the instance before the statement is built, because the values to
        // bind are read from the instance.
        objetos().AsignarValor(def_.strObjeto, def_.strSecuencia(), lngSecuencia, p_Datos.item(def_.strObjeto));
        SentenciaLigada sentencia;
        if (!booGenerarSentenciaLigada(conexiones(), objetos(), p_strConexion,
                                       p_booAlta ? TipoSentencia::Insert : TipoSentencia::Update, p_Datos, sentencia))
            return false;
        try {
            baseDatos().Dtb()->execute(sentencia.sql, sentencia.parametros);
            return true;
        } catch (const vb::Error& e) {
            if (e.number() == db::jet::DuplicateKey) {
                // A person's row that already exists counts as stored, and the row in the table
                // keeps its old values. For other parts a duplicate is a failure that the user is
                // told about.
                if (p_booPersona) return true;
                ui::dialogs().message({mensajes().strMensaje("CLS", 1, p_strIdioma), ui::Buttons::OK,
                                       ui::Icon::Information, ui::DefaultButton::First, "QVD"});
                return false;
            }
            // The engine's own words: the runtime has no text for its numbers (a full disk).
            clsSGBD::MostrarErrorGrabacion(e.description(), sentencia.sql);
            return false;
        }
    });
    // Cleared only once a person part has been stored, which includes the duplicate accepted
    // above; a failure leaves the flag as it was.
    if (ok && p_booPersona) booPrimeraVez = false;
    return ok;
}

bool clsCarta::booBAS_MEM(DatosObjetos& p_Datos) {
    return ui::trappedBool(def_.strTituloBAS_MEM, [&] {
        ValoresObjeto instancia;
        booNuevo(instancia);
        p_Datos.add(std::move(instancia), def_.strObjeto);
        objetos().AsignarValor(def_.strObjeto, def_.strSecuencia(), lngSecuencia, p_Datos.item(def_.strObjeto));
        const std::size_t n = def_.colConexiones.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The last two connections load the persons: with five of them, index 3 is the
            // taxpayer and 4 the representative. The NIF that earlier connections loaded decides
            // whether to go on, and an empty one ends the loop, so a missing taxpayer also skips
            // the representative. Adding 2 to i avoids the unsigned wrap that n - 2 would give for
            // a short list.
            if (i + 2 >= n) {
                const std::string nif = i + 2 == n ? def_.strNifContribuyente() : def_.strNifRepresentante();
                vb::Variant valor = std::string();
                objetos().RecuperarValor(def_.strObjeto, nif, valor, p_Datos.item(def_.strObjeto));
                if (vb::Trim(valor.toString()).empty()) break;
            }
            // On failure p_Datos keeps the instance and whatever the earlier connections put in
            // it.
            if (!booRecuperarDatosConexion(def_.colConexiones[i], p_Datos)) return false;
        }
        return true;
    });
}

bool clsCarta::booValidar(ValoresObjeto& p_Datos, const std::string& p_strIdioma, std::string& p_strCampo,
                          const std::string& p_strForm) {
    return ui::trappedBool(def_.strTituloValidar, [&] {
        clsValidaciones v;
        ErroresCarta errores;
        const std::string& objeto = def_.strObjeto;
        const std::string titulo = p_strIdioma == "E" ? def_.strTituloEUS : def_.strTituloCAS;
        // Trimmed and upper-cased, so "f_identificacion " selects the same checks as
        // "F_IDENTIFICACION".
        const std::string form = vb::UCase(vb::Trim(p_strForm));
        const bool personas = form == vb::UCase(def_.strPantallaPersonas);
        // The checks work on this copy, so p_strCampo changes only where a failure hands its
        // property back to the caller.
        std::string campo = p_strCampo;
        // Shows the error but drops the property it is about; fallo below shows it too, passes the
        // property on in p_strCampo and returns false for the caller to return.
        const auto mostrar = [&](bool preguntar) {
            bool respuesta = false;
            std::string devuelto;
            MostrarError(errores, objeto, p_strIdioma, titulo, devuelto, preguntar, respuesta);
            return respuesta;
        };
        const auto fallo = [&] {
            bool respuesta = false;
            MostrarError(errores, objeto, p_strIdioma, titulo, p_strCampo, false, respuesta);
            return false;
        };
        if (personas) {
            if (!v.booCampoObligatorio(objeto, def_.strNifContribuyente(), p_Datos, errores)) {
                mostrar(false);
                p_strCampo = def_.strNifContribuyente();
                return false;
            }
            if (!v.booNIF_Correcto(objeto, campo, p_Datos, errores, true)) return fallo();
        }
        if (!v.booCamposObligatorios(objeto, campo, p_strForm, p_Datos, errores)) return fallo();
        if (personas) {
            if (!v.booNIF_Correcto(objeto, campo, p_Datos, errores, false)) return fallo();
            if (!v.booDatosRepresentanteCorrectos(objeto, campo, p_Datos, errores)) return fallo();
            if (def_.booRecurso && !v.booDatosBancarios_Correctos(objeto, campo, p_Datos, errores)) return fallo();
        }
        if (def_.booRecurso) {
            if ((form.empty() || form == "F_IDENTIFICACION") && !v.booActoRecurrido(campo, p_Datos, errores)) {
                mostrar(false);
                return false;
            }
            if ((form.empty() || form == "F_SOL_SUSPENSION") && !v.booGarantia(campo, p_Datos, errores))
                return fallo();
        }
        // Runs for the whole letter only. The box asks a question, and the user's answer becomes
        // the result, so the letter can pass with this error.
        if (form.empty() && !v.booAlegDocRellenas(objeto, campo, p_Datos, errores)) return mostrar(true);
        return true;
    });
}

// Reads the period from the instance and writes its description, in the given language, back into
// the same instance. The text does not follow later changes of the period, so it must run again
// after one.
void clsCarta::Tratar(DatosObjetos& p_Datos, const std::string& p_strIdioma) {
    ui::trapped<bool>(def_.strTituloTratar, false, [&] {
        ValoresObjeto& instancia = p_Datos.item(def_.strObjeto);
        vb::Variant periodo = std::string();
        objetos().RecuperarValor(def_.strObjeto, def_.strPeriodo, periodo, instancia);
        objetos().AsignarValor(def_.strObjeto, def_.strDescripcionPeriodo,
                               strDescripcionPeriodo(periodo.toString(), p_strIdioma), instancia);
        return true;
    });
}

}  // namespace documentos
