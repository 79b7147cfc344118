/*
 * Converts amounts, whole numbers, flags, texts, dates and times between memory and their screen,
 * stored and file texts. Amounts are read through curPAN_MEM, which splits the text, assembles a
 * Currency and rounds it; the file and stored readers first turn the decimal point into a comma,
 * though plain stored amounts skip the split. Amounts are written through strCurrencyMEM_PAN,
 * whose comma becomes a point for stored and file texts. The arithmetic works on ten-thousandths
 * in 128 bits and checks the range before narrowing to 64. strMEM_BAS chooses the converter from
 * the type of its Variant.
 */
#include "data/db/FuncConversionYColecciones.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/db/FuncionesEspecialesObjetos.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace FuncConversionYColecciones {

namespace {

using Wide = __int128;

// The largest whole amount that still fits 64 bits once counted in ten-thousandths:
// 922337203685477.
constexpr std::int64_t kMaxEntero = std::numeric_limits<std::int64_t>::max() / vb::Currency::Scale;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool soloDigitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

// Clamping comes before the cast, so a count such as 70000 becomes 4 instead of wrapping in 16
// bits.
std::int16_t limitarDecimales(std::int32_t decimales) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(decimales, 0, 4));
}

vb::Currency desdeAmpliado(Wide scaled) {
    // The check has to precede the cast, which would keep only the low 64 bits of a larger value.
    if (scaled > std::numeric_limits<std::int64_t>::max() || scaled < std::numeric_limits<std::int64_t>::min())
        vb::raise(vb::err::Overflow);
    return vb::Currency::fromScaled(static_cast<std::int64_t>(scaled));
}

