// CpimoxDlg: the practice sheet. Its members hold the text of the seventy-two answer
// fields of the tables 2 to 9 and of the marks beside them, exchanged with the
// dialog's edit controls by data exchange. Problem t x m has the index 9(t-2) + m-1.
#pragma once

#include "afxwin.h"

// The tables of the sheet, each with the identifier of its clear button.
#define PIMOX_FOR_EACH_TABLE(X) \
  X(2, 1126) X(3, 1127) X(4, 1129) X(5, 1130) X(6, 1132) X(7, 1131) X(8, 1133) X(9, 1134)

class CpimoxDlg : public CDialog {
  DECLARE_DYNAMIC(CpimoxDlg)
public:
  explicit CpimoxDlg(CWnd* pParent = nullptr);
  ~CpimoxDlg() override;

  HICON m_hDialogIcon;
  CString m_strAnswer[72];
  CString m_strMark[72];

  // The control identifiers of problem i's answer and mark fields.
  static constexpr int AnswerId(int i) { return 1000 + i; }
  static constexpr int MarkId(int i) { return i < 54 ? 1072 + i : 1081 + i; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnChangeAnswer();
#define PIMOX_DECLARE_CLEAR(T, ID) afx_msg void OnClearTable##T();
  PIMOX_FOR_EACH_TABLE(PIMOX_DECLARE_CLEAR)
#undef PIMOX_DECLARE_CLEAR

  DECLARE_MESSAGE_MAP()
};
