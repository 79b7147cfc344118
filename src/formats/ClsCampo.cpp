/*
 * Describes one field of a fixed-width record and converts its values to and from record text.
 * booAsignarPropiedades reads the field from a catalogue row and then prepares its number form and
 * pattern; booAgregar_LngIni_Campos gives it the position on which reading, placing and verifying
 * depend. Writing runs through anexarValorFichero, which appends prefix, encoded value and suffix
 * to a record, or through booEscribirSobrePatron, which fills a copy of the pattern already in
 * place. Reading cuts views out of a TextoRegistro, either to load collections or to test the
 * content.
 */
#include "formats/ClsCampo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "formats/Avisos.h"
#include "formats/ModFunction.h"
#include "formats/clsInformeErrores.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formats {

namespace {

constexpr const char* kTitulo = "Formatear Valor Fichero";

// Plain comparisons accept only the ASCII digits whatever the locale is, and they can take a
// negative char, which isdigit must not be given.
bool esDigito(char c) { return c >= '0' && c <= '9'; }

// Whether eight bytes are each below 0x80, at least '0' and at most '9'.
bool ochoDigitos(const char* p) {
    // Setting the top bit of each byte before subtracting keeps a borrow from reaching the next
    // byte, and clearing it before adding keeps a carry inside. For '9', 0x39 + 0x46 = 0x7f leaves
    // the top bit clear; for ':', 0x3a + 0x46 = 0x80 sets it. For '0', 0xb0 - 0x30 = 0x80 keeps
    // the bit; for '/', 0xaf - 0x30 = 0x7f loses it.
    constexpr std::uint64_t altos = 0x8080808080808080ull;
    constexpr std::uint64_t bajos = 0x7f7f7f7f7f7f7f7full;
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    const std::uint64_t desdeCero = ((v | altos) - 0x3030303030303030ull) & altos;  // 0x80 where >= '0'
    const std::uint64_t pasaNueve = ((v & bajos) + 0x4646464646464646ull) & altos;  // 0x80 where > '9'
    return (v & altos) == 0 && desdeCero == altos && pasaNueve == 0;
}

// Eight bytes at a time, the last eight overlapping the ones before.
bool todoDigitos(std::string_view texto) {
    const char* p = texto.data();
    const std::size_t n = texto.size();
    // A text under eight bytes cannot fill a word, so it is tested byte by byte. An empty text
    // passes, so a caller that needs at least one digit has to test for that itself.
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            if (!esDigito(p[i])) return false;
        return true;
    }
    for (std::size_t i = 0; i + 8 <= n; i += 8)
        if (!ochoDigitos(p + i)) return false;
    // Reading the last word from n - 8 saves a separate loop for the tail: with n = 11 the words
    // start at 0 and 3.
    return ochoDigitos(p + n - 8);
}

// Blanks removed at both ends, as vb::Trim, without a copy.
std::string_view recortar(std::string_view texto) {
    // The result points into the caller's text and is valid only as long as that text is. A text
    // of nothing but blanks gives an empty view.
    const char* inicio = texto.data();
    const char* fin = inicio + texto.size();
    while (inicio != fin && *inicio == ' ') ++inicio;
    while (fin != inicio && fin[-1] == ' ') --fin;
    return std::string_view(inicio, static_cast<std::size_t>(fin - inicio));
}
bool esSigno(char c) { return c == '+' || c == '-'; }
bool esControl(char c) {
    return static_cast<unsigned char>(c) <= '\r' && (c == '\t' || c == '\n' || c == '\r');
}

// Whether a text holds a tab or a line break, and whether it is all ASCII, in one pass.
struct Caracteres {
    bool control = false;
    bool ascii = true;
};

Caracteres examinar(std::string_view texto) {
    Caracteres r;
    // altos gathers the bits of all the bytes seen, so a single mask at the end tells whether one
    // of them had its top bit set.
    std::uint64_t altos = 0;
    std::size_t i = 0;
    // Eight bytes at a time: a word with no byte below 14 holds none of the control characters.
    for (; i + 8 <= texto.size(); i += 8) {
        std::uint64_t ocho;
        std::memcpy(&ocho, texto.data() + i, 8);
        altos |= ocho;
        // The expression is zero exactly when no byte of the word is below 14. Otherwise the inner
        // loop looks for the three control characters themselves, because the range also covers
        // other codes, such as 0x0B. Once one has been found, the remaining words are read only
        // for the ASCII test.
        if (r.control || ((ocho - 0x0E0E0E0E0E0E0E0EULL) & ~ocho & 0x8080808080808080ULL) == 0) continue;
        for (std::size_t k = i; k < i + 8; ++k)
            if (esControl(texto[k])) r.control = true;
    }
    for (; i < texto.size(); ++i) {
        altos |= static_cast<unsigned char>(texto[i]);
        if (esControl(texto[i])) r.control = true;
    }
    r.ascii = (altos & 0x8080808080808080ULL) == 0;
    return r;
}

bool tieneControl(std::string_view texto) { return examinar(texto).control; }

// Digits copied into a record being written (a few characters: no library call).
char* copiarCorto(std::string_view texto, char* destino) {
    for (char c : texto) *destino++ = c;
    return destino;
}

// Types that differ only in their prefix share a class: NE+, NNE+ and INE+ are encoded as NUM,
// since their sign belongs to the prefix that asignarTipo sets. The comparison is exact, so the
// type must arrive trimmed and in upper case. Any other code is Desconocida, which clase() reports
// and treats as text.
ClsCampo::Clase claseDeTipo(const std::string& tipo) {
    using C = ClsCampo::Clase;
    if (tipo == "TXT") return C::TXT;
    if (tipo == "NUM" || tipo == "NE+" || tipo == "NNE+" || tipo == "INE+") return C::NUM;
    if (tipo == "NUM+-" || tipo == "NE+-" || tipo == "NNE+-") return C::NUM_S;
    if (tipo == "CENT") return C::CENT;
    if (tipo == "CENT+-") return C::CENT_S;
    if (tipo == "CENT3") return C::CENT3;
    if (tipo == "CENT3+-") return C::CENT3_S;
    // The names cross here: type DEC3 has no sign and gives the class DEC3_P, while type DEC3+-
    // gives DEC3, the class that carries one.
    if (tipo == "DEC3") return C::DEC3_P;
    if (tipo == "DEC3+-") return C::DEC3;
    return C::Desconocida;
}

// For decimals the name follows the class and not the type code: a field of type DEC3 gives
// FTO_DEC3+, and one of type DEC3+- gives FTO_DEC3.
const char* nombreClase(ClsCampo::Clase clase) {
    using C = ClsCampo::Clase;
    switch (clase) {
        case C::NUM: return "FTO_NUM";
        case C::NUM_S: return "FTO_NUM+-";
        case C::DEC3: return "FTO_DEC3";
        case C::DEC3_P: return "FTO_DEC3+";
        case C::CENT: return "FTO_CENT";
        case C::CENT_S: return "FTO_CENT+-";
        case C::CENT3: return "FTO_CENT3";
        case C::CENT3_S: return "FTO_CENT3+-";
        default: return "FTO_TXT";
    }
}

std::string mensajeClase(ClsCampo::Clase clase, std::string_view valor, const std::string& nombre) {
    using C = ClsCampo::Clase;
    std::string v(valor);
    switch (clase) {
        case C::NUM:
            return "Intenta asignar un valor no numérico '" + v + "' en un campo numérico '" + nombre + "'";
        case C::NUM_S:
            return "Intenta asignar un valor no numérico con signo '" + v + "' en un campo numérico '" + nombre + "'";
        case C::DEC3:
        case C::DEC3_P:
            return "Intenta asignar un valor no numérico con 3 decimales '" + v + "' en un campo numérico '" + nombre +
                   "'";
        case C::CENT:
        case C::CENT_S:
        case C::CENT3:
        case C::CENT3_S: return "Intenta asignar un valor incorrecto '" + v + "' en el campo '" + nombre + "'";
        default: return "Intenta asignar un valor erróneo '" + v + "' en un campo numérico '" + nombre + "'";
    }
}

// The catalogue column reader: the column looked up by its upper-cased, trimmed name.
std::string leerColumna(const FilaConsulta& fila, const std::string& columna, const std::string& formato,
                        const std::string& tabla) {
    // The row has to be keyed by upper-case column names. An absent column is reported and read as
    // empty text, so the loading goes on with the other columns.
    const std::string* valor = fila.find(vb::UCase(vb::Trim(columna)));
    if (!valor) {
        avisos::avisar("No se pudo recuperar la propiedad '" + columna + "' del formato '" + formato +
                       "' de la tabla '" + tabla + "'.");
        return {};
    }
    return *valor;
}

