// WebWindowStack: the page's windows in the order they were shown, and the dispatch of
// the page's events. Only the topmost shown window takes input: every dialog and
// message box of the layer is modal, as the platform disables a modal window's owner
// for as long as it runs. Events for any other window are refused.
#pragma once

#include <vector>

#include "WebWindow.h"

namespace afx::web {

class WebWindowStack {
public:
  static void Add(int id, WebWindow* w);
  static void Remove(int id);
  static void Shown(int id);
  static void Hidden(int id);
  static int Topmost();  // 0 when no window is shown
  // Waits for the next event of the page and hands it to its window.
  static void DispatchNext();
};

}  // namespace afx::web
