// sndPlaySoundA: synchronous playback of a RIFF WAVE image held in memory.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "AfxConstants.h"
#include "SoundOutput.h"
#include "SystemApi.h"

namespace {
// Whether AFX_SOUND_TRACE is set; the environment is read at the first sound only.
bool SoundTraceWanted() {
  static const bool wanted = std::getenv("AFX_SOUND_TRACE") != nullptr;
  return wanted;
}
}  // namespace

BOOL sndPlaySoundA(LPCSTR pszSound, UINT fuSound) {
  // Only images in memory are played here, and only synchronously; named sounds and
  // the default sound do not exist on this platform.
  if (pszSound == nullptr || !(fuSound & SND_MEMORY)) return FALSE;
  // The image's length is its RIFF chunk size plus the eight bytes of the header.
  const auto* p = reinterpret_cast<const unsigned char*>(pszSound);
  if (std::memcmp(p, "RIFF", 4) != 0) return FALSE;
  const std::uint64_t size = 8ull + (std::uint32_t(p[4]) | std::uint32_t(p[5]) << 8 | std::uint32_t(p[6]) << 16 |
                                     std::uint32_t(p[7]) << 24);
  const std::span<const std::byte> image(reinterpret_cast<const std::byte*>(p), static_cast<std::size_t>(size));
  const auto started = std::chrono::steady_clock::now();
  const bool played = afx::CurrentSoundOutput().PlayWave(image);
  // With AFX_SOUND_TRACE set, each call is reported on stderr: how long it blocked,
  // the image's size and the result (for the end-to-end sound tests).
  if (SoundTraceWanted()) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::fprintf(stderr, "sound %lld %zu %d\n", static_cast<long long>(us.count()), image.size(), played ? 1 : 0);
    std::fflush(stderr);
  }
  return played ? TRUE : FALSE;
}
