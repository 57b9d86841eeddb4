// AlsaLibrary: alsa-lib's functions looked up by name.
#include "AlsaLibrary.h"

namespace afx {

std::unique_ptr<const AlsaLibrary> AlsaLibrary::Load(const char* fileName) {
  auto library = std::make_unique<SharedLibrary>(fileName);
  if (!library->IsOpen()) return nullptr;
  auto alsa = std::make_unique<AlsaLibrary>();
#define AFX_ALSA_LOOKUP(name)                                                                  \
  alsa->name = reinterpret_cast<decltype(alsa->name)>(library->Symbol("snd_" #name)); \
  if (alsa->name == nullptr) return nullptr;
  AFX_ALSA_FUNCTIONS(AFX_ALSA_LOOKUP)
#undef AFX_ALSA_LOOKUP
  alsa->m_library = std::move(library);
  return alsa;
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
