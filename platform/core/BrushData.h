// Brushes: a brush is a colour to fill with. The system brushes are kept for the life
// of the process.
#pragma once

#include "AfxTypes.h"

namespace afx {
class BrushData {
public:
  explicit constexpr BrushData(COLORREF c) : m_color(c) {}
  COLORREF color() const { return m_color; }

private:
  COLORREF m_color;
};
}  // namespace afx

HBRUSH GetSysColorBrush(int nIndex);
COLORREF GetSysColor(int nIndex);
