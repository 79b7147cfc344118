/*
 * Checks dates held as a double that counts days, with the time of day as the fraction. Calendar
 * dates, serials and formatted text are compared with one another, and parseDateText is held to
 * one table of accepted and refused texts. The last test replaces the clock behind Now and Today
 * for the length of a scope, so the clocks there must end in the reverse order of their creation.
 */
#include "platform/vb/Date.h"

#include <gtest/gtest.h>

#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"

namespace {

using vb::Date;

TEST(Date, SerialsCountDaysFrom30December1899) {
    struct Case {
        int y, m, d;
        double serial;
        int weekday;
    };
    // 1 March 1900 is 61 because 1900 has no 29 February: 1 January is 2, and 31 + 28 days follow.
    // Weekdays run from 1 for Sunday to 7 for Saturday, also for serials below zero.
    const Case cases[] = {
        {1899, 12, 30, 0, 7}, {1900, 1, 1, 2, 2},       {1900, 3, 1, 61, 5},  {2006, 12, 31, 39082, 1},
        {2000, 2, 29, 36585, 3}, {1899, 12, 29, -1, 6}, {100, 1, 1, -657434, 6}, {9999, 12, 31, 2958465, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        const Date d = Date::fromYMD(c.y, c.m, c.d);
        EXPECT_EQ(d.serial(), c.serial);
        EXPECT_EQ(d.year(), c.y);
        EXPECT_EQ(d.month(), c.m);
        EXPECT_EQ(d.day(), c.d);
        EXPECT_EQ(d.weekday(), c.weekday);
    }
    EXPECT_EQ(Date::fromYMD(2006, 12, 31).addDays(1), Date::fromYMD(2007, 1, 1));
}

TEST(Date, Validity) {
    struct Case {
        int y, m, d;
        bool valid;
    };
    // 1900 is divisible by 100 but not by 400, so it is no leap year, while 2000 is. Years 99 and
    // 10000 fall just outside the accepted range of 100 to 9999.
    const Case cases[] = {
        {2006, 2, 28, true}, {2006, 2, 29, false}, {2004, 2, 29, true},  {1900, 2, 29, false},
        {2000, 2, 29, true}, {2006, 4, 31, false}, {2006, 13, 1, false}, {2006, 0, 1, false},
        {2006, 1, 0, false}, {99, 1, 1, false},    {10000, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << "-" << c.m << "-" << c.y);
        EXPECT_EQ(Date::isValidYMD(c.y, c.m, c.d), c.valid);
        EXPECT_EQ(Date::tryFromYMD(c.y, c.m, c.d).has_value(), c.valid);
        if (!c.valid) {
            EXPECT_THROW(Date::fromYMD(c.y, c.m, c.d), vb::Error);
        }
    }
}

TEST(Date, TimeOfDayAndFormat) {
    const Date d = Date::fromYMDHMS(2006, 7, 4, 23, 59, 59);
    EXPECT_EQ(d.hour(), 23);
    EXPECT_EQ(d.minute(), 59);
    EXPECT_EQ(d.second(), 59);
    EXPECT_EQ(d.dateOnly(), Date::fromYMD(2006, 7, 4));
    EXPECT_EQ(d.format("DD-MM-YYYY hh:mm:ss"), "04-07-2006 23:59:59");
    EXPECT_EQ(d.format("YYYYMMDD"), "20060704");
    EXPECT_EQ(d.format("DD/MM/YY"), "04/07/06");
    // Before the epoch the fraction is still the time of that day.
    const Date before(-1.25);
    // The whole part -1 is 29 December and the fraction counts forward from its midnight, so .25
    // is 06:00. Taking the floor, -2, would give 18:00 on the 28th.
    EXPECT_EQ(before.format("DD-MM-YYYY hh:mm"), "29-12-1899 06:00");
    // A time a hair short of midnight rounds to the next day, not to 24:00:00.
    const Date almost(39082.0 + 0.999999999);
    EXPECT_EQ(almost.format("DD-MM-YYYY hh:mm:ss"), "01-01-2007 00:00:00");
}

// One reading serves CDate, the stored dates and query literals; the cases below once read
// differently in two of them.
TEST(Date, TextsReadByTheOneRule) {
    struct Case {
        const char* text;
        double serial;  // 0: no date
    };
    const double dia = Date::fromYMD(2006, 12, 31).serial();
    const double conHora = Date::fromYMDHMS(2006, 12, 31, 10, 5, 0).serial();
    // A leading four-digit group means year, month, day; otherwise the day comes first. Two-digit
    // years split between 29, read as 2029, and 30, read as 1930. Both date separators must be the
    // same, and a time needs its minutes.
    const Case cases[] = {
        {"31/12/2006", dia},          {" 31-12-2006 ", dia},      {"31.12.2006", dia},
        {"31/12/06", dia},            {"2006-12-31", dia},        {"2006/12/31", dia},
        {"2006.12.31", dia},          {"31/12/2006 10:05", conHora}, {"2006-12-31T10:05:00", conHora},
        {"31/12/2006  10:5", conHora}, {"1/2/29", Date::fromYMD(2029, 2, 1).serial()},
        {"1/2/30", Date::fromYMD(1930, 2, 1).serial()},
        {"031/12/2006", 0},           {"31/012/2006", 0},         {"2006-12-031", 0},
        {"31/12/206", 0},             {"31/12-2006", 0},          {"31/12/2006 10", 0},
        {"31/12/2006 24:00", 0},      {"31/12/2006 10:60", 0},    {"31/12/2006x", 0},
        {"31/02/2006", 0},            {"", 0},                    {"12/2006", 0},
        {"20061231", 0},              {"-1/12/2006", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = vb::parseDateText(c.text);
        // A refused text counts as 0 here, which is also the serial of 30 December 1899, so an
        // accepted row must not use that date.
        EXPECT_EQ(date ? date->serial() : 0.0, c.serial);
    }
}

TEST(Clock, FixedClockReplacesNowUntilItEnds) {
    const Date fixed = Date::fromYMDHMS(2007, 1, 15, 10, 30, 0);
    const Date before = vb::Now();
    {
        vb::FixedClock clock(fixed);
        EXPECT_EQ(vb::Now(), fixed);
        EXPECT_EQ(vb::Today(), Date::fromYMD(2007, 1, 15));
        {
            int calls = 0;
            // The function runs on each call to Now, so successive readings are one and two days
            // after fixed. It captures calls by reference, so the counter is declared first and
            // outlives the clock.
            vb::FixedClock ticking([&] { return fixed.addDays(++calls); });
            EXPECT_EQ(vb::Now(), fixed.addDays(1));
            EXPECT_EQ(vb::Now(), fixed.addDays(2));
        }
        EXPECT_EQ(vb::Now(), fixed);
    }
    EXPECT_GE(vb::Now(), before.dateOnly());
    EXPECT_GE(vb::Now().year(), 2024);
}

}  // namespace
