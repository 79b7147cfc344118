#pragma once
// Calendar dates and times as the runtime held them: days since 30-12-1899, the fraction
// being the time of day.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

struct YMD {
    int year = 0, month = 0, day = 0;
};

class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double serial) : serial_(serial) {}
    // Raises 5 for a day that does not exist (31-02, month 13, year outside 100..9999).
    static Date fromYMD(int year, int month, int day);
    static Date fromYMDHMS(int year, int month, int day, int hour, int minute, int second);
    static std::optional<Date> tryFromYMD(int year, int month, int day);
    static bool isValidYMD(int year, int month, int day);

    constexpr double serial() const { return serial_; }
    YMD ymd() const;
    int year() const { return ymd().year; }
    int month() const { return ymd().month; }
    int day() const { return ymd().day; }
    int hour() const;
    int minute() const;
    int second() const;
    int weekday() const;  // 1 = Sunday .. 7 = Saturday
    Date dateOnly() const;
    Date addDays(int days) const { return Date(serial_ + days); }

    // Format with the tokens DD, MM, YYYY, YY, hh, mm, ss (e.g. "DD-MM-YYYY", "YYYYMMDD").
    std::string format(const std::string& pattern) const;

    friend constexpr auto operator<=>(Date a, Date b) = default;
    friend constexpr bool operator==(Date a, Date b) = default;

private:
    double serial_ = 0;
};

// The one reading of a date text, for CDate, the stored dates and query literals. Blanks
// around it are ignored. The date is three numbers joined by one separator used twice,
// "/", "-" or ".": a first number of four digits is the year, followed by month and day
// ("2006-12-31"); otherwise day, month and year come in this order ("31/12/2006"), day and
// month of one or two digits and the year of four, or of one or two (00..29 is 2000..2029,
// 30..99 is 1930..1999). A time of day may follow after blanks or a "T": "h:mm" or
// "h:mm:ss", each of one or two digits. Empty when the text is no such date, or the day or
// the time does not exist.
std::optional<Date> parseDateText(std::string_view text);

bool isLeapYear(int year);
int daysInMonth(int year, int month);

}  // namespace vb
