// CpimoxApp: start-up of the practice sheet. The sheet is the main window for as long
// as it runs; InitInstance returns FALSE, so the program ends when the sheet closes.
#include "CpimoxApp.h"

#include "CpimoxDlg.h"

CpimoxApp theApp;

BEGIN_MESSAGE_MAP(CpimoxApp, CWinApp)
  ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

BOOL CpimoxApp::InitInstance() {
  InitCommonControls();
  CWinApp::InitInstance();
  AfxEnableControlContainer();
  CpimoxDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  return FALSE;
}
