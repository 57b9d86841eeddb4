// WindowEventSink: what the window backend reports for one dialog (clicks, edits, the
// dialog manager's commands, system commands, colour and paint requests), delivered to
// its CWnd as the window messages a program handles. It keeps the backend's interface
// out of the program's CWnd.
#pragma once

#include "AfxTypes.h"
#include "WindowBackend.h"

class CWnd;

namespace afx {

class WindowEventSink final : public WindowEvents {
public:
  explicit WindowEventSink(CWnd& wnd) : m_wnd(wnd) {}

  void OnControlClicked(int item) override;
  void OnEditChanged(int item) override;
  void OnDialogCommand(UINT id, int item) override;
  void OnHelp() override;
  void OnSystemCommand(UINT nID) override;
  std::optional<ControlColors> QueryColors(int item) override;
  std::vector<MenuItem> SystemMenuAdditions() override;
  std::vector<PaintOp> PaintMinimized() override;

private:
  CWnd& m_wnd;
};

}  // namespace afx
