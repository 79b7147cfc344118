#pragma once
// The observer side of an observer arrangement; implementers override what they need.
#include "platform/vb/Variant.h"

namespace fields {

class iObserver {
public:
    virtual ~iObserver() = default;
    virtual void obsUpdate(vb::Variant& /*p_varDatos*/) {}
    void obsUpdate() {
        vb::Variant none(std::int16_t{0});
        obsUpdate(none);
    }
};

}  // namespace fields
