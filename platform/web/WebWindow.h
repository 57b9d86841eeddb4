// WebWindow: a window of the page (a dialog or a message box) that the message loop
// hands the page's events to.
#pragma once

#include "WebEvent.h"

namespace afx::web {

class WebWindow {
public:
  virtual ~WebWindow() = default;
  // What the user did in this window, while it is the topmost one.
  virtual void deliver(const WebEvent& e) = 0;
  // What reached this window while another was above it: it does not happen. The
  // page has already done what the browser does by itself (an edit's new text, say).
  virtual void refuse(const WebEvent&) {}
};

}  // namespace afx::web
