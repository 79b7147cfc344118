/*
 * Holds one declaration while its records pass through and writes each of them to two temporary
 * files. booGuardarRegistro puts the record in the records file, then derives from it the S01 or
 * S02 payload that goes to the barcode file. The payload is built from the object instances the
 * declarant and recipient loading filled, so a record has to be loaded before it is saved.
 * booCerrarFicheros must succeed before either file is read, because lines wait in memory until
 * then. Most methods work through objPresentacion, which is set from outside and cleared by
 * Terminar.
 */
#include "printmodule/m190/clsDeclaracion.h"

#include <array>
#include <filesystem>
#include <span>
#include <string_view>

#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/support/FuncionesBasicas.h"
#include "validation/fields/clsFicheroTemporal.h"

namespace m190 {

namespace fe = FuncionesEspecialesObjetos;

namespace {

// The texts of the MAC, moved out, as the values a record is built from.
const formats::Valores& comoValores(MAC& mac, formats::Valores& valores) {
    {
        // The inner block ends the refill before the values are handed out. MAC positions start at
        // 1. The texts are moved, so the MAC must not be read again until it has been cleared and
        // filled anew.
        formats::Valores::Refill de(valores);
        for (long i = 1; i <= mac.count(); ++i) de.next(vb::FoldedKey(mac.keyAt(i))) = vb::Variant(std::move(mac.item(i)));
    }
    return valores;
}

}  // namespace

// The temporary files exist from construction on, before any record is known.
clsDeclaracion::clsDeclaracion()
    : objDeclarante(std::make_unique<clsDeclarante>()), objGrupoPerceptor(std::make_unique<clsGrupoPerceptor>()) {
    CrearFicherosTemporales();
}

clsDeclaracion::~clsDeclaracion() = default;

// Both names are made in one try: if the first fails the second is not attempted, and a name not
// obtained stays empty, which the removal checks for.
void clsDeclaracion::CrearFicherosTemporales() {
    try {
        fields::clsFicheroTemporal temporal;
        strFicheroDisco = temporal.strCrear(std::string(), std::string("QVE"), std::int16_t{0});
        strFicheroPDF = temporal.strCrear(std::string(), std::string("QVP"), std::int16_t{0});
    } catch (...) {
        ui::showFailure("Creacion de ficheros temporales DISCO y PDF", ui::describeCurrentException());
    }
}

// The chain stops at the first failure, so a records file that cannot be closed leaves the payload
// file to be discarded below. Discarding also resets the failure flags: a second call finds
// nothing open and answers true, so only the first answer tells whether the files are complete.
bool clsDeclaracion::booCerrarFicheros() {
    // Either file unwritten fails the declaration, told once: the other one is then dropped.
    const bool ok = !anexoDisco.booFallido() && !anexoPDF.booFallido() && anexoDisco.booCerrar() && anexoPDF.booCerrar();
    if (!ok) {
        anexoDisco.Descartar();
        anexoPDF.Descartar();
    }
    return ok;
}

void clsDeclaracion::EliminarFicherosTemporales() {
    // The files are closed before they are removed, so no pending line is written to them
    // afterwards; the result does not matter here.
    booCerrarFicheros();
    std::error_code error;
    // The error_code form keeps a file that is already gone or cannot be removed from raising an
    // exception.
    if (!strFicheroDisco.empty()) std::filesystem::remove(strFicheroDisco, error);
    if (!strFicheroPDF.empty()) std::filesystem::remove(strFicheroPDF, error);
}

// Can be called repeatedly; only the first call acts. Afterwards the links to the run and from the
// recipients are null, so records can no longer be saved or validated, while strReferencia and
// strNIFDeclarante answer empty.
void clsDeclaracion::Terminar() {
    if (terminada) return;
    terminada = true;
    objPresentacion = nullptr;
    if (objGrupoPerceptor) objGrupoPerceptor->objDeclaracion = nullptr;
    EliminarFicherosTemporales();
}

// Empty also while no type 1 record has created the RETENEDOR instance, so the reference can be
// asked for before the declarant is loaded.
std::string clsDeclaracion::strRetenedor(const std::string& p_strPropiedad, const std::string& p_strTitulo) const {
    return ui::trapped<std::string>(p_strTitulo, {}, [&] {
        const ValoresObjeto* retenedor = objDeclarante->colValores.find("RETENEDOR");
        if (retenedor == nullptr || objPresentacion == nullptr) return std::string();
        vb::Variant valor = std::string();
        objPresentacion->clsGestorObjetos->RecuperarValor("RETENEDOR", p_strPropiedad, valor, *retenedor);
        return *valor.text();
    });
}

std::string clsDeclaracion::strReferencia() const { return strRetenedor("REF_8", "Referencia"); }
std::string clsDeclaracion::strNIFDeclarante() const { return strRetenedor("NIF_RET_1", "NIF Declarante"); }

// Compares what the recipients added up to with the totals the declarant declared. The three
// checks are independent: with 3 recipients declared, 2 read and both amounts differing, errors
// 801, 840 and 842 are all collected and the answer is false.
bool clsDeclaracion::booValidarDeclaracion(mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Validar Declaración", [&] {
        const clsgestorObjetos& objetos = *objPresentacion->clsGestorObjetos;
        const ValoresObjeto& dec = objDeclarante->colValores.item("DEC_190");
        // Each variant starts with the type its property is compared as: currency for the amounts,
        // a whole number for the count.
        vb::Variant percepciones = vb::Currency(), retenciones = vb::Currency(), perceptores = std::int32_t{0};
        objetos.RecuperarValor("DEC_190", "IMP_TOT_PER_IMPORTE", percepciones, dec);
        objetos.RecuperarValor("DEC_190", "IMP_TOT_RET_ING_CUENTA", retenciones, dec);
        objetos.RecuperarValor("DEC_190", "TOT_PER", perceptores, dec);
        bool ok = true;
        auto grave = [&](const char* codigo) {
            Principal::ColeccionarErrorGrave(*objPresentacion, codigo, strReferencia(), p_colErrores, "");
            ok = false;
        };
        if (objGrupoPerceptor->lngTotalPerceptores != perceptores.toLong()) grave("801");
        if (objGrupoPerceptor->curTotal_Percepciones != percepciones.toCurrency()) grave("840");
        if (objGrupoPerceptor->curTotal_Retenciones != retenciones.toCurrency()) grave("842");
        return ok;
    });
}

