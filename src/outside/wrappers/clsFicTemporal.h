#pragma once
// New empty temporary files with the prefix "QVD", readable by the owner only.
#include <string>

namespace wrappers {

class clsFicTemporal {
public:
    // The user's temporary folder, ending with a separator.
    std::string strGetTempPath() const;
    // The full path of a new, empty, uniquely named file in that folder; empty when none
    // could be made. Shows nothing.
    std::string strCrear() const;
};

}  // namespace wrappers
