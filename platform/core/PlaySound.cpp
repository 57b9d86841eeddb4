// sndPlaySoundA: synchronous playback of a RIFF WAVE image held in memory.
#include <cstring>
#include <span>

#include "AfxConstants.h"
#include "SoundOutput.h"
#include "SystemApi.h"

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
  return afx::CurrentSoundOutput().PlayWave(image) ? TRUE : FALSE;
}
