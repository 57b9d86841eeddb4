// CDataExchange: one run of data exchange between a dialog's members and its controls,
// and the DDX_Text routines that move one value each way.
#pragma once

#include "CString.h"

class CWnd;

class CDataExchange {
public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  const BOOL m_bSaveAndValidate;  // TRUE: controls -> members
  CWnd* const m_pDlgWnd;

  // Marks the exchange as failed; later DDX calls of the same run do nothing.
  void Fail() { m_bFailed = true; }
  bool failed() const { return m_bFailed; }

  // Reads the text of control nID; false when the window has no such control.
  bool ReadText(int nIDC, std::string& out) const;
  // Writes the text of control nID. A control that already shows exactly this text is
  // left alone: no change notification, caret and selection kept.
  void WriteText(int nIDC, const std::string& text) const;

private:
  bool m_bFailed = false;
};

void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
