// WebWindowBackend: the window backend in a browser page. Dialogs are DOM controls
// (WebDialogWindow), message boxes are the page's own (WebMessageBox), and the message
// loop takes the page's events one at a time (WebWindowStack), waiting through
// Asyncify while the page runs. The page has no dialog manager of its own that the
// core could leave its rules to: they are the core's.
#pragma once

#include "AfxTypes.h"
#include "WindowBackend.h"

namespace afx::web {

class WebWindowBackend : public WindowBackend {
public:
  std::unique_ptr<NativeWindow> createDialog(const DialogTemplate& t, const DialogManager& rules, WindowEvents& events,
                                             NativeWindow* owner, bool themed) override;
  int messageBox(std::string_view text, std::string_view caption, UINT style) override;
  int systemMetric(int index) const override;
  COLORREF sysColor(int index) const override;
  int runMessageLoop() override;
  void postQuit(int code) override;

private:
  bool m_styleChosen = false;
  bool m_themed = false;
  bool m_quitPosted = false;
  int m_quitCode = 0;
};

}  // namespace afx::web
