#pragma once
// The two control digits of a twenty-digit Spanish bank account code: entity (4 digits),
// branch (4), control digits (2) and account number (10). Assign the four parts, then ask
// booValidar. No error code, no message.
#include <string>

namespace fields {

class clsValBanco {
public:
    // A text of digits is stored as its number with zeros on the left up to the part's
    // width (more digits are kept); an empty text stays empty; any other text is kept
    // as given, without its surrounding blanks.
    void strEntidad(const std::string& entity) { strEntidad_ = normalised(entity, 4); }
    void strSucursal(const std::string& branch) { strSucursal_ = normalised(branch, 4); }
    void strDC(const std::string& controlDigits) { strDC_ = normalised(controlDigits, 2); }
    void strCuenta(const std::string& account) { strCuenta_ = normalised(account, 10); }
    const std::string& strEntidad() const { return strEntidad_; }
    const std::string& strSucursal() const { return strSucursal_; }
    const std::string& strDC() const { return strDC_; }
    const std::string& strCuenta() const { return strCuenta_; }

    // True when entity and account are not zero and the stored control digits are right.
    bool booValidar() const;

private:
    static std::string normalised(const std::string& text, std::size_t width);
    bool booCalcularDC(std::string& controlDigits) const;

    std::string strEntidad_ = "0000";
    std::string strSucursal_ = "0000";
    std::string strDC_ = "00";
    std::string strCuenta_ = "0000000000";
};

}  // namespace fields
