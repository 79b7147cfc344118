/*
 * Takes one certificate from its text records to the printed page. booProcesarDeclaracion runs the
 * work as a fixed chain of steps over one DatosObjetos: the records are checked and loaded into
 * it, the rules and computed values are applied, the barcode image is made from it and the page is
 * drawn with that image. The order matters, because each stage reads what earlier ones left in
 * those objects, down to the image path that the barcode step stores and the print step uses and
 * removes. Findings go into the error collection shared by the run, while the boolean results
 * decide whether the chain goes on. Managers and print engines are borrowed by pointer and must be
 * set before the first call and outlive the object.
 */
#include "printmodule/m10t/clsMI10T.h"

#include <QCoreApplication>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "common/UTL_FIC.h"
#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "outside/wrappers/clsPDF.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/variant10t/Variante10T.h"
#include "printmodule/m10t/Principal.h"
#include "printmodule/m10t/clsDeclaracion.h"
#include "printmodule/support/ClsGestorErrores.h"
#include "printmodule/support/CopiasPrivadas.h"
#include "printmodule/support/FuncionesBasicas.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "validation/fields/clsFicheroTemporal.h"

namespace fcc = FuncConversionYColecciones;

namespace m10t {

namespace {

// One row of the length table. booValidarLongitudPartidas turns grave into the entry type, "GRV"
// with code 177 or "AVI" with code 178, and the "GRV" rows make the load fail.
struct TipoPartida {
    const char* tipo;
    long longitud;
    bool grave;
};

// The value length each box record type must carry; a wrong length of the first six is serious.
constexpr TipoPartida TiposPartida[] = {
    {"P00IM", 16, true}, {"P00N0", 15, true}, {"P00P2", 6, true},   {"P00P3", 7, true},  {"P00D2", 14, true},
    {"P00D3", 15, true}, {"P00MR", 1, false}, {"P00EP", 7, false}, {"P00TX", 40, false}, {"P00FE", 10, false},
};

// Lets pending window events run, so that the progress window can repaint and take clicks between
// long stretches of work. Without an application object, as in a run with no interface, it does
// nothing.
void rendir() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Splits the version text into its three numbers. Parts the text lacks stay 0, so "4.1" would give
// 4, 1 and 0. The index is not checked and must be 0, 1 or 2.
int parteVersion(int indice) {
    int partes[3] = {0, 0, 0};
    std::sscanf(TELVO_VERSION, "%d.%d.%d", &partes[0], &partes[1], &partes[2]);
    return partes[indice];
}

// Positions in Valores count from 1, so loops over it run from 1 up to and including count().
std::string textoValores(const formats::Valores& valores, long i) { return formats::textoValor(valores.item(i)); }

}  // namespace

// 7 gives "07", 12 gives "12" and 123 stays "123". Besides error texts it builds property names
// such as PDF_BMP_01, so a change of the padding would also break those lookups.
std::string strPartida(std::int32_t p_lngPartida) { return (p_lngPartida < 10 ? "0" : "") + std::to_string(p_lngPartida); }

clsMI10T::clsMI10T() = default;

// Clears the engine's temporary folders whether the engine is the run's or its own, so the run's
// engine map must still be alive here. Exceptions are swallowed because one that left a destructor
// would end the program. An engine held in objProcesadorPropio is destroyed after this body, as a
// member.
clsMI10T::~clsMI10T() {
    try {
        if (objProcesadorImpresion) objProcesadorImpresion->DestruirCarpetasTemporales();
    } catch (...) {
    }
}

std::string clsMI10T::strIdiomaRun() const { return clsGestorParametros->strParametro("IDIOMA"); }

// Gets the text in the language of the run, which can differ from the language the certificate is
// printed in. It comes back trimmed, so callers that join it with more text add any separating
// space themselves.
std::string clsMI10T::strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo) const {
    return vb::Trim(clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdiomaRun()));
}

// Files an entry under intNumero, so intNumeroDeclaracionProceso has to be called before
// processing, or the entries carry number 0.
void clsMI10T::Anotar(const std::string& p_strCodigo, const std::string& p_strTipo, const std::string& p_strTexto,
                      const std::string& p_strReferencia, mi::ListaErroresMI& p_colErrores) {
    clsGestorErrores->booActualizarColeccionErrores(intNumero, p_strCodigo, p_strTipo, p_strTexto, p_strReferencia,
                                                    p_colErrores);
}

// Reads the type code that the checks compare whole, such as "R01", and of which the load looks at
// the first letter alone to choose how to read the record.
std::string clsMI10T::strTipoRegistro(const std::string& p_strRegistro) const {
    return clsProcesadorFicheros->strFTO_ExtraerCampo(p_strRegistro, "TIPO_REG", "", 0, "");
}

