#pragma once
// Form of a VAT identification number of another member state: admissible lengths and,
// for the countries whose numbers are all digits, digits only. No check digits.
#include <string>

namespace fields {

class ClsValNifIntra {
public:
    // True when the number (without its country code) is admissible for the country.
    bool booValidarNifIntracomunitario() const;

    void strCodPais(std::string code) { strCodPais_ = std::move(code); }
    const std::string& strCodPais() const { return strCodPais_; }
    void strNifIntraComunitario(std::string number) { strNifIntraComunitario_ = std::move(number); }
    const std::string& strNifIntraComunitario() const { return strNifIntraComunitario_; }

private:
    std::string strCodPais_ = "DK";
    std::string strNifIntraComunitario_;
};

}  // namespace fields
