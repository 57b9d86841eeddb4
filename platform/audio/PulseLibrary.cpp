// PulseLibrary: libpulse's functions looked up by name.
#include "PulseLibrary.h"

namespace afx {

std::unique_ptr<const PulseLibrary> PulseLibrary::Load(const char* fileName) {
  return SharedLibrary::LoadEvery<PulseLibrary>(fileName, [](PulseLibrary& pulse, const auto& lookUp) {
#define AFX_PULSE_LOOKUP(name) lookUp(pulse.name, "pa_" #name);
    AFX_PULSE_FUNCTIONS(AFX_PULSE_LOOKUP)
#undef AFX_PULSE_LOOKUP
  });
}

const PulseLibrary* PulseLibrary::System() {
  // The soname of libpulse's ABI, unchanged since 2008.
  // Loaded once and never unloaded, as a linked library would be: the library keeps
  // state of its own until the process ends, and unloading it at exit would leave that
  // state behind, unreachable.
  static const PulseLibrary* const system = Load("libpulse.so.0").release();
  return system;
}

}  // namespace afx