// ---- One certificate ----

bool clsMI10T::booProcesarDeclaracion(std::vector<std::string> p_Registros, mi::ListaErroresMI& p_colErrores,
                                      const std::string& p_strReferencia, bool p_booUltimaDec) {
    bool booError = false;
    // Position of the first entry this certificate can add. The collection may already hold
    // entries of earlier certificates: with 4 in it, the closing search for a serious entry starts
    // at 5 and does not take an older one for its own.
    const long primera = p_colErrores.count() + 1;
    std::string strReferencia = p_strReferencia;
    DatosObjetos valores;
    auto cancelado = [&] { return clsGestorProgreso->booCancelado(); };
    // The steps' percentages add up to 105, shown within the certificate's part of the bar.
    int porcentajeHecho = 0;
    // Example: with a share from 0.5 to 0.75 and 45 points done, the bar is at 100 * (0.5 + 0.25 *
    // 0.45) = 61.25, shown as 61. The cap at 100 keeps the last step from running into the next
    // certificate's share.
    const auto mostrarProgreso = [&] {
        const double parte = std::min(porcentajeHecho, 100) / 100.0;
        const double barra = 100 * (tramoProgreso.desde + (tramoProgreso.hasta - tramoProgreso.desde) * parte);
        clsGestorProgreso->curProgreso(vb::Currency::fromInteger(static_cast<std::int64_t>(std::floor(barra))));
    };
    // Runs one step unless an earlier one failed or the user cancelled, so the calls below need no
    // checks of their own. A false result and an exception both end the chain. Cancelling is
    // looked at before a step starts and does not interrupt its body here. A null message leaves
    // the shown text as it is, and a percentage of 0 leaves the bar alone.
    auto paso = [&](const char* progreso, int porcentaje, const std::function<bool()>& cuerpo) {
        if (booError || cancelado()) return;
        if (progreso != nullptr) clsGestorProgreso->strProcesoEnCurso(strMensaje(progreso, "MEN"));
        try {
            if (!cuerpo()) booError = true;
        } catch (...) {
            ui::showFailure("Procesar Declaración", ui::describeCurrentException());
            booError = true;
        }
        if (!booError && porcentaje > 0) {
            porcentajeHecho += porcentaje;
            mostrarProgreso();
        }
    };
    // Each call builds a fresh working object, so nothing kept inside one passes from booNuevo to
    // booValidar. What has to last between steps lives in valores.
    auto declaracion = [&] {
        auto d = std::make_unique<clsDeclaracion>();
        d->intNumeroDeclaracionProceso(intNumero);
        d->clsGestorErrores = clsGestorErrores;
        d->clsGestorMensajes = clsGestorMensajes;
        d->clsGestorObjetos = clsGestorObjetos;
        d->clsGestorParametros = clsGestorParametros;
        return d;
    };

    mostrarProgreso();
    rendir();
    paso("115", 15, [&] { return booComprobarFormatoRegistros(p_Registros, p_colErrores, strReferencia); });
    // The format check before this reports under the reference handed in by the caller. From here
    // on the certificate's own is used, if it has one; the later lambdas hold strReferencia by
    // reference and so see the change.
    paso(nullptr, 0, [&] {
        // A reference field of blanks is no reference, as the reading loop takes it.
        const std::string propia = vb::Trim(strReferenciaDeclaracion(p_Registros, "R04", "REFERENCIA"));
        if (!propia.empty()) strReferencia = propia;
        return true;
    });
    paso("116", 15, [&] { return booComprobarCondicionesRegistros(p_Registros, p_colErrores, strReferencia); });
    // Must come before the load, which looks up the object instances by name in valores and
    // assigns into them.
    paso(nullptr, 0, [&] { return declaracion()->booNuevo(valores); });
    paso("117", 15, [&] {
        // The result is held back until the reference has been filled in, so that the assignment
        // below happens whether or not the load succeeded.
        const bool cargada = booCargarDeclaracion(p_Registros, valores, p_colErrores, strReferencia);
        // The rules report under the certificate's own reference; without one in its records
        // it is the reference of the run.
        vb::Variant propia = std::string();
        clsGestorObjetos->RecuperarValor("DEC10T", "IMP_REFERENCIA", propia, valores.item("DEC10T"));
        if (vb::Trim(propia.toString()).empty())
            clsGestorObjetos->AsignarValor("DEC10T", "IMP_REFERENCIA", strReferencia, valores.item("DEC10T"));
        return cargada;
    });
    paso("118", 15, [&] { return declaracion()->booValidar(valores, p_colErrores); });
    // Runs after the rules have passed and before the barcode and print steps, which work on the
    // completed objects.
    paso(nullptr, 0, [&] { return booObtenerValoresCalculados(valores, booQvd); });
    // A certificate is not printed without its barcode.
    paso("119", 15, [&] { return booObtenerFicheroPDF(valores, p_colErrores, strReferencia); });
    paso("144", 30, [&] {
        vb::Variant idioma = std::string();
        clsGestorObjetos->RecuperarValor("DEC10T", "IDIOMA", idioma, valores.item("DEC10T"));
        std::string strIdioma = idioma.toString();
        const std::string normal = vb::UCase(vb::Trim(strIdioma));
        // Any language other than these two, blank included, prints as "C".
        if (normal != "E" && normal != "C") strIdioma = "C";
        return booImprimirDeclaracion(valores, strReferencia, strIdioma, p_booUltimaDec);
    });
    valores.clear();
    rendir();

    // Asked once more after the chain, so a cancel that arrives during the last step is also
    // reported.
    const bool booCancelado = cancelado();
    if (booCancelado) Anotar("111", "MEN", strMensaje("111", "MEN"), strReferencia, p_colErrores);
    if (booCancelado || booError) {
        // A certificate left unprinted is a serious fact for the main program, also when no
        // step wrote a serious entry of its own.
        bool grave = false;
        for (long i = primera; i <= p_colErrores.count(); ++i)
            if (p_colErrores.item(i).TIPO == "GRV") grave = true;
        if (!grave) Anotar("1009", "GRV", strMensaje("1009", "GRV"), strReferencia, p_colErrores);
        Anotar("099", "MEN", strMensaje("099", "MEN"), strReferencia, p_colErrores);
    } else {
        Anotar("098", "MEN", strMensaje("098", "MEN"), strReferencia, p_colErrores);
    }
    // Tells of failed steps only. A certificate that was cancelled with no failed step returns
    // true, although it closes with "099", so a caller that cares about cancelling has to ask the
    // progress window.
    return !booError;
}

