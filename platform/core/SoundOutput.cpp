// SoundOutput: the process-wide slot holding the output that sndPlaySoundA plays through.
#include "SoundOutput.h"

#include <utility>

#include "FailingSoundOutput.h"

namespace afx {
namespace {

std::unique_ptr<SoundOutput>& Slot() {
  static std::unique_ptr<SoundOutput> current = std::make_unique<FailingSoundOutput>();
  return current;
}

}  // namespace

std::unique_ptr<SoundOutput> InstallSoundOutput(std::unique_ptr<SoundOutput> output) {
  if (!output) output = std::make_unique<FailingSoundOutput>();
  return std::exchange(Slot(), std::move(output));
}

SoundOutput& CurrentSoundOutput() { return *Slot(); }

}  // namespace afx
