// Module: resource lookups over a parsed .res image.
#include "Module.h"

namespace afx {

std::unique_ptr<Module> Module::FromImage(std::span<const std::byte> image, std::string* error) {
  auto file = ResourceFile::Parse(image, error);
  if (!file) return nullptr;
  return std::make_unique<Module>(std::move(*file));
}

const LoadedResource* Module::Load(const ResourceEntry* e) const {
  if (e == nullptr) return nullptr;
  for (const auto& l : m_loaded)
    if (l->entry == e) return l.get();
  m_loaded.push_back(std::make_unique<LoadedResource>(LoadedResource{e}));
  return m_loaded.back().get();
}

}  // namespace afx