// ---- Record checks ----

bool clsMI10T::booComprobarFormatoRegistros(const std::vector<std::string>& p_Registros,
                                            mi::ListaErroresMI& p_colErrores, const std::string& p_strReferencia) {
    // Goes through all the records even after a failure, so that the user gets the faults of the
    // whole certificate at once, one entry for each. An exception in one record counts as a
    // failure and the next record is still checked.
    bool ok = true;
    for (const std::string& registro : p_Registros) {
        try {
            formats::Valores fallos;
            if (clsProcesadorFicheros->booVerificarRegistro(registro, fallos)) continue;
            ok = false;
            for (long i = 1; i <= fallos.count(); ++i)
                Anotar("050", "GRV", textoValores(fallos, i), p_strReferencia, p_colErrores);
        } catch (...) {
            ui::showFailure("Comprobar formato registros", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

bool clsMI10T::booComprobarCondicionesRegistros(const std::vector<std::string>& p_Registros,
                                                mi::ListaErroresMI& p_colErrores, const std::string& p_strReferencia) {
    // A posicion above 0 asks that the record at that place, counted from 1, has the type, and
    // cuenta is then not read. A posicion of 0 asks for exactly cuenta records of the type,
    // wherever they stand.
    struct CondicionRegistro {
        std::string tipo;
        std::int32_t posicion;
        std::int32_t cuenta;
        std::string mensaje;
    };
    return ui::trappedBool("Comprobar condiciones registros", [&] {
        // The certificate must begin with an R01 and hold exactly one R05: none fails, and so do
        // two.
        const std::vector<CondicionRegistro> condiciones = {
            {"R01", 1, 1, strMensaje("051", "GRV")},
            {"R05", 0, 1, strMensaje("147", "GRV")},
        };
        bool ok = true;
        for (const auto& c : condiciones) {
            bool cumple;
            if (c.posicion > 0) {
                // The size is tested first, so an empty record list fails the condition instead of
                // being indexed.
                cumple = static_cast<std::size_t>(c.posicion) <= p_Registros.size() &&
                         strTipoRegistro(p_Registros[c.posicion - 1]) == c.tipo;
            } else {
                std::int32_t n = 0;
                for (const auto& r : p_Registros)
                    if (strTipoRegistro(r) == c.tipo) ++n;
                cumple = n == c.cuenta;
            }
            if (!cumple) {
                ok = false;
                Anotar("148", "GRV", strMensaje("148", "GRV") + c.mensaje, p_strReferencia, p_colErrores);
            }
        }
        return ok;
    });
}

// Takes the field from the first record of the type and ignores later ones. No such record and an
// exception both give an empty text. The value is returned untrimmed, and the caller decides that
// blanks mean no reference.
std::string clsMI10T::strReferenciaDeclaracion(const std::vector<std::string>& p_Registros,
                                               const std::string& p_strTipoRegistro, const std::string& p_strClave) {
    try {
        for (const auto& registro : p_Registros)
            if (strTipoRegistro(registro) == p_strTipoRegistro)
                return clsProcesadorFicheros->strFTO_ExtraerCampo(registro, p_strClave, "", 0, "");
    } catch (...) {
        ui::showFailure("strReferenciaDeclaracion", ui::describeCurrentException());
    }
    return {};
}

// ---- Loading ----

bool clsMI10T::booCargarDeclaracion(std::vector<std::string>& p_Registros, DatosObjetos& p_ValoresDeclaracion,
                                    mi::ListaErroresMI& p_colErrores, const std::string& p_strReferencia) {
    // Texts of type and limit faults, gathered during the loop and written as entries after it.
    std::vector<std::string> pendientes;
    bool booError = false, booErrorTipo = false, booErrorTope = false;
    std::size_t consumidos = 0;
    // Most faults end the loop at the record where they occur. An amount over its limit does not
    // set booError, so loading continues and several such amounts can be reported together.
    while (consumidos < p_Registros.size() && !booError) {
        const std::string& registro = p_Registros[consumidos];
        try {
            const std::string tipo = strTipoRegistro(registro);
            // An R record names its own targets: it is read as triples of object, property and
            // value. Records whose type starts with neither R nor P are passed over without an
            // entry.
            if (!tipo.empty() && tipo[0] == 'R') {
                formats::Valores campos;
                clsProcesadorFicheros->booFTO_MAP(registro, campos);
                for (long i = 1; i <= campos.count() && !booError; ++i) {
                    const formats::ValoresPtr terna = formats::comoValores(campos.item(i));
                    if (!booAsignarFIC_MEM(formats::textoValor(terna->item("OBJETO")),
                                           formats::textoValor(terna->item("PROPIEDAD")),
                                           formats::textoValor(terna->item("VALOR")), p_ValoresDeclaracion))
                        booError = true;
                }
            } else if (!tipo.empty() && tipo[0] == 'P') {
                // A P record holds one box: field 1 is the value type, field 2 the box number, and
                // the fields from the third on are joined into the value. The object and property
                // come from the catalogue by box number. Missing fields give an empty type or box
                // 0.
                formats::Valores campos;
                clsProcesadorFicheros->booFTO_COL(registro, campos);
                const std::string tipoPartida = campos.count() >= 1 ? textoValores(campos, 1) : std::string();
                const std::int32_t partida = campos.count() >= 2 ? fcc::lngFIC_MEM(textoValores(campos, 2)) : 0;
                std::string valor;
                for (long i = 3; i <= campos.count(); ++i) valor += textoValores(campos, i);
                // The length has to be checked before the conversion below, which adds a decimal
                // point and would turn a correct 16-character amount into 17.
                if (!booValidarLongitudPartidas(valor, tipoPartida, partida, p_strReferencia, p_colErrores))
                    booError = true;
                valor = strConvertirValorFIC(tipoPartida, valor);
                std::string objeto, propiedad;
                // A box number with no object and property behind it has nowhere to go, so it is
                // reported as 158 and ends the load.
                if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(partida, objeto, propiedad)) {
                    Anotar("158", "GRV", strMensaje("148", "GRV") + strMensaje("158", "GRV") + strPartida(partida),
                           p_strReferencia, p_colErrores);
                    booError = true;
                } else {
                    const std::string externo = vb::Trim(clsGestorObjetos->strTipoExterno(objeto, propiedad));
                    if (!booValidarTipoPartidas(tipoPartida, partida, externo, pendientes)) {
                        booErrorTipo = true;
                        booError = true;
                    }
                    // Expects the value already converted, with its decimal point. Without the
                    // conversion, 123.45 would be compared as 12345.
                    if (!booValidarTopesImportes(objeto, propiedad, partida, valor, tipoPartida, pendientes))
                        booErrorTope = true;
                    if (!booAsignarFIC_MEM(objeto, propiedad, valor, p_ValoresDeclaracion)) booError = true;
                }
            }
        } catch (...) {
            ui::showFailure("Cargar Declaración", ui::describeCurrentException());
            booError = true;
        }
        // The record that failed counts as consumed too, so it is removed from the list together
        // with the loaded ones.
        ++consumidos;
    }
    p_Registros.erase(p_Registros.begin(), p_Registros.begin() + static_cast<std::ptrdiff_t>(consumidos));
    if (booErrorTipo || booErrorTope) {
        // The limit fault turns into a failed load here, after all the records have been read.
        for (const auto& texto : pendientes)
            Anotar("148", "GRV", strMensaje("148", "GRV") + " " + texto, p_strReferencia, p_colErrores);
        booError = true;
    }
    return !booError;
}

// A P00P2 value of 5 characters in box 7 gives a serious 177 whose text ends in "07 (P00P2-6)",
// and returns false. A P00TX value of 39 characters gives the warning 178 and returns true, so
// loading goes on.
bool clsMI10T::booValidarLongitudPartidas(const std::string& p_strValor, const std::string& p_strTipo,
                                          std::int32_t p_lngPartida, const std::string& p_strReferencia,
                                          mi::ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Validar longitud Partidas", [&] {
        long longitud = 0;
        std::string tipoError;
        for (const auto& t : TiposPartida)
            if (p_strTipo == t.tipo) {
                longitud = t.longitud;
                tipoError = t.grave ? "GRV" : "AVI";
            }
        if (vb::Len(p_strValor) == longitud) return true;
        const std::string codigo = tipoError == "GRV" ? "177" : "178";
        Anotar(codigo, tipoError,
               strMensaje(codigo, tipoError) + strPartida(p_lngPartida) + " (" + p_strTipo + "-" +
                   std::to_string(longitud) + ")",
               p_strReferencia, p_colErrores);
        return tipoError != "GRV";
    });
}

// Amounts arrive in cents without a point: "0000000000012345" becomes "00000000000123.45". Other
// types, and texts too short to have two decimals, come back unchanged.
std::string clsMI10T::strConvertirValorFIC(const std::string& p_strTipo, const std::string& p_strValor) {
    if (vb::UCase(vb::Trim(p_strTipo)) != "P00IM" || p_strValor.size() < 2) return p_strValor;
    return p_strValor.substr(0, p_strValor.size() - 2) + "." + p_strValor.substr(p_strValor.size() - 2);
}

// The type written in the record must equal the one the catalogue gives for that box. The
// comparison is exact, which is why the caller trims the catalogue's type. The fault is queued as
// text, not written as an entry here.
bool clsMI10T::booValidarTipoPartidas(const std::string& p_strTipo, std::int32_t p_lngPartida,
                                      const std::string& p_strTipoExterno, std::vector<std::string>& p_colPendientes) {
    if (p_strTipo == p_strTipoExterno) return true;
    p_colPendientes.push_back(strMensaje("173", "GRV") + strPartida(p_lngPartida) + " " + p_strTipo);
    return false;
}

bool clsMI10T::booValidarTopesImportes(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                       std::int32_t p_lngPartida, const std::string& p_strValor,
                                       const std::string& p_strTipo, std::vector<std::string>& p_colPendientes) {
    if (vb::UCase(vb::Trim(p_strTipo)) != "P00IM") return true;
    return ui::trappedBool("Validar Topes Importes", [&] {
        // This length counts the two decimals: 11 gives nine nines and ".99", a limit of
        // 999999999.99. The max keeps a length under 2 from becoming a huge unsigned count of
        // nines; the limit is then 0.99.
        const std::int32_t longitud = clsGestorObjetos->lngNumero(p_strObjeto, p_strPropiedad);
        const vb::Currency tope =
            fcc::curFIC_MEM(std::string(static_cast<std::size_t>(std::max(longitud - 2, 0)), '9') + ".99");
        vb::Currency importe = fcc::curFIC_MEM(p_strValor);
        // The limit applies to the size of the amount, so a negative one is compared without its
        // sign. An amount equal to the limit passes.
        if (importe < vb::Currency()) importe = vb::Currency() - importe;
        if (!(tope < importe)) return true;
        p_colPendientes.push_back(strMensaje("157", "GRV") + strPartida(p_lngPartida));
        return false;
    });
}

// Both R and P records end here. The property's memory type picks the conversion from file text,
// so the stored value has the type that the later steps read. A type outside these four shows a
// message and returns false, which stops the load. The object must already exist in
// p_ValoresDeclaracion.
bool clsMI10T::booAsignarFIC_MEM(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 const std::string& p_strValor, DatosObjetos& p_ValoresDeclaracion) {
    return ui::trappedBool("Asignar FIC_MEM", [&] {
        const std::string tipo = clsGestorObjetos->strTipoMemoria(p_strObjeto, p_strPropiedad);
        vb::Variant valor;
        if (tipo == "CUR") valor = fcc::curFIC_MEM(p_strValor);
        else if (tipo == "STR") valor = fcc::strFIC_MEM(p_strValor);
        else if (tipo == "LNG") valor = fcc::lngFIC_MEM(p_strValor);
        else if (tipo == "BOO") valor = fcc::booFIC_MEM(p_strValor);
        else {
            ui::msgBox("La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto + "' tiene un tipo desconocido '" +
                           tipo + "'.",
                       ui::style::Information, "Asignar FIC_DEC");
            return false;
        }
        ValoresObjeto& instancia = p_ValoresDeclaracion.item(p_strObjeto);
        clsGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, valor, instancia);
        return true;
    });
}

