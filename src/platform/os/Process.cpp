#include "platform/os/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <future>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/os/Paths.h"
#include "platform/vb/Error.h"

extern char** environ;

namespace os {

namespace {

std::string opener;  // set by setOpener

std::string openerProgram() {
    if (!opener.empty()) return opener;
    if (const char* fromEnvironment = std::getenv("TELVO_OPENER"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return "xdg-open";
}

// A target that begins with "-" would be read as an option of the opener.
std::string openerArgument(const std::string& target) { return target.front() == '-' ? "./" + target : target; }

// Our environment, with the private folders that the started program takes over from us.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> variables = privateFoldersToHandOver();
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const bool replaced = std::any_of(variables.begin(), variables.end(), [&](const std::string& variable) {
            return text.substr(0, text.find('=') + 1) == variable.substr(0, variable.find('=') + 1);
        });
        if (!replaced) environment.emplace_back(text);
    }
    environment.insert(environment.end(), variables.begin(), variables.end());
    return environment;
}

// Starts the program with its standard error on `standardError` when that is a descriptor.
int spawn(const std::string& program, const std::vector<std::string>& arguments, int standardError) {
    if (program.empty()) vb::raise(vb::err::FileNotFound);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment = childEnvironment();
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    // The child starts with no blocked signals and default handlers, whatever ours are.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The child gets standard input, output and error only: a descriptor opened without
    // close-on-exec (a stream, a lock) must not stay open, or locked, in a program that may
    // outlive us.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (standardError >= 0) posix_spawn_file_actions_adddup2(&files, standardError, 2);
    posix_spawn_file_actions_addclosefrom_np(&files, 3);

    pid_t pid = 0;
    const bool searchPath = program.find('/') == std::string::npos;
    const int result = searchPath ? ::posix_spawnp(&pid, program.c_str(), &files, &attributes, argv.data(), envp.data())
                                  : ::posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (result != 0) vb::raise(vb::err::FileNotFound);
    return pid;
}

}  // namespace

int startProcess(const std::string& program, const std::vector<std::string>& arguments) {
    return spawn(program, arguments, -1);
}

ProcessResult waitProcess(int pid) {
    ProcessResult outcome;
    if (pid <= 0) return outcome;
    int status = 0;
    pid_t got;
    do got = ::waitpid(pid, &status, 0);
    while (got < 0 && errno == EINTR);
    outcome.started = true;
    if (got != pid) return outcome;
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.signalled = WIFSIGNALED(status);
    return outcome;
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int pid = 0;
    try {
        pid = startProcess(program, arguments);
    } catch (const vb::Error&) {
        return {};
    }
    return waitProcess(pid);
}

ProcessResult runCapturingErrors(const std::string& program, const std::vector<std::string>& arguments,
                                 std::string& standardError) {
    constexpr std::size_t Kept = 65536;
    standardError.clear();
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) vb::raise(vb::err::PathFileAccess);
    int pid = 0;
    try {
        pid = spawn(program, arguments, pipe[1]);
    } catch (...) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        throw;
    }
    ::close(pipe[1]);
    // Read to its end while it runs, so that it never waits on a full pipe; only the start is kept.
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        const std::size_t room = Kept - std::min(Kept, standardError.size());
        standardError.append(buffer, std::min(static_cast<std::size_t>(got), room));
    }
    ::close(pipe[0]);
    return waitProcess(pid);
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    int pid = 0;
    try {
        pid = startProcess(program, arguments);
    } catch (const vb::Error&) {
        return false;
    }
    // Reaped as soon as it ends, not at some later start: no zombie stays behind.
    std::thread([pid] { waitProcess(pid); }).detach();
    return true;
}

void setOpener(std::string program) { opener = std::move(program); }

bool shellOpen(const std::string& target) {
    if (target.empty()) return false;
    return startDetached(openerProgram(), {openerArgument(target)});
}

std::optional<ProcessResult> shellOpenWaiting(const std::string& target, std::chrono::milliseconds limit) {
    if (target.empty()) return ProcessResult{};
    int pid = 0;
    try {
        pid = startProcess(openerProgram(), {openerArgument(target)});
    } catch (const vb::Error&) {
        return ProcessResult{};
    }
    auto outcome = std::make_shared<std::promise<ProcessResult>>();
    std::future<ProcessResult> ended = outcome->get_future();
    std::thread([pid, outcome] { outcome->set_value(waitProcess(pid)); }).detach();
    if (ended.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return ended.get();
}

}  // namespace os
