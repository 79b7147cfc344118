#include "validation/fields/ValidatorFailure.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"

namespace fields {

namespace {

long currentErrorNumber() {
    try {
        throw;
    } catch (const vb::Error& e) {
        return e.number();
    } catch (const std::bad_alloc&) {
        return vb::err::OutOfMemory;
    } catch (const std::out_of_range&) {
        return vb::err::SubscriptOutOfRange;
    } catch (const std::overflow_error&) {
        return vb::err::Overflow;
    } catch (...) {
        return vb::err::InvalidCall;
    }
}

}  // namespace

long showValidatorFailure(const std::string& title) {
    const long number = currentErrorNumber();
    ui::showFailure(title, "[" + std::to_string(number) + "]:" + ui::describeCurrentException());
    return number;
}

}  // namespace fields
