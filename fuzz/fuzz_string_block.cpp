// Fuzz target: one string-table block, installed as block 1 and block 4096 (the last)
// of a module and read slot by slot through LoadStringResource.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ModuleWalk.h"
#include "ResourceImageWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> block(reinterpret_cast<const std::byte*>(data), size);
  afx::ResourceImageWriter w;
  w.Add(RT_STRING_ID, 1, block);
  w.Add(RT_STRING_ID, 4096, block);
  auto module = afx::Module::FromImage(w.image());
  fuzz::Check(module != nullptr);
  fuzz::WalkStringBlock(*module, 1);
  fuzz::WalkStringBlock(*module, 4096);
  // Identifiers whose block is absent find nothing.
  std::string s;
  fuzz::Check(!afx::LoadStringResource(module.get(), 16, s));
  return 0;
}
