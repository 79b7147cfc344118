#pragma once
// A caller's wait for a modeless window it has shown: the event loop runs, and the window's
// flag is looked at every 100 ms, until the window is done or the program is ending.
#include <functional>

namespace qtui {

// Returns when `activa` answers false: true. Returns false when the application quits while
// the window is still active (every event loop of the program ends then, and so does the wait).
bool esperarMientras(const std::function<bool()>& activa);

}  // namespace qtui
