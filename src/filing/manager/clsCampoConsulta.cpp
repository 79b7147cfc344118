/*
 * Turns one catalogue row into a column description and renders it as SQL fragments, a grid
 * alignment and padded text. The manager builds its SELECT, WHERE and ORDER BY from strCampoTabla
 * and strValorSQL. The language is asked for at each call of strCampoTabla, whereas the
 * description and title keep the language of the load.
 */
#include "filing/manager/clsCampoConsulta.h"

#include <cmath>
#include <regex>

#include "common/UTL_STR.h"
#include "filing/manager/clsGesPresentacion.h"
#include "filing/manager/NumeroCatalogo.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

bool clsCampoConsulta::castellano() const { return !objGesPresentacion || objGesPresentacion->strIdioma == "C"; }

bool clsCampoConsulta::booCargar(const FilaConsulta& p_Valores) {
    ui::StepRunner pasos("Cargar Valores de Campo");
    const auto texto = [&](const char* columna) { return vb::UCase(vb::Trim(p_Valores[columna])); };
    pasos.step([&] { strNombre = texto("CAMPO"); });
    pasos.step([&] { strTipo = texto("TIPO"); });
    pasos.step([&] { lngLongitud = NumeroCatalogo::lngEntero(p_Valores["LONGITUD"]); });
    pasos.step([&] { strAlinecion = texto("ALINEACION"); });
    pasos.step([&] { strDescripcion = p_Valores[castellano() ? "DES_CAS" : "DES_EUS"]; });
    pasos.step([&] { booVisible = texto("VISIBLE") == "S"; });
    pasos.step([&] { booOrdenable = texto("ORDENABLE") == "S"; });
    pasos.step([&] { intOrdenInicial = NumeroCatalogo::intEntero(p_Valores["ORDEN_INICIAL"]); });
    strValorSeleccion.clear();
    // The order of the fallbacks matters: the first fills the CAS name that the second may copy.
    // With CAMPO "NIF" and both table columns empty, both names become "NIF".
    pasos.step([&] {
        strCampoTablaCas = texto("CAMPO_TABLA_CAS");
        strCampoTablaEus = texto("CAMPO_TABLA_EUS");
        if (strCampoTablaCas.empty()) strCampoTablaCas = strNombre;
        if (strCampoTablaEus.empty()) strCampoTablaEus = strCampoTablaCas;
    });
    pasos.step([&] { strTitulo = p_Valores[castellano() ? "TIT_CAS" : "TIT_EUS"]; });
    pasos.step([&] { strFormateo = texto("FORMATEO"); });
    if (!booVisible) strAlinecion = "I";
    return pasos.ok();
}

std::string clsCampoConsulta::strCampoTabla() const { return castellano() ? strCampoTablaCas : strCampoTablaEus; }

// An unquoted NULL is the marker strClausulaWhere skips; a filter that reads NULL comes out
// quoted, so the two cannot be confused. For a type other than "STR", 12.5 stays bare but 1,5
// becomes '1,5'; O'NEIL becomes 'O''NEIL'.
std::string clsCampoConsulta::strValorSQL() const {
    return ui::trapped<std::string>("", {}, [&] {
        const std::string valor = vb::Trim(strValorSeleccion);
        if (valor.empty()) return std::string("NULL");
        // Only a plain decimal number goes into the SQL text unquoted; anything else is a literal.
        static const std::regex numero(R"(-?[0-9]+(\.[0-9]+)?)");
        if (strTipo != "STR" && std::regex_match(valor, numero)) return valor;
        return "'" + vb::Replace(valor, "'", "''") + "'";
    });
}

long clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == "C") return 2;
    if (strAlinecion == "D") return 1;
    return 0;
}

// Any failure yields an empty text instead of an exception.
std::string clsCampoConsulta::strValorFormateado(const std::string& valor) const {
    try {
        const int modo = strAlinecion == "D"   ? UTL_STR::JustificarDerecha
                         : strAlinecion == "C" ? UTL_STR::JustificarCentro
                                               : UTL_STR::JustificarIzquierda;
        return UTL_STR::strJustificar(valor, UTL_STR::TipoTexto, modo, lngLongitud);
    } catch (...) {
        return {};
    }
}