std::string mayusculas(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

}  // namespace

// ---------------------------------------------------------------- catalogue row

bool ClsCampo::booAsignarPropiedades(const FilaConsulta& p_Datos, const std::string& p_strFormato,
                                     const std::string& p_strTablaBD) {
    bool ok = true;
    // Each property is read in a step of its own: one that raises shows its message and makes the
    // result false, and the steps after it still run. An absent column does not raise, so it
    // leaves the result as it is.
    auto paso = [&](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            avisos::mostrarExcepcion("Asignar Propiedades");
            ok = false;
        }
    };
    auto leer = [&](const char* columna) { return leerColumna(p_Datos, columna, p_strFormato, p_strTablaBD); };
    paso([&] { strNombreCampo_ = mayusculas(leer("NOMBRE")); });
    paso([&] { asignarTipo(mayusculas(leer("TIPO_DATO"))); });
    paso([&] { strCampoCiego_ = mayusculas(leer("VAL_DEF")); });
    paso([&] { strCampoDescripcion_ = leer("DESCRIPCION"); });
    paso([&] { strObjeto_ = mayusculas(leer("OBJETO")); });
    paso([&] { strPropiedad_ = mayusculas(leer("PROPIEDAD")); });
    paso([&] { strTipoVisor_ = mayusculas(leer("TIPO_VISOR")); });
    paso([&] {
        std::string texto = leer("CONTADOR");
        // A CONTADOR that is not numeric counts as 0, which means no counter in the methods below.
        // The key is K_ followed by the number, K_12 for 12, and its folded form is kept so that
        // look-ups do not have to build it for each record.
        lngContador_ = vb::IsNumeric(texto) ? vb::Variant(texto).toLong() : 0;
        claveContador_ = "K_" + std::to_string(lngContador_);
        claveContadorPlegada_ = vb::FoldedKey(claveContador_);
    });
    paso([&] {
        std::string texto = leer("LONGITUD");
        intLongCampo_ = vb::IsNumeric(texto) ? vb::Variant(texto).toInteger() : 0;
    });
    paso([&] { booDefineTipo_ = mayusculas(leer("DEFINE_REG")) == "S"; });
    paso([&] { booObligatorio_ = mayusculas(leer("OBLIGATORIO")) == "S"; });
    // The pattern depends on class, prefix, suffix and length together, so it is built after all
    // the steps. If one of them changes later, this call is needed again.
    prepararPatron();
    return ok;
}

// ---------------------------------------------------------------- layout

bool ClsCampo::booAgregar_LngIni_Campos(bool p_booTrue, std::int32_t& p_lngInicial, std::int32_t p_lngLongitudFila) {
    bool ok = true;
    try {
        // p_lngInicial carries the next free position from field to field: a field of 10
        // characters that starts at 21 leaves 31 for the one after it.
        lngInicio_ = p_lngInicial;
        booEnTabla_ = p_booTrue;
        lngLongFila_ = p_booTrue ? p_lngLongitudFila : 0;
        // A row length of 0 would put all the rows of the table in the same place. It is reported
        // and makes the result false, but the position still advances, so the fields that follow
        // get theirs.
        if (p_booTrue && p_lngLongitudFila == 0) {
            avisos::informar("La longitud de la fila no puede ser 0 en un campo de una tabla.",
                             "Establecer posiciones iniciales");
            ok = false;
        }
        // The sum is made in 64 bits so that an overflow is detected instead of wrapping.
        // p_lngInicial is assigned only after the test and keeps its value when the error is
        // raised.
        std::int64_t siguiente = static_cast<std::int64_t>(p_lngInicial) + lngLongRealCampo();
        if (siguiente > std::numeric_limits<std::int32_t>::max()) vb::raise(vb::err::Overflow);
        p_lngInicial = static_cast<std::int32_t>(siguiente);
    } catch (...) {
        avisos::mostrarExcepcion("lngPosicionInicial");
        return false;
    }
    return ok;
}


std::int32_t ClsCampo::lngPosicionInicial(std::int32_t p_lngFila) const {
    // Outside a table the row is ignored. Inside one, rows count from 1: with a first position of
    // 21 and rows of 50 characters, row 3 gives 21 + 2 * 50 = 121. For a table field, 0 means that
    // no position could be given and that a message has been shown.
    if (!booEnTabla_) return lngInicio_;
    if (p_lngFila <= 0) {
        avisos::informar("Debe especificar el número de la fila del campo que desea recuperar.", "Posición Inicial");
        return 0;
    }
    std::int64_t inicio = lngInicio_ + static_cast<std::int64_t>(p_lngFila - 1) * lngLongFila_;
    if (inicio > std::numeric_limits<std::int32_t>::max()) {
        avisos::mostrarError("lngPosicionInicial", vb::err::Overflow);
        return 0;
    }
    return static_cast<std::int32_t>(inicio);
}

// The result is the position just after the field, not that of its last character: a start of 121
// and a length of 10 give 131. For a table field a start of 0 is a failure already reported, so it
// is passed on without a second message.
std::int32_t ClsCampo::lngPosicionFinal(std::int32_t p_lngFila) const {
    std::int32_t inicio = lngPosicionInicial(p_lngFila);
    if (inicio == 0 && booEnTabla_) return 0;
    std::int64_t fin = static_cast<std::int64_t>(inicio) + lngLongRealCampo();
    if (fin > std::numeric_limits<std::int32_t>::max()) {
        avisos::mostrarError("lngPosicionFinal", vb::err::Overflow);
        return 0;
    }
    return static_cast<std::int32_t>(fin);
}

// ---------------------------------------------------------------- type code

void ClsCampo::asignarTipo(std::string tipo) {
    // Prefix and suffix go together: a type with a prefix closes with '#'. For NE+ with a length
    // of 8 the pattern becomes *@+00000000#, and the class governs only the eight digits in the
    // middle. prepararPatron has to run afterwards, as it reads all three.
    strTipoCampo_ = std::move(tipo);
    clase_ = claseDeTipo(strTipoCampo_);
    prefijo_.clear();
    if (strTipoCampo_ == "NE+") prefijo_ = "*@+";
    if (strTipoCampo_ == "NNE+") prefijo_ = "*&+";
    if (strTipoCampo_ == "INE+") prefijo_ = "*\\+";
    if (strTipoCampo_ == "NE+-") prefijo_ = "*@";
    if (strTipoCampo_ == "NNE+-") prefijo_ = "*&";
    sufijo_ = prefijo_.empty() ? "" : "#";
}

ClsCampo::Clase ClsCampo::clase() const {
    // For an unknown type each call shows the message again, so code that must stay silent, or
    // show it only once, reads clase_ directly.
    if (clase_ == Clase::Desconocida) {
        avisos::avisar("Tipo de campo desconocido '" + strTipoCampo_ + "'");
        return Clase::TXT;
    }
    return clase_;
}

std::string ClsCampo::strClaseFormato() const { return nombreClase(clase()); }

std::optional<std::string> ClsCampo::strFormatearValorFichero(std::string_view valor) const {
    return comoTexto([&](std::string& texto) { return anexarValorFichero(valor, texto); });
}

