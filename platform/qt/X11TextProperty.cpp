// X11TextProperty: WM_NAME in an encoding that reads right in every locale.
//
// Qt writes WM_NAME in the encoding of the process's locale; with no locale set (a
// fresh system, a container, a root shell over ssh) that is the title's raw UTF-8
// bytes labelled as ISO 8859-1, which window managers and tools show as mojibake.
// _NET_WM_NAME (UTF-8) is always right and needs nothing from us.
#include "X11TextProperty.h"

#include "QtX11Properties.h"
#include "TextEncoding.h"

#include <QWidget>
#include <iconv.h>

namespace afx {
namespace {

// Decodes UTF-8 into code points; false on a malformed sequence.
bool DecodeUtf8(std::string_view s, std::u32string& out) {
  for (size_t i = 0; i < s.size();) {
    const Utf8Sequence seq = DecodeUtf8At(s, i);
    if (!seq.wellFormed) return false;
    out.push_back(seq.codePoint);
    i += seq.length;
  }
  return true;
}

// ISO-2022-JP through the C library's converter: ASCII and JIS X 0208 only.
std::optional<std::string> ToIso2022Jp(std::string_view utf8) {
  iconv_t cd = iconv_open("ISO-2022-JP", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(utf8), out(utf8.size() * 4 + 16, '\0');
  char* src = in.data();
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) &&
                  iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - dstLeft);
  return out;
}

// ISO-2022-JP to compound text: the short designation ESC $ B becomes the full
// ESC $ ( B, and ESC ( B (ASCII) stays. Any other designation (JIS X 0201 Roman, the
// 1978 set) has no place in compound text.
std::optional<std::string> CompoundFromIso2022Jp(std::string_view jis) {
  std::string out;
  for (size_t i = 0; i < jis.size(); ++i) {
    if (jis[i] != '\x1b') {
      out += jis[i];
      continue;
    }
    const std::string_view esc = jis.substr(i, 3);
    if (esc == "\x1b$B") out += "\x1b$(B";
    else if (esc == "\x1b(B") out += esc;
    else return std::nullopt;
    i += 2;
  }
  return out;
}

}  // namespace

std::optional<X11TextProperty> EncodeX11TextProperty(std::string_view utf8) {
  std::u32string text;
  if (!DecodeUtf8(utf8, text)) return std::nullopt;
  bool latin1 = true;
  for (char32_t c : text) {
    // A title is one line of printable text; ICCCM text allows tab and newline only.
    if ((c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0)) return std::nullopt;
    if (c > 0xFF) latin1 = false;
  }
  if (latin1) {
    std::string bytes;
    for (char32_t c : text) bytes += static_cast<char>(c);
    return X11TextProperty{X11TextProperty::Type::String, bytes};
  }
  if (auto jis = ToIso2022Jp(utf8))
    if (auto compound = CompoundFromIso2022Jp(*jis))
      return X11TextProperty{X11TextProperty::Type::CompoundText, *compound};
  return X11TextProperty{X11TextProperty::Type::Utf8String, std::string(utf8)};
}

void PublishX11Title(QWidget* w) {
  if (w == nullptr || !w->testAttribute(Qt::WA_WState_Created) || !QtX11Properties::Available()) return;
  const QByteArray title = w->windowTitle().toUtf8();
  const auto prop = EncodeX11TextProperty(std::string_view(title.constData(), static_cast<size_t>(title.size())));
  if (!prop) return;
  const char* type = prop->type == X11TextProperty::Type::CompoundText ? "COMPOUND_TEXT"
                     : prop->type == X11TextProperty::Type::Utf8String ? "UTF8_STRING"
                                                                        : "STRING";
  QtX11Properties::SetText(w, "WM_NAME", type, prop->bytes);
}

}  // namespace afx
