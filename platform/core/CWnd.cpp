// CWnd: message dispatch, data exchange, control access and the default handling of
// window messages.
#include "CWnd.h"

#include "BrushData.h"
#include "CDataExchange.h"
#include "CPaintDC.h"
#include "CWinApp.h"
#include "DialogManager.h"
#include "WindowEventSink.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {
// Keeps the exchange depth raised for one UpdateData.
class ExchangeScope {
public:
  explicit ExchangeScope(int& depth) : m_depth(depth) { ++m_depth; }
  ~ExchangeScope() { --m_depth; }
  ExchangeScope(const ExchangeScope&) = delete;
  ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
  int& m_depth;
};

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

void CWnd::AttachTemplate(const afx::DialogTemplate* t, const afx::DialogManager* rules) {
  m_pTemplate = t;
  m_pRules = rules;
}

void CWnd::AttachNative(std::unique_ptr<afx::NativeWindow> native) {
  m_native = std::move(native);
  m_hWnd = m_native.get();
}

void CWnd::DetachNative() {
  m_controls.clear();
  m_pSysMenu.reset();
  m_native.reset();
  m_hWnd = nullptr;
  m_pTemplate = nullptr;
  m_pRules = nullptr;
}

BOOL CWnd::DestroyWindow() {
  if (m_native == nullptr) return FALSE;
  DetachNative();
  // The application forgets a main window whose window is gone.
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  return TRUE;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  if (m_native == nullptr) return FALSE;
  // Change notifications from this window's own controls are dropped while the
  // exchange runs (see OnCommand).
  ExchangeScope scope(m_nExchangeDepth);
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return dx.failed() ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::ItemIndex(int nID) const { return m_pRules ? m_pRules->itemIndexOf(nID) : -1; }

CWnd* CWnd::ControlWnd(int item) {
  if (m_pTemplate == nullptr || item < 0 || item >= static_cast<int>(m_pTemplate->items.size())) return nullptr;
  auto& slot = m_controls[item];
  if (!slot) {
    slot = std::make_unique<CWnd>();
    slot->m_pParentWnd = this;
    slot->m_nItem = item;
    slot->m_nCtrlID = m_pTemplate->items[static_cast<size_t>(item)].id;
  }
  return slot.get();
}

CWnd* CWnd::GetDlgItem(int nID) {
  const int item = ItemIndex(nID);
  return item < 0 ? nullptr : ControlWnd(item);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
  const int item = ItemIndex(nIDButton);
  if (item >= 0 && m_native) m_native->setCheck(item, static_cast<int>(nCheck));
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
  const int item = ItemIndex(nIDButton);
  return (item >= 0 && m_native) ? static_cast<UINT>(m_native->check(item)) : 0;
}

void CWnd::SetWindowText(LPCSTR lpszString) {
  if (m_pParentWnd != nullptr && m_nItem >= 0 && m_pParentWnd->m_native)
    m_pParentWnd->m_native->setText(m_nItem, lpszString ? lpszString : "");
}

void CWnd::GetWindowText(CString& rString) const {
  if (m_pParentWnd != nullptr && m_nItem >= 0 && m_pParentWnd->m_native)
    rString = CString(m_pParentWnd->m_native->text(m_nItem));
  else
    rString.Empty();
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) {
  if (CWnd* c = GetDlgItem(nID)) c->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  const int item = ItemIndex(nID);
  if (item < 0 || !m_native) {
    rString.Empty();
    return 0;
  }
  rString = CString(m_native->text(item));
  return rString.GetLength();
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  const afx::PixelRect r = m_native ? m_native->clientRect() : afx::PixelRect{};
  *lpRect = RECT{0, 0, r.width, r.height};
}

BOOL CWnd::IsIconic() const { return m_native && m_native->isMinimized(); }

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  if (m_native) m_native->setIcon(hIcon, bBigIcon != FALSE);
  return nullptr;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  if (m_native) m_native->setEnabled(bEnable != FALSE);
  return FALSE;
}

CWnd* CWnd::SetFocus() {
  if (m_pParentWnd != nullptr && m_nItem >= 0 && m_pParentWnd->m_native)
    m_pParentWnd->m_native->setFocusItem(m_nItem, afx::FocusMove::Set);
  return nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
  if (!m_native) return nullptr;
  if (!m_pSysMenu || bRevert) {
    // The window's own items come first; the program appends its own after them. A
    // window without a system menu (no WS_SYSMENU) has no items and no menu.
    const auto own = m_native->systemMenu();
    if (own.empty()) return nullptr;
    m_pSysMenu = std::make_unique<CMenu>();
    m_pSysMenu->Reset(own);
    m_nSysMenuOwnItems = own.size();
    if (bRevert) return nullptr;
  }
  return m_pSysMenu.get();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const MSG msg{message, wParam, lParam};
  const CurrentMessageScope current(msg);
  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) return 0;
    return DefWindowProc(message, wParam, lParam);
  }
  if (const AFX_MSGMAP_ENTRY* e = FindEntry(message, 0, 0)) return Invoke(e, msg);
  return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A notification from one of this window's own controls is dropped while a data
  // exchange runs: writing the controls must not start handlers of its own.
  if (lParam != 0 && m_nExchangeDepth > 0) return TRUE;
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

LRESULT CWnd::Default() {
  const MSG* m = GetCurrentMessage();
  return m ? DefWindowProc(m->message, m->wParam, m->lParam) : 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND: {
      const UINT sc = static_cast<UINT>(wParam) & 0xFFF0;
      if (sc == SC_CLOSE) return SendMessage(WM_CLOSE);
      if (m_native) m_native->systemCommand(sc);
      return 0;
    }
    case WM_ICONERASEBKGND:
      if (wParam != 0) CDC::FromHandle(reinterpret_cast<HDC>(wParam))->EraseBackground();
      return 1;
    case WM_CTLCOLOR: {
      const auto* args = reinterpret_cast<const afx::CtlColorArgs*>(lParam);
      return reinterpret_cast<LRESULT>(OnCtlColor(args->pDC, args->pWnd, args->nCtlColor));
    }
    default:
      return 0;
  }
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
  // The platform's brushes: window colour behind editable edits, the face colour
  // behind everything else.
  return GetSysColorBrush(nCtlColor == CTLCOLOR_EDIT ? COLOR_WINDOW : COLOR_BTNFACE);
}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }

void CWnd::SendControlNotification(int item, UINT code) {
  CWnd* ctrl = ControlWnd(item);
  if (ctrl == nullptr) return;
  const WPARAM w = (static_cast<WPARAM>(code) << 16) | static_cast<WORD>(ctrl->m_nCtrlID);
  SendMessage(WM_COMMAND, w, reinterpret_cast<LPARAM>(ctrl));
}

afx::WindowEvents& CWnd::BackendEvents() {
  if (!m_pEvents) m_pEvents = std::make_unique<afx::WindowEventSink>(*this);
  return *m_pEvents;
}
