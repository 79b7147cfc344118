/*
 * Turns the texts of one catalogue row into a field format. The generic kind is read first and
 * decides which other columns are looked at; the members of the columns left out keep the value
 * they had, which in a new object is the default of the declaration. Columns are read one by one
 * through a shared trap, so a bad one is shown and the rest still load.
 */
#include "screens/runtime/clsFormato.h"

#include "data/db/FuncConversionYColecciones.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace {

// "S" or "X" yes, "N" or nothing no; any other text as a Boolean reading, false when none.
bool leerMarca(const std::string& texto) {
    // Case and outer blanks do not count: " s " is a yes.
    const std::string t = vb::UCase(vb::Trim(texto));
    if (t == "S" || t == "X") return true;
    if (t == "N" || t.empty()) return false;
    try {
        return vb::Variant(t).toBoolean();
    } catch (...) {
        return false;
    }
}

std::int32_t leerEntero(const std::string& texto) { return FuncConversionYColecciones::lngBAS_MEM(texto, 20); }

}  // namespace

bool clsFormato::booCargar(const vb::Collection<std::string>& p_Valores) {
    bool ok = true;
    // One column into one property; a missing column or a failure is shown and the next read.
    auto leer = [&](const char* columna, auto&& asignar) {
        try {
            // When the lookup or the conversion throws, the assignment is not done and the member
            // keeps its earlier value.
            asignar(p_Valores.item(columna));
        } catch (...) {
            ui::showFailure("Cargar", ui::describeCurrentException());
            ok = false;
        }
    };
    auto marca = [&](const char* columna, bool& destino) {
        leer(columna, [&](const std::string& v) { destino = leerMarca(v); });
    };
    auto entero = [&](const char* columna, std::int32_t& destino) {
        leer(columna, [&](const std::string& v) { destino = leerEntero(v); });
    };
    leer("FORMATO", [&](const std::string& v) { strFormato = vb::UCase(vb::Trim(v)); });
    leer("FORMATO_GENERICO", [&](const std::string& v) { strFormatoGenerico = vb::UCase(vb::Trim(v)); });
    // A reference to the member, so the comparisons below see the trimmed, upper-cased kind: "
    // fecha " is taken as FECHA.
    const std::string& g = strFormatoGenerico;
    if (g == "FECHA") {
        // Dates and times have a fixed length; LONGITUD is not read for them.
        lngLongitud = 10;
    } else if (g == "HORA") {
        lngLongitud = 8;
    } else if (g == "IMPORTE") {
        marca("SEPARADORES_MILES", booSeparadoresMiles);
        marca("SIGNO", booSigno);
        marca("PUNTO_COMA", booPuntoComa);
        entero("LONGITUD", lngLongitud);
        // Left at 0, the length would be taken from the object's property in
        // clsInterfazPantalla::Transferencia.
        if (lngLongitud == 0) lngLongitud = 21;
        lngDecimales = 2;
        marca("MOSTRAR_CERO", booMostrarCero);
    } else if (g == "NUMERO") {
        marca("SIGNO", booSigno);
        marca("SEPARADORES_MILES", booSeparadoresMiles);
        entero("LONGITUD", lngLongitud);
        marca("PUNTO_COMA", booPuntoComa);
        marca("MOSTRAR_CERO", booMostrarCero);
        entero("DECIMALES", lngDecimales);
    } else if (g == "CODIGO") {
        marca("CEROS_DERECHA", booCerosDER);
        marca("CEROS_IZQUIERDA", booCerosIZQ);
        entero("LONGITUD", lngLongitud);
        marca("MOSTRAR_CERO", booMostrarCero);
        entero("DECIMALES", lngDecimales);
    } else if (g == "TEXTO") {
        marca("MAYUSCULAS", booMayusculas);
        // Length 0 leaves it to Transferencia to take the length from the property the control is
        // bound to.
        lngLongitud = 0;
        marca("CUALQUIER_CARACTER", booCualquierCaracter);
        // The character classes go to locals first, because they count only when
        // CUALQUIER_CARACTER is off. With it on, any class marked is reported and the members stay
        // as they were.
        bool alfabeticos = false, digitos = false, espacios = false;
        std::string otros;
        marca("ALFABETICOS", alfabeticos);
        marca("DIGITOS", digitos);
        marca("ESPACIOS", espacios);
        leer("OTROS_CARACTERES", [&](const std::string& v) { otros = vb::Trim(v); });
        if (!booCualquierCaracter) {
            booAlfabeticos = alfabeticos;
            booDigitos = digitos;
            booEspacios = espacios;
            strOtrosCaracteres = otros;
        } else if (alfabeticos || digitos || espacios || !otros.empty()) {
            ui::msgBox("Error al cargar el formato de pantalla '" + strFormato + "'\n" + "En un campo del tipo '" +
                           strFormatoGenerico +
                           "' si ha marcado la opción 'Cualquier Caracter', no puede utilizar ninguna de las "
                           "siguientes opciones: 'Alfabetico', 'Digitos', 'Espacios', 'Otros Caracteres'.",
                       ui::style::Information, "Cargar Formato");
        }
        // Not trimmed, unlike OTROS_CARACTERES: a blank at either end stays part of the forbidden
        // characters.
        leer("PROHIBIDOS", [&](const std::string& v) { strProhibidos = v; });
    } else {
        ui::msgBox("Formato Genérico desconocido: '" + strFormatoGenerico + "'", ui::style::Information,
                   "Cargar Formatos");
    }
    // Runs after the default of the amounts, so a negative LONGITUD ends as 0 for them too, not as
    // 21.
    if (lngLongitud < 0) lngLongitud = 0;
    return ok;
}
