// X11TextProperty: a window title encoded for the X11 window managers and tools that
// read WM_NAME rather than _NET_WM_NAME, independently of the process's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace afx {

struct X11TextProperty {
  enum class Type { String, CompoundText, Utf8String };
  Type type;
  std::string bytes;
};

// Encodes UTF-8 text as an ICCCM text property: STRING (ISO 8859-1) when every
// character is in that set; otherwise COMPOUND_TEXT with JIS X 0208 designated to G0
// (ESC $ ( B), which every X locale decodes; otherwise UTF8_STRING. Returns nullopt
// for text that is not valid UTF-8 or holds control characters a title cannot carry.
std::optional<X11TextProperty> EncodeX11TextProperty(std::string_view utf8);

// Writes WM_NAME of the top-level window `w` from its title with the encoding above.
// Does nothing off X11 or before the window has a native handle.
void PublishX11Title(QWidget* w);

}  // namespace afx