bool ClsCampo::anexarValorFichero(std::string_view valor, std::string& destino) const {
    // base marks where this field begins in destino, which may already hold the fields before it.
    // Each refusal cuts the text back to this point, so a field is appended whole or not at all.
    const std::size_t base = destino.size();
    try {
        // Tabs and line breaks are dropped from the value. A number that holds one is refused
        // by its encoder as it stands, so only then is it looked over. A text (an unknown type
        // is one) is cleaned before the class is resolved: the unknown type's message once.
        Clase c = clase_;
        Caracteres caracteres;
        if (c == Clase::TXT || c == Clase::Desconocida) {
            caracteres = examinar(valor);
            if (caracteres.control) return anexarSinControl(valor, destino);
            if (c == Clase::Desconocida) c = clase();
        }
        if (!prefijo_.empty()) destino += prefijo_;
        bool ok = false;
        if (c != Clase::TXT) {
            if (forma_) ok = anexarNumero(*forma_, valor, destino);
            // The prefix and perhaps the encoder's zeros are already in destino, so they are
            // removed before the cleaned value starts afresh. The digits 12, a tab and 3 are
            // refused at first and then written as 123.
            if (!ok && tieneControl(valor)) {
                destino.resize(base);
                return anexarSinControl(valor, destino);
            }
        } else {
            // A value of ASCII gives an ASCII part (blanks added); the part is tested otherwise.
            const bool ascii = caracteres.ascii;
            ok = anexarTexto(valor, ascii, destino);
            // The test looks at the part as written and not at the whole value, so a character
            // that cannot be stored does no harm when the field width has cut it off.
            std::string_view parte = std::string_view(destino).substr(std::min(destino.size(), base + prefijo_.size()));
            if (ok && !ascii && !vb::isAscii(parte) && !vb::representable(parte, vb::CodePage::Windows1252)) {
                destino.resize(base);
                avisos::informar("El valor '" + std::string(valor) + "' del campo '" + strNombreCampo_ +
                                     "' tiene caracteres que no se pueden escribir en el fichero.",
                                 kTitulo);
                return false;
            }
        }
        if (!ok) {
            destino.resize(base);
            avisos::informar(mensajeClase(c, valor, strNombreCampo_), kTitulo);
            return false;
        }
        if (!sufijo_.empty()) destino += sufijo_;
        return true;
    } catch (...) {
        destino.resize(std::min(destino.size(), base));
        avisos::mostrarExcepcion("Formatear Valor");
        return false;
    }
}

bool ClsCampo::anexarSinControl(std::string_view valor, std::string& destino) const {
    // The cleaned value goes through anexarValorFichero from the start. As it holds no control
    // characters any more, that second pass cannot come back here.
    std::string limpio;
    limpio.reserve(valor.size());
    for (char c : valor)
        if (!esControl(c)) limpio += c;
    return anexarValorFichero(limpio, destino);
}

std::string ClsCampo::strValorPorDefecto() const {
    try {
        // VAL_DEF is stored upper-cased and trimmed.
        if (strCampoCiego_ == "FILLER" || strCampoCiego_.empty()) {
            // Each class gets a text that its own encoder accepts. The CENT classes fall through
            // to the empty text, which their encoder writes as zeros, and a text field ends up as
            // blanks. Any other VAL_DEF is returned as it stands and is not tested against the
            // class until it is encoded.
            switch (clase()) {
                case Clase::NUM: return "0";
                case Clase::NUM_S: return "+0";
                case Clase::DEC3: return "+0.000";
                case Clase::DEC3_P: return "0.000";
                default: return {};
            }
        }
        return strCampoCiego_;
    } catch (...) {
        avisos::mostrarExcepcion("Valor Defecto '" + strNombreCampo_ + "'");
        return {};
    }
}

bool ClsCampo::booFormatearTexto(std::string_view valor, std::string& salida) const {
    // salida holds a blank field of the full width if the encoding fails; the encoded text is
    // built apart and replaces it only on success.
    salida.assign(static_cast<std::size_t>(std::max<long>(intLongCampo_, 0)), ' ');
    std::string parte;
    if (!anexarTexto(valor, parte)) return false;
    salida = std::move(parte);
    return true;
}

bool ClsCampo::anexarTexto(std::string_view valor, std::string& destino) const {
    return anexarTexto(valor, vb::isAscii(valor), destino);
}

