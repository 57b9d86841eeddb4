// The running executable's resources, read with the platform's resource functions and
// written out as a binary resource file image for the layer's resource module.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "Win32ResourceImage.h"

#include <cstdint>
#include <string>

#include "ResourceImageWriter.h"

namespace afx::win32 {
namespace {

// A type or name as the enumeration passes it: a small integer or a string.
ResourceImageWriter::Name NameOf(LPCWSTR n) {
  if (IS_INTRESOURCE(n)) return static_cast<int>(reinterpret_cast<std::uintptr_t>(n));
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return std::u16string(reinterpret_cast<const char16_t*>(n));
}

BOOL CALLBACK OnLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) {
  auto* writer = reinterpret_cast<ResourceImageWriter*>(param);
  HRSRC res = FindResourceExW(module, type, name, language);
  HGLOBAL loaded = res ? LoadResource(module, res) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data != nullptr)
    writer->Add(NameOf(type), NameOf(name), {static_cast<const std::byte*>(data), SizeofResource(module, res)}, language);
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
  ResourceImageWriter writer;
  EnumResourceTypesW(GetModuleHandleW(nullptr), &OnType, reinterpret_cast<LONG_PTR>(&writer));
  return std::move(writer).image();
}

}  // namespace afx::win32
