// Fuzz target: one icon-group directory, in a module that also holds a few icon
// images (identifiers 1 to 16, one of them empty) for the directory to name.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "IconData.h"
#include "ModuleWalk.h"
#include "ResourceImageWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> group(reinterpret_cast<const std::byte*>(data), size);
  afx::ResourceImageWriter w;
  for (std::uint16_t id = 1; id <= 16; ++id) {
    std::vector<std::byte> image(id == 5 ? 0 : 40 + id * 8, std::byte(id));
    w.Add(RT_ICON_ID, id, image);
  }
  w.Add(RT_GROUP_ICON_ID, 1, group);
  auto module = afx::Module::FromImage(w.image());
  fuzz::Check(module != nullptr);
  if (auto icon = afx::IconData::FromGroup(module.get(), group, 32)) {
    // The rebuilt icon file holds its directory and every image named.
    const auto& ico = icon->icoFile();
    fuzz::Check(ico.size() >= 6 + 16 * icon->images().size());
    fuzz::Check(!icon->images().empty());
  }
  return 0;
}
