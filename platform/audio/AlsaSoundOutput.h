// AlsaSoundOutput: plays a WAVE image through an ALSA PCM ("default" unless told
// otherwise), opened non-blocking; every wait for the device is a poll bounded by
// the deadlines. The calls into a plug-in that talks to a sound server (the pulse
// plug-in) can still wait on that server inside alsa-lib: use this output after a
// pulse server has refused, not in place of one that is merely slow.
#pragma once

#include <string>

#include "PlaybackDeadlines.h"
#include "SoundOutput.h"

namespace afx {

struct WaveImage;

class AlsaSoundOutput final : public SoundOutput {
public:
  explicit AlsaSoundOutput(std::string device = "default", PlaybackDeadlines deadlines = {});

  bool PlayWave(std::span<const std::byte> image) override;
  bool Play(const WaveImage& wave);

private:
  std::string m_device;
  PlaybackDeadlines m_deadlines;
};

}  // namespace afx
