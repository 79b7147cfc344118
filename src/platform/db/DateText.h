#pragma once
// Dates as the database stores them ("YYYY-MM-DD", with " HH:MM:SS" when there is a time of
// day). Date texts are read by vb::parseDateText.
#include <string>

#include "platform/vb/Date.h"

namespace db {

// The stored form of a date.
std::string isoDateText(vb::Date date);

}  // namespace db
