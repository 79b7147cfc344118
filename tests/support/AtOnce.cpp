/*
 * Forks children that all block on one start pipe and collects each one's answer through a pipe of
 * its own. Nothing is ever written to the start pipe: the end of file, seen once all its write
 * ends are closed, releases the children together.
 */
#include "support/AtOnce.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

}  // namespace

std::vector<std::string> atOnce(int count, const std::function<std::string(int)>& work) {
    int start[2];
    if (::pipe(start) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::vector<pid_t> children;
    std::vector<int> answers;
    // If a pipe or fork fails, the loop stops early; the children already started are still
    // released and collected, and the count check at the end reports the shortfall.
    for (int i = 0; i < count; ++i) {
        int answer[2];
        if (::pipe(answer) != 0) break;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            ::close(answer[0]);
            char byte;
            (void)!::read(start[0], &byte, 1);  // returns when the start line opens
            std::string text;
            try {
                text = work(i);
            } catch (...) {
                ::_exit(1);
            }
            (void)!::write(answer[1], text.data(), text.size());
            ::_exit(0);
        }
        ::close(answer[1]);
        if (child < 0) {
            ::close(answer[0]);
            break;
        }
        children.push_back(child);
        answers.push_back(answer[0]);
    }
    ::close(start[0]);
    ::close(start[1]);  // every child sees the end of the pipe at once
    std::vector<std::string> results;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Reads before waiting, since a child whose answer overfills the pipe cannot exit until
        // someone reads it.
        std::string text = readAll(answers[i]);
        ::close(answers[i]);
        int status = 0;
        ::waitpid(children[i], &status, 0);
        results.push_back(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string());
    }
    EXPECT_EQ(results.size(), static_cast<std::size_t>(count)) << "children started";
    return results;
}

}  // namespace testing_support
