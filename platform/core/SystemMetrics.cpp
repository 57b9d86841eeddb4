// System metrics, colours and brushes, as the window backend reports them.
#include <map>
#include <memory>

#include "AfxConstants.h"
#include "BrushData.h"
#include "SystemApi.h"
#include "WindowBackend.h"

int GetSystemMetrics(int nIndex) {
  if (afx::WindowBackend* b = afx::CurrentWindowBackend()) return b->systemMetric(nIndex);
  switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}

COLORREF GetSysColor(int nIndex) {
  if (afx::WindowBackend* b = afx::CurrentWindowBackend()) return b->sysColor(nIndex);
  return nIndex == COLOR_WINDOW ? RGB(255, 255, 255) : nIndex == COLOR_BTNFACE ? RGB(212, 208, 200) : RGB(0, 0, 0);
}

HBRUSH GetSysColorBrush(int nIndex) {
  // One brush per system colour, kept for the life of the process.
  static std::map<int, std::unique_ptr<afx::BrushData>> brushes;
  auto& b = brushes[nIndex];
  if (!b) b = std::make_unique<afx::BrushData>(GetSysColor(nIndex));
  return b.get();
}
