#pragma once
// Several processes of the test started at one moment, for what runs that start together share.
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Forks `count` children that wait at one start line, then all run `work` (given the child's
// number from 0) when it is opened; what each returned, in that order ("" from a child that
// threw or died).
std::vector<std::string> atOnce(int count, const std::function<std::string(int)>& work);

}  // namespace testing_support
