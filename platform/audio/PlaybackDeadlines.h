// PlaybackDeadlines: how long a sound output may wait on its server or device.
// Together they bound every call: at most setup + the sound's length + drainMargin.
#pragma once

#include <chrono>

namespace afx {

struct PlaybackDeadlines {
  // From the start of the call until a stream is ready to take samples: connecting,
  // authorising, creating and configuring the stream.
  std::chrono::milliseconds setup{1000};
  // Allowed beyond the sound's own length, counted from the moment the stream is
  // ready, for feeding it, draining it and the last sample to be played.
  std::chrono::milliseconds drainMargin{500};
};

}  // namespace afx
