// SystemSoundOutput: the platform's real sound output. Each sound goes to the
// PulseAudio-protocol server first; only when no server takes the connection does
// it go to ALSA's "default" device. A server that is there but fails or stalls is
// not bypassed (ALSA's "default" would lead to the same server).
#pragma once

#include <memory>

#include "AlsaSoundOutput.h"
#include "PulseSoundOutput.h"
#include "SoundOutput.h"

namespace afx {

class SystemSoundOutput final : public SoundOutput {
public:
  explicit SystemSoundOutput(PlaybackDeadlines deadlines = {});

  bool PlayWave(std::span<const std::byte> image) override;

private:
  PulseSoundOutput m_pulse;
  AlsaSoundOutput m_alsa;
};

std::unique_ptr<SoundOutput> CreateSystemSoundOutput();

}  // namespace afx
