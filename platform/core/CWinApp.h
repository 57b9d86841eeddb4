// CWinApp: the application object. Exactly one exists, a global; the layer's entry
// point initialises it, calls InitInstance, and runs the message loop or the exit path.
#pragma once

#include <string>

#include "CCmdTarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
public:
  explicit CWinApp(LPCSTR lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  // With no main window the quit message is posted before the first pass of the loop.
  virtual int Run();
  virtual int ExitInstance();

  HICON LoadIcon(UINT nIDResource) const;
  HICON LoadIcon(LPCSTR lpszResourceName) const;
  afx_msg void OnHelp();

  LPCSTR m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  CWnd* m_pMainWnd = nullptr;
  int m_argc = 0;
  char** m_argv = nullptr;

  // Sets the instance handle and, when the constructor got no name, the title: string
  // resource AFX_IDS_APP_TITLE, or else the program file's name.
  void SetCurrentHandles(int argc, char** argv);

protected:
  DECLARE_MESSAGE_MAP()

private:
  std::string m_strAppName;
  bool m_bNameGiven = false;
};

CWinApp* AfxGetApp();
void AfxPostQuitMessage(int nExitCode);
// The layer's start-up: initialise the application object, run it, return the exit code.
int AfxWinMain(int argc, char** argv);