// Fills the buffer from its end backwards, since the division yields the last digit first. The
// value must not be negative: the loop would not run and the text would be empty, so callers
// remove the sign beforehand. Forty characters hold the 39 digits of the largest 128-bit number.
std::string digitosDe(Wide value) {
    if (value == 0) return "0";
    char digits[40];
    char* p = digits + sizeof digits;
    while (value > 0) {
        *--p = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    return std::string(p, static_cast<std::size_t>(digits + sizeof digits - p));
}

// The decimal comma of a screen amount as the point of a stored or file one.
std::string conPunto(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Integer digits (all digits) as a whole number of currency units; raises 6 beyond range.
Wide parteEntera(const std::string& entero) {
    std::size_t first = entero.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    std::string_view digits = std::string_view(entero).substr(first);
    // With the leading zeros gone, more than 15 digits is certain to exceed kMaxEntero. Refusing
    // here also keeps the loop below from running over a text of unlimited length.
    if (digits.size() > 15) vb::raise(vb::err::Overflow);
    Wide value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    if (value > kMaxEntero) vb::raise(vb::err::Overflow);
    return value * vb::Currency::Scale;
}

// Decimal digits (all digits) as ten-thousandths; digits beyond the fourth round half even.
Wide parteDecimal(const std::string& decimales) {
    Wide scaled = 0;
    // Missing places count as zeros, so "5" becomes 5000 and "05" becomes 500.
    for (std::size_t i = 0; i < 4; ++i) scaled = scaled * 10 + (i < decimales.size() ? decimales[i] - '0' : 0);
    if (decimales.size() > 4) {
        char first = decimales[4];
        bool restNonZero = decimales.find_first_not_of('0', 5) != std::string::npos;
        // A tie goes to the even neighbour: "12345" stays 1234, while "12355" becomes 1236.
        // "99995" gives 10000, a whole unit, which carries into the integer part when
        // curFormarCurrency adds the two.
        if (first > '5' || (first == '5' && (restNonZero || scaled % 2 == 1))) ++scaled;
    }
    return scaled;
}

void mostrarImporteDemasiadoGrande() { ui::msgBox("Importe demasiado grande", ui::style::Information, ""); }

// A whole number of a date part; 0 when empty or beyond any date.
int numeroParte(const std::string& digits) {
    if (digits.empty()) return 0;
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // 100000 lies above the limits for days, months, years, hours, minutes and seconds, so the
    // callers reject the part, and std::stoi never meets a number too large for it.
    if (digits.size() - first > 5) return 100000;
    return std::stoi(digits.substr(first));
}

std::string dosDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Whether a type, trimmed and in upper case, is "FEC".
bool esFecha(std::string_view tipo) {
    const std::string_view t = vb::TrimView(tipo);
    if (!vb::isAscii(t)) return vb::UCase(t) == "FEC";
    // Setting bit 0x20 turns an ASCII capital into its small letter, which compares without
    // building a new string. Texts with other characters have already gone through vb::UCase.
    return t.size() == 3 && (t[0] | 0x20) == 'f' && (t[1] | 0x20) == 'e' && (t[2] | 0x20) == 'c';
}

// A stored amount of the plain form [sign]digits[.digits], at most 14 integer digits, as
// ten-thousandths with the decimals beyond the fourth dropped (as the general reading
// does); false for any other text, which takes the general way.
bool importePlano(std::string_view t, std::int64_t& scaled) {
    std::size_t i = 0;
    const bool negativo = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    const std::size_t inicio = i;
    std::int64_t entero = 0;
    for (; i < t.size() && isDigit(t[i]); ++i) entero = entero * 10 + (t[i] - '0');
    if (i == inicio || i - inicio > 14) return false;
    std::int64_t fraccion = 0;
    int cifras = 0;
    if (i < t.size()) {
        if (t[i] != '.') return false;
        for (++i; i < t.size() && isDigit(t[i]); ++i) {
            // Further decimals are passed over but must still be digits, because the loop has to
            // reach the end of the text for it to count as plain.
            if (cifras == 4) continue;
            fraccion = fraccion * 10 + (t[i] - '0');
            ++cifras;
        }
        if (i != t.size()) return false;
    }
    // Fills the fraction up to four places: "12.5" arrives with 5 and one digit, leaves with 5000,
    // and the amount becomes 125000 ten-thousandths.
    for (; cifras < 4; ++cifras) fraccion *= 10;
    // Fourteen integer digits scaled by 10000 stay below 10 to the 18th, which fits 64 bits
    // without a further check.
    scaled = entero * vb::Currency::Scale + fraccion;
    if (negativo) scaled = -scaled;
    return true;
}

}  // namespace

std::string strSeparadorDecimal() { return ","; }

// Derived from the decimal mark so that the two can never be the same character.
std::string strSeparadorMiles() { return strSeparadorDecimal() != "." ? "." : ","; }

// Splits an amount by walking its characters once: digits go to the integer part until the first
// separator and to the decimals after it, and everything else is dropped. With a comma as
// separator, "-1.234,567" gives "-", "1234" and "567". Only a sign in front is recognised.
void SepararNumeroEnPartes(std::string_view texto, std::string_view separador, std::string& signo,
                           std::string& entero, std::string& decimales, std::int16_t maxDecimales) {
    signo.clear();
    entero.clear();
    decimales.clear();
    try {
        std::string text = vb::Trim(texto);
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
            signo = text.substr(0, 1);
            text[0] = ' ';
        }
        const char mark = separador.empty() ? '\0' : separador[0];
        bool enDecimales = false;
        for (char c : text) {
            if (isDigit(c))
                (enDecimales ? decimales : entero) += c;
            else if (mark != '\0' && c == mark)
                enDecimales = true;
        }
        // The sign handed back is therefore "-" or empty, and curFormarCurrency tests for "-"
        // alone.
        if (signo == "+") signo.clear();
        // Both parts end up holding at least one digit, so ",5" gives "0" and "5".
        if (entero.empty()) entero = "0";
        if (decimales.empty()) decimales = "0";
        // Surplus decimals are cut, not rounded. A limit of zero or less leaves them all in place.
        if (maxDecimales > 0 && decimales.size() > static_cast<std::size_t>(maxDecimales))
            decimales.resize(static_cast<std::size_t>(maxDecimales));
    } catch (...) {
        ui::showFailure("Separar Numero en Partes", ui::describeCurrentException());
    }
}

