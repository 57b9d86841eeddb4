// Win32SoundOutput: plays a WAVE image in memory through winmm, synchronously, without
// the default sound when it cannot.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <mmsystem.h>

#include "Win32SoundOutput.h"

bool Win32SoundOutput::PlayWave(std::span<const std::byte> image) {
  if (image.empty()) return false;
  return ::sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), SND_MEMORY | SND_SYNC | SND_NODEFAULT) != FALSE;
}
