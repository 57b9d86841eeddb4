// CVersionInfoDlg: the practice sheet's version dialog, opened from its system menu.
// It has no state of its own; the platform's defaults close it.
#pragma once

#include "afxwin.h"

class CVersionInfoDlg : public CDialog {
  DECLARE_DYNAMIC(CVersionInfoDlg)
public:
  CVersionInfoDlg();

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
