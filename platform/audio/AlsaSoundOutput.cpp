// AlsaSoundOutput: non-blocking writes with polls bounded by the deadlines, and a
// drain of its own (waiting for the delay to run out) so no call blocks unbounded.
#include "AlsaSoundOutput.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>

#include "AlsaLibrary.h"
#include "WaveImage.h"

namespace afx {
namespace {

using Clock = std::chrono::steady_clock;
struct PcmClose {
  const AlsaLibrary* alsa;
  void operator()(snd_pcm_t* pcm) const { alsa->pcm_close(pcm); }
};
using PcmPtr = std::unique_ptr<snd_pcm_t, PcmClose>;

constexpr unsigned kBufferLatencyUsec = 100'000;
constexpr auto kLongestNap = std::chrono::milliseconds{10};

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

// Waits until the PCM can take more frames; false on the deadline or an error that
// recovery cannot clear.
bool WaitWritable(const AlsaLibrary& alsa, snd_pcm_t* pcm, Clock::time_point deadline) {
  for (;;) {
    const int ms = MillisecondsLeft(deadline);
    if (ms == 0) return false;
    const int ready = alsa.pcm_wait(pcm, ms);
    if (ready > 0) return true;
    if (ready < 0 && alsa.pcm_recover(pcm, ready, 1) < 0) return false;
  }
}

// Waits until every written frame has been played: the delay has run out, or the
// device has run dry (an underrun after the last frame). False on the deadline or
// when the device goes away.
bool WaitPlayedOut(const AlsaLibrary& alsa, snd_pcm_t* pcm, snd_pcm_uframes_t rate, Clock::time_point deadline) {
  for (;;) {
    const auto state = alsa.pcm_state(pcm);
    if (state == SND_PCM_STATE_XRUN) return true;
    if (state != SND_PCM_STATE_RUNNING && state != SND_PCM_STATE_DRAINING) return false;
    snd_pcm_sframes_t delay = 0;
    const int err = alsa.pcm_delay(pcm, &delay);
    if (err == -EPIPE) return true;
    if (err < 0) return false;
    if (delay <= 0) return true;
    if (Clock::now() >= deadline) return false;
    const auto untilDone = std::chrono::microseconds{static_cast<long long>(delay) * 1'000'000 / rate};
    const auto untilDeadline = std::chrono::ceil<std::chrono::microseconds>(deadline - Clock::now());
    std::this_thread::sleep_for(std::min({untilDone, untilDeadline, std::chrono::microseconds{kLongestNap}}));
  }
}

}  // namespace

AlsaSoundOutput::AlsaSoundOutput(std::string device, PlaybackDeadlines deadlines)
    : m_device(std::move(device)), m_deadlines(deadlines) {}

bool AlsaSoundOutput::PlayWave(std::span<const std::byte> image) {
  const auto wave = ParseWaveImage(image);
  return wave && Play(*wave);
}

bool AlsaSoundOutput::Play(const WaveImage& wave) {
  const auto setupDeadline = Clock::now() + m_deadlines.setup;
  const AlsaLibrary* const library = AlsaLibrary::System();
  if (library == nullptr) return false;
  const AlsaLibrary& alsa = *library;

  snd_pcm_t* raw = nullptr;
  if (alsa.pcm_open(&raw, m_device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  PcmPtr pcm(raw, PcmClose{library});
  const auto format = wave.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  if (alsa.pcm_set_params(pcm.get(), format, SND_PCM_ACCESS_RW_INTERLEAVED, wave.channels, wave.samplesPerSecond,
                         1 /* let alsa-lib resample */, kBufferLatencyUsec) < 0)
    return false;
  if (alsa.pcm_prepare(pcm.get()) < 0 || Clock::now() > setupDeadline) return false;

  const auto playDeadline = Clock::now() + wave.Duration() + m_deadlines.drainMargin;
  const std::byte* next = wave.samples.data();
  auto framesLeft = static_cast<snd_pcm_uframes_t>(wave.FrameCount());
  while (framesLeft > 0) {
    const auto written = alsa.pcm_writei(pcm.get(), next, framesLeft);
    if (written >= 0) {
      next += static_cast<std::size_t>(written) * wave.blockAlign;
      framesLeft -= static_cast<snd_pcm_uframes_t>(written);
    } else if (written == -EAGAIN) {
      if (!WaitWritable(alsa, pcm.get(), playDeadline)) return false;
    } else if (alsa.pcm_recover(pcm.get(), static_cast<int>(written), 1) < 0) {
      return false;  // not an underrun or suspend that preparing again clears
    }
    if (Clock::now() > playDeadline) return false;
  }
  if (wave.FrameCount() == 0) return true;

  // A sound shorter than the buffer never reaches the start threshold by itself.
  if (alsa.pcm_state(pcm.get()) == SND_PCM_STATE_PREPARED && alsa.pcm_start(pcm.get()) < 0) return false;
  return WaitPlayedOut(alsa, pcm.get(), wave.samplesPerSecond, playDeadline);
}

}  // namespace afx
