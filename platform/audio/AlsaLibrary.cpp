// AlsaLibrary: alsa-lib's functions looked up by name.
#include "AlsaLibrary.h"

namespace afx {

std::unique_ptr<const AlsaLibrary> AlsaLibrary::Load(const char* fileName) {
  return SharedLibrary::LoadEvery<AlsaLibrary>(fileName, [](AlsaLibrary& alsa, const auto& lookUp) {
#define AFX_ALSA_LOOKUP(name) lookUp(alsa.name, "snd_" #name);
    AFX_ALSA_FUNCTIONS(AFX_ALSA_LOOKUP)
#undef AFX_ALSA_LOOKUP
  });
}

const AlsaLibrary* AlsaLibrary::System() {
  // The soname of alsa-lib's ABI, unchanged since 2004.
  // Loaded once and never unloaded, as a linked library would be: the library keeps
  // state of its own (alsa-lib its configuration cache) until the process ends, and
  // unloading it at exit would leave that state behind, unreachable.
  static const AlsaLibrary* const system = Load("libasound.so.2").release();
  return system;
}

}  // namespace afx
