// CDialog: modal run, initial data exchange and focus, OK and Cancel.
#include "CDialog.h"

#include "CWinApp.h"
#include "ControlNotes.h"
#include "Module.h"
#include "ResourceApi.h"
#include "SystemApi.h"
#include "WindowBackend.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate) {
  m_pParentWnd = pParentWnd;
}

CDialog::~CDialog() = default;

bool CDialog::CreateFromTemplate() {
  afx::WindowBackend* backend = afx::CurrentWindowBackend();
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC res = FindResourceA(module, MAKEINTRESOURCE(m_nIDTemplate), MAKEINTRESOURCE(RT_DIALOG_ID));
  if (backend == nullptr || res == nullptr) return false;
  auto parsed = afx::DialogTemplate::Parse(res->data);
  if (!parsed) return false;
  m_template = std::make_unique<afx::DialogTemplate>(std::move(*parsed));
  // The program's notes on the template's controls, for assistive technologies.
  m_rules = std::make_unique<afx::DialogManager>(*m_template, afx::ControlNotes::For(m_nIDTemplate));

  // A dialog without a parent is owned by the application's main window, if any.
  CWnd* owner = m_pParentWnd;
  if (owner == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != this)
    owner = AfxGetApp()->m_pMainWnd;
  m_pOwner = owner;
  afx::NativeWindow* ownerNative = owner ? owner->GetSafeHwnd() : nullptr;
  AttachTemplate(m_template.get(), m_rules.get());
  // A program whose resources ask for the themed common controls gets the desktop's
  // current style; others the classic one.
  auto native = backend->createDialog(*m_template, *m_rules, BackendEvents(), ownerNative, afx::UsesThemedControls());
  if (!native) {
    DetachNative();
    return false;
  }
  AttachNative(std::move(native));
  m_bEnded = false;
  m_nResult = -1;
  // WM_INITDIALOG: TRUE means "give the focus to the first tab stop".
  const bool focusFirstTabStop = OnInitDialog() != FALSE;
  if (m_hWnd != nullptr) m_hWnd->dialogInitialized(focusFirstTabStop);
  return true;
}

BOOL CDialog::Create() {
  if (!CreateFromTemplate()) return FALSE;
  if (m_hWnd != nullptr && !m_bEnded) m_hWnd->show();
  return TRUE;
}

std::intptr_t CDialog::DoModal() {
  if (!CreateFromTemplate()) return -1;
  CWnd* owner = m_pOwner;
  if (owner) owner->EnableWindow(FALSE);
  int result = m_nResult;
  if (!m_bEnded && m_hWnd != nullptr) result = m_hWnd->runModal();
  if (owner) owner->EnableWindow(TRUE);
  DestroyWindow();
  m_rules.reset();
  m_template.reset();
  return result;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  m_bEnded = true;
  m_nResult = nResult;
  if (m_hWnd != nullptr) m_hWnd->endModal(nResult);
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCmdMsg(UINT nID, int nCode) {
  if (CWnd::OnCmdMsg(nID, nCode)) return TRUE;
  // Commands the dialog does not handle go on to the application (the help command).
  if (nCode != 0 || nID >= 0xF000) return FALSE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, nCode);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Closing a dialog means Cancel.
  if (message == WM_CLOSE) return SendMessage(WM_COMMAND, IDCANCEL, 0);
  return CWnd::DefWindowProc(message, wParam, lParam);
}
