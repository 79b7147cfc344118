/*
 * Converts between calendar dates, date text and a serial number whose integer part is the day and
 * whose fraction is the time. daysFromCivil and civilFromDays do the calendar arithmetic relative
 * to 1970, and Epoch shifts it to the serial's day zero. The calendar and clock getters, dateOnly
 * and format read the serial through split, so they agree on one rounding to whole seconds;
 * fromYMDHMS composes it with serialOf. parseDateText validates all parts before it builds a Date,
 * so bad text gives an empty optional instead of an error.
 */
#include "platform/vb/Date.h"

#include <cmath>
#include <cstdio>

#include "platform/vb/Error.h"

namespace vb {

namespace {

constexpr long long SecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to get the floor. That
    // keeps yoe within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. The 153 / 5 step reproduces the 31 and 30 day pattern
    // of the months: 30 December gives (153 * 9 + 2) / 5 + 29 = 304.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of daysFromCivil, using the same March-based years and 400-year eras of 146097 days.
YMD civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era
    // even on its last days.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Works out to -25569. Subtract it to turn days since 1970 into a serial day, add it to go back.
const long long Epoch = daysFromCivil(1899, 12, 30);

// The day number and the second of the day. Before the epoch the serial's integer part is
// the day and its fraction, in magnitude, the time (as the runtime stored them).
struct Split {
    long long day;
    long long second;
};

Split split(double serial) {
    double whole = std::trunc(serial);
    // Rounded to the nearest second because most times have no exact binary fraction; truncating
    // could show 10:30:00 as 10:29:59.
    long long seconds = std::llround(std::fabs(serial - whole) * SecondsPerDay);
    // Rounding can reach a full 86400, which would read as hour 24. For example 1.999999 becomes
    // day 2 at 00:00:00.
    if (seconds >= SecondsPerDay) {
        seconds -= SecondsPerDay;
        whole += serial < 0 ? -1 : 1;
    }
    return {static_cast<long long>(whole), seconds};
}

double serialOf(long long day, long long secondOfDay) {
    const double fraction = static_cast<double>(secondOfDay) / SecondsPerDay;
    // Before the epoch the time is subtracted, so that its magnitude remains the fraction: day -1
    // at 06:00 is -1.25, which split reads back as day -1 and 21600 seconds.
    return day < 0 ? static_cast<double>(day) - fraction : static_cast<double>(day) + fraction;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index; the 0 also means that no day is valid in such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool Date::isValidYMD(int year, int month, int day) {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

std::optional<Date> Date::tryFromYMD(int year, int month, int day) {
    if (!isValidYMD(year, month, day)) return std::nullopt;
    return Date(static_cast<double>(daysFromCivil(year, month, day) - Epoch));
}

Date Date::fromYMD(int year, int month, int day) {
    auto d = tryFromYMD(year, month, day);
    if (!d) raise(err::InvalidCall);
    return *d;
}

Date Date::fromYMDHMS(int year, int month, int day, int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) raise(err::InvalidCall);
    // A date without a time has a whole serial, so the cast loses nothing.
    const auto days = static_cast<long long>(fromYMD(year, month, day).serial());
    return Date(serialOf(days, hour * 3600LL + minute * 60LL + second));
}

YMD Date::ymd() const { return civilFromDays(split(serial_).day + Epoch); }

int Date::hour() const { return static_cast<int>(split(serial_).second / 3600); }
int Date::minute() const { return static_cast<int>(split(serial_).second / 60 % 60); }
int Date::second() const { return static_cast<int>(split(serial_).second % 60); }

int Date::weekday() const {
    // Day 0 (30-12-1899) was a Saturday.
    const long long day = split(serial_).day;
    // The second % 7 step keeps days before the epoch in range: day 0 gives 7, day 1 gives 1, and
    // day -7 gives 7 again.
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

Date Date::dateOnly() const { return Date(static_cast<double>(split(serial_).day)); }

std::string Date::format(const std::string& pattern) const {
    const YMD d = ymd();
    const Split s = split(serial_);
    std::string out;
    char buf[32];
    auto put = [&](const char* fmt, long long v) {
        std::snprintf(buf, sizeof buf, fmt, v);
        out += buf;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = std::string_view(pattern).substr(i);
        // Tokens are case-sensitive, MM being the month and mm the minutes. YYYY must be tested
        // before YY, or a four-digit year would print as two digits twice.
        if (rest.starts_with("YYYY")) {
            put("%04lld", d.year);
            i += 4;
        } else if (rest.starts_with("YY")) {
            put("%02lld", d.year % 100);
            i += 2;
        } else if (rest.starts_with("DD")) {
            put("%02lld", d.day);
            i += 2;
        } else if (rest.starts_with("MM")) {
            put("%02lld", d.month);
            i += 2;
        } else if (rest.starts_with("hh")) {
            put("%02lld", s.second / 3600);
            i += 2;
        } else if (rest.starts_with("mm")) {
            put("%02lld", s.second / 60 % 60);
            i += 2;
        } else if (rest.starts_with("ss")) {
            put("%02lld", s.second % 60);
            i += 2;
        } else {
            // Other characters are copied as they are. There is no escape, so token letters inside
            // literal text are replaced too.
            out += pattern[i++];
        }
    }
    return out;
}

namespace {

// Reads the digits at `i` (at most `max`); -1 when there is none.
int readDigits(std::string_view s, std::size_t& i, int max) {
    int value = 0, digits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < max; ++i, ++digits) value = value * 10 + (s[i] - '0');
    // The digit count decides, since a value of 0 is a valid reading of "0".
    return digits ? value : -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<Date> parseDateText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    const std::string_view s = text;
    std::size_t i = 0;
    const int a = readDigits(s, i, 4);
    const std::size_t firstDigits = i;
    // A longer run of digits also ends here: after four digits the next character is not a
    // separator.
    if (a < 0 || i >= s.size() || (s[i] != '/' && s[i] != '-' && s[i] != '.')) return std::nullopt;
    const char separator = s[i++];
    const int b = readDigits(s, i, 2);
    if (b < 0 || i >= s.size() || s[i] != separator) return std::nullopt;
    const std::size_t lastStart = ++i;
    const int c = readDigits(s, i, 4);
    if (c < 0) return std::nullopt;
    const std::size_t lastDigits = i - lastStart;
    int year, day;
    const int month = b;
    if (firstDigits == 4) {
        if (lastDigits > 2) return std::nullopt;
        year = a, day = c;
    } else {
        if (firstDigits > 2 || lastDigits == 3) return std::nullopt;
        day = a, year = c;
        // The number of digits typed selects the century, not the value: "06" becomes 2006, while
        // "0006" stays 6 and fails the year check below.
        if (lastDigits <= 2) year += year < 30 ? 2000 : 1900;
    }
    int hour = 0, minute = 0, second = 0;
    if (i < s.size()) {
        // Trailing blanks are already trimmed, so whatever follows the date has to be a time.
        if (!isBlank(s[i]) && s[i] != 'T') return std::nullopt;
        if (s[i] == 'T') ++i;
        else
            while (i < s.size() && isBlank(s[i])) ++i;
        hour = readDigits(s, i, 2);
        if (hour < 0 || i >= s.size() || s[i] != ':') return std::nullopt;
        ++i;
        minute = readDigits(s, i, 2);
        if (minute < 0) return std::nullopt;
        if (i < s.size() && s[i] == ':') {
            ++i;
            second = readDigits(s, i, 2);
            if (second < 0) return std::nullopt;
        }
        // Rejects text left after the time as well as values out of range, so "10:30:15x" and
        // "24:00" both fail.
        if (i != s.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    // With the time already checked, this leaves fromYMDHMS no reason to raise.
    if (!Date::isValidYMD(year, month, day)) return std::nullopt;
    return Date::fromYMDHMS(year, month, day, hour, minute, second);
}

}  // namespace vb
