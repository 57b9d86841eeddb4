// RecordingSoundOutput: records each image instead of playing it.
#include "RecordingSoundOutput.h"

#include "WaveImage.h"

namespace afx {

bool RecordingSoundOutput::PlayWave(std::span<const std::byte> image) {
  Playback p;
  p.address = image.data();
  p.image.assign(image.begin(), image.end());
  if (const auto wave = ParseWaveImage(image)) p.duration = wave->Duration();
  m_playbacks.push_back(std::move(p));
  return m_result;
}

}  // namespace afx
