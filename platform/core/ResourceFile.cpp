// ResourceFile: parsing of .res images with every size and offset checked.
#include "ResourceFile.h"

#include <algorithm>

#include "ByteReader.h"
#include "NameField.h"

namespace afx {
namespace {

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

std::optional<ResourceFile> ResourceFile::Parse(std::span<const std::byte> image, std::string* error) {
  return Walk(image, true, error);
}

std::optional<ResourceFile> ResourceFile::ParseDirectory(std::span<const std::byte> directory, std::string* error) {
  return Walk(directory, false, error);
}

// Walks the entries of a whole file (withData) or of its directory, where each header
// follows the one before it and the data sits only in the file. `pos` is the place in
// the bytes given, `filePos` the same entry's place in the file.
std::optional<ResourceFile> ResourceFile::Walk(std::span<const std::byte> image, bool withData, std::string* error) {
  ResourceFile file;
  std::size_t pos = 0;
  std::uint64_t filePos = 0;
  while (pos < image.size()) {
    if (image.size() - pos < 32) {
      Fail(error, "truncated resource header at offset " + std::to_string(pos));
      return std::nullopt;
    }
    ByteReader r(image.subspan(pos));
    const std::uint32_t dataSize = r.u32();
    const std::uint32_t headerSize = r.u32();
    if (headerSize < 32 || headerSize % 4 != 0 || headerSize > r.data().size()) {
      Fail(error, "bad header size at offset " + std::to_string(pos));
      return std::nullopt;
    }
    ByteReader h(r.data().first(headerSize));
    h.skip(8);
    const auto type = NameField::Read(h);
    const auto name = type ? NameField::Read(h) : std::nullopt;
    if (!name) {
      Fail(error, "bad type or name at offset " + std::to_string(pos));
      return std::nullopt;
    }
    ResourceEntry e;
    e.type = type->name();
    e.name = name->name();
    h.align(4);
    h.u32();  // data version
    e.memoryFlags = h.u16();
    e.language = h.u16();
    h.u32();  // version
    h.u32();  // characteristics
    if (!h.ok() || h.offset() > headerSize) {
      Fail(error, "header fields overrun at offset " + std::to_string(pos));
      return std::nullopt;
    }
    e.offset = filePos + headerSize;
    e.size = dataSize;
    std::uint64_t fileNext = e.offset + dataSize;
    fileNext += (4 - fileNext % 4) % 4;
    std::size_t next = pos + headerSize;
    if (withData) {
      const std::size_t dataStart = pos + headerSize;
      if (dataSize > image.size() - dataStart) {
        Fail(error, "data runs past the end at offset " + std::to_string(pos));
        return std::nullopt;
      }
      e.data = image.subspan(dataStart, dataSize);
      next = static_cast<std::size_t>(fileNext);
    } else {
      e.held = dataSize == 0;
    }
    // The leading empty entry (type 0, name 0, no data) marks the format; skip it.
    const bool marker = e.type.isId && e.type.id == 0 && dataSize == 0;
    if (!marker) file.m_entries.push_back(std::move(e));
    if (next <= pos) {
      Fail(error, "no progress at offset " + std::to_string(pos));
      return std::nullopt;
    }
    file.m_fileSize = withData ? std::min<std::uint64_t>(fileNext, image.size()) : fileNext;
    pos = next;
    filePos = fileNext;
  }
  return file;
}

const ResourceEntry* ResourceFile::Find(const ResourceName& type, const ResourceName& name) const {
  for (const auto& e : m_entries)
    if (e.type == type && e.name == name) return &e;
  return nullptr;
}

}  // namespace afx
