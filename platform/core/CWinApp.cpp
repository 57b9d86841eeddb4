// CWinApp: the application object, its run and its exit path.
#include "CWinApp.h"

#include <cstring>

#include "CWnd.h"
#include "IconData.h"
#include "ResourceApi.h"
#include "WindowBackend.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

namespace {
CWinApp* g_app = nullptr;
int g_quitCode = 0;  // the code of the last quit message posted
}  // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) {
  g_app = this;
  if (lpszAppName != nullptr) {
    m_strAppName = lpszAppName;
    m_bNameGiven = true;
    m_pszAppName = m_strAppName.c_str();
  }
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

void CWinApp::SetCurrentHandles(int argc, char** argv) {
  m_argc = argc;
  m_argv = argv;
  m_hInstance = AfxGetResourceHandle();
  if (!m_bNameGiven) {
    std::string title;
    if (!afx::LoadStringResource(m_hInstance, AFX_IDS_APP_TITLE, title)) {
      const char* path = (argc > 0 && argv && argv[0]) ? argv[0] : "";
      const char* slash = std::strrchr(path, '/');
      title = slash ? slash + 1 : path;
    }
    m_strAppName = title;
  }
  m_pszAppName = m_strAppName.c_str();
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  if (m_pMainWnd == nullptr) AfxPostQuitMessage(0);
  afx::WindowBackend* backend = afx::CurrentWindowBackend();
  if (backend != nullptr) backend->runMessageLoop();
  return ExitInstance();
}

int CWinApp::ExitInstance() { return g_quitCode; }

void AfxPostQuitMessage(int nExitCode) {
  g_quitCode = nExitCode;
  if (afx::WindowBackend* backend = afx::CurrentWindowBackend()) backend->postQuit(nExitCode);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCE(nIDResource)); }

HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const {
  // The system's large icon size.
  return afx::IconData::Load(m_hInstance ? m_hInstance : AfxGetResourceHandle(), lpszResourceName, 32);
}

void CWinApp::OnHelp() {
  // No help file is installed with the programs: the help command shows nothing.
}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  app->SetCurrentHandles(argc, argv);
  if (!app->InitInstance()) {
    if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
