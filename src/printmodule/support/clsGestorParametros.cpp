/*
 * Turns catalogue rows into named parameter values in stages that build on each other:
 * booCargarConfiguracion fills the definitions, booCargar_FicParametros walks them to read one
 * value for each, and booValidarParametros checks those values against the same definitions. Both
 * collections are keyed by NOMBRE, which is what ties a value to its section, entry, type and
 * default. A changed default touches only the definition, so values already read stay as they are
 * until the next reading. QVD is kept out of the definitions, and the strParametro getter answers
 * it from the parameter file through BooQvd.
 */
#include "printmodule/support/clsGestorParametros.h"

#include <cmath>

#include "platform/print/Printer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "printmodule/support/SustituirElementoConClave.h"
#include "printmodule/support/frmCargarParametros.h"
#include "validation/fields/FuncionesBasicas.h"

namespace mi {

namespace {

// A column the row lacks reads as empty text, so callers need no null check but cannot tell it
// from an empty column.
std::string columna(const FilaConsulta& fila, std::string_view nombre) {
    const std::string* valor = fila.find(nombre);
    return valor ? *valor : std::string();
}

bool esQvd(const std::string& nombre) { return vb::UCase(vb::Trim(nombre)) == "QVD"; }

}  // namespace

clsGestorParametros::clsGestorParametros(std::string carpetaFormulario)
    : strCarpetaFormulario(std::move(carpetaFormulario)) {}

bool clsGestorParametros::booCargarConfiguracion(db::Database& p_Dtb, const std::string& p_strTabla) {
    ui::StepRunner pasos("Cargar Configuración");
    colDefiniciones.clear();
    std::optional<FilasConsulta> filas;
    pasos.step([&] { filas = UTL_BAS::colConsultaDAO(p_Dtb, "SELECT * FROM [" + p_strTabla + "] ORDER BY [SECUENCIA]", 0); });
    if (!filas) {
        ui::msgBox("Error al cargar la lista de parámetros.");
        return false;
    }
    for (FilaConsulta& fila : *filas) {
        const std::string nombre = columna(fila, "NOMBRE");
        // The strParametro getter diverts this name to BooQvd before it looks in colValores, so a
        // definition called QVD could not be read by name. The row is left out and the load
        // reports false, yet the rows after it are still taken.
        if (esQvd(nombre)) {
            ui::msgBox("No se puede utilizar QVD como parametro");
            pasos.fail();
            continue;
        }
        pasos.step([&] { colDefiniciones.add(fila, nombre); });
    }
    return pasos.ok();
}

bool clsGestorParametros::booCargar_FicParametros(const std::string& p_strFichero, bool& p_booAceptado,
                                                  bool& p_booValDef) {
    ui::StepRunner pasos("Cargar Parámetros");
    // Starts true because a call with a path shows no form; only the form can turn it false. The
    // reading below does not test it, so the caller has to look at this flag as well as the
    // result.
    p_booAceptado = true;
    colValores.clear();
    std::string fichero = p_strFichero;
    if (p_strFichero.empty()) {
        bool construido = false;
        pasos.step([&] {
            frmCargarParametros formulario(strCarpetaFormulario);
            formulario.booValdef = p_booValDef;
            formulario.colPlantillaForm = colDefiniciones;
            construido = formulario.booCrearControles();
            if (!construido) return;
            formulario.exec();
            p_booAceptado = formulario.booAceptar;
            fichero = formulario.strFicheroINI;
        });
        // False both when the form could not create its controls and when the step threw before
        // that was known.
        if (!construido) return false;
    }
    if (fichero.empty()) return false;
    // BooQvd reads this path anew on each request, so it has to be kept beyond this call.
    strFicheroParametros = fichero;
    for (const FilaConsulta& definicion : colDefiniciones) {
        pasos.step([&] {
            std::string defecto = columna(definicion, "VALOR_DEFECTO");
            // The marker stands for the default printer, in upper or lower case and with spaces
            // around it. With no printer installed it becomes empty, so the marker itself is not
            // stored as a printer name.
            if (vb::UCase(vb::Trim(defecto)) == "$(PRINTER)") {
                const auto impresoras = print::Printer::installedPrinters();
                defecto = impresoras.empty() ? std::string() : print::Printer::defaultPrinterName();
            }
            std::string valor = fields::FuncionesBasicas::INI_strLeerString(
                fichero, columna(definicion, "SECCION_INI"), columna(definicion, "ENTRADA_INI"), defecto);
            // Covers an entry that reads as empty: with the default "A4" such an entry still gives
            // "A4". A value therefore ends up empty only when its default is empty too.
            if (valor.empty()) valor = defecto;
            colValores.add(std::move(valor), columna(definicion, "NOMBRE"));
        });
    }
    return pasos.ok();
}

bool clsGestorParametros::booValidarParametros(std::string& p_strError) const {
    p_strError.clear();
    for (const FilaConsulta& definicion : colDefiniciones) {
        // An exception here leaves p_strError empty, so the loop goes on to the next definition.
        try {
            const bool obligatorio = columna(definicion, "OBLIGATORIO") == "S";
            const std::string tipo = vb::UCase(vb::Trim(columna(definicion, "TIPO_DATO")));
            const std::string* valor = colValores.find(columna(definicion, "NOMBRE"));
            const std::string texto = valor ? *valor : std::string();
            const std::string donde = "en la entrada '" + columna(definicion, "ENTRADA_INI") + "' de la sección '" +
                                      columna(definicion, "SECCION_INI") + "'";
            // Traced for NUM: "abc" fails as not numeric, mandatory or not. An empty text skips
            // that test, and Val gives 0 for it, so it fails only when mandatory. "0" and "-3"
            // likewise pass when optional and fail when mandatory. Types other than NUM and TXT
            // are not checked.
            if (tipo == "NUM") {
                if (!texto.empty() && !vb::IsNumeric(texto))
                    p_strError = "Error en Fichero de Parámetros. No hay un dato numérico " + donde;
                else if (obligatorio && !(vb::Val(texto) > 0))
                    p_strError = "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 " + donde;
            } else if (tipo == "TXT" && obligatorio && texto.empty()) {
                p_strError = "Error en Fichero de Parámetros. Se espera un valor " + donde;
            }
        } catch (...) {
        }
        if (!p_strError.empty()) return false;
    }
    return true;
}

std::string clsGestorParametros::strParametro(const std::string& p_strNombre) const {
    if (esQvd(p_strNombre)) return BooQvd() ? "S" : "N";
    return ui::trapped<std::string>("strParametro", {}, [&] { return colValores.item(p_strNombre); });
}

void clsGestorParametros::strParametro(const std::string& p_strNombre, const std::string& p_strValor) {
    ui::trapped<int>("strParametro", 0, [&] {
        // Replaces the value of a name already held instead of adding its key twice. A name
        // without a definition is accepted too, but booValidarParametros, which walks the
        // definitions, will not check it.
        if (colValores.contains(p_strNombre))
            SustituirElementoConClave(colValores, p_strNombre, p_strValor);
        else
            colValores.add(p_strValor, p_strNombre);
        return 0;
    });
}

std::int32_t clsGestorParametros::lngParametro(const std::string& p_strNombre) const {
    const std::string valor = strParametro(p_strNombre);
    // Text that fails to convert gives 0, so a caller cannot tell it from a stored 0.
    return ui::trapped<std::int32_t>("lngParametro", 0, [&] { return vb::Variant(valor).toLong(); });
}

bool clsGestorParametros::BooQvd() const {
    if (vb::Trim(strFicheroParametros).empty())
        ui::msgBox("No se puede recupera Qvd antes de cargar el fichero de parámetros");
    // Without the entry the default "N" applies, and a failed read also counts as no. " s " in the
    // file gives true, since the text is trimmed and upper-cased first.
    try {
        return vb::UCase(vb::Trim(fields::FuncionesBasicas::INI_strLeerString(strFicheroParametros, "Parametros", "QVD",
                                                                               "N"))) == "S";
    } catch (...) {
        return false;
    }
}

std::string clsGestorParametros::strParametroCont(std::int16_t p_intContador) const {
    return ui::trapped<std::string>("strParametro", {}, [&] {
        for (const FilaConsulta& definicion : colDefiniciones) {
            // Matches the SECUENCIA number, not the position: with rows 10, 20 and 30, asking for
            // 20 gives the second value and asking for 2 gives empty text. The first match wins.
            if (vb::Val(columna(definicion, "SECUENCIA")) == p_intContador) {
                const std::string* valor = colValores.find(columna(definicion, "NOMBRE"));
                return valor ? *valor : std::string();
            }
        }
        return std::string();
    });
}

void clsGestorParametros::CambiarDefecto(const std::string& p_strValor, const std::string& p_strNomClave) {
    ui::trapped<int>("Establecer valor Parámetro", 0, [&] {
        // Has to come after booCargarConfiguracion, which empties the definitions and would drop
        // the change.
        SustituirElementoConClave(colDefiniciones.item(p_strNomClave), std::string("VALOR_DEFECTO"), p_strValor);
        return 0;
    });
}

void clsGestorParametros::FicheroDatosDefecto(const std::string& p_strValor, const std::string& p_strNomClave) {
    CambiarDefecto(p_strValor, p_strNomClave);
}

void clsGestorParametros::FicheroLOGDefecto(const std::string& p_strValor, const std::string& p_strNomClave) {
    CambiarDefecto(p_strValor, p_strNomClave);
}

}  // namespace mi
