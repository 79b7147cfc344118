/*
 * Loads and saves one field definition as an INI section, cuts the field's value out of a record,
 * checks it, and formats a value for writing into a record. The section name joins the format's
 * section and the field's number, so loading and saving must be given the same pair to meet the
 * same data. `strTipo` steers the value methods: "NUM" and "TXT" have rules of their own, and
 * other types mostly pass through without checks. Failures are shown to the user where they are
 * caught and reach the caller as false, an empty text or no value.
 */
#include "formats/clsFPCampo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "common/UTL_FINI.h"
#include "formats/Avisos.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formats {

namespace {

const std::string kTituloSalida = "Fichero con Formato Personalizado";

// At least two digits, with the sign in front: 7 gives "07", 123 stays "123", -5 gives "-05". The
// negation is done in 64 bits because the lowest 32-bit number has no positive counterpart.
std::string dosDigitos(std::int32_t numero) {
    std::string texto = std::to_string(numero < 0 ? -static_cast<std::int64_t>(numero) : numero);
    if (texto.size() < 2) texto = "0" + texto;
    return numero < 0 ? "-" + texto : texto;
}

std::int32_t enteroINI(const std::string& texto) { return vb::Variant(texto).toLong(); }

std::string flag(bool valor) { return valor ? "S" : "N"; }

}  // namespace

// The end is inclusive: start 11 and length 5 give 15. The sum is made in 64 bits, and a result
// outside the 32-bit range gives 0 instead of overflowing.
std::int32_t clsFPCampo::lngPosicionFinal() const {
    std::int64_t fin = static_cast<std::int64_t>(lngPosicionInicial) + lnglongitud - 1;
    if (fin > std::numeric_limits<std::int32_t>::max() || fin < std::numeric_limits<std::int32_t>::min()) return 0;
    return static_cast<std::int32_t>(fin);
}

std::string clsFPCampo::strClaveCampoINI(const std::string& p_strClaveFormato, std::int32_t p_lngNumero) {
    return p_strClaveFormato + "_Campo" + dosDigitos(p_lngNumero);
}

bool clsFPCampo::booCargar(const std::string& p_strFichero, const std::string& p_strClaveFormatoINI,
                           std::int32_t p_lngNumero) {
    const std::string seccion = strClaveCampoINI(p_strClaveFormatoINI, p_lngNumero);
    bool ok = true;
    auto leer = [&](const char* clave, const char* defecto) {
        return UTL_FINI::strLeerValorINI(p_strFichero, seccion, clave, defecto);
    };
    // Each key is read under its own handler: a value that cannot be read or converted is
    // reported, the member keeps what it had, and the remaining keys are still loaded. One failure
    // is enough to make the result false.
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            avisos::mostrarExcepcion("Cargar campo de formato personalizado");
            ok = false;
        }
    };
    paso([&] { strNombre = leer("NOMBRE", ""); });
    paso([&] { booObligatorio = leer("OBLIGATORIO", "N") == "S"; });
    paso([&] { booClave = leer("CLAVE", "N") == "S"; });
    paso([&] { strDescripcionCAS = leer("DES_CAS", ""); });
    paso([&] { strDescripcionEUS = leer("DES_EUS", "@"); });
    paso([&] { strTipo = leer("TIPO", "TXT"); });
    paso([&] { lngPosicionInicial = enteroINI(leer("P_INICIAL", "0")); });
    paso([&] { lnglongitud = enteroINI(leer("LONGITUD", "0")); });
    paso([&] { lngLongitudMaxima = enteroINI(leer("LMAX", "0")); });
    paso([&] { strValorDefecto = leer("VDEF", ""); });
    paso([&] { booImportable = leer("IMPORTABLE", "S") == "S"; });
    paso([&] { booModificable = leer("MODIFICABLE", "S") == "S"; });
    paso([&] { strTag = leer("TAG", ""); });
    // Goes through a rounded Double, so a missing counter gives 0 and 2.5 gives 3.
    paso([&] { lngContador = vb::Variant(std::round(vb::Val(leer("CONTADOR", "")))).toLong(); });
    // Must come after TIPO and VDEF have been read, since the conversion depends on the type. With
    // "NUM" a stored "007" becomes "7"; with a type other than "NUM" and "TXT" the default becomes
    // empty.
    paso([&] { strValorDefecto = strValorClave(strValorDefecto); });
    // The sum is widened to 64 bits before the check. A start below 1 counts as 1 and a negative
    // length as 0. Start 32760 with length 8 ends at 32767 and passes; length 9 is refused. The
    // members stay loaded even when the result is false.
    if (static_cast<std::int64_t>(std::max(lngPosicionInicial, 1)) + std::max(lnglongitud, 0) - 1 > LongitudMaximaRegistro) {
        avisos::informar("El campo '" + strNombre + "' acaba después de la posición " +
                             std::to_string(LongitudMaximaRegistro) + ", la última que puede tener un registro.",
                         "Cargar campo de formato personalizado");
        ok = false;
    }
    return ok;
}