bool ClsCampo::anexarTexto(std::string_view valor, bool ascii, std::string& destino) const {
    try {
        // A negative length counts as 0. Blanks are taken off both ends, so a value that came
        // right-aligned is written left-aligned.
        const std::size_t ancho = static_cast<std::size_t>(std::max<long>(intLongCampo_, 0));
        std::string_view v = recortar(valor);
        // In ASCII a byte is a character, so the full width can be appended as blanks and the text
        // copied over them without counting characters.
        if (ascii) {
            const std::size_t base = destino.size();
            destino.append(ancho, ' ');
            escribirTextoAscii(v, destino.data() + base);
            return true;
        }
        // The width counts characters and not UTF-8 bytes: AÑO takes four bytes but is three
        // characters, so in a field of 5 it gets two blanks. The cut also goes by characters and
        // cannot split one in the middle.
        const std::size_t largo = static_cast<std::size_t>(vb::Len(v));
        if (largo < ancho) {
            destino += v;
            destino.append(ancho - largo, ' ');
        } else {
            destino += vb::Left(v, static_cast<long>(ancho));
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Formatear Valor Texto");
        return false;
    }
}

bool ClsCampo::booFormatearNumerico(std::string_view valor, bool conSigno, std::string& salida) const {
    // A refused value leaves the neutral number in salida, for example +00000 for a signed field
    // of length 6, because the encoded text is built in parte first.
    salida.clear();
    anexarPatronNumero(formaNumero(false, 0, conSigno, false), salida);
    std::string parte;
    if (!anexarNumerico(valor, conSigno, parte)) return false;
    salida = std::move(parte);
    return true;
}

bool ClsCampo::anexarNumerico(std::string_view valor, bool conSigno, std::string& destino) const {
    try {
        return anexarNumero(formaNumero(false, 0, conSigno, false), valor, destino);
    } catch (...) {
        avisos::mostrarExcepcion("Formatear Valor Numerico");
        return false;
    }
}

// The parts are views into texto, which must outlive them, and signo is 0 when the text has no
// sign. With '.' as separator, -12.5 gives '-', 12 and 5, while 12.5.1 returns false because
// characters remain after the decimals. Blanks are not skipped, so a number with blanks around it
// returns false; an empty text returns true.
[[gnu::always_inline]] inline bool ClsCampo::descomponer(std::string_view texto, char separador, char& signo, std::string_view& enteros,
                           std::string_view& decimales) {
    signo = 0;
    const char* p = texto.data();
    const char* const fin = p + texto.size();
    if (p != fin && esSigno(*p)) signo = *p++;
    const char* inicioEnteros = p;
    while (p != fin && esDigito(*p)) ++p;
    enteros = std::string_view(inicioEnteros, static_cast<std::size_t>(p - inicioEnteros));
    decimales = {};
    bool ok = true;
    if (p != fin) {
        if (*p == separador) {
            const char* inicioDecimales = ++p;
            while (p != fin && esDigito(*p)) ++p;
            decimales = std::string_view(inicioDecimales, static_cast<std::size_t>(p - inicioDecimales));
        }
        ok = p == fin;
    }
    enteros = sinCerosIzquierda(enteros);
    decimales = sinCerosDerecha(decimales);
    return ok;
}

bool ClsCampo::booDescomponerNumero(std::string_view texto, char separador, std::string& signo, std::string& enteros,
                                    std::string& decimales) {
    try {
        char s = 0;
        std::string_view e, d;
        bool ok = descomponer(texto, separador, s, e, d);
        // Without a sign the result is an empty text and not one that holds a zero character. The
        // parts are copied, so unlike the views of descomponer they do not depend on texto
        // afterwards.
        signo = s ? std::string(1, s) : std::string();
        enteros.assign(e);
        decimales.assign(d);
        return ok;
    } catch (...) {
        avisos::mostrarExcepcion("Descomponer Numero");
        return false;
    }
}

bool ClsCampo::booFormatearDecimal(std::string_view valor, std::int16_t decimales, std::string& salida, bool conSigno,
                                   bool implicito) const {
    try {
        salida.clear();
        anexarPatronNumero(formaNumero(true, decimales, conSigno, implicito), salida);
    } catch (...) {
        avisos::mostrarExcepcion("Formatear Valor Decimal");
        return false;
    }
    std::string parte;
    if (!anexarDecimal(valor, decimales, conSigno, implicito, parte)) return false;
    salida = std::move(parte);
    return true;
}

bool ClsCampo::anexarDecimal(std::string_view valor, std::int16_t decimales, bool conSigno, bool implicito,
                             std::string& destino) const {
    try {
        return anexarNumero(formaNumero(true, decimales, conSigno, implicito), valor, destino);
    } catch (...) {
        avisos::mostrarExcepcion("Formatear Valor Decimal");
        return false;
    }
}

// ---------------------------------------------------------------- writing over a pattern

ClsCampo::FormaNumero ClsCampo::formaNumero(bool decimal, std::int16_t decimales, bool conSigno, bool implicito) const {
    FormaNumero forma{decimal, static_cast<std::size_t>(std::max<std::int16_t>(decimales, 0)), conSigno, implicito, 0};
    // For an integer, enteros is the whole field width with the sign included; for a decimal it is
    // only the digits before the point. With a real length of 10, a signed field of three decimals
    // has 10 - 3 - 2 = 5 of them, and a signed one of two implied decimals has 10 - 2 - 2 + 1 = 7,
    // since no point takes up room. A field that is too short gives 0 and not a negative count.
    const long digitos = decimal ? lngLongRealCampo() - decimales - (conSigno ? 2 : 1) + (implicito ? 1 : 0)
                                 : intLongCampo_;
    forma.enteros = static_cast<std::size_t>(std::max<long>(digitos, 0));
    return forma;
}

// Decimals, sign and implied point of each numeric class are set here and nowhere else, so the
// pattern and the encoder cannot disagree. Text and unknown types have no form, and prepararPatron
// then fills the pattern with blanks.
std::optional<ClsCampo::FormaNumero> ClsCampo::formaDeClase(Clase clase) const {
    switch (clase) {
        case Clase::NUM: return formaNumero(false, 0, false, false);
        case Clase::NUM_S: return formaNumero(false, 0, true, false);
        case Clase::DEC3: return formaNumero(true, 3, true, false);
        case Clase::DEC3_P: return formaNumero(true, 3, false, false);
        case Clase::CENT: return formaNumero(true, 2, false, true);
        case Clase::CENT_S: return formaNumero(true, 2, true, true);
        case Clase::CENT3: return formaNumero(true, 3, false, true);
        case Clase::CENT3_S: return formaNumero(true, 3, true, true);
        default: return std::nullopt;
    }
}

void ClsCampo::anexarPatronNumero(const FormaNumero& forma, std::string& destino) const {
    const std::size_t inicio = destino.size();
    // In an integer the sign takes the first of the enteros positions, while in a decimal it has a
    // position of its own. A signed integer of length 6 gives +00000, and a signed decimal with
    // five digits before the point and three after it gives +00000.000. An empty decimal value is
    // written as this pattern unchanged.
    if (!forma.decimal) {
        destino.append(forma.enteros, '0');
        if (forma.conSigno && forma.enteros > 0) destino[inicio] = '+';
        return;
    }
    const std::size_t signo = forma.conSigno ? 1 : 0;
    destino.append(signo + forma.enteros + (forma.implicito ? 0 : 1) + forma.decimales, '0');
    if (signo) destino[inicio] = '+';
    if (!forma.implicito) destino[inicio + signo + forma.enteros] = '.';
}

bool ClsCampo::anexarNumero(const FormaNumero& forma, std::string_view valor, std::string& destino) const {
    // The pattern is appended before the value is tested, so on false it is still in destino and
    // the caller has to cut it off or throw the text away. The pointer is taken after the append,
    // which may have moved the buffer.
    const std::size_t inicio = destino.size();
    anexarPatronNumero(forma, destino);
    return escribirNumero(forma, valor, destino.data() + inicio);
}

// parte must already hold the pattern of the same form, because only the sign and the digits are
// written here; the filling zeros and the point come from the pattern. All refusals come before
// the first write, so on false the pattern is intact.
bool ClsCampo::escribirNumero(const FormaNumero& forma, std::string_view valor, char* parte) const {
    char signo = 0;
    if (!forma.decimal) {
        const std::size_t largo = forma.enteros;
        std::string_view v = recortar(valor);
        // A signed value without a sign gets '+', and an empty one counts as 0. Only the outer
        // blanks have been trimmed, so a blank between the sign and the digits makes the digit
        // test fail.
        if (forma.conSigno) {
            signo = '+';
            if (!v.empty() && esSigno(v[0])) {
                signo = v[0];
                v.remove_prefix(1);
                if (v.empty()) return false;  // a sign alone
            }
            if (v.empty()) v = "0";
        }
        if (!todoDigitos(v)) return false;
        // Leading zeros are dropped before the size test, so they do not count against the width.
        // The digits are right-aligned: in a signed field of 6, -42 puts '-' at 0 and the digits
        // at 6 - 2 = 4, which gives -00042.
        v = sinCerosIzquierda(v);
        if (v.size() + (forma.conSigno ? 1 : 0) > largo) return false;
        if (forma.conSigno) parte[0] = signo;
        copiarCorto(v, parte + (largo - v.size()));
        return true;
    }
    const std::size_t n = forma.enteros;
    std::string_view enteros, decs;
    // Unlike the integer case the value is not trimmed, so blanks around it refuse it. A decimal
    // comma does too, as only '.' is taken for the point.
    if (!descomponer(valor, '.', signo, enteros, decs)) return false;
    // Surplus decimals are refused and not rounded: 1.2345 does not fit a field of three decimals.
    if (decs.size() > forma.decimales || enteros.size() > n) return false;
    if (!forma.conSigno && signo == '-') return false;
    // The pattern holds the zeros, the point unless implied and '+' where the sign goes.
    const std::size_t largoSigno = forma.conSigno ? 1 : 0;
    if (forma.conSigno && signo) parte[0] = signo;
    // Integers end at the point and decimals start after it. With five digits before the point and
    // three after, -12.5 goes over +00000.000 with '-' at 0, 12 at 1 + 5 - 2 = 4 and 5 at 1 + 5 +
    // 1 = 7, which gives -00012.500. With eight digits, two implied decimals and no sign, 12.5
    // gives 0000001250.
    copiarCorto(enteros, parte + largoSigno + n - enteros.size());
    copiarCorto(decs, parte + largoSigno + n + (forma.implicito ? 0 : 1));
    return true;
}

void ClsCampo::prepararPatron() {
    // patron_ is the field as written without a value: prefix, zeros or blanks, suffix. It must
    // keep the layout that anexarValorFichero produces, because booEscribirSobrePatron fills
    // copies of it as the other way to write the same field.
    forma_ = formaDeClase(clase_);
    patron_ = prefijo_;
    if (forma_)
        anexarPatronNumero(*forma_, patron_);
    else
        patron_.append(static_cast<std::size_t>(std::max<long>(intLongCampo_, 0)), ' ');
    patron_ += sufijo_;
}

// hueco must hold a fresh copy of patron_ for each value, since characters left from an earlier
// one are not cleared. No message is shown here. On false the slot is untouched; control
// characters, text outside ASCII and unknown types are cases that anexarValorFichero deals with,
// and it also reports a value that does not fit.
bool ClsCampo::booEscribirSobrePatron(std::string_view valor, char* hueco) const {
    char* parte = hueco + prefijo_.size();
    if (forma_) return escribirNumero(*forma_, valor, parte);
    if (clase_ != Clase::TXT) return false;
    const Caracteres caracteres = examinar(valor);
    if (caracteres.control || !caracteres.ascii) return false;
    escribirTextoAscii(valor, parte);
    return true;
}

void ClsCampo::escribirTextoAscii(std::string_view valor, char* parte) const {
    // Only the characters of the value are copied, so the blanks after it must already be in
    // place. Cutting by bytes is right only for ASCII, which the callers establish first.
    const std::string_view corte = recortar(valor).substr(0, static_cast<std::size_t>(std::max<long>(intLongCampo_, 0)));
    std::copy(corte.begin(), corte.end(), parte);
}

// Takes just the plain case: a value held as text under the counter key, which passes the
// mandatory test and fits the pattern. Anything else returns false without a message;
// booAnexar_PorContador is the method that supplies defaults and reports problems.
bool ClsCampo::booEscribir_PorContador(const Valores& p_Datos, std::size_t& siguiente, char* hueco) const {
    const vb::Variant* hallado = p_Datos.findFolded(claveContadorPlegada_, siguiente);
    const std::string* texto = hallado ? hallado->text() : nullptr;
    return texto && booCumpleObligatorio(*texto) && booEscribirSobrePatron(*texto, hueco);
}

std::string ClsCampo::strSinCerosIzquierda(std::string_view texto) {
    // The last character is kept even when it is a zero, so 0042 gives 42 and 000 gives 0. The
    // zeros become blanks first, and Trim then removes them together with any blanks already at
    // the ends.
    std::string s(texto);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '0') break;
        s[i] = ' ';
    }
    return vb::Trim(s);
}

std::string ClsCampo::strSinCerosDerecha(std::string_view texto) {
    // Here the first character is the one that stays, so 500 gives 5 and 000 gives 0. This suits
    // only the digits after a point, where zeros at the end do not change the value.
    std::string s(texto);
    for (std::size_t i = s.size(); i > 1; --i) {
        if (s[i - 1] != '0') break;
        s[i - 1] = ' ';
    }
    return vb::Trim(s);
}

// ---------------------------------------------------------------- content tests

