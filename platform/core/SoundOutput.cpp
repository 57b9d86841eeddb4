// SoundOutput: the process-wide slot holding the output that sndPlaySoundA plays through.
#include "SoundOutput.h"

#include "FailingSoundOutput.h"
#include "ProcessSlot.h"

namespace afx {

// Until an output is installed, and instead of none, sounds fail.
std::unique_ptr<SoundOutput> InstallSoundOutput(std::unique_ptr<SoundOutput> output) {
  if (!output) output = std::make_unique<FailingSoundOutput>();
  return ReplaceInProcessSlot(std::move(output));
}

SoundOutput& CurrentSoundOutput() {
  auto& slot = ProcessSlot<std::unique_ptr<SoundOutput>>();
  if (!slot) slot = std::make_unique<FailingSoundOutput>();
  return *slot;
}

}  // namespace afx
