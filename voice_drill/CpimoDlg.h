// CpimoDlg: the drill dialog. Its members hold the whole state of a drill: the chosen
// table and, for each of the nine lines, multiplicand, multiplier, answer and verdict,
// exchanged with the dialog's edit controls by data exchange.
#pragma once

#include "afxwin.h"

// The handler families, one member per table or line.
#define PIMO_FOR_EACH_LINE(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)
#define PIMO_FOR_EACH_NUMERAL(X) \
  X(1, 462) X(2, 463) X(3, 464) X(4L, 465) X(4R, 466) X(5, 467) X(6, 468) X(7L, 469) X(7R, 470) X(8, 471) X(9L, 472) X(9R, 473)

class CpimoDlg : public CDialog {
  DECLARE_DYNAMIC(CpimoDlg)
public:
  explicit CpimoDlg(CWnd* pParent = nullptr);
  ~CpimoDlg() override;

  int m_nTable;
  int m_nLength;
  int m_nVoiceLine;
  int m_nCheckLine;
  CString m_strWork;
  int m_nLeft[9];
  int m_nRight[9];
  CString m_strAnswer[9];
  CString m_strMark[9];

  // Fill the nine lines for table N (the first nine operations added) …
#define PIMO_DECLARE_SETUP(N) virtual BOOL SetupTable##N();
  PIMO_FOR_EACH_LINE(PIMO_DECLARE_SETUP)
#undef PIMO_DECLARE_SETUP
  // … and judge the nine answers against table N (the last nine).
#define PIMO_DECLARE_JUDGE(N) virtual BOOL JudgeTable##N();
  PIMO_FOR_EACH_LINE(PIMO_DECLARE_JUDGE)
#undef PIMO_DECLARE_JUDGE

protected:
  void DoDataExchange(CDataExchange* pDX) override;

#define PIMO_DECLARE_LINE_HANDLERS(N) \
  afx_msg void OnTable##N();          \
  afx_msg void OnVoice##N();          \
  afx_msg void OnCorrect##N();
  PIMO_FOR_EACH_LINE(PIMO_DECLARE_LINE_HANDLERS)
#undef PIMO_DECLARE_LINE_HANDLERS
#define PIMO_DECLARE_NUMERAL(K, ID) afx_msg void OnNumeral##K();
  PIMO_FOR_EACH_NUMERAL(PIMO_DECLARE_NUMERAL)
#undef PIMO_DECLARE_NUMERAL
  afx_msg void OnDigit();
  afx_msg void OnClearLine();
  afx_msg void OnAllClear();
  afx_msg void OnJudge();
  afx_msg void OnPracticeSheet();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  DECLARE_MESSAGE_MAP()

private:
  void ChooseTable(int nTable);
  BOOL FillTable(int nTable);
  BOOL JudgeAgainst(const char* const expected[9]);
  void PlayLine(int nLine, int nFirstRecording);
};
