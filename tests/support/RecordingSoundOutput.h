// RecordingSoundOutput: a sound output for tests. It makes no sound; it keeps a
// record of every image it was asked to play and answers with a chosen result.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "SoundOutput.h"

namespace afx {

class RecordingSoundOutput final : public SoundOutput {
public:
  struct Playback {
    const std::byte* address = nullptr;  // where the caller's image lay (shows whether it was copied)
    std::vector<std::byte> image;        // a copy of the bytes passed
    // The length of the sound, or nullopt when the image does not parse.
    std::optional<std::chrono::nanoseconds> duration;
  };

  explicit RecordingSoundOutput(bool result = true) : m_result(result) {}

  bool PlayWave(std::span<const std::byte> image) override;

  void SetResult(bool result) { m_result = result; }
  const std::vector<Playback>& Playbacks() const { return m_playbacks; }
  void Clear() { m_playbacks.clear(); }

private:
  bool m_result;
  std::vector<Playback> m_playbacks;
};

}  // namespace afx