// Joins the parts as ten-thousandths and applies the sign last, so the integer and decimal parts
// are both added as magnitudes. An empty part counts as zero. Parts made of digits take the exact
// integer route; others go through the Variant conversion.
vb::Currency curFormarCurrency(std::string_view signo, std::string_view entero, std::string_view decimales) {
    const std::string sign = vb::Trim(signo), whole = vb::Trim(entero), fraction = vb::Trim(decimales);
    Wide integerPart = 0, decimalPart = 0;
    try {
        if (!whole.empty())
            integerPart = soloDigitos(whole) ? parteEntera(whole) : vb::Variant(whole).toCurrency().scaled();
    } catch (const vb::Error& e) {
        if (e.number() == vb::err::Overflow) {
            // Refused as a whole: keeping the decimals alone would store a wrong amount.
            mostrarImporteDemasiadoGrande();
            return vb::Currency();
        }
        ui::showFailure("Formar Currency", e.description());
    } catch (...) {
        ui::showFailure("Formar Currency", ui::describeCurrentException());
    }
    try {
        if (!fraction.empty()) {
            if (soloDigitos(fraction)) {
                decimalPart = parteDecimal(fraction);
            } else {
                Wide value = vb::Variant(fraction).toCurrency().scaled();
                for (std::size_t i = 0; i < fraction.size(); ++i) value /= 10;
                decimalPart = value;
            }
        }
    } catch (...) {
        ui::showFailure("Formar Currency", ui::describeCurrentException());
    }
    Wide sum = integerPart + decimalPart;
    if (sign == "-") sum = -sum;
    // The integer part alone may fit while the sum does not: 922337203685477 with the decimals
    // 9999 passes parteEntera but goes beyond the 64-bit limit here.
    if (sum > std::numeric_limits<std::int64_t>::max() || sum < std::numeric_limits<std::int64_t>::min()) {
        mostrarImporteDemasiadoGrande();
        return vb::Currency();
    }
    return vb::Currency::fromScaled(static_cast<std::int64_t>(sum));
}

// Rounds halves away from zero by working on the magnitude and restoring the sign afterwards. To
// two places, 12.345 is 123450 ten-thousandths with a unit of 100; 1234 is kept and 50 dropped, so
// the result is 12.35, and -12.345 gives -12.35.
vb::Currency curRedondear(vb::Currency valor, std::int16_t decimales) {
    try {
        if (valor.scaled() == 0) return valor;
        const int places = std::clamp<int>(decimales, 0, 4);
        // The wider type lets the lowest 64-bit value change sign, and leaves room for the
        // rounding step before desdeAmpliado checks the result.
        Wide magnitude = valor.scaled();
        const bool negative = magnitude < 0;
        if (negative) magnitude = -magnitude;
        Wide unit = 1;
        for (int i = places; i < 4; ++i) unit *= 10;
        Wide kept = magnitude / unit, dropped = magnitude % unit;
        if (unit > 1 && dropped * 2 >= unit) ++kept;
        Wide result = kept * unit;
        return desdeAmpliado(negative ? -result : result);
    } catch (...) {
        ui::showFailure("Redondear", ui::describeCurrentException());
        return vb::Currency();
    }
}

// Inserts the marks while walking from the last digit to the first. A plus sign disappears and a
// minus sign moves to the end, so "-1234" becomes "1.234-". Characters other than digits are kept
// but do not count towards the groups of three.
std::string strPonerSeparadoresMiles(std::string_view digitos) {
    try {
        std::string text = vb::Trim(digitos);
        bool negativo = false;
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
            negativo = text[0] == '-';
            text.erase(0, 1);
        }
        const std::string mark = strSeparadorMiles();
        std::string result;
        int digitsSeen = 0;
        for (std::size_t i = text.size(); i-- > 0;) {
            const char c = text[i];
            if (isDigit(c)) {
                // The mark is added only when another digit follows to the left, so "123" gets
                // none.
                if (digitsSeen > 0 && digitsSeen % 3 == 0) result.insert(0, mark);
                ++digitsSeen;
            }
            result.insert(result.begin(), c);
        }
        if (negativo) result += "-";
        return result;
    } catch (...) {
        ui::showFailure("Poner Separadores Miles", ui::describeCurrentException());
        return std::string(digitos);
    }
}

