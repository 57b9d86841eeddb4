// NestingDialog: handlers that note their sender and nest a message box.
#include "NestingDialog.h"

#include "MessageBoxApi.h"

BEGIN_MESSAGE_MAP(NestingDialog, CDialog)
  ON_BN_CLICKED(IDC_JUDGE, OnOuter)
  ON_BN_CLICKED(IDC_DIGIT6_4, OnInner)
  ON_BN_CLICKED(IDC_DIGIT6_2, OnInner)
END_MESSAGE_MAP()

void NestingDialog::OnOuter() {
  m_seen.push_back(LOWORD(GetCurrentMessage()->wParam));
  const auto previous = afx::SetMessageBoxHook([this](const afx::MessageBoxRequest&) {
    if (m_inBox) m_inBox();
    return IDOK;
  });
  AfxMessageBox("nested");
  afx::SetMessageBoxHook(previous);
  m_seen.push_back(LOWORD(GetCurrentMessage()->wParam));
}

void NestingDialog::OnInner() { m_seen.push_back(LOWORD(GetCurrentMessage()->wParam)); }