// ---- Computed values, barcode and print ----

bool clsMI10T::booObtenerValoresCalculados(DatosObjetos& p_ValoresDeclaracion, bool p_booQvd) {
    return ui::trappedBool("Obtener Valores Calculados", [&] {
        const clsgestorObjetos& o = *clsGestorObjetos;
        ValoresObjeto& otros = p_ValoresDeclaracion.item("OTROS");
        ValoresObjeto& dec = p_ValoresDeclaracion.item("DEC10T");
        // The origin mark also starts ORIGEN_RANGO: without the QVD flag and with year 2002 that
        // becomes "2-2002".
        const std::string origen = p_booQvd ? "1" : "2";
        o.AsignarValor("OTROS", "ORIGEN", origen, otros);
        vb::Variant ejercicio = std::int32_t{0}, cp = std::int32_t{0};
        o.RecuperarValor("DEC10T", "EJERCICIO", ejercicio, dec);
        o.AsignarValor("OTROS", "ORIGEN_RANGO", origen + "-" + std::to_string(ejercicio.toLong()), otros);
        o.RecuperarValor("DECLARANTE", "CP", cp, p_ValoresDeclaracion.item("DECLARANTE"));
        char cinco[16];
        // The postcode is held as a number and has lost any leading zero. Padding to five digits
        // before cutting puts it back: 1005 becomes "01005", which gives province 1 and number 5.
        // Without it the province would come out as 10.
        std::snprintf(cinco, sizeof cinco, "%05ld", static_cast<long>(cp.toLong()));
        const std::string texto = cinco;
        o.AsignarValor("OTROS", "CP_PROVINCIA", static_cast<std::int32_t>(std::stol(texto.substr(0, 2))), otros);
        o.AsignarValor("OTROS", "CP_NUMERO", static_cast<std::int32_t>(std::stol(texto.substr(texto.size() - 3))), otros);
        o.AsignarValor("OTROS", "MONEDA", std::string("E"), otros);
        o.AsignarValor("DEC10T", "IMP_VERSION",
                       mi::FuncionesBasicas::strVersionImpreso(p_booQvd, "2002", parteVersion(0), parteVersion(1),
                                                               parteVersion(2)),
                       dec);
        return true;
    });
}

