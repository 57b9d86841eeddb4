// WebEventQueue: waiting on the page's queue through Asyncify.
#include "WebEventQueue.h"

#include <emscripten.h>

namespace {
EM_ASYNC_JS(void, afx_web_wait_event, (), { await AfxWeb.waitEvent(); });
EM_JS(void, afx_web_take_event, (int* out), { AfxWeb.takeEvent(out); });
}  // namespace

namespace afx::web {

WebEvent WebEventQueue::Next() {
  afx_web_wait_event();
  int v[5] = {};
  afx_web_take_event(v);
  return WebEvent{static_cast<PageEvent>(v[0]), v[1], v[2], v[3], v[4]};
}

}  // namespace afx::web
