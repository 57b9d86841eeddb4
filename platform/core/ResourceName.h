// ResourceName: a resource type or name, either an integer identifier or a string.
// String names compare without regard to ASCII case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TextEncoding.h"

namespace afx {

struct ResourceName {
  bool isId = true;
  std::uint16_t id = 0;
  std::u16string name;  // upper-cased when isId is false

  static ResourceName Id(std::uint16_t v) { return ResourceName{true, v, {}}; }
  static ResourceName Text(std::u16string s) { return ResourceName{false, 0, AsciiUpper(std::move(s))}; }
  // From a name pointer as the API takes it: an integer name travels as a small value;
  // "#123" also names the integer 123.
  static std::optional<ResourceName> FromApi(const char* p);

  friend bool operator==(const ResourceName& a, const ResourceName& b) {
    return a.isId == b.isId && (a.isId ? a.id == b.id : a.name == b.name);
  }
};

}  // namespace afx
