#pragma once
// Starting outside programs with an argument vector (no shell) and waiting for them. A started
// program gets our environment with the private folders it takes over from us
// (privateFoldersToHandOver).
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace os {

struct ProcessResult {
    bool started = false;
    int exitCode = -1;     // when it exited normally
    bool signalled = false;
};

// Starts `program` with `arguments` (a name without "/" is looked up in PATH); raises
// vb::Error 53 when it cannot be started. The caller waits for it with waitProcess.
int startProcess(const std::string& program, const std::vector<std::string>& arguments);
// Waits for a started process.
ProcessResult waitProcess(int pid);
// Start and wait, with what the process wrote to its standard error (its first 64 KiB) in
// `standardError` instead of on ours; raises vb::Error 53 when it cannot be started.
ProcessResult runCapturingErrors(const std::string& program, const std::vector<std::string>& arguments,
                                 std::string& standardError);
// Start and wait; `started` is false (and nothing raised) when it cannot be started.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments);
// Starts without waiting; the process is reaped once it ends, so it leaves no zombie.
// False when it cannot be started.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

// Opens a document, folder, address or mail link with the desktop's program
// ("xdg-open" unless $TELVO_OPENER or setOpener names another). Does not wait.
bool shellOpen(const std::string& target);
// shellOpen, waiting at most `limit` for the opener: its outcome once it has ended (`started`
// false when no opener could start), nothing while it still runs (it is reaped once it ends).
std::optional<ProcessResult> shellOpenWaiting(const std::string& target, std::chrono::milliseconds limit);
void setOpener(std::string program);

}  // namespace os
