// ResourceFile: reader of the standard binary resource file (.res) that the resource
// compiler writes: a sequence of entries, each a header (type, name, language, flags)
// followed by its data, both aligned to four bytes.
#pragma once

#include <cstddef>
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
  std::span<const std::byte> data;
};

class ResourceFile {
public:
  // Parses the whole image; on any inconsistency returns nothing and says why.
  static std::optional<ResourceFile> Parse(std::span<const std::byte> image, std::string* error = nullptr);

  const std::vector<ResourceEntry>& entries() const { return m_entries; }
  // The entry of that type and name; the first language found wins (lookups name none).
  const ResourceEntry* Find(const ResourceName& type, const ResourceName& name) const;

private:
  std::vector<ResourceEntry> m_entries;
};

}  // namespace afx
