#pragma once
// Dates written as text: day, month and year (or year, month, day) with an optional
// separator, the century of a short year completed against the clock's year, the day
// checked against its month and the year against a window. Write strValor, then read
// booVal_Correcto; intError tells the cause:
//   1 day field, 2 month field, 3 year field, 4 characters left over,
//   10 day outside 1..31, 11 month outside 1..12, 12 year above the window,
//   13 year below it, 14 day 31 in a shorter month, 15 day 30 of February,
//   16 29 February outside a leap year, 100 unexpected failure.
// The parts read as 0 or empty unless the format is correct.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"
#include "validation/fields/clsValidacion.h"

namespace fields {

enum tipFormatoFecha : std::int32_t {
    tipffDDMMAAAA = 0,
    tipffaaaammdd = 1,
};

class clsValFecha {
public:
    clsValFecha() { Iniciar_Propiedades(); }

    std::int16_t intDia() const { return formatOk() ? intDia_ : 0; }
    // The separator argument: its first character; a blank or empty argument means the
    // separator of the date, or "/" when it had none.
    std::string strFechaS_ddmmaa(std::string_view p_strSeparador = {}) const;
    std::string strFechaS_ddmmaaaa(std::string_view p_strSeparador = {}) const;
    std::string strFechaS_aammdd(std::string_view p_strSeparador = {}) const;
    std::string strFechaS_aaaammdd(std::string_view p_strSeparador = {}) const;
    std::string strFecha_ddmmaa() const;
    std::string strFecha_ddmmaaaa() const;
    std::string strFecha() const;   // by Formato
    std::string strFechaS() const;  // by Formato
    vb::Variant strFecha_aammdd() const;  // the empty value when the format is not correct
    std::string strFecha_aaaammdd() const;
    std::int16_t intNum_Digitos_Dia() const { return formatOk() ? intNum_Digitos_Dia_ : 0; }
    std::int16_t intNum_Digitos_Mes() const { return formatOk() ? intNum_Digitos_Mes_ : 0; }
    std::int16_t intNum_Digitos_Ano() const { return formatOk() ? intNum_Digitos_Ano_ : 0; }
    std::int16_t intMes() const { return formatOk() ? intMes_ : 0; }
    std::int16_t intAno() const { return formatOk() ? intAno_ : 0; }
    std::int16_t intAno_con_siglo() const { return formatOk() ? intAno_con_siglo_ : 0; }

    // Changing a setting analyses the held date again.
    void strSeparadores_Validos(const std::string& separators);  // empty: any non-digit
    const std::string& strSeparadores_Validos() const { return strSeparadores_Validos_; }
    void Formato(tipFormatoFecha format);
    tipFormatoFecha Formato() const { return Formato_; }
    // Years outside 1500..2500, or not above / below the other limit, are ignored.
    void intAno_Menor_Valido(std::int16_t year);
    std::int16_t intAno_Menor_Valido() const { return intAno_Menor_Valido_; }
    void intAno_Mayor_Valido(std::int16_t year);
    std::int16_t intAno_Mayor_Valido() const { return intAno_Mayor_Valido_; }

    std::string strDia() const { return formatOk() ? strDia_ : std::string(); }
    bool booFmt_Correcto() const { return state_.booFormato_Correcto(); }
    bool booVal_Correcto() const { return state_.booValor_Correcto(); }
    bool booHay_Separador() const { return formatOk() && booHay_Separador_; }
    std::string strMes() const { return formatOk() ? strMes_ : std::string(); }
    std::string strSeparador() const { return formatOk() ? strSeparador_ : std::string(); }
    std::string strAno() const { return formatOk() ? strAno_ : std::string(); }
    std::string strMes_mm() const;
    std::string strDia_dd() const;
    std::string strAno_aaaa() const { return strAno_con_Siglo(); }
    std::string strAno_aa() const;
    std::string strAno_con_Siglo() const { return formatOk() ? strAno_con_Siglo_ : std::string(); }

    // The text is taken as it is (blanks count as characters) and analysed at once.
    void strValor(const std::string& text);
    std::string strValor() const { return state_.strValor(); }
    std::int16_t intError() const { return state_.intError(); }

private:
    enum class Field { Day, Month, Year };

    bool formatOk() const { return state_.booFormato_Correcto(); }
    void Iniciar_Propiedades();
    bool Analizar();
    long readField(Field field, long start, bool separatorAllowed);
    void Asignar_Siglo_Ano();
    void Validar_Fecha();
    void reanalyse();
    std::string separatorFor(std::string_view argument) const;

    clsValidacion state_;
    std::string strSeparadores_Validos_ = "/-.";
    tipFormatoFecha Formato_ = tipffDDMMAAAA;
    std::int16_t intAno_Menor_Valido_ = 1500;
    std::int16_t intAno_Mayor_Valido_ = 2500;

    std::u32string text_;
    std::int16_t intNum_Digitos_Dia_ = 0, intDia_ = 0;
    std::string strDia_;
    std::int16_t intNum_Digitos_Mes_ = 0, intMes_ = 0;
    std::string strMes_;
    std::int16_t intNum_Digitos_Ano_ = 0, intAno_ = 0;
    std::string strAno_;
    bool booHay_Separador_ = false;
    std::string strSeparador_ = "0";
    std::int16_t intAno_con_siglo_ = 0;
    std::string strAno_con_Siglo_;
};

// The Gregorian rule; year 0 is not a leap year.
bool booAnoBisiesto(int year);

}  // namespace fields
