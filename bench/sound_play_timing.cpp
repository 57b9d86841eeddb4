// sound_play_timing: measures how the real sound outputs time a synchronous sound.
// Plays a noise burst N times while recording the sink's monitor, and prints per run
// and as medians: the call's time beyond the sound's length, the time from the call
// to the first sample reaching the monitor, and the time from the last sample
// reaching the monitor to the call's return.
//
//   sound_play_timing [runs] [system|pulse|alsa] [length-ms] [monitor-source]
//
// The first sample's time is when the recorder received the fragment holding it, and
// only a fragment received after the call started counts: that figure is never early,
// and late by at most the fragment (5 ms) and the hand-over. The last sample's time
// is its place in its fragment counted back from the fragment's arrival, right only
// when the monitor is fed in real time (within a fragment either way); that figure is
// negative when the call returned before the monitor had the last sample. A run in
// which the monitor showed no sound prints "-" and is left out of the medians.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AlsaSoundOutput.h"
#include "PulseSoundOutput.h"
#include "SystemSoundOutput.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kRate = 11025;
constexpr std::size_t kFrameBytes = 4;
constexpr std::size_t kFragmentFrames = kRate / 200;  // 5 ms

void Put(std::vector<std::byte>& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<std::byte>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::byte>(t[i]));
}

// 16-bit stereo noise, never exactly zero, in a minimal WAVE image.
std::vector<std::byte> NoiseWave(std::size_t frames) {
  std::vector<std::byte> b;
  PutTag(b, "RIFF");
  Put(b, static_cast<std::uint32_t>(4 + 24 + 8 + frames * kFrameBytes), 4);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put(b, 16, 4);
  Put(b, 1, 2);
  Put(b, 2, 2);
  Put(b, kRate, 4);
  Put(b, kRate * kFrameBytes, 4);
  Put(b, kFrameBytes, 2);
  Put(b, 16, 2);
  PutTag(b, "data");
  Put(b, static_cast<std::uint32_t>(frames * kFrameBytes), 4);
  std::uint32_t x = 99;
  for (std::size_t i = 0; i < frames * 2; ++i) {
    x = x * 1664525u + 1013904223u;
    const int v = static_cast<int>((x >> 16) % 8000) + 500;
    Put(b, static_cast<std::uint16_t>(x & 1 ? v : -v), 2);
  }
  return b;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::unique_ptr<afx::SoundOutput> MakeOutput(const std::string& kind) {
  if (kind == "pulse") return std::make_unique<afx::PulseSoundOutput>();
  if (kind == "alsa") return std::make_unique<afx::AlsaSoundOutput>();
  return std::make_unique<afx::SystemSoundOutput>();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const std::string kind = argc > 2 ? argv[2] : "system";
  const int lengthMs = argc > 3 ? std::max(10, std::atoi(argv[3])) : 1000;
  const std::string monitor = argc > 4 ? argv[4] : "test.monitor";

  pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, kRate, 2};
  pa_buffer_attr attr{};
  attr.maxlength = UINT32_MAX;
  attr.fragsize = static_cast<std::uint32_t>(kFragmentFrames * kFrameBytes);
  int error = 0;
  pa_simple* rec = pa_simple_new(nullptr, "sound_play_timing", PA_STREAM_RECORD, monitor.c_str(), "monitor",
                                 &sampleFormat, nullptr, &attr, &error);
  if (!rec) {
    std::fprintf(stderr, "cannot record %s: %s\n", monitor.c_str(), pa_strerror(error));
    return 2;
  }

  // The recorder notes, for each run, when the first and the last non-silent frame arrived.
  std::atomic<bool> stop{false};
  std::mutex lock;
  std::optional<Clock::time_point> callStart, firstSound, lastSound;
  std::thread recorder([&] {
    std::vector<std::int16_t> buf(kFragmentFrames * 2);
    while (!stop) {
      if (pa_simple_read(rec, buf.data(), buf.size() * 2, &error) < 0) break;
      const auto arrived = Clock::now();
      std::optional<std::size_t> first, last;
      for (std::size_t f = 0; f < kFragmentFrames; ++f)
        if (buf[2 * f] != 0 || buf[2 * f + 1] != 0) {
          if (!first) first = f;
          last = f;
        }
      if (!first) continue;
      const auto frameTime = [&](std::size_t f) {
        return arrived - std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(double(kFragmentFrames - f) / kRate));
      };
      std::lock_guard g(lock);
      // Counting a first frame back from its fragment's arrival could put it before it
      // existed (the server hands over whole mixed blocks at once), so it is not.
      if (!firstSound && callStart && arrived >= *callStart) firstSound = arrived;
      lastSound = frameTime(*last + 1);
    }
  });

  const auto image = NoiseWave(static_cast<std::size_t>(lengthMs) * kRate / 1000);
  const double length = lengthMs;
  auto out = MakeOutput(kind);
  std::vector<double> beyond, toFirst, afterLast;
  std::printf("%-4s %8s %12s %14s %16s\n", "run", "result", "beyond (ms)", "to first (ms)", "after last (ms)");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    {
      std::lock_guard g(lock);
      callStart = start;
      firstSound.reset();
      lastSound.reset();
    }
    const bool ok = out->PlayWave(image);
    const auto end = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::lock_guard g(lock);
    const double b = Ms(end - start) - length;
    const auto shown = [](const std::optional<Clock::time_point>& seen, Clock::duration d) {
      char text[32] = "-";
      if (seen) std::snprintf(text, sizeof text, "%.1f", Ms(d));
      return std::string(text);
    };
    std::printf("%-4d %8s %12.1f %14s %16s\n", i + 1, ok ? "played" : "FAILED", b,
                shown(firstSound, firstSound ? *firstSound - start : Clock::duration{}).c_str(),
                shown(lastSound, lastSound ? end - *lastSound : Clock::duration{}).c_str());
    if (ok) {
      beyond.push_back(b);
      if (firstSound) toFirst.push_back(Ms(*firstSound - start));
      if (lastSound) afterLast.push_back(Ms(end - *lastSound));
    }
  }
  stop = true;
  recorder.join();
  pa_simple_free(rec);

  std::printf("median of %zu (%s, %d ms sound): beyond length %.1f ms, call to first sample %.1f ms, "
              "last sample to return %.1f ms\n",
              beyond.size(), kind.c_str(), lengthMs, Median(beyond), Median(toFirst), Median(afterLast));
  return beyond.size() == static_cast<std::size_t>(runs) ? 0 : 1;
}
