#pragma once
// The run-time error a piece of code raises.
#include <utility>

#include "platform/vb/Error.h"

namespace testing_support {

// The number of the vb::Error that `body` raises, 0 when it raises none.
template <class F>
long errorOf(F&& body) {
    try {
        std::forward<F>(body)();
    } catch (const vb::Error& error) {
        return error.number();
    }
    return 0;
}

}  // namespace testing_support
