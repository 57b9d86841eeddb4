// The installed window backend.
#include "WindowBackend.h"

namespace afx {
namespace {
std::unique_ptr<WindowBackend>& Slot() {
  static std::unique_ptr<WindowBackend> backend;
  return backend;
}
}  // namespace

WindowBackend* CurrentWindowBackend() { return Slot().get(); }

std::unique_ptr<WindowBackend> InstallWindowBackend(std::unique_ptr<WindowBackend> backend) {
  std::swap(Slot(), backend);
  return backend;
}
}  // namespace afx
