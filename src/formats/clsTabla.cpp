/*
 * Holds one group's row count and field list, and serves each operation by walking rows from 1
 * and, inside a row, the fields in collection order; the field object does the work of one cell.
 * Loading has a fixed order: AsignarPropiedades sets the counts and the name, AgregarCampo takes
 * the fields, and booAgregar_LngIni_Campos then places them in the record. The reading and
 * verifying walks show what is raised and return false, while strValorFichero lets it rise to its
 * caller.
 */
#include "formats/clsTabla.h"

#include <cmath>
#include <limits>

#include "formats/Avisos.h"
#include "formats/ModFunction.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formats {

// The name is kept trimmed and in upper case: " pagos " becomes "PAGOS".
void clsTabla::setStrNombre(const std::string& nombre) { strNombre_ = vb::UCase(vb::Trim(nombre)); }

// Bounds the 32-bit count for the 16-bit loops: 32767 passes, 32768 raises Overflow, which ends
// the calling walk before its first row.
std::int16_t clsTabla::filas() const {
    if (lngFilas_ > std::numeric_limits<std::int16_t>::max()) vb::raise(vb::err::Overflow);
    return static_cast<std::int16_t>(lngFilas_);
}

// Adds in 64 bits so that the sum cannot overflow before it is compared; a row too long for 32
// bits gives 0.
std::int32_t clsTabla::lngLongitudFila() const {
    std::int64_t suma = 0;
    for (const auto& campo : colCamposFila_) suma += campo->lngLongRealCampo();
    return suma > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(suma);
}

// Rows of 50 characters repeated 3 times give 150. A product past 32 bits gives 0, as in
// lngLongitudFila.
std::int32_t clsTabla::lngLongRealTabla() const {
    std::int64_t total = static_cast<std::int64_t>(lngLongitudFila()) * lngFilas_;
    return total > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(total);
}

// In a group's catalogue row TIPO_DATO carries the number of rows and LONGITUD the number of
// fields to come. The three steps are trapped one by one, so a failure in one is shown and the
// next still runs.
void clsTabla::AsignarPropiedades(const FilaConsulta& p_Datos) {
    auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            avisos::mostrarExcepcion("Asignar Propiedades");
        }
    };
    // An absent column reads as the empty text, which leaves zero rows, an empty name or zero
    // expected fields.
    auto columna = [&](const char* nombre) {
        const std::string* valor = p_Datos.find(nombre);
        return valor ? *valor : std::string();
    };
    paso([&] {
        // Cleared first, so a text that is not numeric, or a conversion that raises, leaves a
        // group without rows.
        lngFilas_ = 0;
        std::string filas = columna("TIPO_DATO");
        if (vb::IsNumeric(filas)) lngFilas_ = vb::Variant(filas).toLong();
    });
    paso([&] { setStrNombre(columna("NOMBRE")); });
    // std::round takes halves away from zero, so "2.5" expects 3 fields.
    paso([&] { intCamposEsperados = vb::Variant(std::round(vb::Val(columna("LONGITUD")))).toLong(); });
}

void clsTabla::AgregarCampo(const FilaConsulta& p_Datos, const std::string& p_strFormato, const std::string& p_strTablaBD,
                            bool) {
    if (intCamposEsperados <= 0) {
        avisos::informar("La tabla '" + strNombre_ + "' ya tiene los campos que necesita.", "Gestor Ficheros");
        return;
    }
    try {
        auto campo = std::make_shared<ClsCampo>();
        if (campo->booAsignarPropiedades(p_Datos, p_strFormato, p_strTablaBD))
            colCamposFila_.add(campo, campo->strNombreCampo());
    } catch (...) {
        avisos::mostrarExcepcion("Agregar Campo");
    }
    // Counts catalogue rows consumed, not fields stored: a field that is refused or raises still
    // uses up its place. With 3 expected and one refused, the group ends with 2 fields and expects
    // no more.
    --intCamposEsperados;
}

