// ResourceFile: reader of the standard binary resource file (.res) that the resource
// compiler writes: a sequence of entries, each a header (type, name, language, flags)
// followed by its data, both aligned to four bytes. It reads the whole file, or its
// directory: the same headers one after another without their data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "AfxTypes.h"
#include "ResourceName.h"

namespace afx {

struct ResourceEntry {
  ResourceName type;
  ResourceName name;
  WORD language = 0;
  WORD memoryFlags = 0;
  // Where the data lies in the resource file, and its size.
  std::uint64_t offset = 0;
  std::uint32_t size = 0;
  // The data, when it is held in memory (always, for a file read whole).
  std::span<const std::byte> data;
  bool held = true;
};

class ResourceFile {
public:
  // Parses the whole image; on any inconsistency returns nothing and says why.
  static std::optional<ResourceFile> Parse(std::span<const std::byte> image, std::string* error = nullptr);
  // Parses a directory: each entry's header as the file has it, without the data, which
  // the file holds after the header. Every entry gets its place in the file and no data
  // (held is false); the file's size is the end of the last entry.
  static std::optional<ResourceFile> ParseDirectory(std::span<const std::byte> directory, std::string* error = nullptr);

  const std::vector<ResourceEntry>& entries() const { return m_entries; }
  std::vector<ResourceEntry>& entries() { return m_entries; }
  // The size of the whole resource file.
  std::uint64_t fileSize() const { return m_fileSize; }
  // The entry of that type and name; the first language found wins (lookups name none).
  const ResourceEntry* Find(const ResourceName& type, const ResourceName& name) const;

private:
  static std::optional<ResourceFile> Walk(std::span<const std::byte> bytes, bool withData, std::string* error);

  std::vector<ResourceEntry> m_entries;
  std::uint64_t m_fileSize = 0;
};

}  // namespace afx
