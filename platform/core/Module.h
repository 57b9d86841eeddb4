// Module: a loaded program image's resources, as the resource API sees them. It is made
// from a whole resource file in memory, or from the file's directory and a source that
// reads the file (a browser page that fetches it in pieces). Then the data of the
// layer's own resource types (integer types: dialogs, icons, strings, the version and
// the manifest), which windows need as soon as they open, is read when the module is
// made; the data of a program's own types (named types, such as the drill's
// recordings) only when the program first loads the resource.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ResourceFile.h"
#include "ResourceSource.h"

namespace afx {

struct LoadedResource {
  const ResourceEntry* entry = nullptr;
  std::span<const std::byte> data;  // what LockResource hands out
  std::vector<std::byte> bytes;     // the data read from the source, when not held before
};

class Module {
public:
  explicit Module(ResourceFile file) : m_file(std::move(file)) {}
  // Builds a module from a .res image; nullptr (and the reason) when the image is damaged.
  static std::unique_ptr<Module> FromImage(std::span<const std::byte> image, std::string* error = nullptr);
  // Builds a module from a .res file's directory, reading the data through the source;
  // nullptr (and the reason) when the directory is damaged or the data that is read at
  // once cannot be read.
  static std::unique_ptr<Module> FromDirectory(std::span<const std::byte> directory,
                                               std::unique_ptr<ResourceSource> source, std::string* error = nullptr);

  const ResourceFile& resources() const { return m_file; }
  const ResourceEntry* Find(const ResourceName& type, const ResourceName& name) const {
    return m_file.Find(type, name);
  }
  // One stable handle per entry for LoadResource; an entry whose data is not held yet is
  // read from the source first (nullptr when that fails; a later call tries again).
  const LoadedResource* Load(const ResourceEntry* e) const;

private:
  ResourceFile m_file;
  std::unique_ptr<ResourceSource> m_source;
  std::vector<std::vector<std::byte>> m_held;  // the data read when the module was made
  mutable std::vector<std::unique_ptr<LoadedResource>> m_loaded;
};

}  // namespace afx
