#include "validation/fields/clsValMatricula.h"

#include "platform/vb/Strings.h"
#include "validation/fields/General.h"
#include "validation/fields/ValidatorFailure.h"

namespace fields {

namespace {

constexpr std::int16_t UnexpectedFailure = 100;
constexpr const char* Provinces =
    "VI|AB|A |AL|O |AV|BA|B |BU|CC|CA|S |CS|CR|CO|CU|GI|GR|GU|SS|H |HU|IB|J |LE|L |LU|M |MA|MU|NA|OU|P |GC|PO|"
    "LO|SA|TF|SG|SE|SO|T |TE|TO|V |VA|BI|ZA|Z |CE|ML|C ";

bool isLetter(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool isBlank(char32_t c) { return c == U' '; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool onlyBlanks(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

clsValMatricula::clsValMatricula() {
    Iniciar_Propiedades();
    General::booDescomponerCadena(Provinces, colProvincias, "|", false, true);
}

void clsValMatricula::Iniciar_Propiedades() {
    booError = false;
    prefixCount_ = digitCount_ = suffixCount_ = 0;
    prefix_.clear();
    digits_.clear();
    suffix_.clear();
    prefixBlank_ = suffixBlank_ = separatorFound_ = false;
    format_.clear();
    province_.clear();
    separator_ = "0";
}

void clsValMatricula::strValor(const std::string& text) {
    try {
        state_.strValor(text);
        if (state_.booValor_Iniciado() && state_.booValor_Cambiado()) {
            Iniciar_Propiedades();
            if (Analizar()) Validar();
            state_.booValor_Cambiado(false);
        }
    } catch (...) {
        showValidatorFailure("Let_strValor");
        AsignarError(UnexpectedFailure);
    }
}

void clsValMatricula::strSeparadores_Validos(const std::string& separators) {
    if (separators == separators_) return;
    separators_ = separators;
    if (state_.booValor_Iniciado()) {
        state_.booValor_Cambiado(true);
        strValor(state_.strValor());
    }
}

bool clsValMatricula::Analizar() {
    try {
        const std::u32string text = vb::toUtf32(state_.strValor());
        std::size_t position = 0;
        if (!Analizar_Prefijo(text, position) || !Analizar_Digitos(text, position) || !Analizar_Sufijo(text, position))
            return false;
        if (position < text.size()) {
            AsignarError(4);
            return false;
        }
        state_.booFormato_Correcto(true);
        return true;
    } catch (...) {
        showValidatorFailure("[VALMAT01]Analizar");
        AsignarError(UnexpectedFailure);
        return false;
    }
}

bool clsValMatricula::Analizar_Prefijo(const std::u32string& text, std::size_t& position) {
    const std::u32string accepted = vb::toUtf32(separators_);
    while (position < text.size()) {
        const char32_t c = text[position];
        if (isLetter(c) || isBlank(c)) {
            if (prefixCount_ == 2) break;
            prefix_ += static_cast<char>(c);
            ++prefixCount_;
            if (isBlank(c)) prefixBlank_ = true;
            ++position;
        } else if (isDigit(c)) {
            break;
        } else {
            if (accepted.empty() || accepted.find(c) != std::u32string::npos) {
                separator_ = vb::toUtf8(c);
                separatorFound_ = true;
                ++position;
            } else {
                booError = true;
            }
            break;
        }
    }
    if (separatorFound_ && onlyBlanks(prefix_)) booError = true;  // empty or blanks only
    if (booError) AsignarError(1);
    return !booError;
}

bool clsValMatricula::Analizar_Digitos(const std::u32string& text, std::size_t& position) {
    while (position < text.size()) {
        const char32_t c = text[position];
        if (isDigit(c)) {
            if (digitCount_ == 6) break;
            digits_ += static_cast<char>(c);
            ++digitCount_;
            ++position;
            continue;
        }
        if (separatorFound_ && vb::toUtf8(c) == separator_) ++position;
        break;
    }
    if (digitCount_ == 0) {
        booError = true;
        AsignarError(2);
    }
    return !booError;
}

bool clsValMatricula::Analizar_Sufijo(const std::u32string& text, std::size_t& position) {
    while (position < text.size()) {
        const char32_t c = text[position];
        if (!isLetter(c) && !isBlank(c)) {
            booError = true;
            break;
        }
        if (suffixCount_ == 3) break;
        suffix_ += static_cast<char>(c);
        ++suffixCount_;
        if (isBlank(c)) suffixBlank_ = true;
        ++position;
    }
    if (booError) AsignarError(3);
    return !booError;
}

bool clsValMatricula::Validar() {
    try {
        bool provinceCheck = false;
        if (suffixCount_ == 3 && !suffixBlank_ && digitCount_ == 4 && prefix_ == "E")
            format_ = "2E";
        else if (suffixCount_ == 3 && !suffixBlank_ && digitCount_ == 4 && prefix_ == "R")
            format_ = "2R";
        else if (suffixCount_ == 3 && !suffixBlank_ && digitCount_ == 4 && prefix_ == "C")
            format_ = "2C";
        else if (suffixCount_ == 3 && !suffixBlank_ && digitCount_ == 4 && prefixCount_ == 0)
            format_ = "2N";
        else if (prefixCount_ == 2) {
            provinceCheck = true;
            if (suffixCount_ == 2 && digitCount_ == 4)
                format_ = "11";
            else if (suffixCount_ == 2 && digitCount_ == 5 && suffix_ == "VE")
                format_ = "14";
            else if (suffixCount_ == 1 && digitCount_ == 5 && suffix_ == "R")
                format_ = "15";
            else if (suffixCount_ == 1 && digitCount_ == 5)
                format_ = "12";
            else if (suffixCount_ == 0 && digitCount_ == 6)
                format_ = "13";
        }
        if (format_.empty()) return false;
        if (provinceCheck && !ValidarProvincia()) return false;
        state_.booValor_Correcto(true);
        return true;
    } catch (...) {
        showValidatorFailure("[VALMAT01]Validar");
        AsignarError(UnexpectedFailure);
        return false;
    }
}

bool clsValMatricula::ValidarProvincia() {
    try {
        const std::string code = vb::Trim(prefix_);
        if (General::booExisteClave(colProvincias, code)) province_ = code;
        if (province_.empty()) return false;
        state_.booProvincia_Correcto(true);
        return state_.booProvincia_Correcto();
    } catch (...) {
        showValidatorFailure("[VALMAT01]ValidarProvincia");
        AsignarError(UnexpectedFailure);
        return false;
    }
}

std::string clsValMatricula::strMatriculaS() const {
    if (!ok()) return {};
    const std::string joint = separatorFound_ ? separator_ : "-";
    std::string plate = prefix_;
    if (!onlyBlanks(prefix_)) plate += joint;
    plate += digits_;
    if (!onlyBlanks(suffix_)) plate += joint;
    return plate + suffix_;
}

std::string clsValMatricula::strMatricula() const { return ok() ? prefix_ + digits_ + suffix_ : std::string(); }

}  // namespace fields
