// AfxMessageBox and the seam through which a test can answer message boxes itself.
#pragma once

#include <functional>
#include <string>

#include "AfxTypes.h"

int AfxMessageBox(LPCSTR lpszText, UINT nType = 0, UINT nIDHelp = 0);

namespace afx {
struct MessageBoxRequest {
  std::string text;
  std::string caption;
  UINT style = 0;  // with the icon that AfxMessageBox added
};
// While set, message boxes go to the hook instead of the screen; its result is the
// button pressed. Returns the previous hook.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
}  // namespace afx
