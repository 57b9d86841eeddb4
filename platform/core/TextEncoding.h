// Conversions between the resource format's UTF-16 and the program's UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace afx {
// One UTF-8 sequence read at a position: its code point (U+FFFD when the bytes form no
// sequence), how many bytes it takes, and whether it is well formed (no overlong form,
// no surrogate, nothing beyond U+10FFFF). A broken sequence ends before the first byte
// that does not continue it.
struct Utf8Sequence {
  char32_t codePoint = 0xFFFD;
  std::size_t length = 1;
  bool wellFormed = false;
};
Utf8Sequence DecodeUtf8At(std::string_view s, std::size_t at);

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view s);
// Broken sequences become U+FFFD; other sequences keep the value they spell.
std::u16string Utf8ToUtf16(std::string_view s);
// ASCII-only upper-casing, as used for resource names.
std::u16string AsciiUpper(std::u16string s);
}  // namespace afx