// The record is taken by value because a type 1 record is completed here before it is written; the
// payload is calculated from that completed text.
bool clsDeclaracion::booGuardarRegistro(std::string p_strRegistro, const std::string& p_strTipo) {
    bool ok = true;
    ui::StepRunner pasos("Guardar Registros");
    const formats::clsProcesadorFicheros& motor = *objPresentacion->clsProcesadorFicheros;
    if (p_strTipo == "1") {
        pasos.step([&] {
            vb::Variant marca = std::string();
            objPresentacion->clsGestorObjetos->RecuperarValor("RETENEDOR", "MARCA_ESTADISTICA", marca,
                                                              objDeclarante->colValores.item("RETENEDOR"));
            // The statistical mark was stored in the RETENEDOR instance when the type 1 record was
            // loaded. A field that cannot be assigned fails the record, but the remaining ones are
            // still tried.
            if (!motor.booFTO_AsignarValor(p_strRegistro, *marca.text(), "ORIGEN_FIC", "", 0)) ok = false;
            if (!motor.booFTO_AsignarValor(p_strRegistro, "D", "SOPORTE", "", 0)) ok = false;
            if (!motor.booFTO_AsignarValor(p_strRegistro, objPresentacion->strSelloDigital, "SELLO", "", 0)) ok = false;
        });
    }
    if (!anexoDisco.booAgregar(strFicheroDisco, p_strRegistro)) ok = false;
    // Nothing goes to the payload file for a record that failed so far, though its line may
    // already be in the records file. The caller has to treat false as the end of the
    // declaration's files.
    if (ok && pasos.ok()) {
        std::string carga = strCalcularRegistroPDF(p_strRegistro, p_strTipo);
        const std::string oem = mi::FuncionesBasicas::strConvertirHOST_OEM(carga);
        if (!anexoPDF.booAgregar(strFicheroPDF, oem)) ok = false;
    }
    return ok && pasos.ok();
}

