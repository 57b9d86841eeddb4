// WaveImage: RIFF WAVE parsing with every size and offset checked against the image.
#include "WaveImage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ByteReader.h"

namespace afx {
namespace {

constexpr std::uint32_t kMinRate = 1000;
constexpr std::uint32_t kMaxRate = 192000;
constexpr std::uint16_t kMaxChannels = 8;
constexpr std::size_t kRiffHeaderSize = 12;  // "RIFF", size, "WAVE"

// The PCM subformat of an extensible format chunk, 00000001-0000-0010-8000-00AA00389B71,
// in its stored byte order.
constexpr std::array<std::uint8_t, 16> kPcmSubformat = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                                        0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool IsTag(std::span<const std::byte> bytes, const char (&tag)[5]) {
  if (bytes.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (bytes[i] != static_cast<std::byte>(tag[i])) return false;
  return true;
}

std::optional<WaveImage> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// Reads the "fmt " body into `wave`; returns an empty string or the reason for refusal.
std::string ReadFormat(std::span<const std::byte> body, WaveImage& wave) {
  ByteReader f(body);
  wave.formatTag = f.u16();
  wave.channels = f.u16();
  wave.samplesPerSecond = f.u32();
  f.u32();  // average bytes per second: not used
  wave.blockAlign = f.u16();
  wave.bitsPerSample = f.u16();
  if (!f.ok()) return "fmt chunk shorter than 16 bytes";

  if (wave.formatTag == WaveImage::kFormatExtensible) {
    const auto extraSize = f.u16();
    const auto validBits = f.u16();
    f.u32();  // channel mask: not used, channels play in WAVE order
    const auto subformat = f.bytes(16);
    if (!f.ok() || extraSize < 22) return "extensible fmt chunk too short";
    if (!std::equal(subformat.begin(), subformat.end(), kPcmSubformat.begin(),
                    [](std::byte a, std::uint8_t b) { return a == static_cast<std::byte>(b); }))
      return "extensible subformat is not PCM";
    if (validBits > wave.bitsPerSample) return "valid bits exceed the container size";
  } else if (wave.formatTag != WaveImage::kFormatPcm) {
    return "format tag " + std::to_string(wave.formatTag) + " is not PCM";
  }

  if (wave.channels < 1 || wave.channels > kMaxChannels)
    return "channel count " + std::to_string(wave.channels) + " outside 1 to 8";
  if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16)
    return "bits per sample " + std::to_string(wave.bitsPerSample) + " is neither 8 nor 16";
  if (wave.samplesPerSecond < kMinRate || wave.samplesPerSecond > kMaxRate)
    return "sample rate " + std::to_string(wave.samplesPerSecond) + " outside 1000 to 192000";
  if (wave.blockAlign != wave.channels * (wave.bitsPerSample / 8))
    return "block align " + std::to_string(wave.blockAlign) + " does not match channels and bits";
  return {};
}

}  // namespace

std::chrono::nanoseconds WaveImage::Duration() const {
  if (samplesPerSecond == 0) return std::chrono::nanoseconds{0};
  // At most 2^32 frames and 10^9 ns per second: the product stays below 2^63.
  const auto frames = static_cast<std::int64_t>(FrameCount());
  return std::chrono::nanoseconds{frames * 1'000'000'000 / samplesPerSecond};
}

std::optional<WaveImage> ParseWaveImage(std::span<const std::byte> image, std::string* error) {
  ByteReader header(image);
  const auto riffId = header.bytes(4);
  const std::uint64_t riffSize = header.u32();
  const auto waveId = header.bytes(4);
  if (!header.ok()) return Fail(error, "shorter than a RIFF header");
  if (!IsTag(riffId, "RIFF")) return Fail(error, "no RIFF signature");
  if (!IsTag(waveId, "WAVE")) return Fail(error, "RIFF form is not WAVE");
  if (riffSize < 4 || riffSize + 8 > image.size()) return Fail(error, "RIFF size runs past the end of the image");

  // Walk the chunks inside the RIFF chunk only.
  ByteReader r(image.subspan(kRiffHeaderSize, static_cast<std::size_t>(riffSize) - 4));
  WaveImage wave;
  bool haveFormat = false;
  while (r.remaining() >= 8) {
    const auto id = r.bytes(4);
    const std::uint32_t size = r.u32();
    if (size > r.remaining()) return Fail(error, "chunk runs past the end of the RIFF chunk");
    const auto body = r.bytes(size);

    if (IsTag(id, "fmt ")) {
      if (haveFormat) return Fail(error, "more than one fmt chunk");
      if (auto why = ReadFormat(body, wave); !why.empty()) return Fail(error, std::move(why));
      haveFormat = true;
    } else if (IsTag(id, "data")) {
      if (!haveFormat) return Fail(error, "data chunk before the fmt chunk");
      wave.samples = body.first(body.size() - body.size() % wave.blockAlign);
      return wave;
    }
    r.align(2);  // odd bodies carry one pad byte
  }
  return Fail(error, haveFormat ? "no data chunk" : "no fmt chunk");
}

}  // namespace afx
