// ResourceImageWriter: the one writer of .res images.
#include "ResourceImageWriter.h"

namespace afx {
namespace {

void Put16(std::vector<std::byte>& b, unsigned v) {
  b.push_back(static_cast<std::byte>(v & 0xFF));
  b.push_back(static_cast<std::byte>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::byte>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// 0xFFFF and the ordinal, or the string and its terminator.
void PutName(std::vector<std::byte>& b, const ResourceImageWriter::Name& n) {
  if (!n.isText) {
    Put16(b, 0xFFFF);
    Put16(b, n.ordinal);
    return;
  }
  for (char16_t c : n.text) Put16(b, c);
  Put16(b, 0);
}

void Align4(std::vector<std::byte>& b) {
  while (b.size() % 4 != 0) b.push_back(std::byte{0});
}

}  // namespace

ResourceImageWriter::ResourceImageWriter() : m_image(Entry(0, 0, {}, 0)) {}

void ResourceImageWriter::Add(const Name& type, const Name& name, std::span<const std::byte> data,
                              std::uint16_t language) {
  const auto e = Entry(type, name, data, language);
  m_image.insert(m_image.end(), e.begin(), e.end());
}

std::vector<std::byte> ResourceImageWriter::Entry(const Name& type, const Name& name,
                                                  std::span<const std::byte> data, std::uint16_t language) {
  std::vector<std::byte> b;
  Put32(b, static_cast<std::uint32_t>(data.size()));
  Put32(b, 0);  // header size, filled in below
  PutName(b, type);
  PutName(b, name);
  Align4(b);
  Put32(b, 0);  // data version
  Put16(b, kMemoryFlags);
  Put16(b, language);
  Put32(b, 0);  // version
  Put32(b, 0);  // characteristics
  const auto header = static_cast<std::uint32_t>(b.size());
  for (int i = 0; i < 4; ++i) b[4 + static_cast<std::size_t>(i)] = static_cast<std::byte>((header >> (8 * i)) & 0xFF);
  b.insert(b.end(), data.begin(), data.end());
  Align4(b);
  return b;
}

}  // namespace afx
