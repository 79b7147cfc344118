/*
 * Reads the local time through one replaceable function shared by the whole process. FixedClock
 * installs another and its destructor puts the earlier one back, so nested guards must end in
 * reverse order of creation.
 */
#include "platform/vb/Clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace vb {

namespace {

Date systemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0.
    return Date::fromYMDHMS(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec > 59 ? 59 : local.tm_sec);  // a leap second reads as :59
}

std::function<Date()>& source() {
    static std::function<Date()> s = systemNow;
    return s;
}

}  // namespace

Date Now() { return source()(); }

Date Today() { return Now().dateOnly(); }

FixedClock::FixedClock(Date now) : FixedClock(std::function<Date()>([now] { return now; })) {}

FixedClock::FixedClock(std::function<Date()> s) : previous_(std::exchange(source(), std::move(s))) {}

FixedClock::~FixedClock() { source() = std::move(previous_); }

}  // namespace vb
