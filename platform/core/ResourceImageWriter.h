// ResourceImageWriter: writes a binary resource image (.res) entry by entry, laid out
// the way the resource compiler writes one. The Win32 backend uses it to hand the
// executable's own resources to the layer's resource module; tests and fuzz targets use
// it to build small images. Plain C++ types only, so it can stand beside <windows.h>.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace afx {

class ResourceImageWriter {
public:
  // A resource type or name: an integer identifier or a string.
  struct Name {
    Name(int ordinal) : ordinal(static_cast<std::uint16_t>(ordinal)) {}
    Name(const char16_t* s) : isText(true), text(s) {}
    Name(std::u16string s) : isText(true), text(std::move(s)) {}
    bool isText = false;
    std::uint16_t ordinal = 0;
    std::u16string text;
  };

  static constexpr std::uint16_t kJapanese = 1041;
  // Memory flags moveable, pure, discardable: what the resource compiler writes.
  static constexpr std::uint16_t kMemoryFlags = 0x1030;

  // Starts with the empty entry (type 0, name 0, language 0) that opens every image.
  ResourceImageWriter();

  void Add(const Name& type, const Name& name, std::span<const std::byte> data, std::uint16_t language = kJapanese);

  const std::vector<std::byte>& image() const& { return m_image; }
  std::vector<std::byte> image() && { return std::move(m_image); }

  // One entry alone: data size, header size, type, name, then data version, memory
  // flags, language, version and characteristics; the data follows, both parts
  // aligned to four bytes.
  static std::vector<std::byte> Entry(const Name& type, const Name& name, std::span<const std::byte> data,
                                      std::uint16_t language = kJapanese);

private:
  std::vector<std::byte> m_image;
};

}  // namespace afx
