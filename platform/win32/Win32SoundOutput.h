// Win32SoundOutput: sndPlaySoundA's output on Windows, the platform's own sndPlaySoundA
// from winmm.
#pragma once

#include "SoundOutput.h"

class Win32SoundOutput final : public afx::SoundOutput {
public:
  bool PlayWave(std::span<const std::byte> image) override;
};