std::string strCurrencyMEM_PAN(vb::Currency valor, bool separadorMiles, std::int16_t decimales, bool mostrarCero) {
    std::string result;
    try {
        const int places = std::clamp<int>(decimales, 0, 4);
        // Only an exact zero is left blank. A small amount that rounds to zero, such as 0.001 to
        // two places, still shows as "0,00".
        if (valor.scaled() == 0 && !mostrarCero) return result;
        Wide scaled = curRedondear(valor, static_cast<std::int16_t>(places)).scaled();
        // The sign is taken after rounding, so -0.001 to two places does not appear as "-0,00".
        const bool negative = scaled < 0;
        if (negative) scaled = -scaled;
        std::string whole = digitosDe(scaled / vb::Currency::Scale);
        std::string fraction = digitosDe(scaled % vb::Currency::Scale);
        // Restores the zeros lost in the number: for 12.05 the remainder is 500, which must read
        // "0500" for two places to give "05" and not "50".
        fraction.insert(0, 4 - fraction.size(), '0');
        // Only the unsigned digits are passed, which keeps the minus sign in front here instead of
        // at the end.
        if (separadorMiles) whole = strPonerSeparadoresMiles(whole);
        result = (negative ? "-" : "") + whole;
        if (places > 0) result += strSeparadorDecimal() + fraction.substr(0, static_cast<std::size_t>(places));
    } catch (...) {
        ui::showFailure("MEM->PAN (currency)", ui::describeCurrentException());
    }
    return result;
}

std::string strCurrencyMEM_BAS(vb::Currency valor, std::int32_t decimales) {
    std::string result;
    try {
        // The count is taken as a 16-bit number before it is held to 0..4.
        if (decimales < std::numeric_limits<std::int16_t>::min() || decimales > std::numeric_limits<std::int16_t>::max())
            vb::raise(vb::err::Overflow);
        // Exchanging the comma for a point is unambiguous because the text is requested without
        // thousands marks. A zero amount comes back as an empty text.
        result = conPunto(strCurrencyMEM_PAN(valor, false, limitarDecimales(decimales), false));
    } catch (...) {
        ui::showFailure("MEM->BAS (currency)", ui::describeCurrentException());
    }
    return result;
}

std::string strCurrencyMEM_FIC(vb::Currency valor, std::int32_t decimales) {
    std::string result;
    try {
        // Unlike the stored form, any 32-bit count is accepted and simply held to 0..4.
        result = conPunto(strCurrencyMEM_PAN(valor, false, limitarDecimales(decimales), false));
    } catch (...) {
        ui::showFailure("MEM->FIC (currency)", ui::describeCurrentException());
    }
    return result;
}

// Reads a screen amount in three steps: split at the comma, assemble, round. The split keeps four
// decimals, so the rounding to fewer places works on "2,34567" as 2.3456. Blank text is zero.
vb::Currency curPAN_MEM(std::string_view texto, std::int32_t decimales) {
    vb::Currency result;
    try {
        if (vb::Trim(texto).empty()) return result;
        std::string signo, entero, fraccion;
        SepararNumeroEnPartes(texto, strSeparadorDecimal(), signo, entero, fraccion, 4);
        result = curFormarCurrency(signo, entero, fraccion);
        result = curRedondear(result, limitarDecimales(decimales));
    } catch (...) {
        ui::showFailure("PAN->MEM (currency)", ui::describeCurrentException());
    }
    return result;
}

