// SystemSoundOutput: PulseAudio first, ALSA when no server answers.
#include "SystemSoundOutput.h"

#include "WaveImage.h"

namespace afx {

SystemSoundOutput::SystemSoundOutput(PlaybackDeadlines deadlines)
    : m_pulse(deadlines), m_alsa("default", deadlines) {}

bool SystemSoundOutput::PlayWave(std::span<const std::byte> image) {
  const auto wave = ParseWaveImage(image);
  if (!wave) return false;
  switch (m_pulse.Play(*wave)) {
    case PulseSoundOutput::Outcome::Played:
      return true;
    case PulseSoundOutput::Outcome::NoServer:
      return m_alsa.Play(*wave);
    case PulseSoundOutput::Outcome::Failed:
      break;
  }
  return false;
}

std::unique_ptr<SoundOutput> CreateSystemSoundOutput() { return std::make_unique<SystemSoundOutput>(); }

}  // namespace afx
