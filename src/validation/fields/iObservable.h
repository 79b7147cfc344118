#pragma once
// The observed side of an observer arrangement; implementers override what they need.
#include <cstdint>
#include <string_view>

#include "platform/vb/Variant.h"
#include "validation/fields/iObserver.h"

namespace fields {

class iObservable {
public:
    virtual ~iObservable() = default;
    virtual void addObserver(iObserver& /*p_obs*/, std::string_view /*p_strClave*/) {}
    virtual void deleteObserver(iObserver& /*p_obj*/, std::string_view /*p_strClave*/) {}
    virtual void deleteObservers() {}
    virtual std::int16_t countObserver() const { return 0; }
    virtual void setChanged() {}
    virtual void clearChanged() {}
    virtual bool hasChanged() const { return false; }
    virtual void notifyObservers(vb::Variant& /*p_varDatos*/) {}
    void notifyObservers() {
        vb::Variant none(std::int16_t{0});
        notifyObservers(none);
    }
};

}  // namespace fields
