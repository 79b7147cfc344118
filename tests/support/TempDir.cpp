/*
 * Creates a uniquely named directory under the system's temporary folder and deletes its whole
 * tree on destruction.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "telvo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
