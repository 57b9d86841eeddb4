// CpimoxApp: the practice sheet's application object; runs the sheet as its main
// window and ends when the sheet closes.
#pragma once

#include "afxwin.h"

class CpimoxApp : public CWinApp {
public:
  CpimoxApp() = default;
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CpimoxApp theApp;
