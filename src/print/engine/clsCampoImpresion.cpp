/*
 * Turns a row of the field definitions into a placed field and prints its value. The usual path is
 * strValor, which finds the value by the field's counter and fits it to length and alignment, then
 * ImprimirValorXY, the one exit to either the record file or the printer. The printing methods
 * differ in where the text comes from and how the position is shifted for rows and lists.
 * Properties must be filled in before printing, except for ImprimirAnexo, which fills them from
 * the page data itself.
 */
#include "print/engine/clsCampoImpresion.h"

#include <cctype>
#include <limits>

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/B_Impresion.h"
#include "print/engine/B_PRINTER.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/clsListaImpresion.h"

namespace {

std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// 32-bit signed arithmetic of the placement: an overflow is an error.
long suma32(long long valor) {
    // Callers form the sum in 64 bits, so it is still exact here: 2147483647 + 1 arrives as
    // 2147483648 and raises the error instead of wrapping round.
    if (valor > std::numeric_limits<std::int32_t>::max() || valor < std::numeric_limits<std::int32_t>::min())
        vb::raise(vb::err::Overflow);
    return static_cast<long>(valor);
}

// An XML variable placeholder: "($" digits "$" ... "$)", at least 7 characters.
bool esMarcaVariableXML(const std::string& texto) {
    if (texto.size() < 7 || texto.compare(0, 2, "($") != 0 || texto.compare(texto.size() - 2, 2, "$)") != 0)
        return false;
    bool digito = false;
    // The closing "$)" is left out of the scan, so a separate "$" must follow the digits:
    // "($12$AB$)" is a placeholder, "($123$)" and "($$12$$)" are not.
    for (std::size_t i = 2; i + 2 < texto.size(); ++i) {
        const char c = texto[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digito = true;
        } else if (c == '$') {
            return digito;
        } else {
            return false;
        }
    }
    return false;
}

}  // namespace

bool clsCampoImpresion::booAsignarPropiedades(const FilaConsulta& p_Fila, bool p_booSilencioso) {
    bool ok = true;
    // Each column is read in its own step, so one bad column keeps its former value and does not
    // stop the rest.
    const auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            if (!p_booSilencioso) {
                ui::showFailure("Asignar Propiedades", ui::describeCurrentException());
                ok = false;
            }
        }
    };
    const auto columna = [&](const char* nombre) -> const std::string& { return p_Fila[nombre]; };
    paso([&] { lngPx = vb::ValLongOrRaise(columna("PX")); });
    paso([&] { lngPy = vb::ValLongOrRaise(columna("PY")); });
    paso([&] { lngLongitud = vb::ValLongOrRaise(columna("NUM")); });
    paso([&] { lngContador = vb::ValLongOrRaise(columna("CONTADORPARTIDA")); });
    paso([&] { strTag = normal(columna("TAG")); });
    paso([&] { strVital = normal(columna("VITAL")); });
    paso([&] {
        const std::string alineacion = normal(columna("ALINEACION"));
        // Any other code, blank included, means left.
        strAlineacion = (alineacion == "I" || alineacion == "D" || alineacion == "C") ? alineacion : "I";
    });
    paso([&] {
        const std::string tabla = normal(columna("TABLA"));
        booTabla = tabla == "S" || tabla == "X";
    });
    bool tipoValido = true;
    {
        std::string tipo;
        // If this step fails, tipo stays empty and is handled below as an unknown type, even in
        // silent mode.
        paso([&] { tipo = normal(columna("TIPO")); });
        if (tipo == "T" || tipo == "TXT") strTipo = "TXT";
        else if (tipo == "N" || tipo == "%" || tipo == "Q" || tipo == "NUM") strTipo = "NUM";
        else if (tipo == "I" || tipo == "$" || tipo == "IMP") strTipo = "IMP";
        else if (tipo == "B" || tipo == "BMP") strTipo = "BMP";
        else {
            // The field remains usable as text, but the method returns false.
            strTipo = "TXT";
            tipoValido = false;
            ui::msgBox("Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto '" + tipo + "'.");
        }
    }
    // The row brings none of these three, so a reused object must not keep those of its former
    // field.
    strObjeto.clear();
    strPropiedad.clear();
    strDescripcion.clear();
    paso([&] { strLST_ID = normal(columna("LST_ID")); });
    paso([&] { strLST_Tipo = normal(columna("LST_TIPO")); });
    return ok && tipoValido;
}

