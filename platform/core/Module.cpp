// Module: resource lookups over a parsed .res image or directory, and the reads of data
// that a directory's source supplies.
#include "Module.h"

namespace afx {

std::unique_ptr<Module> Module::FromImage(std::span<const std::byte> image, std::string* error) {
  auto file = ResourceFile::Parse(image, error);
  if (!file) return nullptr;
  return std::make_unique<Module>(std::move(*file));
}

std::unique_ptr<Module> Module::FromDirectory(std::span<const std::byte> directory,
                                              std::unique_ptr<ResourceSource> source, std::string* error) {
  auto file = ResourceFile::ParseDirectory(directory, error);
  if (!file || source == nullptr) {
    if (file && error) *error = "no source for the resource data";
    return nullptr;
  }
  auto module = std::make_unique<Module>(std::move(*file));
  module->m_source = std::move(source);
  // The layer's own types are read now, one read for each run of them that no entry of
  // a program's own type interrupts (the file's order is the resource script's).
  auto& entries = module->m_file.entries();
  std::size_t i = 0;
  while (i < entries.size()) {
    if (!entries[i].type.isId || entries[i].held) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < entries.size() && (entries[end].type.isId || entries[end].held)) ++end;
    while (entries[end - 1].held) --end;  // a run ends at the last entry it reads
    const std::uint64_t from = entries[i].offset;
    const std::uint64_t to = entries[end - 1].offset + entries[end - 1].size;
    std::vector<std::byte> bytes(static_cast<std::size_t>(to - from));
    if (!module->m_source->Read(from, bytes)) {
      if (error) *error = "the resource data at offset " + std::to_string(from) + " could not be read";
      return nullptr;
    }
    const std::span<const std::byte> run(bytes);
    for (std::size_t k = i; k < end; ++k) {
      if (entries[k].held) continue;
      entries[k].data = run.subspan(static_cast<std::size_t>(entries[k].offset - from), entries[k].size);
      entries[k].held = true;
    }
    module->m_held.push_back(std::move(bytes));
    i = end;
  }
  return module;
}

const LoadedResource* Module::Load(const ResourceEntry* e) const {
  if (e == nullptr) return nullptr;
  for (const auto& l : m_loaded)
    if (l->entry == e) return l.get();
  auto loaded = std::make_unique<LoadedResource>();
  loaded->entry = e;
  if (e->held) {
    loaded->data = e->data;
  } else {
    if (m_source == nullptr) return nullptr;
    loaded->bytes.resize(e->size);
    if (!m_source->Read(e->offset, loaded->bytes)) return nullptr;
    loaded->data = loaded->bytes;
  }
  m_loaded.push_back(std::move(loaded));
  return m_loaded.back().get();
}

}  // namespace afx
