#pragma once
// The user's regional settings. Used only where a conversion follows them.
#include <string>

namespace vb {

struct RegionalProfile {
    char decimalSeparator = ',';
    char thousandsSeparator = '.';
    char dateSeparator = '/';
    std::string shortDatePattern = "DD/MM/YYYY";  // tokens of Date::format
};

const RegionalProfile& regional();

// Replaces the profile until the guard ends (tests, or a program that reads the locale).
class RegionalOverride {
public:
    explicit RegionalOverride(RegionalProfile profile);
    ~RegionalOverride();
    RegionalOverride(const RegionalOverride&) = delete;
    RegionalOverride& operator=(const RegionalOverride&) = delete;

private:
    RegionalProfile previous_;
};

}  // namespace vb
