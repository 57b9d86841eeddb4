// FailingSoundOutput: the sound output in place while no real one is installed;
// it plays nothing and reports failure at once.
#pragma once

#include "SoundOutput.h"

namespace afx {

class FailingSoundOutput final : public SoundOutput {
public:
  bool PlayWave(std::span<const std::byte>) override { return false; }
};

}  // namespace afx
