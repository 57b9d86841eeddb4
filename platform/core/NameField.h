// NameField: a name-or-ordinal field as resource headers and dialog templates store it.
// The field is either 0xFFFF followed by a 16-bit ordinal, or a NUL-terminated UTF-16
// string; a single 0 is the empty string (in a template: no menu, default class).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ResourceName.h"

class ByteReader;

namespace afx {

struct NameField {
  std::optional<std::uint16_t> ordinal;
  std::u16string text;  // as stored, when there is no ordinal

  // Reads one field; nothing when it runs past the end of the reader's span.
  static std::optional<NameField> Read(ByteReader& r);
  // As a resource type or name (string names compare without regard to case).
  ResourceName name() const { return ordinal ? ResourceName::Id(*ordinal) : ResourceName::Text(text); }
};

}  // namespace afx