// The data goes from objects to one text record, from there to a temporary file, and from that
// file to the barcode image, whose path is stored in OTROS for the print step. Each stage runs
// only if the ones before succeeded, since each needs the previous result.
bool clsMI10T::booObtenerFicheroPDF(DatosObjetos& p_colDEC_Valores, mi::ListaErroresMI& p_colErrores,
                                    const std::string& p_strReferencia) {
    ui::StepRunner pasos("Obtener Fichero PDF");
    bool fallo = false;
    formats::Valores datos;
    std::string registro, fichero;
    pasos.step([&] {
        clsDeclaracion d;
        d.intNumeroDeclaracionProceso(intNumero);
        d.clsGestorErrores = clsGestorErrores;
        d.clsGestorMensajes = clsGestorMensajes;
        d.clsGestorParametros = clsGestorParametros;
        d.clsGestorObjetos = clsGestorObjetos;
        if (!d.booObtenerMAC_FIC(p_colDEC_Valores, datos)) fallo = true;
    });
    if (!fallo && pasos.ok()) pasos.step([&] {
        registro = clsProcesadorPDF->strMAC_FTO("PDF10T", datos);
        // An empty record means the format produced nothing, and it is treated as a failure before
        // any file is created.
        if (registro.empty()) fallo = true;
        else registro = mi::FuncionesBasicas::strConvertirHOST_OEM(registro);
    });
    fields::clsFicheroTemporal temporal;
    if (!fallo && pasos.ok()) pasos.step([&] {
        fichero = temporal.strCrear(std::string(), std::nullopt, std::nullopt);
        formats::Valores lineas;
        lineas.add(vb::Variant(registro));
        if (fichero.empty() ||
            !formats::clsProcesadorFicheros().booCOL_FTX(fichero, lineas, false, vb::CodePage::Oem850))
            fallo = true;
    });
    // The copy has to be taken here, because the temporary file is deleted further down. Its
    // result is not looked at, so a copy that returns false does not stop the certificate.
    if (!fallo && pasos.ok()) pasos.step([&] {
        mi::booCopiaPrivada(strCarpetaCopias, fichero, "QVDPDF.TXT", true);
    });
    bool barras = false;
    if (!fallo && pasos.ok()) pasos.step([&] {
        wrappers::clsPDF pdf;
        // The image has to outlive this local object, because the print step reads it later by its
        // path and then deletes it.
        pdf.booBorrarBMPsCreados = false;
        // One block at most, in line with the print step, which removes and blanks PDF_BMP_01
        // alone.
        pdf.intNum_Maximo_Bloques(1);
        pdf.intFormato(24);
        pdf.strNF_Origen(fichero);
        bool control = true;
        if (!pdf.booGenerar(control)) {
            fallo = true;
            return;
        }
        // Set once the images exist. A failure after this point still makes the method return
        // false, but no longer adds the 1008 entry.
        barras = true;
        for (std::int16_t n = 1; n <= pdf.intNum_Bloques(); ++n)
            clsGestorObjetos->AsignarValor("OTROS", "PDF_BMP_" + strPartida(n), pdf.strNF_Bloque(n),
                                           p_colDEC_Valores.item("OTROS"));
    });
    // Done on success and failure alike. The error_code form keeps a file that cannot be deleted
    // from throwing or changing the result.
    if (!fichero.empty()) {
        std::error_code error;
        std::filesystem::remove(fichero, error);
    }
    const bool ok = pasos.ok() && !fallo;
    if (!ok && !barras) Anotar("1008", "GRV", strMensaje("1008", "GRV"), p_strReferencia, p_colErrores);
    return ok;
}

