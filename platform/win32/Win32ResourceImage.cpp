// The running executable's resources, read with the platform's resource functions and
// written out as a binary resource file image for the layer's resource module.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "Win32ResourceImage.h"

#include <cstdint>
#include <span>

namespace afx::win32 {
namespace {

struct Collector {
  HMODULE module = nullptr;
  std::vector<std::byte> image;

  void u16(unsigned v) {
    image.push_back(static_cast<std::byte>(v & 0xFF));
    image.push_back(static_cast<std::byte>((v >> 8) & 0xFF));
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void name(LPCWSTR n) {
    if (IS_INTRESOURCE(n)) {
      u16(0xFFFF);
      u16(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(n)));
    } else {
      for (; *n; ++n) u16(static_cast<unsigned>(*n));
      u16(0);
    }
  }
  void align() {
    while (image.size() % 4) image.push_back(std::byte{0});
  }
  // One entry: data size, header size, type, name, then version, flags, language,
  // version and characteristics; the data follows, both parts aligned to four bytes.
  void entry(LPCWSTR type, LPCWSTR nm, WORD language, std::span<const std::byte> data) {
    const std::size_t start = image.size();
    u32(static_cast<std::uint32_t>(data.size()));
    u32(0);  // header size, filled in below
    name(type);
    name(nm);
    align();
    u32(0);
    u16(0x1030);  // moveable, pure, discardable: what the resource compiler writes
    u16(language);
    u32(0);
    u32(0);
    const auto header = static_cast<std::uint32_t>(image.size() - start);
    for (int i = 0; i < 4; ++i) image[start + 4 + static_cast<std::size_t>(i)] = static_cast<std::byte>((header >> (8 * i)) & 0xFF);
    image.insert(image.end(), data.begin(), data.end());
    align();
  }
};

BOOL CALLBACK OnLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) {
  auto* c = reinterpret_cast<Collector*>(param);
  HRSRC res = FindResourceExW(module, type, name, language);
  HGLOBAL loaded = res ? LoadResource(module, res) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data != nullptr) c->entry(type, name, language, {static_cast<const std::byte*>(data), SizeofResource(module, res)});
  return TRUE;
}

BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  EnumResourceLanguagesW(module, type, name, &OnLanguage, param);
  return TRUE;
}

BOOL CALLBACK OnType(HMODULE module, LPWSTR type, LONG_PTR param) {
  EnumResourceNamesW(module, type, &OnName, param);
  return TRUE;
}

}  // namespace

std::vector<std::byte> ExecutableResourceImage() {
  Collector c;
  c.module = GetModuleHandleW(nullptr);
  // A resource file begins with an empty entry of type 0 and name 0.
  c.entry(MAKEINTRESOURCEW(0), MAKEINTRESOURCEW(0), 0, {});
  EnumResourceTypesW(c.module, &OnType, reinterpret_cast<LONG_PTR>(&c));
  return std::move(c.image);
}

}  // namespace afx::win32
