// CpimoApp: start-up of the voice drill. The drill dialog is the only window; with no
// main window set, the message loop ends at once and the program exits with 0.
#include "CpimoApp.h"

#include "CpimoDlg.h"

CpimoApp theApp;

BOOL CpimoApp::InitInstance() {
  CWinApp::InitInstance();
  CpimoDlg dlg;
  dlg.DoModal();
  return TRUE;
}