namespace {

// These names start the file names below and the patterns of patronesDocumentos, so both stay in
// step when a name is changed here.
constexpr const char* FormularioCas = "Modelo 10T";
constexpr const char* FormularioEus = "10T eredua";

// The name of a printed certificate's file: the form, the declarant's NIF, the recipient's
// (unless one document holds the whole run) and the copy when there are several.
std::string strNombreDocumento(DatosObjetos& p_Valores, const std::string& p_strIdioma, bool p_booSoloUnDoc,
                               std::int32_t p_intCopia, std::int32_t p_intCopias) {
    // A missing object or property gives an empty text, so the file name just gets shorter and
    // printing is not held up.
    const auto nif = [&](const char* propiedad) {
        try {
            const vb::Variant* valor = p_Valores.item("DECLARANTE").find(propiedad);
            return valor ? vb::Trim(valor->toString()) : std::string();
        } catch (...) {
            return std::string();
        }
    };
    const bool eus = p_strIdioma == "E";
    std::string nombre = eus ? FormularioEus : FormularioCas;
    // With RET_NIF "X1" and NIF "Y2", the second of three copies is named "Modelo 10T X1 Y2 -
    // copia 2", or "10T eredua X1 Y2 - 2. kopia" in Basque. Empty parts are left out together with
    // their space.
    for (const std::string& n : {nif("RET_NIF"), p_booSoloUnDoc ? std::string() : nif("NIF")})
        if (!n.empty()) nombre += " " + n;
    if (!p_booSoloUnDoc && p_intCopias > 1)
        nombre += eus ? " - " + std::to_string(p_intCopia) + ". kopia" : " - copia " + std::to_string(p_intCopia);
    return nombre;
}

}  // namespace

