#pragma once
// A second process for the tests of what outlives a run or a holder: it runs some work and then
// waits, doing nothing, until it is killed.
#include <sys/types.h>

#include <functional>

namespace testing_support {

// Forks a child that runs `work` and then waits to be killed; returns once the child has said
// that `work` is done: its pid, or -1 (a failed test) when `work` threw or the child died first.
// What `work` makes must outlive it, as it does in a run that is killed.
pid_t startUntilKilled(const std::function<void()>& work);
// The same child, killed at once: what it leaves is what a killed run leaves.
void killedWhile(const std::function<void()>& work);

}  // namespace testing_support
