// PulseLibrary: libpulse's functions looked up by name.
#include "PulseLibrary.h"

namespace afx {

std::unique_ptr<const PulseLibrary> PulseLibrary::Load(const char* fileName) {
  auto library = std::make_unique<SharedLibrary>(fileName);
  if (!library->IsOpen()) return nullptr;
  auto pulse = std::make_unique<PulseLibrary>();
#define AFX_PULSE_LOOKUP(name)                                                                   \
  pulse->name = reinterpret_cast<decltype(pulse->name)>(library->Symbol("pa_" #name)); \
  if (pulse->name == nullptr) return nullptr;
  AFX_PULSE_FUNCTIONS(AFX_PULSE_LOOKUP)
#undef AFX_PULSE_LOOKUP
  pulse->m_library = std::move(library);
  return pulse;
}

const PulseLibrary* PulseLibrary::System() {
  // The soname of libpulse's ABI, unchanged since 2008.
  // Loaded once and never unloaded, as a linked library would be: the library keeps
  // state of its own (alsa-lib its configuration cache) until the process ends, and
  // unloading it at exit would leave that state behind, unreachable.
  static const PulseLibrary* const system = Load("libpulse.so.0").release();
  return system;
}

}  // namespace afx
