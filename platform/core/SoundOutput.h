// The seam between sndPlaySoundA and whatever actually makes the sound.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace afx {

class SoundOutput {
public:
  virtual ~SoundOutput() = default;
  // Plays one complete RIFF WAVE image held in memory and returns only after the
  // last sample has been played. Returns false, promptly, when it cannot play.
  virtual bool PlayWave(std::span<const std::byte> image) = 0;
};

// Installs the output used by sndPlaySoundA; nullptr installs one that always fails.
// Returns the previous one so a test can put it back.
std::unique_ptr<SoundOutput> InstallSoundOutput(std::unique_ptr<SoundOutput> output);
SoundOutput& CurrentSoundOutput();

}  // namespace afx
