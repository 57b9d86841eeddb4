// FirstPaintProbe: for the start-up benchmark. With AFX_PAINT_PROBE set, the first
// painted frame is reported on stderr as
//   first-paint <wall clock ns> <peak RSS kB> <CPU time us, user and system, all threads>
// AFX_PAINT_PROBE=exit also ends the process there.
//
// The window's paint event starts the frame: its controls are painted after it and the
// whole frame is flushed to the screen after them, all within the one update that the
// event loop is delivering. So the window's first paint event only arms the probe, and
// the report is a queued call, which the event loop runs once that update has returned:
// the figures are those of a frame the screen has received.
#pragma once

#include <sys/resource.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace afx {
namespace detail {
inline void ReportPaintedFrame(std::string_view probe) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  long hwm = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %ld", &hwm) == 1) break;
    std::fclose(f);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
                          usage.ru_stime.tv_usec;
  std::fprintf(stderr, "first-paint %lld %ld %lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec,
               hwm, cpuUs);
  std::fflush(stderr);
  if (probe == "exit") std::_Exit(0);
}
}  // namespace detail

// Called at the start of the window's paint event. The environment is read at the
// first paint event only; every later one returns at once.
inline void ReportFirstPaint() {
  static bool seen = false;
  if (seen) return;
  seen = true;
  const char* probe = std::getenv("AFX_PAINT_PROBE");
  if (probe == nullptr) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [mode = std::string_view(probe)] { detail::ReportPaintedFrame(mode); },
      Qt::QueuedConnection);
}
}  // namespace afx
