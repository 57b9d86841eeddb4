// CWnd: a window as the program sees it: a dialog window, or one of its controls.
// Dispatches messages through the message map and keeps the data-exchange notification
// lock-out. The window backend's events for the dialog reach it through its
// WindowEventSink, as window messages.
#pragma once

#include <map>
#include <memory>

#include "CCmdTarget.h"
#include "CDC.h"
#include "CMenu.h"
#include "CRect.h"
#include "CString.h"

class CDataExchange;
namespace afx {
struct DialogTemplate;
class DialogManager;
class WindowEvents;
class WindowEventSink;
}  // namespace afx

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND GetSafeHwnd() const { return m_hWnd; }
  HWND m_hWnd = nullptr;

  // Data exchange: TRUE copies the controls into the members, FALSE the other way.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  CWnd* GetDlgItem(int nID);
  int GetDlgCtrlID() const { return m_nCtrlID; }
  void SetDlgItemText(int nID, LPCSTR lpszString);
  int GetDlgItemText(int nID, CString& rString) const;
  void SetWindowText(LPCSTR lpszString);
  void GetWindowText(CString& rString) const;
  void GetClientRect(LPRECT lpRect) const;
  BOOL IsIconic() const;
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  CMenu* GetSystemMenu(BOOL bRevert);
  BOOL EnableWindow(BOOL bEnable = TRUE);
  CWnd* SetFocus();
  CWnd* GetParent() const { return m_pParentWnd; }

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual BOOL DestroyWindow();

  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();

  // True while UpdateData runs on this window.
  bool exchangeRunning() const { return m_nExchangeDepth > 0; }

protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default();

  // The template item index of control nID, -1 when the window has none.
  int ItemIndex(int nID) const;
  const afx::DialogTemplate* windowTemplate() const { return m_pTemplate; }
  // The template and rules come first: the backend asks for colours while it builds
  // the window.
  void AttachTemplate(const afx::DialogTemplate* t, const afx::DialogManager* rules);
  void AttachNative(std::unique_ptr<afx::NativeWindow> native);
  void DetachNative();
  CWnd* m_pParentWnd = nullptr;

  // Where the window backend reports what happens to this window.
  afx::WindowEvents& BackendEvents();

private:
  friend class CPaintDC;
  friend class afx::WindowEventSink;
  CWnd* ControlWnd(int item);
  void SendControlNotification(int item, UINT code);

  std::unique_ptr<afx::NativeWindow> m_native;
  std::unique_ptr<afx::WindowEventSink> m_pEvents;
  const afx::DialogTemplate* m_pTemplate = nullptr;
  const afx::DialogManager* m_pRules = nullptr;
  std::map<int, std::unique_ptr<CWnd>> m_controls;  // by template item index
  std::unique_ptr<CMenu> m_pSysMenu;
  size_t m_nSysMenuOwnItems = 0;  // the window's own items at the start of m_pSysMenu
  CDC* m_pPaintTarget = nullptr;  // the paint context of the WM_PAINT being handled
  std::vector<afx::PaintOp> m_paintOps;
  int m_nCtrlID = 0;
  int m_nItem = -1;  // for a control: its template item index in m_pParentWnd
  int m_nExchangeDepth = 0;
};
