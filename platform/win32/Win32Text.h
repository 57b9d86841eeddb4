// Win32Text: the layer's UTF-8 text as the platform's wide (UTF-16) strings and back,
// converted by the platform itself.
#pragma once

#include <string>
#include <string_view>

namespace afx::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace afx::win32
