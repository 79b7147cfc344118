#include "platform/db/DateText.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace db {

namespace {

// Splits "12/05/2006 10:30" into the numbers of the date part and of the time part.
bool readNumbers(std::string_view text, std::vector<int>& numbers, std::vector<int>& widths, char& separator) {
    std::size_t i = 0;
    int current = -1, width = 0;
    auto flush = [&] {
        if (current < 0) return false;
        numbers.push_back(current);
        widths.push_back(width);
        current = -1;
        width = 0;
        return true;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (width >= 4) return false;
            current = (current < 0 ? 0 : current * 10) + (c - '0');
            ++width;
        } else if (c == '/' || c == '-' || c == '.') {
            if (numbers.size() >= 2 || !flush()) return false;
            if (numbers.size() == 1) separator = c;
            else if (c != separator) return false;
        } else if (c == ' ' || c == 'T') {
            if (numbers.size() != 2 || !flush()) return false;
            break;
        } else {
            return false;
        }
    }
    if (i == text.size()) return numbers.size() == 2 && flush();
    // Time of day.
    while (i < text.size() && (text[i] == ' ' || text[i] == 'T')) ++i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (width >= 2) return false;
            current = (current < 0 ? 0 : current * 10) + (c - '0');
            ++width;
        } else if (c == ':') {
            if (!flush()) return false;
        } else if (c == ' ') {
            break;
        } else {
            return false;
        }
    }
    while (i < text.size() && text[i] == ' ') ++i;
    return i == text.size() && flush();
}

}  // namespace

std::optional<vb::Date> parseDateText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::vector<int> n, w;
    char separator = 0;
    if (text.empty() || !readNumbers(text, n, w, separator)) return std::nullopt;
    if (n.size() != 3 && n.size() != 5 && n.size() != 6) return std::nullopt;
    int year, month, day;
    if (w[0] == 4) {  // year first
        if (separator == '/') return std::nullopt;
        year = n[0], month = n[1], day = n[2];
    } else {
        day = n[0], month = n[1], year = n[2];
        if (w[2] <= 2) year += year < 30 ? 2000 : 1900;
        else if (w[2] != 4) return std::nullopt;
    }
    const int hour = n.size() > 3 ? n[3] : 0, minute = n.size() > 4 ? n[4] : 0, second = n.size() > 5 ? n[5] : 0;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    if (!vb::Date::isValidYMD(year, month, day)) return std::nullopt;
    return vb::Date::fromYMDHMS(year, month, day, hour, minute, second);
}

std::string isoDateText(vb::Date date) {
    const double fraction = date.serial() - std::floor(date.serial());
    if (std::abs(fraction) < 1e-9 || std::abs(fraction - 1) < 1e-9) return date.format("YYYY-MM-DD");
    return date.format("YYYY-MM-DD hh:mm:ss");
}

}  // namespace db