std::string strLongMEM_PAN(std::int32_t valor, std::int32_t longitud, bool mostrarCero, bool separadorMiles,
                           bool codigo, bool cerosDerecha, bool cerosIzquierda) {
    std::string result;
    try {
        if (longitud < 0) longitud = 0;
        if (valor == 0 && !mostrarCero) return result;
        result = std::to_string(valor);
        if (codigo && longitud > 0) {
            // Widened to 64 bits because the lowest 32-bit value cannot be negated in its own
            // type.
            std::string digits = std::to_string(valor < 0 ? -static_cast<std::int64_t>(valor) : valor);
            const auto width = static_cast<std::size_t>(longitud);
            // A number that is too long keeps its leftmost digits: 12345678 at width 5 becomes
            // "12345".
            if (digits.size() > width) digits.resize(width);
            // The left fill runs first and reaches the full width, so with both flags set the
            // right fill has nothing to add. At width 5, 42 becomes "00042", or "42000" with the
            // right fill alone.
            if (cerosIzquierda && digits.size() < width) digits.insert(0, width - digits.size(), '0');
            if (cerosDerecha && digits.size() < width) digits.append(width - digits.size(), '0');
            result = digits;
        }
        if (separadorMiles) result = strPonerSeparadoresMiles(result);
    } catch (...) {
        ui::showFailure("LNG->PAN (long)", ui::describeCurrentException());
    }
    return result;
}

std::int32_t lngPAN_MEM(std::string_view texto) {
    try {
        const double value = std::nearbyint(vb::Val(texto));
        // Written as a negated range test so that a value that is not a number is refused too. The
        // check must precede the cast, which is undefined for a double outside the range.
        if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
            vb::raise(vb::err::Overflow);
        return static_cast<std::int32_t>(value);
    } catch (...) {
        ui::showFailure("PAN->MEM (long)", ui::describeCurrentException());
        return 0;
    }
}

vb::Currency curFIC_MEM(std::string_view texto) {
    std::string text(texto);
    // Every point becomes a decimal comma, so the file text must carry no thousands marks:
    // "1.234.56" would split after the 1 and read as 1.23.
    std::replace(text.begin(), text.end(), '.', ',');
    return curPAN_MEM(text, 2);
}

std::int32_t lngFIC_MEM(std::string_view texto) { return lngPAN_MEM(texto); }

bool booFIC_MEM(std::string_view texto) {
    const std::string marca = vb::UCase(vb::Trim(texto));
    return marca == "S" || marca == "X";
}

std::string strFIC_MEM(std::string_view texto) { return vb::Trim(texto); }

bool booPAN_MEM(std::string_view texto) {
    try {
        return vb::UCase(vb::Trim(texto)) == "S";
    } catch (...) {
        // A failure is no "yes".
        ui::showFailure("PAN->MEM (boolean)", ui::describeCurrentException());
        return false;
    }
}

// Rebuilds a time as hh:mm:ss from up to three parts divided by colons. Missing parts are zero, so
// "9:5" gives "09:05:00". Without colons all the digits count as hours, so "0930" is refused and
// gives an empty text.
std::string strNormalizarHora(std::string_view texto) {
    try {
        const std::string text = vb::Trim(texto);
        if (text.empty()) return {};
        std::string parts[3];
        int part = 0;
        for (char c : text) {
            if (isDigit(c))
                parts[part] += c;
            else if (c == ':' && part < 2)
                ++part;
        }
        const int horas = numeroParte(parts[0]), minutos = numeroParte(parts[1]), segundos = numeroParte(parts[2]);
        if (horas > 23 || minutos > 59 || segundos > 59) return {};
        return dosDigitos(horas) + ":" + dosDigitos(minutos) + ":" + dosDigitos(segundos);
    } catch (...) {
        return {};
    }
}

