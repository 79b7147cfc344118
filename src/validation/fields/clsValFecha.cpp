#include "validation/fields/clsValFecha.h"

#include "platform/vb/Clock.h"
#include "platform/vb/Date.h"
#include "platform/vb/Strings.h"
#include "validation/fields/ValidatorFailure.h"

namespace fields {

namespace {

constexpr std::int16_t UnexpectedFailure = 100;

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

std::string twoDigits(const std::string& digits) { return vb::Len(digits) == 1 ? "0" + digits : digits; }

}  // namespace

bool booAnoBisiesto(int year) { return year != 0 && vb::isLeapYear(year); }

void clsValFecha::Iniciar_Propiedades() {
    intNum_Digitos_Dia_ = intDia_ = 0;
    intNum_Digitos_Mes_ = intMes_ = 0;
    intNum_Digitos_Ano_ = intAno_ = 0;
    strDia_.clear();
    strMes_.clear();
    strAno_.clear();
    booHay_Separador_ = false;
    strSeparador_ = "0";
    intAno_con_siglo_ = 0;
    strAno_con_Siglo_.clear();
}

void clsValFecha::strValor(const std::string& text) {
    try {
        state_.strValor(text);
        if (state_.booValor_Iniciado() && state_.booValor_Cambiado()) {
            Iniciar_Propiedades();
            if (Analizar()) Validar_Fecha();
            state_.booValor_Cambiado(false);
        }
    } catch (...) {
        showValidatorFailure("Let_strValor");
        state_.intError(UnexpectedFailure);
    }
}

bool clsValFecha::Analizar() {
    try {
        if (!state_.booValor_Iniciado()) return false;
        text_ = vb::toUtf32(state_.strValor());
        Field order[3];
        if (Formato_ == tipffDDMMAAAA) {
            order[0] = Field::Day, order[1] = Field::Month, order[2] = Field::Year;
        } else if (Formato_ == tipffaaaammdd) {
            order[0] = Field::Year, order[1] = Field::Month, order[2] = Field::Day;
        } else {
            return false;
        }
        long position = 1;
        for (int i = 0; i < 3; ++i) {
            position = readField(order[i], position, i == 0);
            if (state_.intError() > 0 || position == 0) return false;
        }
        if (position <= static_cast<long>(text_.size())) {
            state_.intError(4);
            return false;
        }
        state_.booFormato_Correcto(true);
        Asignar_Siglo_Ano();
        return true;
    } catch (...) {
        showValidatorFailure("[ValFecha]Analizar");
        state_.intError(UnexpectedFailure);
        return false;
    }
}

long clsValFecha::readField(Field field, long start, bool separatorAllowed) {
    const char* title = field == Field::Day ? "[ValFecha]Analizar_Dia"
                        : field == Field::Month ? "[ValFecha]Analizar_Mes"
                                                : "[ValFecha]Analizar_Ano";
    try {
        std::string& digits = field == Field::Day ? strDia_ : field == Field::Month ? strMes_ : strAno_;
        std::int16_t& count = field == Field::Day     ? intNum_Digitos_Dia_
                              : field == Field::Month ? intNum_Digitos_Mes_
                                                      : intNum_Digitos_Ano_;
        std::int16_t& value = field == Field::Day ? intDia_ : field == Field::Month ? intMes_ : intAno_;
        const int maxDigits = field == Field::Year ? 4 : 2;
        const std::u32string separators = vb::toUtf32(strSeparadores_Validos_);
        bool failed = false;
        long position = start;
        while (position <= static_cast<long>(text_.size())) {
            const char32_t c = text_[static_cast<std::size_t>(position - 1)];
            if (isDigit(c)) {
                if (count == maxDigits) break;
                digits += static_cast<char>(c);
                ++count;
                ++position;
                continue;
            }
            if (field == Field::Month) {
                if (booHay_Separador_ && vb::toUtf8(c) == strSeparador_)
                    ++position;
                else
                    failed = true;
                break;
            }
            if (separatorAllowed && (separators.empty() || separators.find(c) != std::u32string::npos)) {
                booHay_Separador_ = true;
                strSeparador_ = vb::toUtf8(c);
                ++position;
            } else {
                failed = true;
            }
            break;
        }
        if (count == 0) failed = true;
        if (failed) {
            state_.intError(field == Field::Day ? 1 : field == Field::Month ? 2 : 3);
            return 0;
        }
        value = static_cast<std::int16_t>(std::stoi(digits));
        return position;
    } catch (...) {
        showValidatorFailure(title);
        state_.intError(UnexpectedFailure);
        return 0;
    }
}

void clsValFecha::Asignar_Siglo_Ano() {
    try {
        const int today = vb::Today().year();
        const int pivot = (today > 2000 ? today : 2020) % 2000;
        switch (intNum_Digitos_Ano_) {
        case 1:
            intAno_con_siglo_ = static_cast<std::int16_t>(2000 + intAno_);
            strAno_con_Siglo_ = "200" + strAno_;
            break;
        case 2: {
            const bool previousCentury = intAno_ > pivot;
            intAno_con_siglo_ = static_cast<std::int16_t>((previousCentury ? 1900 : 2000) + intAno_);
            strAno_con_Siglo_ = (previousCentury ? "19" : "20") + strAno_;
            break;
        }
        case 3: {
            const bool previousMillennium = intAno_ >= 500;
            intAno_con_siglo_ = static_cast<std::int16_t>((previousMillennium ? 1000 : 2000) + intAno_);
            strAno_con_Siglo_ = (previousMillennium ? "1" : "2") + strAno_;
            break;
        }
        default:
            intAno_con_siglo_ = intAno_;
            strAno_con_Siglo_ = strAno_;
            break;
        }
    } catch (...) {
        showValidatorFailure("Asignar_Siglo_Ano");
        state_.intError(UnexpectedFailure);
    }
}

void clsValFecha::Validar_Fecha() {
    int error = 0;
    if (intDia_ < 1 || intDia_ > 31)
        error = 10;
    else if (intMes_ < 1 || intMes_ > 12)
        error = 11;
    else if (intAno_con_siglo_ > intAno_Mayor_Valido_)
        error = 12;
    else if (intAno_con_siglo_ < intAno_Menor_Valido_)
        error = 13;
    else if (intDia_ == 31 && vb::daysInMonth(intAno_con_siglo_, intMes_) < 31)
        error = 14;
    else if (intMes_ == 2 && intDia_ > 28 && intDia_ != 29)
        error = 15;
    else if (intMes_ == 2 && intDia_ == 29 && !booAnoBisiesto(intAno_con_siglo_))
        error = 16;
    if (error != 0)
        state_.intError(static_cast<std::int16_t>(error));
    else
        state_.booValor_Correcto(true);
}

void clsValFecha::reanalyse() {
    if (!state_.booValor_Iniciado()) return;
    state_.booValor_Cambiado(true);
    strValor(state_.strValor());
}

void clsValFecha::strSeparadores_Validos(const std::string& separators) {
    if (separators == strSeparadores_Validos_) return;
    strSeparadores_Validos_ = separators;
    reanalyse();
}

void clsValFecha::Formato(tipFormatoFecha format) {
    if (format == Formato_) return;
    Formato_ = format;
    reanalyse();
}

void clsValFecha::intAno_Menor_Valido(std::int16_t year) {
    if (year == intAno_Menor_Valido_) return;
    if (year < 1500 || year > 2500 || year >= intAno_Mayor_Valido_) return;
    intAno_Menor_Valido_ = year;
    reanalyse();
}

void clsValFecha::intAno_Mayor_Valido(std::int16_t year) {
    if (year == intAno_Mayor_Valido_) return;
    if (year < 1500 || year > 2500 || year <= intAno_Menor_Valido_) return;
    intAno_Mayor_Valido_ = year;
    reanalyse();
}

std::string clsValFecha::separatorFor(std::string_view argument) const {
    const std::string first = vb::Left(argument, 1);
    if (!first.empty() && first != " ") return first;
    return booHay_Separador_ ? strSeparador_ : "/";
}

std::string clsValFecha::strMes_mm() const { return formatOk() ? twoDigits(strMes_) : std::string(); }
std::string clsValFecha::strDia_dd() const { return formatOk() ? twoDigits(strDia_) : std::string(); }

std::string clsValFecha::strAno_aa() const {
    const std::string year = strAno_con_Siglo();
    return year.empty() ? std::string() : vb::Right(year, 2);
}

std::string clsValFecha::strFechaS_ddmmaa(std::string_view p_strSeparador) const {
    if (!formatOk()) return {};
    const std::string s = separatorFor(p_strSeparador);
    return strDia_dd() + s + strMes_mm() + s + strAno_aa();
}

std::string clsValFecha::strFechaS_ddmmaaaa(std::string_view p_strSeparador) const {
    if (!formatOk()) return {};
    const std::string s = separatorFor(p_strSeparador);
    return strDia_dd() + s + strMes_mm() + s + strAno_aaaa();
}

std::string clsValFecha::strFechaS_aammdd(std::string_view p_strSeparador) const {
    if (!formatOk()) return {};
    const std::string s = separatorFor(p_strSeparador);
    return strAno_aa() + s + strMes_mm() + s + strDia_dd();
}

std::string clsValFecha::strFechaS_aaaammdd(std::string_view p_strSeparador) const {
    if (!formatOk()) return {};
    const std::string s = separatorFor(p_strSeparador);
    return strAno_aaaa() + s + strMes_mm() + s + strDia_dd();
}

std::string clsValFecha::strFecha_ddmmaa() const {
    return formatOk() ? strDia_dd() + strMes_mm() + strAno_aa() : std::string();
}

std::string clsValFecha::strFecha_ddmmaaaa() const {
    return formatOk() ? strDia_dd() + strMes_mm() + strAno_aaaa() : std::string();
}

vb::Variant clsValFecha::strFecha_aammdd() const {
    if (!formatOk()) return {};
    return vb::Variant(strAno_aa() + strMes_mm() + strDia_dd());
}

std::string clsValFecha::strFecha_aaaammdd() const {
    return formatOk() ? strAno_aaaa() + strMes_mm() + strDia_dd() : std::string();
}

std::string clsValFecha::strFecha() const {
    if (Formato_ == tipffDDMMAAAA) return strFecha_ddmmaaaa();
    if (Formato_ == tipffaaaammdd) return strFecha_aaaammdd();
    return {};
}

std::string clsValFecha::strFechaS() const {
    if (Formato_ == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
    if (Formato_ == tipffaaaammdd) return strFechaS_aaaammdd();
    return {};
}

}  // namespace fields