std::string clsDeclaracion::strCalcularRegistroPDF(const std::string& p_strRegistro, const std::string& p_strTipo) {
    return ui::trapped<std::string>("Calcular Registro PDF", {}, [&]() -> std::string {
        const clsgestorObjetos& objetos = *objPresentacion->clsGestorObjetos;
        MAC& valores = macPDF;
        // The buffer is shared by both record types, so without this the fields of the previous
        // record would pass into the next payload.
        valores.clear();
        if (p_strTipo == "1") {
            const ValoresObjeto& dec = objDeclarante->colValores.item("DEC_190");
            objetos.booObtenerMAC_FIC(objDeclarante->colValores.item("RETENEDOR"), "RETENEDOR", valores, false);
            objetos.booObtenerMAC_FIC(dec, "DEC_190", valores, false);
            objetos.booObtenerMAC_FIC(objPresentacion->colOtros.item("OTROS"), "OTROS", valores, false);
            objetos.booObtenerMAC_FIC(objPresentacion->objPresentador->colValores.item("PRESENTADOR"), "PRESENTADOR",
                                      valores, false);
            // The total of payments carries its sign, as the declarant rules read it.
            vb::Variant signo = std::string();
            objetos.RecuperarValor("DEC_190", "IMP_TOT_PER_SIGNO", signo, dec);
            // Given to the amounts call below only when the sign is N, in either case: 150025
            // cents with N become minus 1500.25 euros, and with another sign stay positive. The
            // box amounts have to be in the MAC before comoValores moves its texts out.
            const std::string_view negativo[] = {"IMP_TOT_PER_IMPORTE"};
            if (!fe::ObtenerImportesEspeciales(objetos, dec, "DEC_190", valores,
                                               vb::UCase(*signo.text()) == "N" ? std::span(negativo)
                                                                                : std::span<const std::string_view>()))
                return {};
            return objPresentacion->clsProcesadorPDF->strGenerarRegistro("S01", comoValores(valores, valoresPDF));
        }
        if (p_strTipo == "2") {
            // The recipient as its check read it, or read again when that was another record.
            const DatosObjetos* datos = objGrupoPerceptor->perceptorLeido(p_strRegistro);
            // Declared outside the branch because datos points to it until the payload is built.
            DatosObjetos propios;
            if (datos == nullptr) {
                // The instance has to exist before booMAO_MEM, which fills the one already in the
                // holder.
                if (!fe::booAgregarObjeto(objetos, "PERCEPTOR", propios)) return {};
                formats::Valores mao;
                std::string formato = "2";
                if (!objPresentacion->clsProcesadorFicheros->booFTO_MAO(p_strRegistro, mao, formato)) return {};
                if (!fe::booMAO_MEM(objetos, mao, propios, "PERCEPTOR")) return {};
                datos = &propios;
            }
            const ValoresObjeto& perceptor = datos->item("PERCEPTOR");
            objetos.booObtenerMAC_FIC(perceptor, "PERCEPTOR", valores, false);
            // The payment in money and the one in kind carry their signs, as the recipient rules read them.
            std::array<std::string_view, 2> negativos;
            std::size_t n = 0;
            auto signo = [&](const char* propiedad, std::string_view importe) {
                vb::Variant valor = std::string();
                objetos.RecuperarValor("PERCEPTOR", propiedad, valor, perceptor);
                if (*valor.text() == "N") negativos[n++] = importe;
            };
            signo("SIGNO_PERC_INT", "IMP_PERC_INT");
            signo("SIGNO_PERC_ESP", "VAL_PER_ESP");
            if (!fe::ObtenerImportesEspeciales(objetos, perceptor, "PERCEPTOR", valores, std::span(negativos.data(), n)))
                return {};
            return objPresentacion->clsProcesadorPDF->strGenerarRegistro("S02", comoValores(valores, valoresPDF));
        }
        // A record of another type has no payload.
        return {};
    });
}

}  // namespace m190
