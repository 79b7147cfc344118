/*
 * Folds keys with UCase, skipping those that are already folded.
 */
#include "platform/vb/Collection.h"

#include "platform/vb/Strings.h"

namespace vb {

std::string foldKey(std::string_view key) { return isFoldedKey(key) ? std::string(key) : UCase(key); }

}  // namespace vb
