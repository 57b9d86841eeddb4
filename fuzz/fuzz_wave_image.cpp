// Fuzz target: the RIFF WAVE parser that every recording passes before it is played.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ModuleWalk.h"
#include "WaveImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> image(reinterpret_cast<const std::byte*>(data), size);
  std::string error;
  auto wave = afx::ParseWaveImage(image, &error);
  if (!wave) {
    fuzz::Check(!error.empty());
    return 0;
  }
  // What the parser promises to whoever plays the result.
  fuzz::Check(wave->channels >= 1 && wave->channels <= 8);
  fuzz::Check(wave->bitsPerSample == 8 || wave->bitsPerSample == 16);
  fuzz::Check(wave->blockAlign == wave->channels * (wave->bitsPerSample / 8));
  fuzz::Check(wave->samples.size() % wave->blockAlign == 0);
  fuzz::Check(wave->samples.empty() || (wave->samples.data() >= image.data() &&
                                        wave->samples.data() + wave->samples.size() <= image.data() + size));
  fuzz::Check(wave->Duration().count() >= 0);
  return 0;
}
