// ResourceFile: parsing of .res images with every size and offset checked.
#include "ResourceFile.h"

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
  ResourceFile file;
  std::size_t pos = 0;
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
    const std::size_t dataStart = pos + headerSize;
    if (dataSize > image.size() - dataStart) {
      Fail(error, "data runs past the end at offset " + std::to_string(pos));
      return std::nullopt;
    }
    e.data = image.subspan(dataStart, dataSize);
    // The leading empty entry (type 0, name 0, no data) marks the format; skip it.
    const bool marker = e.type.isId && e.type.id == 0 && dataSize == 0;
    if (!marker) file.m_entries.push_back(std::move(e));
    std::size_t next = dataStart + dataSize;
    next += (4 - next % 4) % 4;
    if (next <= pos) {
      Fail(error, "no progress at offset " + std::to_string(pos));
      return std::nullopt;
    }
    pos = next;
  }
  return file;
}

const ResourceEntry* ResourceFile::Find(const ResourceName& type, const ResourceName& name) const {
  for (const auto& e : m_entries)
    if (e.type == type && e.name == name) return &e;
  return nullptr;
}

}  // namespace afx
