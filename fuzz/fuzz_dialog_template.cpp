// Fuzz target: one dialog template resource on its own.
#include <cstddef>
#include <cstdint>
#include <span>

#include "DialogTemplate.h"
#include "ModuleWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
  std::string error;
  auto t = afx::DialogTemplate::Parse(bytes, &error);
  if (!t) {
    fuzz::Check(!error.empty());
    return 0;
  }
  for (const auto& item : t->items) {
    (void)item.kind();
    (void)item.tabStop();
  }
  return 0;
}
