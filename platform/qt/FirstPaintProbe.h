// FirstPaintProbe: for the start-up benchmark. With AFX_PAINT_PROBE set, the first
// painted frame is reported on stderr as
//   first-paint <wall clock ns> <peak RSS kB> <CPU time us, user and system, all threads>
// AFX_PAINT_PROBE=exit also ends the process there.
#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace afx {
inline void ReportFirstPaint() {
  static bool reported = false;
  const char* probe = std::getenv("AFX_PAINT_PROBE");
  if (reported || probe == nullptr) return;
  reported = true;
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
  if (std::string_view(probe) == "exit") std::_Exit(0);
}
}  // namespace afx
