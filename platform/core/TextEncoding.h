// Conversions between the resource format's UTF-16 and the program's UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace afx {
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view s);
std::u16string Utf8ToUtf16(std::string_view s);
// ASCII-only upper-casing, as used for resource names.
std::u16string AsciiUpper(std::u16string s);
}  // namespace afx
