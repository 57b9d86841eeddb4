// WebSoundOutput: sndPlaySoundA's output in a browser. The core's parser reads the RIFF
// image; its samples are played through Web Audio at the recording's own rate, and the
// call returns when the last of them has been played. Where the page can play nothing
// (no Web Audio, an audio context the browser will not start) it fails within 1 s;
// a sound that never reports its end fails 2 s past its length (a browser's output
// starts late on a busy device).
#pragma once

#include "SoundOutput.h"

namespace afx::web {

class WebSoundOutput : public SoundOutput {
public:
  bool PlayWave(std::span<const std::byte> image) override;
};

}  // namespace afx::web
