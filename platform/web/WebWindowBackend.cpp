// WebWindowBackend: dialogs, message boxes, metrics, colours and the main loop of a page.
#include "WebWindowBackend.h"

#include <emscripten.h>

#include "AfxConstants.h"
#include "WebDialogWindow.h"
#include "WebMessageBox.h"
#include "WebWindowStack.h"

namespace {
EM_JS(int, afx_web_screen_width, (), { return window.screen.width | 0; });
EM_JS(int, afx_web_screen_height, (), { return window.screen.height | 0; });
}  // namespace

namespace afx::web {

std::unique_ptr<NativeWindow> WebWindowBackend::createDialog(const DialogTemplate& t, const DialogManager& rules,
                                                             WindowEvents& events, NativeWindow*, bool themed) {
  // The program's first dialog chooses the look (classic or the browser's own) for the
  // page, before any colour is asked for.
  if (!m_styleChosen) {
    m_styleChosen = true;
    m_themed = themed;
  }
  return std::make_unique<WebDialogWindow>(t, rules, events, m_themed);
}

int WebWindowBackend::messageBox(std::string_view text, std::string_view caption, UINT style) {
  return WebMessageBox::Run(text, caption, style);
}

int WebWindowBackend::systemMetric(int index) const {
  switch (index) {
    case SM_CXSCREEN: return afx_web_screen_width();
    case SM_CYSCREEN: return afx_web_screen_height();
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}

COLORREF WebWindowBackend::sysColor(int index) const {
  // The classic look's colours, or the lighter face of the browser's own controls.
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    default: return m_themed ? RGB(240, 240, 240) : RGB(212, 208, 200);
  }
}

int WebWindowBackend::runMessageLoop() {
  while (!m_quitPosted) WebWindowStack::DispatchNext();
  return m_quitCode;
}

void WebWindowBackend::postQuit(int code) {
  m_quitPosted = true;
  m_quitCode = code;
}

}  // namespace afx::web
