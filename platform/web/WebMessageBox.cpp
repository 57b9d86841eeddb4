// WebMessageBox: the box's page part and its loop.
#include "WebMessageBox.h"

#include <emscripten.h>

#include <string>

#include "AfxConstants.h"
#include "WebWindowStack.h"

namespace {
EM_JS(int, afx_web_message_box, (const char* text, const char* caption, const char* icon, int withCancel), {
  return AfxWeb.messageBox(UTF8ToString(text), UTF8ToString(caption), UTF8ToString(icon), !!withCancel);
});
EM_JS(void, afx_web_box_keep_focus, (int id), { AfxWeb.keepFocus(id); });
EM_JS(void, afx_web_box_destroy, (int id), { AfxWeb.destroy(id); });

const char* IconName(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONEXCLAMATION: return "warning";
    case MB_ICONASTERISK: return "information";
    default: return "";
  }
}
}  // namespace

namespace afx::web {

int WebMessageBox::Run(std::string_view text, std::string_view caption, UINT style) {
  WebMessageBox box;
  box.m_withCancel = (style & MB_TYPEMASK) == MB_OKCANCEL;
  if (const int below = WebWindowStack::Topmost()) afx_web_box_keep_focus(below);
  const int id = afx_web_message_box(std::string(text).c_str(), std::string(caption).c_str(), IconName(style),
                                     box.m_withCancel ? 1 : 0);
  WebWindowStack::Add(id, &box);
  WebWindowStack::Shown(id);
  while (box.m_result == 0) WebWindowStack::DispatchNext();
  WebWindowStack::Remove(id);
  afx_web_box_destroy(id);
  return box.m_result;
}

void WebMessageBox::deliver(const WebEvent& e) {
  if (e.kind == PageEvent::Box) m_result = static_cast<PageBox>(e.a) == PageBox::Cancel ? IDCANCEL : IDOK;
  // The close box is Cancel where there is one, OK otherwise.
  if (e.kind == PageEvent::Close) m_result = m_withCancel ? IDCANCEL : IDOK;
}

}  // namespace afx::web
