/*
 * Carries one filing from its temporary disk file to the diskette output. The constructor creates
 * that file, and the lent service pointers must be set before any call that reads values,
 * parameters or messages. booAsignarValoresPorDefecto prepares the presenter and OTROS sets,
 * booValidar compares the presenter's totals with colDeclaraciones, and booSeleccionarUnidad
 * gathers all the records into strFicheroDisco before offering them for output. Exceptions end as
 * a false or empty result or are swallowed, so callers have to look at what is returned.
 */
#include "printmodule/m190/clsPresentacion.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/UTL_FIC.h"
#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "outside/xml/clsGestor_XML.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsLstDescrip.h"
#include "printmodule/support/clsFicherosSalida.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "validation/fields/clsFicheroTemporal.h"

namespace m190 {

namespace fe = FuncionesEspecialesObjetos;

clsPresentacion::clsPresentacion()
    : objValidaciones(std::make_unique<clsValidaciones190>()), objPresentador(std::make_unique<clsPresentador>()) {
    // The validations keep this object's address, which stays good because the class cannot be
    // copied.
    objValidaciones->objPresentacion = this;
    CrearFicherosTemporales();
}

clsPresentacion::~clsPresentacion() { Terminar(); }

void clsPresentacion::CrearFicherosTemporales() {
    try {
        fields::clsFicheroTemporal temporal;
        strFicheroDisco = temporal.strCrear(std::string(), std::string("QVE"), std::int16_t{0});
    } catch (...) {
        // The failure is shown but not passed on. strFicheroDisco then stays empty, which Terminar
        // reads as nothing to remove.
        ui::showFailure("Creacion de ficheros temporales DISCO y PDF", ui::describeCurrentException());
    }
}

// Runs from the destructor and may also be called earlier: a second run finds no declarations and
// no print engine, and removing a file that is already gone is not an error with the error_code
// form. The catch-all matters because an exception leaving a destructor ends the process.
void clsPresentacion::Terminar() {
    try {
        // Each declaration is told to finish while the whole collection still exists; only then
        // are the objects destroyed.
        for (auto& declaracion : colDeclaraciones) declaracion->Terminar();
        colDeclaraciones.clear();
        std::error_code error;
        if (!strFicheroDisco.empty()) std::filesystem::remove(strFicheroDisco, error);
        if (objProcesadorImpresion) objProcesadorImpresion->DestruirCarpetasTemporales();
        objProcesadorImpresion.reset();
    } catch (...) {
    }
}

std::string clsPresentacion::strIdioma() const { return clsGestorParametros->strParametro("IDIOMA"); }

// Looks the presenter up with find instead of item, so a filing without one yields an empty
// reference. The error entries and the internet documents use this value.
std::string clsPresentacion::strReferencia() const {
    return ui::trapped<std::string>("Referencia", {}, [&] {
        vb::Variant valor = std::string();
        const ValoresObjeto* presentador = objPresentador->colValores.find("PRESENTADOR");
        if (presentador) clsGestorObjetos->RecuperarValor("PRESENTADOR", "REF_6", valor, *presentador);
        return vb::Trim(*valor.text());
    });
}

vb::Currency clsPresentacion::curTotal_Percepciones() const {
    vb::Currency total;
    for (const auto& d : colDeclaraciones) total = total + d->objGrupoPerceptor->curTotal_Percepciones;
    return total;
}

vb::Currency clsPresentacion::curTotal_Retenciones() const {
    vb::Currency total;
    for (const auto& d : colDeclaraciones) total = total + d->objGrupoPerceptor->curTotal_Retenciones;
    return total;
}

// Both objects have to be added before the seal is assigned, because item("OTROS") looks for an
// existing entry. The seal goes in as it stands now, so strSelloDigital must be filled before this
// call.
bool clsPresentacion::booAsignarValoresPorDefecto() {
    return ui::trappedBool("Asignar Valores Por Defecto", [&] {
        fe::booAgregarObjeto(*clsGestorObjetos, "PRESENTADOR", objPresentador->colValores);
        fe::booAgregarObjeto(*clsGestorObjetos, "OTROS", colOtros);
        clsGestorObjetos->AsignarValor("OTROS", "SELLO", strSelloDigital, colOtros.item("OTROS"));
        return true;
    });
}

// Runs all three checks even after one fails, so a single pass collects every filing-level error.
// With declarations of 10 and 5 perceptors and a presenter total of 20, the sum 15 gives entry 801
// and the NIF check still follows.
bool clsPresentacion::booValidar(mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Validar Presentación", [&] {
        const ValoresObjeto& presentador = objPresentador->colValores.item("PRESENTADOR");
        vb::Variant perceptores = std::int32_t{0}, retenedores = std::int32_t{0};
        clsGestorObjetos->RecuperarValor("PRESENTADOR", "TOT_PERCEPTORES", perceptores, presentador);
        clsGestorObjetos->RecuperarValor("PRESENTADOR", "TOT_RETENEDORES", retenedores, presentador);
        bool ok = true;
        const std::string referencia = strReferencia();
        if (static_cast<std::int64_t>(colDeclaraciones.size()) != retenedores.toLong()) {
            Principal::ColeccionarErrorGrave(*this, "800", referencia, p_colErrores, "");
            ok = false;
        }
        std::int64_t suma = 0;
        for (const auto& d : colDeclaraciones) suma += d->objGrupoPerceptor->lngTotalPerceptores;
        if (suma != perceptores.toLong()) {
            Principal::ColeccionarErrorGrave(*this, "801", referencia, p_colErrores, "");
            ok = false;
        }
        if (!booAgregarNifsRetenedores()) {
            Principal::ColeccionarErrorGrave(*this, "994", referencia, p_colErrores, "");
            ok = false;
        }
        return ok;
    });
}

