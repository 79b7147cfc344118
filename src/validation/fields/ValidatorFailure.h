#pragma once
// How the validators report an unexpected failure inside one of their steps.
#include <string>

namespace fields {

// To be called from a catch block: shows "[number]:description" of the exception being
// handled in a box titled `title` and returns the error number.
long showValidatorFailure(const std::string& title);

}  // namespace fields