std::string strNormalizarFecha(std::string_view texto) {
    try {
        std::string text = vb::Trim(texto);
        if (text.empty()) return {};
        std::string parts[3];
        // Six or eight bare digits are cut by position as day, month and year: "050324" gives 05,
        // 03 and 24. Any other length needs separators to tell the parts apart.
        if ((text.size() == 6 || text.size() == 8) && soloDigitos(text)) {
            parts[0] = text.substr(0, 2);
            parts[1] = text.substr(2, 2);
            parts[2] = text.substr(4);
        } else {
            int part = 0;
            for (char c : text) {
                if (isDigit(c))
                    parts[part] += c;
                else if ((c == '-' || c == '/' || c == '.') && part < 2)
                    ++part;
            }
        }
        const int day = numeroParte(parts[0]), month = numeroParte(parts[1]);
        int year = numeroParte(parts[2]);
        // The year's value decides, not its number of digits: 0 to 50 fall in 2000 to 2050, and 51
        // to 99 in 1951 to 1999. A missing year is 0 and so becomes 2000.
        if (year >= 0 && year <= 50)
            year += 2000;
        else if (year >= 51 && year <= 99)
            year += 1900;
        if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999) return {};
        // Catches days that pass the simple limits but do not exist in that month, such as 31
        // April.
        if (!vb::Date::isValidYMD(year, month, day)) return {};
        std::string y = std::to_string(year);
        // Padding to four digits keeps the result at ten characters, the fixed positions
        // strFechaMEM_BAS cuts by.
        y.insert(0, 4 - y.size(), '0');
        return dosDigitos(day) + "-" + dosDigitos(month) + "-" + y;
    } catch (...) {
        return {};
    }
}

std::string strBAS_MEM(std::string_view texto, std::int32_t longitud, std::string_view tipo) {
    std::string result;
    try {
        result = vb::TrimView(texto);
        if (esFecha(tipo)) {
            if (vb::Len(result) != 10) return {};
            // Reorders the stored year-month-day by position, so "2024-03-05" becomes "05-03-2024"
            // before it is validated. The length argument plays no part for dates.
            const std::string candidate = vb::Mid(result, 9, 2) + "-" + vb::Mid(result, 6, 2) + "-" + vb::Mid(result, 1, 4);
            return strNormalizarFecha(candidate);
        }
        // Trimmed again because the cut can leave a blank at the new end. A length of zero or less
        // means no limit.
        if (longitud > 0 && longitud < vb::Len(result)) result = vb::Trim(vb::Left(result, longitud));
    } catch (...) {
        ui::showFailure("(string) BAS -> MEM", ui::describeCurrentException());
    }
    return result;
}

std::int32_t lngBAS_MEM(std::string_view texto, std::int32_t longitud) {
    try {
        // Plain digits that fit are read as they stand.
        std::string_view cifras = vb::TrimView(texto);
        if (longitud > 0 && static_cast<std::size_t>(longitud) < cifras.size()) cifras = cifras.substr(0, longitud);
        if (cifras.empty()) return 0;
        // Nine digits reach at most 999999999, which fits 32 bits, so the loop needs no overflow
        // check. Signs, decimals and longer numbers take the general way below.
        if (cifras.size() <= 9 && std::all_of(cifras.begin(), cifras.end(), isDigit)) {
            std::int32_t value = 0;
            for (char c : cifras) value = value * 10 + (c - '0');
            return value;
        }
        const std::string text = strBAS_MEM(texto, longitud, "TXT");
        if (text.empty()) return 0;
        const double value = std::nearbyint(vb::Val(text));
        if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
            vb::raise(vb::err::Overflow);
        return static_cast<std::int32_t>(value);
    } catch (...) {
        ui::showFailure("(long) BAS -> MEM", ui::describeCurrentException());
        return 0;
    }
}

std::string strBooleanMEM_PAN(bool valor) { return valor ? "S" : "N"; }

