// WebSoundOutput: a parsed WAVE image played by the page.
#include "WebSoundOutput.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "WaveImage.h"

namespace {
EM_ASYNC_JS(int, afx_web_play, (const float* samples, int channels, int frames, int rate), {
  return await AfxWeb.play(HEAPF32.subarray(samples >> 2, (samples >> 2) + channels * frames), channels, frames, rate);
});
}  // namespace

namespace afx::web {

bool WebSoundOutput::PlayWave(std::span<const std::byte> image) {
  const auto wave = ParseWaveImage(image);
  if (!wave) return false;
  const std::size_t frames = wave->FrameCount();
  const std::size_t count = frames * wave->channels;
  // Interleaved samples as floats from -1 to 1.
  std::vector<float> samples(count);
  const auto* p = reinterpret_cast<const std::uint8_t*>(wave->samples.data());
  for (std::size_t i = 0; i < count; ++i) {
    if (wave->bitsPerSample == 8) {
      samples[i] = (static_cast<int>(p[i]) - 128) / 128.0f;
    } else {
      const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
      samples[i] = v / 32768.0f;
    }
  }
  return afx_web_play(samples.data(), wave->channels, static_cast<int>(frames),
                      static_cast<int>(wave->samplesPerSecond)) != 0;
}

}  // namespace afx::web
