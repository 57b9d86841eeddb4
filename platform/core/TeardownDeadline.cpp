// The clean-up runs on the calling thread; a watcher thread ends the process with the
// decided exit code if the clean-up is still running when its time is up.
#include "TeardownDeadline.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace afx {

void TeardownDeadline::Run(const std::function<void()>& cleanUp, std::chrono::milliseconds limit, int exitCode) {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::thread watcher([&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (finished.wait_for(lock, limit, [&] { return done; })) return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
  });
  cleanUp();
  {
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  finished.notify_one();
  watcher.join();
}

}  // namespace afx