// p_lngInicial enters as the start of the group and, on success, leaves as the position just after
// its last row.
bool clsTabla::booAgregar_LngIni_Campos(std::int32_t& p_lngInicial) {
    if (colCamposFila_.empty()) {
        // The row's first field is missing: the walk and the final position both fail.
        avisos::mostrarError("Longitud Inicial Campo", vb::err::SubscriptOutOfRange);
        avisos::mostrarError("Longitud Inicial Campo", vb::err::SubscriptOutOfRange);
        // Reported as success with p_lngInicial untouched, so a group without fields takes up no
        // room.
        return true;
    }
    try {
        std::int32_t largoFila = lngLongitudFila();
        for (const auto& campo : colCamposFila_)
            if (!campo->booAgregar_LngIni_Campos(true, p_lngInicial, largoFila)) return false;
        // Computed from the first field's position in row 1, whatever the walk left in
        // p_lngInicial. A first field at 11, with 3 rows of 20, gives 71. The 64-bit arithmetic
        // lets the next line detect an overflow.
        std::int64_t siguiente =
            colCamposFila_.item(1)->lngPosicionInicial(1) + static_cast<std::int64_t>(lngFilas_) * largoFila;
        if (siguiente > std::numeric_limits<std::int32_t>::max()) vb::raise(vb::err::Overflow);
        p_lngInicial = static_cast<std::int32_t>(siguiente);
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Longitud Inicial Campo");
        return false;
    }
}

// Answers with intLongCampo, whereas the row length sums lngLongRealCampo. An unknown name shows a
// message and gives 0.
std::int32_t clsTabla::lngLongitudCampo(const std::string& p_strCampo) const {
    if (const CampoPtr* campo = colCamposFila_.find(p_strCampo)) return (*campo)->intLongCampo();
    avisos::mostrarError("Longitud Campo");
    return 0;
}

std::optional<std::string> clsTabla::strValorFichero(const Valores& p_Datos, const std::string&) const {
    const vb::Variant* entrada = p_Datos.find(vb::Trim(strNombre_));
    if (!entrada) {
        avisos::mostrarError("Fichero Datos");
        avisos::informar("No se encuentra la Tabla '" + strNombre_ + "' en el objeto '" + strNombre_ + "'.",
                         "Valor Fichero");
        return std::string();
    }
    ValoresPtr filasDadas = comoValores(*entrada);
    if (!filasDadas) vb::raise(vb::err::TypeMismatch);
    // Stands in for rows the caller did not give, so the text still covers the declared number of
    // rows: with 2 given of 5, rows 3 to 5 are built from it. Given rows beyond the declared
    // number are ignored.
    static const Valores vacia;
    std::string texto;
    std::int16_t n = filas();
    // The test on zero ends the loop when n is 32767: the increment then wraps to a negative
    // number, which would still be below n. The other row walks need it for the same reason.
    for (std::int16_t fila = 1; fila <= n && fila > 0; ++fila) {
        const Valores* valoresFila = &vacia;
        // Declared outside the branch because it owns the row that valoresFila points to while the
        // fields are read.
        ValoresPtr dada;
        if (fila <= filasDadas->count()) {
            dada = comoValores(filasDadas->item(fila));
            if (!dada) vb::raise(vb::err::TypeMismatch);
            valoresFila = dada.get();
        }
        for (const auto& campo : colCamposFila_) {
            auto parte = campo->strValorFichero_PorNombre(*valoresFila);
            // One refused field discards the text of the whole group, earlier rows included.
            if (!parte) return std::nullopt;
            texto += *parte;
        }
    }
    return texto;
}

bool clsTabla::booObtenerValorCampo(const TextoRegistro& p_strRegistro, Valores::Refill& p_Datos) const {
    bool ok = true;
    try {
        std::int16_t n = filas();
        for (std::int16_t fila = 1; fila <= n && fila > 0; ++fila) {
            auto valoresFila = nuevosValores();
            for (const auto& campo : colCamposFila_)
                if (!campo->booLlenarColeccion(p_strRegistro, fila, *valoresFila)) ok = false;
            // A row that yielded no values takes no slot, so positions can fall behind row
            // numbers: if row 2 is empty, row 3 becomes the second entry.
            if (valoresFila->count() > 0) p_Datos.next() = comoVariant(valoresFila);
        }
    } catch (...) {
        avisos::mostrarExcepcion("Valor Campo");
        return false;
    }
    return ok;
}

// Gives a flat result: the fields of every row write into the same p_Datos, told apart by the row
// number they receive.
bool clsTabla::booFTO_CamposValoresCOL(const TextoRegistro& p_strRegistro, Valores& p_Datos) const {
    bool ok = true;
    try {
        std::int16_t n = filas();
        for (std::int16_t fila = 1; fila <= n && fila > 0; ++fila)
            for (const auto& campo : colCamposFila_)
                if (!campo->booFTO_CamposValoresCOL(p_strRegistro, fila, p_Datos)) ok = false;
    } catch (...) {
        avisos::mostrarExcepcion("FTO CampoValoresCOL");
        return false;
    }
    return ok;
}

