// WebFonts: the CSS font a dialog template's font is drawn with in a browser. The
// template names the original platform's fonts ("ＭＳ 明朝", "MS UI Gothic" …); a page
// asks for them first, then for the fonts of the same design that the devices children
// use carry (Linux's IPA fonts, ChromeOS's Noto CJK, iPadOS's Hiragino, Windows' Yu),
// then for the browser's serif or sans-serif.
#pragma once

#include <string>

namespace afx::web {

struct WebFonts {
  // "21px 'ＭＳ 明朝', 'MS Mincho', …, serif" for a face and a size in pixels.
  static std::string Css(const std::string& typeface, int pixels, bool bold, bool italic);
};

}  // namespace afx::web
