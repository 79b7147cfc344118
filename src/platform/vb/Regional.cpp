/*
 * Holds the one regional profile of the process, which regional() reads and a RegionalOverride
 * swaps out and later puts back.
 */
#include "platform/vb/Regional.h"

#include <utility>

namespace vb {

namespace {
RegionalProfile& current() {
    static RegionalProfile profile;
    return profile;
}
}  // namespace

const RegionalProfile& regional() { return current(); }

RegionalOverride::RegionalOverride(RegionalProfile profile) : previous_(std::exchange(current(), std::move(profile))) {}

// Nested guards must end in reverse order, or a replaced profile would come back.
RegionalOverride::~RegionalOverride() { current() = std::move(previous_); }

}  // namespace vb