bool clsTabla::booCargar_Maestro(const TextoRegistro& p_strRegistro, Valores& p_Maestro,
                                 const std::string& p_strMaestro) const {
    bool ok = true;
    try {
        std::int16_t n = filas();
        for (std::int16_t fila = 1; fila <= n && fila > 0; ++fila) {
            auto valoresFila = nuevosValores();
            for (const auto& campo : colCamposFila_) {
                if (!campo->booCargar_Maestro(p_strRegistro, fila, *valoresFila, p_strMaestro)) {
                    ok = false;
                    // Abandons only this row. The values read before the failure are still added
                    // below, and the next row is tried.
                    break;
                }
            }
            if (valoresFila->count() > 0) p_Maestro.add(comoVariant(valoresFila));
        }
    } catch (...) {
        avisos::mostrarExcepcion("Carga Maestro");
        return false;
    }
    return ok;
}

// Goes on after a field fails, so one pass gathers the errors of the whole group. The unnamed row
// argument has no effect.
bool clsTabla::booVerificarRegistro(const TextoRegistro& p_strRegistro, std::int32_t, Valores& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    bool ok = true;
    try {
        std::int16_t n = filas();
        for (std::int16_t fila = 1; fila <= n && fila > 0; ++fila)
            for (const auto& campo : colCamposFila_)
                if (!campo->booVerificarRegistro(p_strRegistro, fila, p_Errores, p_objInforme)) ok = false;
    } catch (...) {
        avisos::mostrarExcepcion("Verificar Registro");
        return false;
    }
    return ok;
}

// The number continues from the caller's value, so one count can run through several groups:
// entering with 10, 2 rows of 3 fields are numbered 11 to 16. If something raises, what was
// already described stays.
template <class Describir>
void clsTabla::numerarCeldas(std::int16_t& p_intNumero, Describir&& describir) const {
    try {
        std::int16_t n = filas();
        for (std::int16_t fila = 1; fila <= n && fila > 0; ++fila) {
            for (const auto& campo : colCamposFila_) {
                if (p_intNumero == std::numeric_limits<std::int16_t>::max()) vb::raise(vb::err::Overflow);
                ++p_intNumero;
                describir(*campo, fila);
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Obtener Informe");
    }
}

// Each cell gets an entry of its own, opened by the format name. The lambda sees p_intNumero by
// reference, already advanced to its cell.
void clsTabla::ObtenerDatosTabla(Valores& p_Datos, std::int16_t& p_intNumero, const std::string& p_strFormato) const {
    numerarCeldas(p_intNumero, [&](const ClsCampo& campo, std::int16_t fila) {
        auto entrada = nuevosValores();
        entrada->add(vb::Variant(p_strFormato));
        campo.ObtenerDatosCampo(p_intNumero, fila, *entrada);
        p_Datos.add(comoVariant(entrada));
    });
}

void clsTabla::ObtenerInforme(Valores& p_Lista, std::int16_t& p_intNumero) const {
    numerarCeldas(p_intNumero,
                  [&](const ClsCampo& campo, std::int16_t fila) { campo.ObtenerInforme(fila, p_Lista, p_intNumero); });
}

// Works from p_Maestro, not from a record, and the fields are not told the row. p_strObjetoActual
// is shared by reference, so what one field leaves there reaches the next, across rows too.
bool clsTabla::booLstbox_Maestro(Valores& p_Maestro, Valores& p_colList, std::string& p_strObjetoActual) const {
    bool ok = true;
    try {
        std::int16_t n = filas();
        for (std::int16_t fila = 1; fila <= n && fila > 0; ++fila) {
            for (const auto& campo : colCamposFila_) {
                if (!campo->booLstbox_Maestro(p_Maestro, p_colList, p_strObjetoActual)) {
                    ok = false;
                    break;
                }
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Listbox_Maestro");
        return false;
    }
    return ok;
}

std::string clsTabla::strResumenTabla(const std::string& p_strInicio, const std::string& p_strSeparador) const {
    try {
        using ModFunction::strAjustarNumero;
        using ModFunction::strAjustarTexto;
        return " " + strAjustarTexto(5, p_strInicio, false) + p_strSeparador + " " + strAjustarTexto(4, "TAB", false) +
               p_strSeparador + " " + strAjustarTexto(32, strNombre_, false) + p_strSeparador + " " +
               strAjustarNumero(lngFilas_, 3) + " " + p_strSeparador + " " + strAjustarNumero(intCampos(), 2);
    } catch (...) {
        // Fails silently, unlike the other operations: the caller just gets an empty line.
        return {};
    }
}

}  // namespace formats
