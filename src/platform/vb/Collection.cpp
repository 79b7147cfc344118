#include "platform/vb/Collection.h"

#include "platform/vb/Strings.h"

namespace vb {

std::string foldKey(std::string_view key) {
    std::string folded(key);
    for (char& c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) return UCase(key);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return folded;
}

}  // namespace vb