// Returns false when two declarations share a NIF, compared trimmed and in upper case: "a1 " and
// "A1" count as the same. A NIF that cannot be read also gives false, and booValidar reports both
// cases as 994.
bool clsPresentacion::booAgregarNifsRetenedores() {
    std::set<std::string> nifs;
    bool ok = true;
    for (const auto& d : colDeclaraciones) {
        try {
            vb::Variant nif = std::string();
            clsGestorObjetos->RecuperarValor("RETENEDOR", "NIF_RET_1", nif, d->objDeclarante->colValores.item("RETENEDOR"));
            if (!nifs.insert(vb::UCase(vb::Trim(*nif.text()))).second) ok = false;
        } catch (...) {
            ok = false;
        }
    }
    return ok;
}

// Adds the increment to the current progress instead of setting it, so callers pass steps. An
// empty second code blanks the general line. Errors are dropped here so that a display problem
// cannot stop the filing.
void clsPresentacion::ActualizarVentanaProgreso(const std::string& p_strCodigo, std::int32_t p_lngIncremento,
                                                const std::string& p_strCodigo2, const std::string& p_strDetalle) {
    try {
        const std::string idioma = strIdioma();
        clsGestorProgreso->curProgreso(clsGestorProgreso->curProgreso() + vb::Currency::fromInteger(p_lngIncremento));
        clsGestorProgreso->strProcesoEnCurso(vb::Trim(clsGestorMensajes->strMensaje(p_strCodigo, "MEN", idioma)));
        clsGestorProgreso->strProcesoGeneral(
            p_strCodigo2.empty()
                ? std::string()
                : vb::Trim(clsGestorMensajes->strMensaje(p_strCodigo2, "MEN", idioma)) + " " + p_strDetalle);
    } catch (...) {
    }
}

// Diskette road: the presenter's type-0 record, then every declaration's records.
bool clsPresentacion::booObtenerFicheroDisquette() {
    return ui::trappedBool("Obtener fichero disquette", [&] {
        // An empty record list is not a failure: the presenter's record is left out and the
        // declarations follow.
        if (!objPresentador->colRegistros.empty() &&
            !Principal::booAgregarRegistro(strFicheroDisco, objPresentador->colRegistros.front()))
            return false;
        bool ok = true;
        // A declaration's files are closed before its records are appended, and one that fails to
        // close is not appended. The loop still goes on to the others, though the result is
        // already false.
        for (const auto& d : colDeclaraciones)
            if (!d->booCerrarFicheros() || !Principal::booAgregarFichero(d->strFicheroDisco, strFicheroDisco)) ok = false;
        return ok;
    });
}

bool clsPresentacion::booSeleccionarUnidad(bool& p_booCancelado) {
    // Starts as cancelled so that a failure, an exception or the exit without a display never
    // reads as an accepted destination.
    p_booCancelado = true;
    return ui::trappedBool("Seleccionar Unidad de Destino", [&] {
        const std::string unidad = vb::Trim(clsGestorParametros->strParametro("UNIDAD"));
        if (!booObtenerFicheroDisquette()) return false;
        // Without a display the drive cannot be asked for: no destination is accepted.
        if (unidad.empty() && Principal::booSinPantalla()) return true;
        mi::clsFicherosSalida salida;
        salida.strFicheroDisco = strFicheroDisco;
        salida.strFicheroSalida = "RT2006";
        salida.strIdioma = strIdioma();
        salida.m_GestorProgreso = clsGestorProgreso;
        salida.m_GestorMensajes = clsGestorMensajes;
        const bool ok = salida.booMostrar(intTotalDiscos_, unidad);
        p_booCancelado = !salida.BooAceptar;
        // The written files are announced only when the output both succeeded and was accepted; a
        // cancelled one can still return true.
        if (ok && salida.BooAceptar)
            print::printer().tellWrittenFiles(clsGestorMensajes->strMensaje("308", "MEN", strIdioma()),
                                              salida.colFicherosGrabados);
        return ok;
    });
}

}  // namespace m190
