#include "tools/viewer/ListadoVisor.h"

#include <cctype>

#include "common/UTL_FOR.h"
#include "common/UTL_STR.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/UTL_IMP.h"
#include "tools/viewer/LectorLineas.h"
#include "tools/viewer/clsVisor.h"

namespace ListadoVisor {

namespace {

// Items of a definition row of ObtenerDatosFormato.
constexpr long ItemLongitud = 5, ItemDescripcion = 9, ItemTipoVisor = 13;

std::string texto(const formats::Valores& fila, long item) {
    return item <= fila.count() ? formats::textoValor(fila.item(item)) : std::string();
}

// The number the text's leading characters form, without leading zeros ("0" for none).
std::string strValorNumerico(const std::string& p_strTexto) { return vb::Variant(vb::Val(p_strTexto)).toString(); }

// The viewer type that decides how a value is listed: the known type the first element is.
std::string TipoDecisivo(const std::vector<std::string>& elementos) {
    if (elementos.empty()) return {};
    const std::string primero = vb::UCase(elementos.front());
    for (const std::string& tipo : TiposVisor)
        if (primero == tipo) return tipo;
    for (const std::string& tipo : TiposVisor)
        if (primero.starts_with(tipo)) return tipo;
    return {};
}

std::string PresentarValor(const std::string& valor, const std::string& tipo, std::int32_t ancho) {
    using namespace UTL_STR;
    if (tipo == "FILLER" || tipo == "OCULTO") return {};
    if (tipo == "IMPORTE") {
        const vb::Currency importe = vb::Currency::fromDouble(vb::Val(valor) / 100.0);
        return strJustificar(UTL_FOR::strCurrencyVAL_PAN(importe, "E"), TipoTexto, JustificarDerecha, ancho);
    }
    if (tipo == "CODIGO_IZQ") return strJustificar(strValorNumerico(valor), TipoNumerico, JustificarIzquierda, ancho);
    if (tipo == "CODIGO_DER") return strJustificar(strValorNumerico(valor), TipoNumerico, JustificarDerecha, ancho);
    if (tipo == "NUMERO") {
        const std::string numero = strValorNumerico(valor);
        return strJustificar(numero == "0" ? std::string() : numero, TipoTexto, JustificarDerecha, ancho);
    }
    if (tipo == "NUMERO_CERO") return strJustificar(strValorNumerico(valor), TipoTexto, JustificarDerecha, ancho);
    return strJustificar(valor, TipoTexto, JustificarIzquierda, ancho);
}

}  // namespace

std::vector<std::string> ElementosTipoVisor(const std::string& p_strTipoVisor) {
    vb::Collection<std::string> partes;
    UTL_STR::DescomponerCadena(p_strTipoVisor, ",", partes, 0, true);
    std::vector<std::string> elementos;
    for (const std::string& parte : partes) {
        if (elementos.size() == 10) break;
        elementos.push_back(vb::Trim(parte));
    }
    return elementos;
}

std::int32_t lngLongitudCampo(const std::string& p_strTipo, std::int32_t p_lngLongitud) {
    if (p_strTipo.find("IMPORTE") == std::string::npos) return p_lngLongitud;
    return p_lngLongitud + p_lngLongitud / 3 + 1;
}

std::string FormateoValor(const formats::Valores& p_Definicion) {
    return ui::trapped<std::string>("Formateo Valor", {}, [&] {
        const std::string lista = texto(p_Definicion, ItemTipoVisor);
        bool importe = false;
        for (const std::string& elemento : ElementosTipoVisor(lista)) {
            const std::string tipo = vb::UCase(elemento);
            if (tipo == "FILLER" || tipo == "OCULTO") return std::string();
            importe = tipo.find("IMPORTE") != std::string::npos;
        }
        const auto ancho =
            lngLongitudCampo(lista, vb::ValLongOrRaise(texto(p_Definicion, ItemLongitud)));
        return UTL_STR::strJustificar(vb::Trim(texto(p_Definicion, ItemDescripcion)), UTL_STR::TipoTexto,
                                      importe ? UTL_STR::JustificarDerecha : UTL_STR::JustificarIzquierda, ancho);
    });
}

std::string ComponerRegistro(const formats::Valores& p_Valores, const formats::Valores& p_Definiciones) {
    return ui::trapped<std::string>("Componer Registro", {}, [&] {
        const bool cabecera = p_Valores.empty();
        std::string linea;
        for (long i = 1; i <= p_Definiciones.count(); ++i) {
            const formats::ValoresPtr definicion = formats::comoValores(p_Definiciones.item(i));
            if (!definicion) continue;
            const std::string lista = texto(*definicion, ItemTipoVisor);
            const auto ancho =
                lngLongitudCampo(lista, vb::ValLongOrRaise(texto(*definicion, ItemLongitud)));
            std::string columna;
            if (cabecera) {
                columna = FormateoValor(*definicion);
            } else {
                const formats::ValoresPtr valor = formats::comoValores(p_Valores.item(i));
                columna = PresentarValor(valor ? texto(*valor, 2) : std::string(),
                                         TipoDecisivo(ElementosTipoVisor(lista)), ancho);
            }
            linea += columna + " ";
        }
        return linea;
    });
}

std::int32_t lngSangria(const std::string& p_strFormato, const std::string& p_strFormatoDesconocido) {
    if (!p_strFormatoDesconocido.empty() && p_strFormato == p_strFormatoDesconocido) return 2;
    if (p_strFormato.empty() || !std::isdigit(static_cast<unsigned char>(p_strFormato.front()))) return 0;
    return 2 * vb::ValLongOrRaise(p_strFormato);
}

bool booImprimirFichero(clsVisor& p_Visor, const std::string& p_strFichero, bool p_booInternet) {
    print::Printer& impresora = print::printer();
    bool correcto = ui::trappedBool("Click Boton", [&] {
        impresora.setOrientation(static_cast<int>(print::Orientation::Landscape));
        LectorLineas lector(p_strFichero);
        const long tamaño = p_Visor.lngTamaño;
        std::string anterior, linea;
        std::int64_t posicion = 0;
        while (lector.booLeerLinea(linea, posicion)) {
            const std::string registro = strRegistroDeLinea(linea, p_booInternet);
            if (registro.empty()) continue;
            const std::string formato = p_Visor.strObtenerFormato(registro);
            if (formato.empty()) continue;
            formats::Valores definiciones;
            p_Visor.GesFicheros.ObtenerDatosFormato(formato, definiciones);
            const std::string sangria(static_cast<std::size_t>(lngSangria(formato, p_Visor.strFormatoDesconocido)),
                                      ' ');
            if (formato != anterior) {
                anterior = formato;
                UTL_IMP::ImprimirCadena(true, "", 7);
                const std::string cabecera = sangria + ComponerRegistro({}, definiciones);
                UTL_IMP::ImprimirCadena(true, cabecera, tamaño);
                UTL_IMP::ImprimirCadena(true, sangria + vb::String(vb::Len(vb::Trim(cabecera)), "-"), tamaño);
            }
            formats::Valores valores;
            if (!p_Visor.GesFicheros.booFTO_CamposValoresCOL(registro, valores, formato)) return false;
            UTL_IMP::ImprimirCadena(false, sangria + ComponerRegistro(valores, definiciones), tamaño);
        }
        return true;
    });
    ui::trappedBool("Click Boton", [&] {
        impresora.endDoc();
        return true;
    });
    return correcto;
}

}  // namespace ListadoVisor