std::string clsCampoImpresion::strAjustarValorImpresion(const std::string& p_strTexto) const {
    // An image value is a file path; padding or cutting it would break it.
    if (strTipo == "BMP") return p_strTexto;
    // A placeholder goes out whole whatever the field length, since cutting could lose its closing
    // "$)". It is upper-cased: "($3$ab$)" becomes "($3$AB$)".
    if (esMarcaVariableXML(p_strTexto)) return normal(p_strTexto);
    // A length outside 0 to 32767 is reported and the text goes on unaligned.
    if (lngLongitud < 0 || lngLongitud > 32767) {
        ui::showFailure("strAjustarValorImpresion", vb::runtimeErrorText(vb::err::Overflow));
        return p_strTexto;
    }
    const std::string alineacion = normal(strAlineacion);
    if (alineacion == "D") return B_Impresion::strAlinearDerecha(p_strTexto, lngLongitud);
    if (alineacion == "C") return B_Impresion::strAlinearCentro(p_strTexto, lngLongitud);
    return B_Impresion::strAlinearIzquierda(p_strTexto, lngLongitud);
}

std::string clsCampoImpresion::strValor(const DatosImpresion& p_Datos) const {
    // Counter 25 looks for the key "K_25". A missing key is reported and gives an empty text,
    // which ImprimirValorXY then skips.
    const std::string clave = "K_" + std::to_string(lngContador);
    const std::string* valor = p_Datos.find(clave);
    if (!valor) {
        ui::showFailure("Valor Campo", vb::runtimeErrorText(vb::err::InvalidCall) + " Contador '" +
                                           std::to_string(lngContador) + "'");
        return {};
    }
    return strAjustarValorImpresion(*valor);
}

void clsCampoImpresion::ImprimirValorXY(ClsProcesadorImpresion& p_objPi, const std::string& p_strTexto, long p_lngX,
                                        long p_lngY) {
    try {
        // Trimming serves just for this test; the text is passed on with its padding, which
        // carries the alignment.
        if (vb::Trim(p_strTexto).empty()) return;
        // Mode 1 adds the value to the record file and mode 2 draws it on the printer. In other
        // modes, or in mode 1 without a writer, nothing is printed.
        if (p_objPi.lngModo() == 1 && p_objPi.frmProcesadorDOC())
            p_objPi.frmProcesadorDOC()->booImprimirValor(p_lngX, p_lngY, p_strTexto, strTipo, false);
        else if (p_objPi.lngModo() == 2)
            B_PRINTER::Impresora_ImprimirValor(p_objPi, p_lngX, p_lngY, strTipo, p_strTexto);
    } catch (...) {
    }
}

void clsCampoImpresion::ImprimirCampo(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos) {
    ImprimirValorXY(p_objPi, strValor(p_Datos), lngPx, lngPy);
}

void clsCampoImpresion::ImprimirCampoListado(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos,
                                             long p_lngFila, long p_lngSalto) {
    lngSalto = p_lngSalto;
    ui::trapped<bool>("Imprimir Campo", false, [&] {
        // Rows count from 1. With lngPy 1000 and a jump of 200, row 3 prints at 1000 + 2 * 200 =
        // 1400.
        const long y = suma32(static_cast<long long>(lngPy) + static_cast<long long>(p_lngFila - 1) * lngSalto);
        ImprimirValorXY(p_objPi, strValor(p_Datos), lngPx, y);
        return true;
    });
}

