// ResImageWriter: builds a binary resource image (.res) entry by entry, the way the
// resource compiler lays it out, so the fuzz targets can wrap raw bytes as one
// resource of a module and the seed tool can write small images of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class ResImageWriter {
public:
  // Starts with the empty marker entry that opens every image.
  ResImageWriter() { Add(0, 0, {}); }

  // Appends one entry with integer type and name, language Japanese.
  void Add(std::uint16_t type, std::uint16_t name, std::span<const std::byte> data) {
    AddHeader(data.size(), [&] { Ordinal(type); }, [&] { Ordinal(name); });
    Append(data);
  }
  // Appends one entry whose type is a string (for example "SOUND").
  void Add(std::u16string_view type, std::uint16_t name, std::span<const std::byte> data) {
    AddHeader(data.size(), [&] { Text(type); }, [&] { Ordinal(name); });
    Append(data);
  }

  const std::vector<std::byte>& image() const { return m_image; }

private:
  template <class TypeFn, class NameFn>
  void AddHeader(std::size_t dataSize, TypeFn type, NameFn name) {
    const std::size_t start = m_image.size();
    Put32(static_cast<std::uint32_t>(dataSize));
    Put32(0);  // header size, patched below
    type();
    name();
    Pad();
    Put32(0);       // data version
    Put16(0x1030);  // memory flags
    Put16(1041);    // language
    Put32(0);       // version
    Put32(0);       // characteristics
    const auto headerSize = static_cast<std::uint32_t>(m_image.size() - start);
    for (int i = 0; i < 4; ++i) m_image[start + 4 + i] = std::byte((headerSize >> (8 * i)) & 0xFF);
  }
  void Append(std::span<const std::byte> data) {
    m_image.insert(m_image.end(), data.begin(), data.end());
    Pad();
  }
  void Ordinal(std::uint16_t v) {
    Put16(0xFFFF);
    Put16(v);
  }
  void Text(std::u16string_view s) {
    for (char16_t c : s) Put16(c);
    Put16(0);
  }
  void Pad() {
    while (m_image.size() % 4 != 0) m_image.push_back(std::byte{0});
  }
  void Put16(unsigned v) {
    m_image.push_back(std::byte(v & 0xFF));
    m_image.push_back(std::byte((v >> 8) & 0xFF));
  }
  void Put32(std::uint32_t v) {
    Put16(v & 0xFFFF);
    Put16(v >> 16);
  }

  std::vector<std::byte> m_image;
};