// The section comes from the number passed in, not from `lngNumero`. A failed key does not stop
// the later ones, so a false result can leave the section partly written.
bool clsFPCampo::booGuardar(const std::string& p_strFichero, const std::string& p_strClaveFormato,
                            std::int32_t p_lngNumero) const {
    const std::string seccion = strClaveCampoINI(p_strClaveFormato, p_lngNumero);
    bool ok = true;
    auto escribir = [&](const char* clave, const std::string& valor) {
        try {
            if (!UTL_FINI::GuardarValorINI(p_strFichero, seccion, clave, valor)) ok = false;
        } catch (...) {
            avisos::mostrarExcepcion("Guardar campo de formato personalizado");
            ok = false;
        }
    };
    escribir("NOMBRE", strNombre);
    escribir("OBLIGATORIO", flag(booObligatorio));
    escribir("CLAVE", flag(booClave));
    escribir("DES_CAS", strDescripcionCAS);
    escribir("DES_EUS", strDescripcionEUS);
    escribir("TIPO", strTipo);
    escribir("P_INICIAL", std::to_string(lngPosicionInicial));
    escribir("LONGITUD", std::to_string(lnglongitud));
    escribir("LMAX", std::to_string(lngLongitudMaxima));
    escribir("VDEF", strValorDefecto);
    escribir("IMPORTABLE", flag(booImportable));
    escribir("MODIFICABLE", flag(booModificable));
    escribir("TAG", strTag);
    escribir("CONTADOR", std::to_string(lngContador));
    return ok;
}

std::string clsFPCampo::strExtraerValor(const std::string& p_strRegistro) const {
    try {
        if (lnglongitud <= 0 || lngPosicionInicial <= 0) return {};
        // A record that ends before the field gives the empty text; one that ends inside it gives
        // the characters there are.
        if (vb::Len(p_strRegistro) < lngPosicionInicial) return {};
        return vb::Mid(p_strRegistro, lngPosicionInicial, lnglongitud);
    } catch (...) {
        avisos::mostrarExcepcion("Extraer Valor del Campo '" + strNombre + "'.");
        return {};
    }
}

std::string clsFPCampo::strValorClave(const std::string& p_strValor) const {
    try {
        if (strTipo == "NUM") {
            // The leading digits compare by value; beyond them the text is not read.
            std::string texto = vb::Trim(p_strValor);
            std::string digitos;
            for (char c : texto) {
                if (c < '0' || c > '9') break;
                digitos += c;
            }
            std::size_t primero = digitos.find_first_not_of('0');
            // Works on text, so a long number cannot overflow. "0012A3" gives "12"; "000" and "A3"
            // both give "0".
            return primero == std::string::npos ? "0" : digitos.substr(primero);
        }
        if (strTipo == "TXT") return vb::UCase(vb::Trim(p_strValor));
        return {};
    } catch (...) {
        avisos::mostrarExcepcion({});
        return {};
    }
}

// Stops at the first character that is not a digit, so on false both outputs describe only the
// part before it. The empty text is accepted and counts as zeros only.
bool clsFPCampo::booComprobarValorNumerico(const std::string& p_strValor, std::string& p_strDigitos,
                                           bool& p_booSoloCeros) {
    p_strDigitos.clear();
    p_booSoloCeros = true;
    for (char c : p_strValor) {
        if (c < '0' || c > '9') return false;
        p_strDigitos += c;
        if (c != '0') p_booSoloCeros = false;
    }
    return true;
}

