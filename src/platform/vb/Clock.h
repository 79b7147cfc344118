#pragma once
// The one source of "now". Tests fix it; the programs read the system's local time.
#include <functional>

#include "platform/vb/Date.h"

namespace vb {

Date Now();    // date and time
Date Today();  // date only

// Replaces the clock until the returned guard ends (tests).
class FixedClock {
public:
    explicit FixedClock(Date now);
    explicit FixedClock(std::function<Date()> source);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    std::function<Date()> previous_;
};

}  // namespace vb