void clsCampoImpresion::ImprimirCampoListaImpresion(ClsProcesadorImpresion& p_objPi,
                                                    const clsListaImpresion& p_objLista, long p_lngNumSubLista,
                                                    long p_lngNumElemento, const std::string& p_strValor,
                                                    bool p_booRecuperarValorColeccion,
                                                    const DatosImpresion* p_colDatos) {
    ui::trapped<bool>("ImprimirCampoListaImpresion", false, [&] {
        // Without page data the given value is used, even when the flag asks for the collection.
        // Both ways fit the text to the field.
        const std::string texto = p_booRecuperarValorColeccion && p_colDatos ? strValor(*p_colDatos)
                                                                           : strAjustarValorImpresion(p_strValor);
        const long long salto = static_cast<long long>(p_lngNumSubLista) * p_objLista.lngSublista_Salto;
        long x = lngPx;
        long y = suma32(lngPy + salto);
        // A TOTAL field moves with its sublist but not with the element. With lngPy 1000, sublist
        // jump 3000, vertical increment 200, sublist 1 and element 3, a normal field prints at
        // 1000 + 400 + 3000 = 4400 and a TOTAL at 4000. Sublist 0 and element 1 add no shift.
        if (strLST_Tipo != "TOTAL") {
            x = suma32(lngPx + static_cast<long long>(p_lngNumElemento - 1) * p_objLista.lngIncrementoX());
            y = suma32(lngPy + static_cast<long long>(p_lngNumElemento - 1) * p_objLista.lngIncrementoY() + salto);
        }
        ImprimirValorXY(p_objPi, texto, x, y);
        return true;
    });
}

void clsCampoImpresion::ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos) {
    ui::trapped<bool>("Imprimir Anexo", false, [&] {
        FilaConsulta fila;
        const auto de = [&](const char* clave) { return p_Datos[clave]; };
        // The value comes first and the column name second. The annex data overwrites this
        // object's own properties, so it does not keep its former definition.
        fila.add(de("K_PX"), "PX");
        fila.add(de("K_PY"), "PY");
        fila.add(de("K_ALIN"), "ALINEACION");
        fila.add(de("K_LON"), "NUM");
        fila.add(de("K_TIP"), "TIPO");
        // Fixed values for the columns the annex data does not bring; the row is read with
        // p_booSilencioso false, where a failed column would stop the printing.
        fila.add("S", "VITAL");
        fila.add("N", "TABLA");
        fila.add("0", "CONTADORPARTIDA");
        fila.add("", "TAG");
        fila.add("", "LST_ID");
        fila.add("", "LST_TIPO");
        if (!booAsignarPropiedades(fila, false)) return false;
        std::string valor = p_Datos["K_VALOR"];
        // The value comes straight from K_VALOR, not through the counter, so it is aligned here;
        // image paths are left as they are.
        if (strTipo != "BMP") valor = B_Impresion::Alinear(strAlineacion, valor, lngLongitud);
        ImprimirValorXY(p_objPi, valor, lngPx, lngPy);
        return true;
    });
}

void clsCampoImpresion::ImprimirCampoPrueba(ClsProcesadorImpresion& p_objPi) {
    ImprimirValorXY(p_objPi, StrDatoPrueba(), lngPx, lngPy);
}

std::string clsCampoImpresion::StrDatoPrueba() const {
    const std::string contador = std::to_string(lngContador);
    const long largo = static_cast<long>(contador.size());
    if (largo == lngLongitud) return contador;
    // A cut number would read as another counter, so it is replaced by X: counter 123 with length
    // 2 gives "XX", while counter 12 with length 5 gives "12XXX". A negative length gives an empty
    // text.
    if (largo > lngLongitud) return std::string(static_cast<std::size_t>(std::max(0L, lngLongitud)), 'X');
    return contador + std::string(static_cast<std::size_t>(lngLongitud - largo), 'X');
}

std::string clsCampoImpresion::strPropiedadesGrid() const {
    // Tab-separated cells in the order description, X, Y, counter, vital. The last is "S" for
    // anything but "N", an empty strVital included.
    return strDescripcion + "\t" + std::to_string(lngPx) + "\t" + std::to_string(lngPy) + "\t" +
           std::to_string(lngContador) + "\t" + (booVital() ? "S" : "N");
}
