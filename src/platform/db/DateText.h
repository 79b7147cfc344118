#pragma once
// Dates as the database stores them ("YYYY-MM-DD", with " HH:MM:SS" when there is a time of
// day) and the date texts that queries write (ISO, or day first as the regional form).
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/Date.h"

namespace db {

// Reads "YYYY-MM-DD", "D/M/YYYY", "D-M-YYYY" (day first; a two-digit year is 1930..2029),
// each optionally followed by "HH:MM[:SS]"; empty when it is no real date.
std::optional<vb::Date> parseDateText(std::string_view text);

// The stored form of a date.
std::string isoDateText(vb::Date date);

}  // namespace db