// The patterns match from the form name on, so strNombreDocumento must keep that name at the very
// start.
std::vector<std::string> patronesDocumentos() {
    return {std::string(FormularioCas) + "*.pdf", std::string(FormularioEus) + "*.pdf"};
}

// Draws the certificate into a document file first and prints that file as many times as asked, so
// the page is composed once whatever the number of copies. The parameters are read first because
// the number of copies decides whether a document is made at all.
bool clsMI10T::booImprimirDeclaracion(DatosObjetos& p_ValoresDeclaracion, const std::string& p_strReferencia,
                                      const std::string& p_strIdioma, bool p_booUltimaDec) {
    ui::StepRunner pasos("Imprimir Declaración");
    bool fallo = false;
    std::int32_t copias = 0;
    bool previsualizar = false, soloUnDoc = false;
    std::string impresora;
    pasos.step([&] {
        const std::string texto = vb::Trim(clsGestorParametros->strParametro("COP_ADM"));
        // A blank parameter means 0 copies. No document is then made and nothing is printed, yet
        // the image is still removed and the result can be true.
        copias = texto.empty() ? 0 : static_cast<std::int32_t>(std::stol(texto));
        // Without a display nobody could close the preview: the copies are printed as asked.
        previsualizar = clsGestorParametros->strParametro("PREVISUALIZAR") == "X" && !booColectiva &&
                        !Principal::booSinPantalla();
        soloUnDoc = clsGestorParametros->strParametro("SOLO_UN_DOC") == "X";
        impresora = clsGestorParametros->strParametro("IMPRESORA");
    });
    // Finds an engine once per object: a started one for this language is borrowed from the run's
    // map, otherwise one is created and started.
    if (pasos.ok() && !objProcesadorImpresion) pasos.step([&] {
        if (colProcesadoresImpresion) {
            if (const auto iniciado = colProcesadoresImpresion->find(p_strIdioma);
                iniciado != colProcesadoresImpresion->end()) {
                objProcesadorImpresion = iniciado->second.get();
                return;
            }
        }
        auto procesador = std::make_unique<ClsProcesadorImpresion>();
        procesador->almohadilla = variante10t::Almohadilla;
        if (!procesador->booIniciar(*gdtbCatalogo, p_strIdioma, "10T", UTL_FIC::strComponerRuta(strCarpetaModulo, "_WMF"),
                                    "KQM10T06", parteVersion(0), parteVersion(1), parteVersion(2),
                                    "MI_DEFIMP_DOCUMENTOS", "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS",
                                    "MI_MENSAJES_PROIMP"))
            fallo = true;
        // The plain pointer is taken before ownership moves to the map or to objProcesadorPropio.
        // Moving a unique_ptr leaves the engine where it is, so the pointer stays valid, also for
        // the destructor.
        objProcesadorImpresion = procesador.get();
        // An engine that failed to start is this certificate's alone: the next one tries again.
        if (colProcesadoresImpresion && !fallo) (*colProcesadoresImpresion)[p_strIdioma] = std::move(procesador);
        else objProcesadorPropio = std::move(procesador);
    });
    std::unique_ptr<ClsProcesadorImpresion> documento;
    if (pasos.ok() && !fallo && copias > 0) pasos.step([&] {
        // The document is a separate engine object owned by this call, so the padding setting has
        // to be given to it as well.
        documento = objProcesadorImpresion->objProcesadorImpresion_ModoFichero("A", p_strReferencia, true);
        if (!documento) {
            fallo = true;
            return;
        }
        documento->almohadilla = variante10t::Almohadilla;
        clsDeclaracion d;
        d.intNumeroDeclaracionProceso(intNumero);
        d.clsGestorErrores = clsGestorErrores;
        d.clsGestorMensajes = clsGestorMensajes;
        d.clsGestorParametros = clsGestorParametros;
        d.clsGestorObjetos = clsGestorObjetos;
        MAC datos;
        if (!d.booObtenerMAC_IMP(p_ValoresDeclaracion, datos, false)) {
            fallo = true;
            return;
        }
        if (!clsGestorProgreso->booCancelado())
            documento->ImprimirPagina(datos, "1001",
                                      p_strIdioma == "E" ? "Mod. 10T - Administrazioa " : "Mod. 10T - Administración ",
                                      false);
    });
    // Not tied to the success of the earlier steps, so that a failed print does not leave the
    // image on disk. It stands after the page is drawn, which may need the image.
    pasos.step([&] {
        ValoresObjeto& otros = p_ValoresDeclaracion.item("OTROS");
        vb::Variant imagen = std::string();
        clsGestorObjetos->RecuperarValor("OTROS", "PDF_BMP_01", imagen, otros);
        if (!imagen.toString().empty()) {
            std::error_code error;
            // remove also returns false when the file was not there, without setting an error;
            // that case passes silently. A real error is shown but does not fail the certificate.
            if (!std::filesystem::remove(imagen.toString(), error) && error) ui::msgBox(error.message(), ui::style::OKOnly);
        }
        // Blanked so that the objects do not keep the path of a deleted file.
        clsGestorObjetos->AsignarValor("OTROS", "PDF_BMP_01", std::string(), otros);
    });
    // Finalised even when drawing the page failed, as long as a document was opened, and before
    // anything is previewed or printed from its file.
    if (documento) pasos.step([&] {
        if (!documento->FinalizarDocumento()) fallo = true;
    });
    if (pasos.ok() && !fallo && documento) pasos.step([&] {
        bool imprimir = true;
        if (previsualizar) {
            // With a preview, imprimir is handed over as false, so copies follow only if the
            // preview turns it on.
            imprimir = false;
            documento->Preview_ModoDeclaracion(p_strReferencia, p_strIdioma, impresora, imprimir);
        }
        if (imprimir)
            for (std::int32_t i = 1; i <= copias; ++i) {
                // Set again for every copy, because the name carries the copy number and would
                // otherwise be the same for all of them.
                print::printer().setDocumentName(strNombreDocumento(p_ValoresDeclaracion, p_strIdioma, soloUnDoc, i, copias));
                // A copy that fails marks the certificate as failed, but the remaining copies are
                // still tried.
                if (!documento->booImprimir_DocFichero(documento->strFicheroDOC(), impresora, !soloUnDoc)) fallo = true;
            }
        // When the whole run goes into one document, each certificate adds to it, and the last one
        // ends it here, after its own copies.
        if (!fallo && soloUnDoc && p_booUltimaDec && !documento->FinImpresionDocFichero()) fallo = true;
    });
    return pasos.ok() && !fallo;
}

}  // namespace m10t
