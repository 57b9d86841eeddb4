// Fuzz target: a whole resource image, parsed as the programs' embedded image is, then
// every entry looked up and decoded (dialogs, string blocks, icon groups, recordings).
#include <cstddef>
#include <cstdint>
#include <span>

#include "Module.h"
#include "ModuleWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> image(reinterpret_cast<const std::byte*>(data), size);
  std::string error;
  auto module = afx::Module::FromImage(image, &error);
  if (!module) {
    fuzz::Check(!error.empty());
    return 0;
  }
  for (const auto& e : module->resources().entries()) {
    // Every entry's data lies inside the image.
    fuzz::Check(e.data.empty() || (e.data.data() >= image.data() && e.data.data() + e.data.size() <= image.data() + size));
  }
  fuzz::WalkModule(*module);
  return 0;
}
