// NameField: the one reader of name-or-ordinal fields.
#include "NameField.h"

#include "ByteReader.h"

namespace afx {

std::optional<NameField> NameField::Read(ByteReader& r) {
  const auto first = r.u16();
  if (!r.ok()) return std::nullopt;
  NameField f;
  if (first == 0xFFFF) {
    f.ordinal = r.u16();
  } else if (first != 0) {
    f.text.push_back(static_cast<char16_t>(first));
    f.text += r.sz16();
  }
  if (!r.ok()) return std::nullopt;
  return f;
}

}  // namespace afx
