// PulseSoundOutput: plays a WAVE image through a PulseAudio-protocol server
// (PulseAudio, or PipeWire's pulse server) with libpulse's asynchronous API, driven
// on the calling thread with bounded waits. Never starts a server; the server is the
// one libpulse finds itself (PULSE_SERVER, then the per-user and system sockets).
#pragma once

#include <string>

#include "PlaybackDeadlines.h"
#include "SoundOutput.h"

namespace afx {

struct WaveImage;

class PulseSoundOutput final : public SoundOutput {
public:
  enum class Outcome {
    Played,    // the last sample has been played
    NoServer,  // no server took the connection: another output may be tried
    Failed,    // a server was there but did not play the sound in time (or the image is unplayable)
  };

  // An empty client name stands for the program's own name.
  explicit PulseSoundOutput(PlaybackDeadlines deadlines = {}, std::string clientName = {});

  bool PlayWave(std::span<const std::byte> image) override;
  Outcome Play(const WaveImage& wave);

private:
  PlaybackDeadlines m_deadlines;
  std::string m_clientName;
};

}  // namespace afx