bool clsFPCampo::booValidar(const std::string& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const {
    try {
        p_booErrorObligatorio = false;
        p_booErrorTipo = false;
        bool vacio = false;
        if (strTipo == "NUM") {
            std::string digitos;
            bool soloCeros = true;
            if (!booComprobarValorNumerico(p_strValor, digitos, soloCeros)) p_booErrorTipo = true;
            // A number of zeros only counts as not filled in: "000" in a mandatory field sets the
            // mandatory error. "A12" sets both errors there, because the scan stops before any
            // other digit; "1A" sets the type error alone.
            vacio = soloCeros;
        } else if (strTipo == "TXT") {
            vacio = p_strValor.empty();
        }
        if (booObligatorio && vacio) p_booErrorObligatorio = true;
        return !p_booErrorObligatorio && !p_booErrorTipo;
    } catch (...) {
        avisos::mostrarExcepcion("Validar campo: '" + strNombre + "'.");
        return false;
    }
}

std::string clsFPCampo::strValorColeccion(const Valores& p_colValores, const std::string& p_strNombre) {
    try {
        // Entries are looked up by the trimmed, upper-cased field name. An absent entry, and one
        // that cannot be turned into text, such as an object, both read as empty.
        const vb::Variant* valor = p_colValores.find(vb::UCase(vb::Trim(p_strNombre)));
        return valor ? textoValor(*valor) : std::string();
    } catch (...) {
        return {};
    }
}

std::optional<std::string> clsFPCampo::strObtenerValorSalida(const Valores& p_colValores) const {
    try {
        std::string valor = vb::Trim(strValorColeccion(p_colValores, strNombre));
        if (strTipo == "NUM") {
            std::string digitos;
            bool soloCeros = true;
            if (!booComprobarValorNumerico(valor, digitos, soloCeros)) {
                avisos::informar("Intenta asignar un valor no numérico '" + valor + "' al campo '" + strNombre + "'.",
                                 kTituloSalida);
                // No value means refused and already reported to the user, which callers must tell
                // apart from an empty text.
                return std::nullopt;
            }
            // Leading zeros do not count against the length.
            while (static_cast<long>(valor.size()) > lnglongitud && valor.size() > 1 && valor[0] == '0')
                valor.erase(0, 1);
            // With length 4, "000123" has been cut to "0123" and fits, while "12345" is still too
            // long and is refused. Past this check the fill count below cannot be negative.
            if (static_cast<long>(valor.size()) > lnglongitud) {
                avisos::informar("El valor '" + valor + "' no cabe en el campo '" + strNombre + "' de " +
                                     std::to_string(lnglongitud) + " caracteres.",
                                 kTituloSalida);
                return std::nullopt;
            }
            // "42" in 5 characters gives "00042"; an empty value gives "00000".
            return std::string(static_cast<std::size_t>(lnglongitud - static_cast<long>(valor.size())), '0') + valor;
        }
        if (strTipo == "TXT") {
            // Counted in characters, not bytes, so accented letters do not shift the columns.
            // Unlike a number, a text that is too long is cut without notice.
            long d = lnglongitud - vb::Len(valor);
            if (d < 0) return vb::Left(valor, lnglongitud);
            return valor + vb::Space(d);
        }
        // Other types go out as they are, neither padded nor cut to the length.
        return valor;
    } catch (...) {
        avisos::mostrarExcepcion("Obtener Valor Salida");
        return std::nullopt;
    }
}

// The entries carry no keys, so a reader can tell them apart only by position and their order must
// stay as it is. The length is given twice, as the third entry and the tenth.
void clsFPCampo::ObtenerDatosCampo(Valores& p_colValores) const {
    try {
        p_colValores.add(vb::Variant(lngPosicionInicial));
        p_colValores.add(vb::Variant(lngPosicionFinal()));
        p_colValores.add(vb::Variant(lnglongitud));
        p_colValores.add(vb::Variant(strTipo));
        p_colValores.add(vb::Variant(strValorDefecto));
        p_colValores.add(vb::Variant(strNombre));
        p_colValores.add(vb::Variant(strDescripcionCAS));
        p_colValores.add(vb::Variant(booObligatorio));
        p_colValores.add(vb::Variant(booClave));
        p_colValores.add(vb::Variant(lnglongitud));
        p_colValores.add(vb::Variant(booImportable ? "" : "IMPORTACION_OCULTO"));
    } catch (...) {
        avisos::mostrarExcepcion("Obtener Datos Campo");
    }
}

}  // namespace formats
