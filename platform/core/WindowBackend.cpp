// The installed window backend.
#include "WindowBackend.h"

#include "ProcessSlot.h"

namespace afx {
WindowBackend* CurrentWindowBackend() { return ProcessSlot<std::unique_ptr<WindowBackend>>().get(); }

std::unique_ptr<WindowBackend> InstallWindowBackend(std::unique_ptr<WindowBackend> backend) {
  return ReplaceInProcessSlot(std::move(backend));
}
}  // namespace afx
