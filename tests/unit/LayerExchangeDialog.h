// LayerExchangeDialog: a test dialog over the voice drill's template 130 that binds one
// answer edit (1026) and one number edit (1008) to members and counts the change
// notifications of that answer edit, so that tests can watch data exchange and
// notifications meet.
#pragma once

#include "afxwin.h"

class LayerExchangeDialog : public CDialog {
public:
  LayerExchangeDialog() : CDialog(130) {}

  CString m_strText;
  int m_nNumber = 0;
  int m_nChanges = 0;          // EN_CHANGE notifications of 1026 that reached the handler
  int m_nExchanges = 0;        // DoDataExchange runs
  bool m_bRunningSeen = false;  // exchangeRunning() as seen from inside the exchange

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    ++m_nExchanges;
    m_bRunningSeen = exchangeRunning();
    DDX_Text(pDX, 1008, m_nNumber);
    DDX_Text(pDX, 1026, m_strText);
  }
  afx_msg void OnTextChange() { ++m_nChanges; }

  DECLARE_MESSAGE_MAP()
};
