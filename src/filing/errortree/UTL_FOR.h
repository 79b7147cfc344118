#pragma once
// The filing library's amount text: an amount as the database stores it, as the screen shows it.
#include <string>
#include <string_view>

namespace UTL_FOR {

// "1234.5" with kind "E" gives "1.234,50"; zero gives the empty text. A text that cannot be
// read as an amount is shown and gives the empty text.
std::string strCurrencyBAS_PAN(std::string_view texto, std::string_view tipo);

}  // namespace UTL_FOR
