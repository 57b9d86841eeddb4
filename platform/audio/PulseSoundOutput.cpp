// PulseSoundOutput: one connection and one playback stream per sound, all on a
// pa_mainloop iterated by the caller with a poll timeout taken from the deadlines.
#include "PulseSoundOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

#include "PulseLibrary.h"
#include "WaveImage.h"

namespace afx {
namespace {

using Clock = std::chrono::steady_clock;

// The stream's target buffer. The first write fills it, so playback starts at once;
// a quarter second rides out a busy machine without an underrun.
constexpr pa_usec_t kTargetBufferUsec = 250 * PA_USEC_PER_MSEC;

// Owners of libpulse's objects, released through the library they came from.
struct LoopFree {
  const PulseLibrary* pa;
  void operator()(pa_mainloop* m) const { pa->mainloop_free(m); }
};
struct ContextClose {
  const PulseLibrary* pa;
  void operator()(pa_context* c) const {
    pa->context_disconnect(c);
    pa->context_unref(c);
  }
};
struct StreamClose {
  const PulseLibrary* pa;
  void operator()(pa_stream* s) const {
    if (PA_STREAM_IS_GOOD(pa->stream_get_state(s))) pa->stream_disconnect(s);
    pa->stream_unref(s);
  }
};
// A cancelled operation never calls its callback, whose flag may be gone by then.
struct OperationRelease {
  const PulseLibrary* pa;
  void operator()(pa_operation* o) const {
    if (pa->operation_get_state(o) == PA_OPERATION_RUNNING) pa->operation_cancel(o);
    pa->operation_unref(o);
  }
};

using LoopPtr = std::unique_ptr<pa_mainloop, LoopFree>;
using ContextPtr = std::unique_ptr<pa_context, ContextClose>;
using StreamPtr = std::unique_ptr<pa_stream, StreamClose>;
using OperationPtr = std::unique_ptr<pa_operation, OperationRelease>;

// Calls `step` before every iteration of the loop until it reports done. Each poll
// waits no longer than the time left; false when the deadline passes first or the
// loop itself fails.
template <typename Step>
bool IterateUntil(const PulseLibrary& pa, pa_mainloop* loop, Clock::time_point deadline, Step step) {
  while (!step()) {
    const auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    const int timeout = static_cast<int>(std::min<long long>(left, INT_MAX));
    if (pa.mainloop_prepare(loop, timeout) < 0 || pa.mainloop_poll(loop) < 0 || pa.mainloop_dispatch(loop) < 0)
      return false;
  }
  return true;
}

PulseSoundOutput::Outcome Refusal(int error) {
  // Nothing listens where the server should be: a caller may try another output.
  return error == PA_ERR_CONNECTIONREFUSED || error == PA_ERR_INVALIDSERVER ? PulseSoundOutput::Outcome::NoServer
                                                                              : PulseSoundOutput::Outcome::Failed;
}

}  // namespace

PulseSoundOutput::PulseSoundOutput(PlaybackDeadlines deadlines, std::string clientName)
    : m_deadlines(deadlines), m_clientName(clientName.empty() ? program_invocation_short_name : std::move(clientName)) {}

bool PulseSoundOutput::PlayWave(std::span<const std::byte> image) {
  const auto wave = ParseWaveImage(image);
  return wave && Play(*wave) == Outcome::Played;
}

PulseSoundOutput::Outcome PulseSoundOutput::Play(const WaveImage& wave) {
  const auto setupDeadline = Clock::now() + m_deadlines.setup;
  // Without libpulse there is no server to reach either.
  const PulseLibrary* const library = PulseLibrary::System();
  if (library == nullptr) return Outcome::NoServer;
  const PulseLibrary& pa = *library;

  pa_sample_spec sampleFormat{};
  sampleFormat.format = wave.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
  sampleFormat.rate = wave.samplesPerSecond;
  sampleFormat.channels = static_cast<std::uint8_t>(wave.channels);
  pa_channel_map map{};
  if (!pa.sample_spec_valid(&sampleFormat) ||
      !pa.channel_map_init_extend(&map, sampleFormat.channels, PA_CHANNEL_MAP_WAVEEX))
    return Outcome::Failed;

  LoopPtr loop(pa.mainloop_new(), LoopFree{library});
  if (!loop) return Outcome::Failed;
  ContextPtr context(pa.context_new(pa.mainloop_get_api(loop.get()), m_clientName.c_str()), ContextClose{library});
  if (!context) return Outcome::Failed;
  pa_context* const c = context.get();

  // Connect; never spawn a server.
  if (pa.context_connect(c, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return Refusal(pa.context_errno(c));
  const bool settled = IterateUntil(pa, loop.get(), setupDeadline, [&pa, c] {
    const auto state = pa.context_get_state(c);
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
  });
  if (!settled) return Outcome::Failed;  // a server that does not answer
  if (pa.context_get_state(c) != PA_CONTEXT_READY) return Refusal(pa.context_errno(c));

  // Create the stream.
  StreamPtr stream(pa.stream_new(c, "sound", &sampleFormat, &map), StreamClose{library});
  if (!stream) return Outcome::Failed;
  pa_stream* const s = stream.get();
  pa_buffer_attr attr{};
  attr.maxlength = UINT32_MAX;
  attr.tlength = static_cast<std::uint32_t>(pa.usec_to_bytes(kTargetBufferUsec, &sampleFormat));
  attr.prebuf = UINT32_MAX;
  attr.minreq = UINT32_MAX;
  attr.fragsize = UINT32_MAX;
  if (pa.stream_connect_playback(s, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) return Outcome::Failed;
  const bool ready = IterateUntil(pa, loop.get(), setupDeadline, [&pa, c, s] {
    return pa.stream_get_state(s) != PA_STREAM_CREATING || !PA_CONTEXT_IS_GOOD(pa.context_get_state(c));
  });
  if (!ready || pa.stream_get_state(s) != PA_STREAM_READY) return Outcome::Failed;

  // Feed the samples as the server asks for them, then drain.
  const auto playDeadline = Clock::now() + wave.Duration() + m_deadlines.drainMargin;
  auto rest = wave.samples;
  int drained = -1;  // -1 pending, then the drain's success flag
  OperationPtr drain(nullptr, OperationRelease{library});
  bool broken = false;
  const bool finished = IterateUntil(pa, loop.get(), playDeadline, [&] {
    if (pa.stream_get_state(s) != PA_STREAM_READY) return broken = true;
    if (!rest.empty()) {
      const std::size_t writable = pa.stream_writable_size(s);
      if (writable == static_cast<std::size_t>(-1)) return broken = true;
      const std::size_t n = std::min(writable, rest.size()) / wave.blockAlign * wave.blockAlign;
      if (n > 0) {
        // libpulse copies the bytes; the image stays the caller's.
        if (pa.stream_write(s, rest.data(), n, nullptr, 0, PA_SEEK_RELATIVE) < 0) return broken = true;
        rest = rest.subspan(n);
      }
    }
    if (rest.empty() && !drain) {
      drain.reset(pa.stream_drain(
          s, [](pa_stream*, int success, void* flag) { *static_cast<int*>(flag) = success ? 1 : 0; }, &drained));
      if (!drain) return broken = true;
    }
    return drained >= 0;
  });
  return finished && !broken && drained == 1 ? Outcome::Played : Outcome::Failed;
}

}  // namespace afx
