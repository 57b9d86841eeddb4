// PulseLibrary: the functions of libpulse that PulseSoundOutput calls, looked up in
// the library when the first sound is played. Each member is named after its
// function without the "pa_" prefix: pulse.context_new is pa_context_new.
#pragma once

#include <pulse/pulseaudio.h>

#include <memory>

#include "SharedLibrary.h"

namespace afx {

#define AFX_PULSE_FUNCTIONS(X)                                                                             \
  X(channel_map_init_extend) X(context_connect) X(context_disconnect) X(context_errno) X(context_get_state) \
  X(context_new) X(context_unref) X(mainloop_dispatch) X(mainloop_free) X(mainloop_get_api) X(mainloop_new) \
  X(mainloop_poll) X(mainloop_prepare) X(operation_cancel) X(operation_get_state) X(operation_unref)        \
  X(sample_spec_valid) X(stream_connect_playback) X(stream_disconnect) X(stream_drain) X(stream_get_state)  \
  X(stream_new) X(stream_unref) X(stream_writable_size) X(stream_write) X(usec_to_bytes)

struct PulseLibrary {
#define AFX_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
  AFX_PULSE_FUNCTIONS(AFX_PULSE_MEMBER)
#undef AFX_PULSE_MEMBER

  // Opens the library and looks up every function; nullptr when the library is
  // missing or lacks any of them (a partial set is never handed out).
  static std::unique_ptr<const PulseLibrary> Load(const char* fileName);
  // The system's libpulse, loaded by the first call (from any thread) and kept until
  // the process ends; nullptr when it cannot be loaded.
  static const PulseLibrary* System();

private:
  friend class SharedLibrary;
  std::unique_ptr<SharedLibrary> m_library;
};

}  // namespace afx
