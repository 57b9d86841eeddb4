// NestingDialog: a test dialog over the voice drill's template 130 whose handlers
// record which command they see as the current message, and whose "解答" handler runs
// a nested message box, so that tests can send commands from inside it.
#pragma once

#include <functional>
#include <vector>

#include "afxwin.h"
#include "resource.h"

class NestingDialog : public CDialog {
public:
  NestingDialog() : CDialog(IDD_PIMO_DIALOG) {}

  // The control identifier each handler saw in the current message, in call order.
  std::vector<int> m_seen;
  // Runs inside the message box of the "解答" handler.
  std::function<void()> m_inBox;

protected:
  afx_msg void OnOuter();
  afx_msg void OnInner();

  DECLARE_MESSAGE_MAP()
};
