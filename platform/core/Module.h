// Module: a loaded program image's resources, as the resource API sees them.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "ResourceFile.h"

namespace afx {

struct LoadedResource {
  const ResourceEntry* entry = nullptr;
};

class Module {
public:
  explicit Module(ResourceFile file) : m_file(std::move(file)) {}
  // Builds a module from a .res image; nullptr (and the reason) when the image is damaged.
  static std::unique_ptr<Module> FromImage(std::span<const std::byte> image, std::string* error = nullptr);

  const ResourceFile& resources() const { return m_file; }
  const ResourceEntry* Find(const ResourceName& type, const ResourceName& name) const {
    return m_file.Find(type, name);
  }
  // One stable handle per entry for LoadResource.
  const LoadedResource* Load(const ResourceEntry* e) const;

private:
  ResourceFile m_file;
  mutable std::vector<std::unique_ptr<LoadedResource>> m_loaded;
};

}  // namespace afx
