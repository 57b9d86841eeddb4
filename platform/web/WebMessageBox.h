// WebMessageBox: a message box on the page, over the topmost window, run as a nested
// modal loop until one of its buttons (or Enter, Esc, its close box) ends it.
#pragma once

#include <string_view>

#include "AfxTypes.h"
#include "WebWindow.h"

namespace afx::web {

class WebMessageBox : public WebWindow {
public:
  // IDOK or IDCANCEL.
  static int Run(std::string_view text, std::string_view caption, UINT style);

  void deliver(const WebEvent& e) override;

private:
  bool m_withCancel = false;
  int m_result = 0;
};

}  // namespace afx::web
