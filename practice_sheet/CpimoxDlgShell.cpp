// CpimoxDlg, the window shell: the version item of the system menu, the window icons,
// the icon drawn while the sheet is minimised and the drag icon.
#include "CpimoxDlg.h"

#include "CVersionInfoDlg.h"

namespace {
constexpr UINT kVersionCommand = 0x0010;
constexpr UINT kVersionMenuText = 101;
}  // namespace

BOOL CpimoxDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CMenu* pSysMenu = GetSystemMenu(FALSE); pSysMenu != nullptr) {
    CString strVersionMenu;
    strVersionMenu.LoadString(kVersionMenuText);
    if (!strVersionMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, kVersionCommand, strVersionMenu);
    }
  }
  SetIcon(m_hDialogIcon, TRUE);
  SetIcon(m_hDialogIcon, FALSE);
  // The platform puts the focus on the first tab stop.
  return TRUE;
}

void CpimoxDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // The low four bits of a system command are the system's own.
  if ((nID & 0xFFF0) == kVersionCommand) {
    CVersionInfoDlg dlgVersion;
    dlgVersion.DoModal();
  } else {
    CDialog::OnSysCommand(nID, lParam);
  }
}

void CpimoxDlg::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  // The icon centred in the client area.
  const int cxIcon = GetSystemMetrics(SM_CXICON);
  const int cyIcon = GetSystemMetrics(SM_CYICON);
  CRect rect;
  GetClientRect(&rect);
  const int x = (rect.Width() - cxIcon + 1) / 2;
  const int y = (rect.Height() - cyIcon + 1) / 2;
  dc.DrawIcon(x, y, m_hDialogIcon);
}

HCURSOR CpimoxDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hDialogIcon); }
