#include "validation/fields/ClsValNifIntra.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/vb/Strings.h"

namespace fields {

namespace {

struct CountryRule {
    std::vector<std::string_view> codes;
    std::vector<long> lengths;
    bool digitsOnly;
};

const std::vector<CountryRule>& countryRules() {
    static const std::vector<CountryRule> rules = {
        {{"DK", "FI", "LU", "SI", "HU", "MT"}, {8}, true},
        {{"CZ"}, {8, 9, 10}, true},
        {{"IE"}, {8}, false},
        {{"AT", "CY"}, {9}, false},
        {{"DE", "EL", "PT", "EE"}, {9}, true},
        {{"SK", "BE", "BG"}, {9, 10}, true},
        {{"LT"}, {9, 12}, true},
        {{"PL", "RO"}, {10}, true},
        {{"FR"}, {11}, false},
        {{"IT", "LV"}, {11}, true},
        {{"NL"}, {12}, false},
        {{"SE"}, {12}, true},
        {{"GB"}, {5, 9, 12}, false},
    };
    return rules;
}

}  // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() const {
    const std::string number = vb::Trim(strNifIntraComunitario_);
    const std::string code = vb::Trim(strCodPais_);
    for (const CountryRule& rule : countryRules()) {
        if (std::find(rule.codes.begin(), rule.codes.end(), code) == rule.codes.end()) continue;
        if (rule.digitsOnly && !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        return std::find(rule.lengths.begin(), rule.lengths.end(), vb::Len(number)) != rule.lengths.end();
    }
    return false;
}

}  // namespace fields