bool ClsCampo::booEsNumerico(std::string_view texto) { return todoDigitos(texto); }

bool ClsCampo::booTodoDigitos(std::string_view texto) { return todoDigitos(texto); }

bool ClsCampo::booEnteroConSigno(std::string_view texto) {
    // The sign is compulsory and at least one digit must follow it: +5 passes, while 5 and a lone
    // + do not.
    if (texto.size() < 2) return false;
    return esSigno(texto[0]) && todoDigitos(texto.substr(1));
}

bool ClsCampo::booDecimalConSigno(std::string_view texto, long decimales) {
    // p is the position, counted from 1, where the point has to be: for 10 characters and 3
    // decimals it is 7, as in +00012.345. The sign is tested first, so when p is also 1 that
    // character has to be a sign. An empty text passes, as the loop does not run.
    long p = static_cast<long>(texto.size()) - decimales;
    for (long i = 1; i <= static_cast<long>(texto.size()); ++i) {
        char c = texto[static_cast<std::size_t>(i - 1)];
        if (i == 1) {
            if (!esSigno(c)) return false;
        } else if (i == p) {
            if (c != '.') return false;
        } else if (!esDigito(c)) {
            return false;
        }
    }
    return true;
}

bool ClsCampo::booDecimalSinSigno(std::string_view texto, long decimales) {
    // With no sign the point may be the first character: for .345 and 3 decimals p is 4 - 3 = 1.
    // The text must have the point written out, so 12345 is refused.
    long p = static_cast<long>(texto.size()) - decimales;
    for (long i = 1; i <= static_cast<long>(texto.size()); ++i) {
        char c = texto[static_cast<std::size_t>(i - 1)];
        if (i == p) {
            if (c != '.') return false;
        } else if (!esDigito(c)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- raw text and writing

std::string ClsCampo::strExtraerValor(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila) const {
    return std::string(vistaValor(p_strRegistro, p_lngFila));
}

std::string_view ClsCampo::vistaValor(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila) const {
    // The view points into the record and lasts only as long as the record's text. A table field
    // asked for without a row gives an empty view here, before lngPosicionInicial is reached,
    // which would show a message.
    if (!booEnTabla_) return p_strRegistro.extraer(lngInicio_, lngLongRealCampo());
    if (p_lngFila <= 0) return {};
    std::int32_t inicio = lngPosicionInicial(p_lngFila);
    if (inicio <= 0) return {};
    return p_strRegistro.extraer(inicio, lngLongRealCampo());
}

std::string_view ClsCampo::vistaVerificada(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila,
                                           std::string& relleno) const {
    const std::string_view bruto = vistaValor(p_strRegistro, p_lngFila);
    // A field with no text at all in the record stays empty and is not turned into blanks. One cut
    // short by the end of the record is filled up: 7 characters of a field of 10 get 3 blanks. The
    // result then points into relleno, which the caller has to keep alive while it uses the view.
    if (bruto.empty()) return bruto;
    const long largo = lngLongRealCampo();
    const long tiene = p_strRegistro.ascii() ? static_cast<long>(bruto.size()) : vb::Len(bruto);
    if (tiene >= largo) return bruto;
    relleno.assign(bruto);
    relleno.append(static_cast<std::size_t>(largo - tiene), ' ');
    return relleno;
}

bool ClsCampo::booCoincideValorDefecto(const TextoRegistro& p_strRegistro) const {
    return booCoincideValorDefecto(vistaValor(p_strRegistro, 0), p_strRegistro.ascii());
}

bool ClsCampo::booCoincideValorDefecto(std::string_view p_strValor, bool ascii) const {
    std::string_view valor = recortar(p_strValor);
    // strCampoCiego_ was trimmed and upper-cased when it was loaded, so only the value is folded
    // here. ASCII is compared letter by letter without a copy; letters such as Ñ need vb::UCase.
    // An empty VAL_DEF matches a field of blanks.
    if (!ascii && !vb::isAscii(valor)) return vb::UCase(valor) == strCampoCiego_;
    if (valor.size() != strCampoCiego_.size()) return false;
    for (std::size_t i = 0; i < valor.size(); ++i) {
        char c = valor[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != strCampoCiego_[i]) return false;
    }
    return true;
}

bool ClsCampo::booColocarTextoFichero(std::string& p_strRegistro, std::string_view textoFichero,
                                      std::int32_t p_lngFila) const {
    std::int32_t inicio = lngPosicionInicial(p_lngFila);
    if (inicio <= 0) return false;
    // fin is the position just after the field: with a start of 21 and a length of 10, characters
    // 1 to 20 and those from 31 on are kept. textoFichero must have the exact width of the field,
    // as strFormatearValorFichero gives it, or all that follows would shift. The record has to
    // reach the start of the field already.
    std::int32_t fin = inicio + lngLongRealCampo();
    std::string cabeza = vb::Left(p_strRegistro, inicio - 1);
    std::string cola = vb::Len(p_strRegistro) >= fin ? vb::Mid(p_strRegistro, fin) : std::string();
    p_strRegistro = cabeza + std::string(textoFichero) + cola;
    return true;
}

bool ClsCampo::BooAsignarValor(std::string& p_strRegistro, std::string_view p_strValor, std::int32_t p_lngFila) const {
    try {
        // Tested ahead of the encoding, so that a missing row gives a single message and the
        // record stays as it was.
        if (booEnTabla_ && p_lngFila <= 0) {
            lngPosicionInicial(p_lngFila);  // its message
            return false;
        }
        auto fichero = strFormatearValorFichero(p_strValor);
        if (!fichero) return false;
        return booColocarTextoFichero(p_strRegistro, *fichero, p_lngFila);
    } catch (...) {
        avisos::mostrarExcepcion("Asignar Valor");
        return false;
    }
}

// ---------------------------------------------------------------- viewer attributes

void ClsCampo::ObtenerAtributosTipoVisor(Valores& p_colAtributos) const {
    // Each word has to be closed by a comma: "OCULTO,FILLER," gives two attributes, while text
    // after the last comma is not added. Empty words between two commas are skipped.
    std::string texto = mayusculas(strTipoVisor_);
    for (;;) {
        auto coma = texto.find(',');
        if (coma == std::string::npos) break;
        std::string palabra = vb::Trim(texto.substr(0, coma));
        texto = vb::Trim(texto.substr(coma + 1));
        if (palabra.empty()) continue;
        // The word is also its key, so a repeated one raises. It is reported with the field name,
        // and the words after it are still added.
        try {
            p_colAtributos.add(vb::Variant(palabra), palabra);
        } catch (...) {
            avisos::informar(ui::describeCurrentException() + "\r\n" + strNombreCampo_ + "(" + strTipoVisor_ + "|" +
                                 palabra + ")",
                             "Obtener Atributos Tipo Visor");
        }
    }
}

bool ClsCampo::booImportable() const {
    try {
        // One of the three attributes is enough to keep the field out of an import, and a failure
        // while reading them also counts as not importable.
        Valores atributos;
        ObtenerAtributosTipoVisor(atributos);
        return !(booTieneAtributo(atributos, "FILLER") || booTieneAtributo(atributos, "OCULTO") ||
                 booTieneAtributo(atributos, "IMPORTACION_OCULTO"));
    } catch (...) {
        avisos::mostrarExcepcion("booImportable");
        return false;
    }
}

bool ClsCampo::booTieneAtributo(const Valores& p_colAtributos, std::string_view palabra) {
    return p_colAtributos.contains(palabra);
}

// ---------------------------------------------------------------- field texts for building

void ClsCampo::mensajeObligatorio() const {
    // This only shows the message. Whether to go on is up to the caller: the booAnexar_ methods
    // still write the value, while the loading methods stop.
    avisos::informar("El campo " + strNombreCampo_ + "es obligatorio. No tiene valor", "Carga Maestro");
}

std::optional<std::string> ClsCampo::strValorFichero_PorContador(const Valores& p_Datos) const {
    std::size_t siguiente = 0;
    return comoTexto([&](std::string& texto) { return booAnexar_PorContador(p_Datos, siguiente, texto); });
}

std::optional<std::string> ClsCampo::strValorFichero_Col(const Valores& p_Datos, std::int16_t p_intPosicion) const {
    return comoTexto([&](std::string& texto) { return booAnexar_Col(p_Datos, p_intPosicion, texto); });
}

std::optional<std::string> ClsCampo::strValorFichero_ValDefect() const {
    return comoTexto([&](std::string& texto) { return booAnexar_ValDefect(texto); });
}

std::optional<std::string> ClsCampo::strValorFichero_PorObjetoyPropiedad(const Valores& p_Datos) const {
    return comoTexto([&](std::string& texto) { return booAnexar_PorObjetoyPropiedad(p_Datos, texto); });
}

std::optional<std::string> ClsCampo::strValorFichero_PorNombre(const Valores& p_Fila) const {
    return comoTexto([&](std::string& texto) { return booAnexar_PorNombre(p_Fila, texto); });
}

bool ClsCampo::booAnexar_PorContador(const Valores& p_Datos, std::size_t& siguiente, std::string& p_strRegistro) const {
    // A counter of 0 has nothing to look up, so the default is written at once. A value held as
    // text that passes the mandatory test is encoded directly; values of other types, absent ones
    // and those that fail the test go to anexarContadorNoTexto.
    if (lngContador_ == 0) return anexarValorFichero(strValorPorDefecto(), p_strRegistro);
    const vb::Variant* hallado = p_Datos.findFolded(claveContadorPlegada_.folded(), siguiente);
    const std::string* texto = hallado ? hallado->text() : nullptr;
    if (texto && booCumpleObligatorio(*texto)) return anexarValorFichero(*texto, p_strRegistro);
    return anexarContadorNoTexto(hallado, p_strRegistro);
}

bool ClsCampo::anexarContadorNoTexto(const vb::Variant* hallado, std::string& p_strRegistro) const {
    // almacen owns the text that valor may point into, so it has to live until the value has been
    // encoded.
    std::string almacen;
    std::string_view valor = hallado ? vistaTexto(*hallado, almacen) : std::string_view(almacen = strValorPorDefecto());
    // obligatorio is true when the mandatory test fails, not when the field is mandatory. Neither
    // this nor an absent value stops the writing: the messages are shown, and then the value found
    // or the default is encoded.
    bool obligatorio = !booCumpleObligatorio(valor);
    if (obligatorio) mensajeObligatorio();
    if (obligatorio || !hallado)
        avisos::informar("No se encuentra el contador '" + std::to_string(lngContador_) + "' en el objeto '" +
                             strObjeto_ + "'.",
                         "Valor Fichero");
    return anexarValorFichero(valor, p_strRegistro);
}

bool ClsCampo::booAnexar_Col(const Valores& p_Datos, std::int16_t p_intPosicion, std::string& p_strRegistro) const {
    std::string valor = strValorPorDefecto();
    // Positions count from 1, and one outside the collection leaves the default in place. A failed
    // mandatory test shows its message, but the value is written all the same.
    if (p_intPosicion >= 1 && p_intPosicion <= p_Datos.count()) valor = textoValor(p_Datos.item(p_intPosicion));
    if (!booCumpleObligatorio(valor)) mensajeObligatorio();
    return anexarValorFichero(valor, p_strRegistro);
}

bool ClsCampo::booAnexar_ValDefect(std::string& p_strRegistro) const {
    return anexarValorFichero(strValorPorDefecto(), p_strRegistro);
}

bool ClsCampo::booAnexar_PorObjetoyPropiedad(const Valores& p_Datos, std::string& p_strRegistro) const {
    std::string valor = strValorPorDefecto();
    // A field tied to no object and no property is not looked up and takes its default without a
    // message about the look-up.
    if (strObjeto_.empty() && strPropiedad_.empty()) return anexarValorFichero(valor, p_strRegistro);
    std::optional<std::string> hallado;
    // The value is found only if the object is in the collection, implements PropiedadesObjeto and
    // gives a value for the property. If one of these fails, hallado stays empty, the messages are
    // shown and the default is written.
    if (const vb::Variant* objeto = p_Datos.find(strObjeto_)) {
        if (objeto->isObject())
            if (auto propiedades = std::dynamic_pointer_cast<PropiedadesObjeto>(objeto->toObject()))
                hallado = propiedades->valorPropiedad(strPropiedad_);
    }
    if (hallado)
        valor = *hallado;
    else
        avisos::mostrarError("Valor Fichero");
    bool obligatorio = !booCumpleObligatorio(valor);
    if (obligatorio) mensajeObligatorio();
    if (obligatorio || !hallado)
        avisos::informar("No se encuentra la propiedad '" + strPropiedad_ + "' en el objeto '" + strObjeto_ + "'.",
                         "Valor Fichero");
    return anexarValorFichero(valor, p_strRegistro);
}

bool ClsCampo::booAnexar_PorNombre(const Valores& p_Fila, std::string& p_strRegistro) const {
    std::string valor = strValorPorDefecto();
    bool ausente = false;
    // An empty row skips the look-up and uses the default. A row that has values but not this name
    // is reported, and the default is then written as well.
    if (p_Fila.count() > 0) {
        if (const vb::Variant* hallado = p_Fila.find(vb::Trim(strNombreCampo_))) {
            valor = textoValor(*hallado);
        } else {
            ausente = true;
            avisos::mostrarError("Valor Fichero");
        }
    }
    bool obligatorio = !booCumpleObligatorio(valor);
    if (obligatorio) mensajeObligatorio();
    if (obligatorio || ausente)
        avisos::informar("No se encuentra el Campo '" + strNombreCampo_ + "' en el objeto '" + strObjeto_ + "'.",
                         "Valor Fichero");
    return anexarValorFichero(valor, p_strRegistro);
}

// ---------------------------------------------------------------- parsing

bool ClsCampo::booLlenarColeccion(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Datos) const {
    // Starting at the present count puts the value after the items already held and not over them.
    Valores::Refill alFinal(p_Datos, static_cast<std::size_t>(p_Datos.count()));
    return booLlenarColeccion(p_strRegistro, p_lngFila, alFinal);
}

bool ClsCampo::booLlenarColeccion(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila,
                                  Valores::Refill& p_Datos) const {
    try {
        std::string_view valor = vistaValor(p_strRegistro, p_lngFila);
        // Tested before the next item is taken, so a refused field leaves no empty item behind in
        // the collection.
        if (!booCumpleObligatorio(valor)) {
            mensajeObligatorio();
            return false;
        }
        p_Datos.next().assignText(valor);
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Llenar_COL");
        return false;
    }
}

bool ClsCampo::booFTO_CamposValoresCOL(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila,
                                       Valores& p_Datos) const {
    try {
        std::string valor = strExtraerValor(p_strRegistro, p_lngFila);
        if (!booCumpleObligatorio(valor)) {
            avisos::informar("El campo " + strNombreCampo_ + "es obligatorio. No tiene valor",
                             "Carga Maestro Campos Valores");
            return false;
        }
        auto par = nuevosValores();
        // Row 0 is used for a field outside a table and keeps the bare name. Otherwise the row
        // number is put behind it, so a field IMPORTE in row 3 is stored as IMPORTE3.
        par->add(vb::Variant(p_lngFila == 0 ? strNombreCampo_ : strNombreCampo_ + std::to_string(p_lngFila)), "CAMPO");
        par->add(vb::Variant(std::move(valor)), "VALOR");
        p_Datos.add(comoVariant(par));
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("FTO CamposValoresCOL");
        return false;
    }
}

// Code that loads many fields can convert the text once and then call the overload that takes the
// enum. An unknown code is not an error: booCargar_Maestro loads nothing for it and returns true.
ClsCampo::Maestro ClsCampo::maestroDe(const std::string& p_strMaestro) {
    if (p_strMaestro == "MAO") return Maestro::MAO;
    if (p_strMaestro == "MAP") return Maestro::MAP;
    if (p_strMaestro == "MAC") return Maestro::MAC;
    return Maestro::Otro;
}

bool ClsCampo::booCargar_Maestro(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Maestro,
                                 const std::string& p_strMaestro) const {
    return booCargar_Maestro(p_strRegistro, p_lngFila, p_Maestro, maestroDe(p_strMaestro));
}

bool ClsCampo::booCargar_Maestro(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Maestro,
                                 Maestro p_Tipo) const {
    try {
        // MAO and MAP need both an object and a property. A field that lacks one of them is passed
        // over, and the result is still true.
        bool conObjeto = !strObjeto_.empty() && !strPropiedad_.empty();
        if (p_Tipo == Maestro::MAO && conObjeto) {
            std::string valor = strExtraerValor(p_strRegistro, p_lngFila);
            // MAO groups values by object: the first field of an object creates its collection and
            // later fields add to it. The property is the key inside it, so loading the same
            // property twice for one object raises and ends in the message below.
            const vb::Variant* objeto = p_Maestro.find(strObjeto_);
            ValoresPtr propiedades;
            if (objeto) {
                propiedades = comoValores(*objeto);
                if (!propiedades) vb::raise(vb::err::TypeMismatch);
            } else {
                propiedades = nuevosValores();
                p_Maestro.add(comoVariant(propiedades), strObjeto_);
            }
            propiedades->add(vb::Variant(std::move(valor)), strPropiedad_);
        } else if (p_Tipo == Maestro::MAP && conObjeto) {
            // MAP keeps a flat list, one set of three values for each field loaded. The sets have
            // no key, so the same object and property may appear more than once.
            auto terna = nuevosValores();
            terna->add(vb::Variant(strObjeto_), "OBJETO");
            terna->add(vb::Variant(strPropiedad_), "PROPIEDAD");
            terna->add(vb::Variant(strExtraerValor(p_strRegistro, p_lngFila)), "VALOR");
            p_Maestro.add(comoVariant(terna));
        } else if (p_Tipo == Maestro::MAC) {
            Valores::Refill alFinal(p_Maestro, static_cast<std::size_t>(p_Maestro.count()));
            return booCargar_Contador(p_strRegistro, p_lngFila, alFinal);
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Carga Maestro");
        return false;
    }
}

bool ClsCampo::booCargar_Contador(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila,
                                  Valores::Refill& p_Maestro) const {
    // A field without a counter has no key to be stored under, so passing over it counts as
    // success.
    if (lngContador_ == 0) return true;
    return booCargar_TextoContador(vistaValor(p_strRegistro, p_lngFila), p_Maestro);
}

bool ClsCampo::booCargar_TextoContador(std::string_view p_strValor, Valores::Refill& p_Maestro) const {
    try {
        p_Maestro.next(claveContadorPlegada_).assignText(p_strValor);
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Carga Maestro");
        return false;
    }
}

bool ClsCampo::booCoincideTextoContador(std::string_view p_strValor, const Valores& p_Maestro,
                                        std::size_t& p_Posicion) const {
    // p_Posicion comes in as the position of the last item compared and moves on even when this
    // comparison fails. The items must therefore stand in the order in which the fields are
    // visited, and both text and key have to match.
    const long posicion = static_cast<long>(++p_Posicion);
    if (posicion > p_Maestro.count()) return false;
    return esTextoIgual(p_Maestro[posicion], p_strValor) && booClaveContadorEn(p_Maestro, posicion);
}

// ---------------------------------------------------------------- verification

bool ClsCampo::booVerificarRegistro(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    try {
        bool ok = true;
        // relleno and the three copies below own text that the views may point into, so they have
        // to live as long as the views are used, which is to the end of the checks.
        std::string relleno;
        const std::string_view bruto = vistaVerificada(p_strRegistro, p_lngFila, relleno);
        const std::int32_t inicio = lngPosicionInicial(p_lngFila);
        // The parts by characters; a record of ASCII is cut by bytes, without copies.
        const long largoPrefijo = static_cast<long>(prefijo_.size());
        const long largoSufijo = static_cast<long>(sufijo_.size());
        const long largoInterior = std::max<long>(intLongCampo_, 0);
        std::string_view partePrefijo, parteSufijo, interior;
        std::string prefijoCopia, sufijoCopia, interiorCopia;
        if (p_strRegistro.ascii()) {
            partesAscii(bruto, partePrefijo, parteSufijo, interior);
        } else {
            partePrefijo = prefijoCopia = vb::Left(bruto, largoPrefijo);
            if (largoSufijo > 0) parteSufijo = sufijoCopia = vb::Right(bruto, largoSufijo);
            interior = interiorCopia = vb::Mid(bruto, largoPrefijo + 1, largoInterior);
        }
        // A finding makes the result false and goes to the error list and, if there is one, to the
        // report. The checks go on after it, so one field can give several: level 1 for a missing
        // mandatory value, 2 for wrong content and 3 for a wrong prefix or suffix.
        auto hallazgo = [&](const std::string& texto, std::int32_t nivel, const std::string& nota,
                            std::string_view valorNota) {
            ok = false;
            p_Errores.add(vb::Variant(texto));
            if (p_objInforme) p_objInforme->AgregarNota(*this, p_lngFila, std::string(valorNota), nivel, nota, "@");
        };
        auto posicion = [&] { return std::to_string(inicio); };
        if (!booCumpleObligatorio(bruto))
            hallazgo("El campo " + strNombreCampo_ + "es obligatorio. No tiene valor.", 1, "Falta dato obligatorio",
                     bruto);
        if (partePrefijo != prefijo_)
            hallazgo("El prefijo de campo no es correcto " + strNombreCampo_ + " " + posicion(), 3,
                     "El prefijo del campo no es correcto", interior);
        if (parteSufijo != sufijo_)
            hallazgo("El sufijo de campo no es correcto " + strNombreCampo_ + " " + posicion(), 3,
                     "El sufijo del campo no es correcto", interior);
        if (clase_ == Clase::Desconocida) strClaseFormato();  // its message; no content test
        // For text and unknown types booContenidoValido returns true, so the switch needs cases
        // only for the numeric classes. A new numeric class needs one here, or its errors would
        // pass without a finding.
        if (!booContenidoValido(interior)) {
            switch (clase_) {
                case Clase::NUM:
                case Clase::CENT:
                case Clase::CENT3:
                    hallazgo("Contenido Alfanumerico en un Campo numérico " + strNombreCampo_ + " " + posicion(), 2,
                             "Contenido incorrecto en campo numérico", interior);
                    break;
                case Clase::NUM_S:
                case Clase::CENT_S:
                case Clase::CENT3_S:
                    hallazgo("Contenido Erroneo en un Campo numérico con signo" + strNombreCampo_ + " " + posicion(),
                             2, "Contenido incorrecto en campo numérico con signo", interior);
                    break;
                case Clase::DEC3:
                    hallazgo("Contenido Erroneo en un Campo numérico con 3 decimales" + strNombreCampo_ + " " +
                                 posicion(),
                             2, "Contenido incorrecto en campo numérico con 3 decimales", interior);
                    break;
                case Clase::DEC3_P:
                    hallazgo("Contenido Erroneo en un Campo numérico con 3 decimales" + strNombreCampo_ + " " +
                                 posicion(),
                             2, "Contenido incorrecto en campo numérico con 3 decimales sin signo", interior);
                    break;
                default: break;
            }
        }
        return ok;
    } catch (...) {
        avisos::mostrarExcepcion("Verificar Registro_Campo");
        return false;
    }
}

void ClsCampo::partesAscii(std::string_view bruto, std::string_view& prefijo, std::string_view& sufijo,
                           std::string_view& interior) const {
    // The min calls keep the cuts inside a text shorter than the field, where substr would throw
    // for a start beyond the end. The suffix is taken from the end of the text: for NE+ with a
    // length of 8, *@+00001234# gives *@+, 00001234 and #.
    const std::size_t desde = std::min(bruto.size(), prefijo_.size());
    prefijo = bruto.substr(0, desde);
    if (!sufijo_.empty()) sufijo = bruto.substr(bruto.size() - std::min(bruto.size(), sufijo_.size()));
    interior = bruto.substr(desde, static_cast<std::size_t>(std::max<long>(intLongCampo_, 0)));
}

bool ClsCampo::booContenidoValido(std::string_view interior) const {
    // The CENT classes have no point in the record, so they are tested as integers with or without
    // a sign, although their encoder takes values that have one. Blanks are not digits, so a
    // numeric field left blank is refused.
    switch (clase_) {
        case Clase::NUM:
        case Clase::CENT:
        case Clase::CENT3: return booTodoDigitos(interior);
        case Clase::NUM_S:
        case Clase::CENT_S:
        case Clase::CENT3_S: return booEnteroConSigno(interior);
        case Clase::DEC3: return booDecimalConSigno(interior, 3);
        case Clase::DEC3_P: return booDecimalSinSigno(interior, 3);
        default: return true;
    }
}

bool ClsCampo::booPasaSinHallazgos(const TextoRegistro& p_strRegistro) const {
    // True means that booVerificarRegistro would find nothing, so that call can be left out; false
    // means only that this quick test cannot tell. It adds no findings, and it turns unknown types
    // away because booVerificarRegistro shows a message for them. A change to the checks there has
    // to be made here too.
    if (booEnTabla_ || !p_strRegistro.ascii() || clase_ == Clase::Desconocida) return false;
    std::string relleno;
    const std::string_view bruto = vistaVerificada(p_strRegistro, 0, relleno);
    if (!booCumpleObligatorio(bruto)) return false;
    // partesAscii, the parts compared as they are cut.
    const std::size_t desde = std::min(bruto.size(), prefijo_.size());
    if (std::string_view(bruto.data(), desde) != prefijo_) return false;
    if (!sufijo_.empty()) {
        const std::size_t largo = std::min(bruto.size(), sufijo_.size());
        if (std::string_view(bruto.data() + bruto.size() - largo, largo) != sufijo_) return false;
    }
    const std::size_t interior = std::min(static_cast<std::size_t>(std::max<long>(intLongCampo_, 0)), bruto.size() - desde);
    return booContenidoValido(std::string_view(bruto.data() + desde, interior));
}

bool ClsCampo::booBytesAceptados(Byte* clases, char* fijos) const {
    // Both arrays need room for prefix, value and suffix, and fijos is filled only where the class
    // is Fijo. After a false result the arrays may be partly written and must not be used.
    if (booEnTabla_ || clase_ == Clase::Desconocida || intLongCampo_ < 0) return false;
    if (booObligatorio_ && lngLongRealCampo() == 0) return false;  // its text is always empty
    auto fijo = [&](std::size_t i, char c) {
        clases[i] = Byte::Fijo;
        fijos[i] = c;
    };
    for (std::size_t i = 0; i < prefijo_.size(); ++i) fijo(i, prefijo_[i]);
    const std::size_t desde = prefijo_.size();
    const long n = intLongCampo_;
    const bool conSigno = clase_ == Clase::NUM_S || clase_ == Clase::CENT_S || clase_ == Clase::CENT3_S;
    // booEnteroConSigno refuses fewer than two characters, a rule about the length that classes of
    // single bytes cannot express.
    if (conSigno && n < 2) return false;
    // The content tests of booContenidoValido, byte by byte over a value part of n bytes.
    for (long i = 1; i <= n; ++i) {
        const std::size_t k = desde + static_cast<std::size_t>(i - 1);
        switch (clase_) {
            case Clase::NUM:
            case Clase::CENT:
            case Clase::CENT3: clases[k] = Byte::Digito; break;
            case Clase::NUM_S:
            case Clase::CENT_S:
            case Clase::CENT3_S:
                clases[k] = i == 1 ? Byte::Signo : Byte::Digito;
                break;
            case Clase::DEC3:
                // These are the positions of booDecimalConSigno: with n = 10 the sign is at 1 and
                // the point at 10 - 3 = 7. The sign is tested first here too, so it wins if both
                // fall on position 1.
                if (i == 1)
                    clases[k] = Byte::Signo;
                else if (i == n - 3)
                    fijo(k, '.');
                else
                    clases[k] = Byte::Digito;
                break;
            case Clase::DEC3_P:
                if (i == n - 3)
                    fijo(k, '.');
                else
                    clases[k] = Byte::Digito;
                break;
            default: clases[k] = Byte::Cualquiera; break;
        }
    }
    const std::size_t sufijo = desde + static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < sufijo_.size(); ++i) fijo(sufijo + i, sufijo_[i]);
    return true;
}

// ---------------------------------------------------------------- descriptions

void ClsCampo::PropiedadesGrid(Valores& p_Lista) const {
    try {
        const std::string tab = "\t";
        // Only tabs separate the columns, so their order identifies them and has to stay the same.
        // A counter of 0 is shown as '-'.
        std::string fila = (lngContador_ == 0 ? std::string("-") : std::to_string(lngContador_)) + tab +
                           strNombreCampo_ + tab + strTipoCampo_ + tab + std::to_string(intLongCampo_) + tab +
                           strCampoCiego_ + tab + (booDefineTipo_ ? "S" : " ") + tab + strCampoDescripcion_ + tab +
                           (booObligatorio_ ? "S" : " ") + tab + strObjeto_ + tab + strPropiedad_ + tab +
                           strTipoVisor_;
        p_Lista.add(vb::Variant(fila));
    } catch (...) {
        avisos::mostrarExcepcion("Propiedades Grid");
    }
}

void ClsCampo::ObtenerDatosCampo(std::int16_t p_intNumero, std::int32_t p_lngFila, Valores& p_Datos) const {
    try {
        std::int32_t inicio = lngPosicionInicial(p_lngFila);
        // The items have no keys, so they can be told apart only by their place, and inserting one
        // would move those after it. The third is the last position inside the field: a start of
        // 21 and a length of 10 give 21 + 10 - 1 = 30. An exception is swallowed and can leave the
        // list incomplete.
        p_Datos.add(vb::Variant(p_intNumero));
        p_Datos.add(vb::Variant(inicio));
        p_Datos.add(vb::Variant(static_cast<std::int32_t>(inicio + lngLongRealCampo() - 1)));
        p_Datos.add(vb::Variant(intLongCampo_));
        p_Datos.add(vb::Variant(strTipoCampo_));
        p_Datos.add(vb::Variant(strValorPorDefecto()));
        p_Datos.add(vb::Variant(strNombreCampo_));
        p_Datos.add(vb::Variant(strCampoDescripcion_));
        p_Datos.add(vb::Variant(booObligatorio_));
        p_Datos.add(vb::Variant(booDefineTipo_));
        p_Datos.add(vb::Variant(intLongCampo_));
        p_Datos.add(vb::Variant(strTipoVisor_));
    } catch (...) {
    }
}

void ClsCampo::ObtenerInforme(std::int32_t p_lngFila, Valores& p_Lista, std::int16_t p_intNumero) const {
    try {
        using ModFunction::strAjustarNumero;
        using ModFunction::strAjustarTexto;
        std::int32_t inicio = lngPosicionInicial(p_lngFila);
        // The fixed widths make the lines of several fields line up as columns. The line is added
        // only once it is complete, so an exception while building it adds nothing to p_Lista.
        std::string linea = strAjustarNumero(p_intNumero, 5) + " " + strAjustarNumero(inicio, 5) + " " +
                            strAjustarNumero(inicio + lngLongRealCampo() - 1, 5) + " " +
                            strAjustarNumero(intLongCampo_, 5) + " " + strAjustarNumero(lngContador_, 5) + " " +
                            strAjustarTexto(5, strTipoCampo_, true) + strAjustarTexto(10, strValorPorDefecto(), true) +
                            strAjustarTexto(40, strNombreCampo_, true);
        p_Lista.add(vb::Variant(linea));
    } catch (...) {
    }
}

void ClsCampo::ObtenerListaTipos(Valores& p_Datos) {
    p_Datos.clear();
    // These are the codes that claseDeTipo knows, and the two lists have to change together: a
    // code offered here but unknown there would be reported and treated as text.
    for (const char* tipo : {"TXT", "NUM", "NUM+-", "DEC3+-", "DEC3", "INE+", "NE+", "NNE+", "NE+-", "NNE+-", "CENT+-",
                             "CENT", "CENT3+-", "CENT3"})
        p_Datos.add(vb::Variant(tipo));
}

bool ClsCampo::booLstbox_Maestro(Valores& p_Maestro, Valores& p_colList, std::string& p_strObjetoActual) const {
    try {
        if (strObjeto_.empty() || strPropiedad_.empty()) return true;
        // The caller keeps p_strObjetoActual from field to field, so the heading is written once
        // for a run of fields of the same object and again when the object changes.
        if (strObjeto_ != p_strObjetoActual) {
            p_colList.add(vb::Variant(" "));
            p_colList.add(vb::Variant("    Objeto: " + strObjeto_));
            p_colList.add(vb::Variant(" "));
            p_strObjetoActual = strObjeto_;
        }
        if (p_Maestro.count() == 0) {
            avisos::informar("La colección esta incompleta ,faltan datos", "Carga de Listbox");
            return true;
        }
        ValoresPtr propiedades = comoValores(p_Maestro.item(strObjeto_));
        if (!propiedades) vb::raise(vb::err::TypeMismatch);
        std::string valor = textoValor(propiedades->item(strPropiedad_));
        p_colList.add(vb::Variant("    Propiedad  " + strPropiedad_ + " " + valor));
        // The value is read by key, but the item removed is the first one, so p_Maestro is used up
        // as the list is built. The two are the same property only when the fields come in the
        // order in which their properties were added.
        propiedades->remove(1);
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Carga de Listbox");
        return false;
    }
}

}  // namespace formats
