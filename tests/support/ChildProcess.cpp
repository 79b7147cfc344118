/*
 * Forks a child that runs some work and then holds its state until it is killed. One byte on a
 * pipe tells the parent that the work is done.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

pid_t startUntilKilled(const std::function<void()>& work) {
    int ready[2];
    if (pipe(ready) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        (void)!write(ready[1], "x", 1);
        for (;;) pause();
    }
    // The parent must drop its write end, or read would block forever when the child exits without
    // writing.
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (!started) {
        ADD_FAILURE() << "the child did not get ready";
        waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

void killedWhile(const std::function<void()>& work) {
    const pid_t child = startUntilKilled(work);
    if (child <= 0) return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace testing_support
