// A bound on how long a program's last clean-up may take. Run the clean-up inside
// TeardownDeadline::Run: if it has not returned when the time is up (a window system's
// client library that deadlocks between its own threads as it disconnects, say), the
// process ends there with the exit code the program already decided on. Everything
// the program had to do is done by then; only the library's own tidying is skipped.
#pragma once

#include <chrono>
#include <functional>

namespace afx {

class TeardownDeadline {
public:
  static void Run(const std::function<void()>& cleanUp, std::chrono::milliseconds limit, int exitCode);
};

}  // namespace afx
