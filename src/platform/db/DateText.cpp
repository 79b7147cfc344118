/*
 * Gives a date its stored text, without the time at midnight.
 */
#include "platform/db/DateText.h"

#include <cmath>

namespace db {

std::string isoDateText(vb::Date date) {
    const double fraction = date.serial() - std::floor(date.serial());
    // 1e-9 of a day is under 0.1 ms: rounding noise, not a time.
    if (std::abs(fraction) < 1e-9 || std::abs(fraction - 1) < 1e-9) return date.format("YYYY-MM-DD");
    return date.format("YYYY-MM-DD hh:mm:ss");
}

}  // namespace db
