// AlsaLibrary: the functions of alsa-lib that AlsaSoundOutput calls, looked up in
// the library when the first sound goes to ALSA. Each member is named after its
// function without the "snd_" prefix: alsa.pcm_open is snd_pcm_open.
#pragma once

#include <alsa/asoundlib.h>

#include <memory>

#include "SharedLibrary.h"

namespace afx {

#define AFX_ALSA_FUNCTIONS(X)                                                                       \
  X(pcm_close) X(pcm_delay) X(pcm_open) X(pcm_prepare) X(pcm_recover) X(pcm_set_params) X(pcm_start) \
  X(pcm_state) X(pcm_wait) X(pcm_writei)

struct AlsaLibrary {
#define AFX_ALSA_MEMBER(name) decltype(&::snd_##name) name = nullptr;
  AFX_ALSA_FUNCTIONS(AFX_ALSA_MEMBER)
#undef AFX_ALSA_MEMBER

  // Opens the library and looks up every function; nullptr when the library is
  // missing or lacks any of them (a partial set is never handed out).
  static std::unique_ptr<const AlsaLibrary> Load(const char* fileName);
  // The system's alsa-lib, loaded by the first call (from any thread) and kept until
  // the process ends; nullptr when it cannot be loaded.
  static const AlsaLibrary* System();

private:
  friend class SharedLibrary;
  std::unique_ptr<SharedLibrary> m_library;
};

}  // namespace afx