// The meaning of the length argument depends on the type: it is the number of decimals for an
// amount, the maximum length for a string, and has no effect on a Long or a Boolean. Zero numbers
// are stored as an empty text.
std::string strMEM_BAS(const vb::Variant& valor, std::int32_t longitud) {
    std::string result;
    try {
        switch (valor.type()) {
            case vb::VarType::Long:
                result = strLongMEM_PAN(valor.toLong(), longitud, false, false, false);
                break;
            case vb::VarType::Currency:
                result = strCurrencyMEM_BAS(valor.toCurrency(), longitud);
                break;
            case vb::VarType::String:
                result = strStringMEM_PAN(valor.toString(), longitud, "");
                break;
            case vb::VarType::Boolean:
                result = strBooleanMEM_PAN(valor.toBoolean());
                break;
            default:
                ui::msgBox("Variable de tipo no tratable '" + std::to_string(static_cast<int>(valor.type())) + "'");
                break;
        }
        result = vb::Trim(result);
    } catch (...) {
        ui::showFailure("MEM->BAS", ui::describeCurrentException());
    }
    return result;
}

std::string strStringMEM_PAN(std::string_view texto, std::int32_t longitud, std::string_view tipo, bool codigo,
                             bool cerosDerecha, bool cerosIzquierda) {
    std::string result;
    try {
        result = vb::Trim(texto);
        // Returns before the type is considered, so dates and times are normalised only when a
        // positive length is given.
        if (longitud <= 0) return result;
        const std::string generico = vb::UCase(vb::Trim(tipo));
        if (generico == "FECHA") return strNormalizarFecha(texto);
        if (generico == "HORA") return strNormalizarHora(texto);
        const std::int32_t largo = vb::Len(result);
        if (largo > longitud) {
            result = vb::Trim(vb::Left(result, longitud));
        } else if (largo < longitud && codigo && !result.empty() && FuncionesEspecialesObjetos::booSoloDigitos(result)) {
            // One run of the missing zeros; with both flags it goes to both ends.
            const std::string ceros(static_cast<std::size_t>(longitud - largo), '0');
            if (cerosIzquierda) result = ceros + result;
            if (cerosDerecha) result += ceros;
        }
    } catch (...) {
        ui::showFailure("MEM->PAN (string)", ui::describeCurrentException());
    }
    return result;
}

std::string strFechaMEM_BAS(std::string_view texto) {
    const std::string fecha = strNormalizarFecha(texto);
    if (fecha.empty()) return {};
    // Relies on the fixed dd-mm-yyyy layout of strNormalizarFecha: "5/3/24" is first made
    // "05-03-2024" and then "2024-03-05", the form strBAS_MEM reads back for type "FEC".
    return fecha.substr(6, 4) + "-" + fecha.substr(3, 2) + "-" + fecha.substr(0, 2);
}

bool booBooleanBAS_MEM(std::string_view texto) {
    try {
        const std::string_view marca = vb::TrimView(texto);
        // One character, "s" or "S", is the only true value; an empty text fails the size test
        // before its first character is read.
        if (vb::isAscii(marca)) return marca.size() == 1 && (marca[0] | 0x20) == 's';
        return vb::UCase(strBAS_MEM(texto, 0, "TXT")) == "S";
    } catch (...) {
        ui::showFailure("(boolean) BAS -> MEM", ui::describeCurrentException());
        return false;
    }
}

vb::Currency curBAS_MEM(std::string_view texto, std::int32_t decimales) {
    try {
        std::int64_t scaled = 0;
        if (importePlano(vb::TrimView(texto), scaled))
            return curRedondear(vb::Currency::fromScaled(scaled), limitarDecimales(decimales));
        std::string text = vb::UCase(vb::Trim(texto));
        if (text.empty()) return vb::Currency();
        const std::string separator = strSeparadorDecimal();
        if (separator != ".") {
            const auto last = text.rfind('.');
            // Only the last point becomes the decimal comma; earlier ones are dropped by the
            // split, so "1.234.56" reads as 1234.56. With a single point the text is plain and was
            // handled above, so "1.234" is a little over one.
            if (last != std::string::npos) text.replace(last, 1, separator);
        }
        return curPAN_MEM(text, decimales);
    } catch (...) {
        ui::showFailure("(currency) BAS -> MEM", ui::describeCurrentException());
        return vb::Currency();
    }
}

}  // namespace FuncConversionYColecciones
