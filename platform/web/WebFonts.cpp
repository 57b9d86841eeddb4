// WebFonts: the families that stand for the templates' fonts.
#include "WebFonts.h"

namespace afx::web {

std::string WebFonts::Css(const std::string& typeface, int pixels, bool bold, bool italic) {
  const bool serif = typeface.find("明朝") != std::string::npos || typeface.find("Mincho") != std::string::npos;
  const char* mincho =
      "'MS Mincho', 'IPAMincho', 'IPAexMincho', 'Hiragino Mincho ProN', 'Yu Mincho', 'Noto Serif CJK JP', "
      "'Noto Serif JP', serif";
  const char* gothic =
      "'MS UI Gothic', 'IPAPGothic', 'IPAGothic', 'Hiragino Sans', 'Yu Gothic UI', 'Noto Sans CJK JP', "
      "'Noto Sans JP', sans-serif";
  std::string css;
  if (italic) css += "italic ";
  if (bold) css += "bold ";
  css += std::to_string(pixels) + "px ";
  if (!typeface.empty() && typeface.find('\'') == std::string::npos) css += "'" + typeface + "', ";
  css += serif ? mincho : gothic;
  return css;
}

}  // namespace afx::web
