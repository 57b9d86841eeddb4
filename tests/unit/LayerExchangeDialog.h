// LayerExchangeDialog: a test dialog over the voice drill's template 130 that binds one
// answer edit (IDC_ANSWER1) and one number edit (IDC_LEFT1) to members and counts the
// change notifications of that answer edit, so that tests can watch data exchange and
// notifications meet.
#pragma once

#include "afxwin.h"
#include "resource.h"

class LayerExchangeDialog : public CDialog {
public:
  LayerExchangeDialog() : CDialog(IDD_PIMO_DIALOG) {}

  CString m_strText;
  int m_nNumber = 0;
  int m_nChanges = 0;          // EN_CHANGE notifications of IDC_ANSWER1 that reached the handler
  int m_nExchanges = 0;        // DoDataExchange runs
  bool m_bRunningSeen = false;  // exchangeRunning() as seen from inside the exchange

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    ++m_nExchanges;
    m_bRunningSeen = exchangeRunning();
    DDX_Text(pDX, IDC_LEFT1, m_nNumber);
    DDX_Text(pDX, IDC_ANSWER1, m_strText);
  }
  afx_msg void OnTextChange() { ++m_nChanges; }

  DECLARE_MESSAGE_MAP()
};
