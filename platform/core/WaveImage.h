// WaveImage: the playable view of a RIFF WAVE image held in memory, and its parser.
// The parser checks every chunk size and offset against the image, so a damaged
// image is refused and nothing outside the image is ever read.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace afx {

struct WaveImage {
  static constexpr std::uint16_t kFormatPcm = 0x0001;
  static constexpr std::uint16_t kFormatExtensible = 0xFFFE;

  std::uint16_t formatTag = kFormatPcm;  // as written; extensible images carry the PCM subformat
  std::uint16_t channels = 0;            // 1 to 8, interleaved in WAVE channel order
  std::uint32_t samplesPerSecond = 0;    // frames per second
  std::uint16_t bitsPerSample = 0;       // 8 (unsigned) or 16 (signed little-endian)
  std::uint16_t blockAlign = 0;          // bytes per frame: channels * bitsPerSample / 8
  // The sample bytes inside the parsed image, whole frames only.
  std::span<const std::byte> samples;

  std::size_t FrameCount() const { return blockAlign ? samples.size() / blockAlign : 0; }
  std::chrono::nanoseconds Duration() const;
};

// Parses a complete RIFF WAVE image. Accepted:
// - "RIFF" <size> "WAVE" with 4 <= size and size + 8 <= image.size(); bytes after
//   the RIFF chunk are ignored;
// - chunks walked inside the RIFF chunk, each body padded to an even length; every
//   chunk up to and including "data" must lie wholly inside the RIFF chunk;
// - exactly one "fmt " chunk, before "data", of format tag 1 (PCM) or 0xFFFE
//   (extensible) whose subformat is PCM; 1 to 8 channels; 8 or 16 bits; 1000 to
//   192000 frames per second; block align equal to channels * bits / 8. The average
//   bytes per second and an extensible image's channel mask are not used;
// - the first "data" chunk ends the walk: nothing after it takes part. A trailing
//   partial frame in "data" is dropped (it cannot be played); an empty "data" chunk
//   is a valid image of no frames.
// Anything else yields nullopt and, when `error` is given, a short reason.
std::optional<WaveImage> ParseWaveImage(std::span<const std::byte> image, std::string* error = nullptr);

}  // namespace afx
