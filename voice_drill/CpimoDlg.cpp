// CpimoDlg: construction, data exchange, the message map, the launch button of the
// practice sheet and the green-on-black control colours.
#include "CpimoDlg.h"

IMPLEMENT_DYNAMIC(CpimoDlg, CDialog)

namespace {
constexpr UINT kTemplate = 130;
}

CpimoDlg::CpimoDlg(CWnd* pParent) : CDialog(kTemplate, pParent) {
  for (int i = 0; i < 9; ++i) {
    m_nLeft[i] = 0;
    m_nRight[i] = 0;
  }
  // The chosen table stays outside 1 to 9 until a table is picked; every reader acts
  // only on 1 to 9. The scratch members are written before they are read.
  m_nTable = 0;
  m_nLength = 0;
  m_nVoiceLine = 0;
  m_nCheckLine = 0;
}

CpimoDlg::~CpimoDlg() = default;

void CpimoDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 9; ++i) DDX_Text(pDX, 1008 + i, m_nLeft[i]);
  for (int i = 0; i < 9; ++i) DDX_Text(pDX, 1017 + i, m_nRight[i]);
  for (int i = 0; i < 9; ++i) DDX_Text(pDX, 1026 + i, m_strAnswer[i]);
  for (int i = 0; i < 9; ++i) DDX_Text(pDX, 1037 + i, m_strMark[i]);
}

// The ten digit buttons of line r (r >= 2): "０" … "９" are 1134 + 10r + d.
#define PIMO_DIGITS_OF_LINE(r)                                                                               \
  ON_BN_CLICKED(1134 + 10 * (r) + 0, OnDigit) ON_BN_CLICKED(1134 + 10 * (r) + 1, OnDigit)                    \
  ON_BN_CLICKED(1134 + 10 * (r) + 2, OnDigit) ON_BN_CLICKED(1134 + 10 * (r) + 3, OnDigit)                    \
  ON_BN_CLICKED(1134 + 10 * (r) + 4, OnDigit) ON_BN_CLICKED(1134 + 10 * (r) + 5, OnDigit)                    \
  ON_BN_CLICKED(1134 + 10 * (r) + 6, OnDigit) ON_BN_CLICKED(1134 + 10 * (r) + 7, OnDigit)                    \
  ON_BN_CLICKED(1134 + 10 * (r) + 8, OnDigit) ON_BN_CLICKED(1134 + 10 * (r) + 9, OnDigit)

BEGIN_MESSAGE_MAP(CpimoDlg, CDialog)
  // Table choice: "１" is 1036, "２" … "９" are 1000 … 1007.
  ON_BN_CLICKED(1036, OnTable1)
  ON_BN_CLICKED(1000, OnTable2)
  ON_BN_CLICKED(1001, OnTable3)
  ON_BN_CLICKED(1002, OnTable4)
  ON_BN_CLICKED(1003, OnTable5)
  ON_BN_CLICKED(1004, OnTable6)
  ON_BN_CLICKED(1005, OnTable7)
  ON_BN_CLICKED(1006, OnTable8)
  ON_BN_CLICKED(1007, OnTable9)
  // Keypad: the "０" of line 1 is 1035, its other digits 1145 … 1153.
  ON_BN_CLICKED(1035, OnDigit)
  ON_BN_CLICKED(1145, OnDigit)
  ON_BN_CLICKED(1146, OnDigit)
  ON_BN_CLICKED(1147, OnDigit)
  ON_BN_CLICKED(1148, OnDigit)
  ON_BN_CLICKED(1149, OnDigit)
  ON_BN_CLICKED(1150, OnDigit)
  ON_BN_CLICKED(1151, OnDigit)
  ON_BN_CLICKED(1152, OnDigit)
  ON_BN_CLICKED(1153, OnDigit)
  PIMO_DIGITS_OF_LINE(2)
  PIMO_DIGITS_OF_LINE(3)
  PIMO_DIGITS_OF_LINE(4)
  PIMO_DIGITS_OF_LINE(5)
  PIMO_DIGITS_OF_LINE(6)
  PIMO_DIGITS_OF_LINE(7)
  PIMO_DIGITS_OF_LINE(8)
  PIMO_DIGITS_OF_LINE(9)
  ON_BN_CLICKED(1234, OnClearLine)
  ON_BN_CLICKED(1235, OnClearLine)
  ON_BN_CLICKED(1236, OnClearLine)
  ON_BN_CLICKED(1237, OnClearLine)
  ON_BN_CLICKED(1238, OnClearLine)
  ON_BN_CLICKED(1239, OnClearLine)
  ON_BN_CLICKED(1240, OnClearLine)
  ON_BN_CLICKED(1241, OnClearLine)
  ON_BN_CLICKED(1242, OnClearLine)
  ON_BN_CLICKED(1264, OnAllClear)
  ON_BN_CLICKED(1263, OnJudge)
  // "音声" of lines 1 … 9.
  ON_BN_CLICKED(1243, OnVoice1)
  ON_BN_CLICKED(1244, OnVoice2)
  ON_BN_CLICKED(1245, OnVoice3)
  ON_BN_CLICKED(1246, OnVoice4)
  ON_BN_CLICKED(1247, OnVoice5)
  ON_BN_CLICKED(1248, OnVoice6)
  ON_BN_CLICKED(1249, OnVoice7)
  ON_BN_CLICKED(1250, OnVoice8)
  ON_BN_CLICKED(1251, OnVoice9)
  // "正解" of lines 1 … 9 (1257 is no control).
  ON_BN_CLICKED(1252, OnCorrect1)
  ON_BN_CLICKED(1253, OnCorrect2)
  ON_BN_CLICKED(1254, OnCorrect3)
  ON_BN_CLICKED(1255, OnCorrect4)
  ON_BN_CLICKED(1256, OnCorrect5)
  ON_BN_CLICKED(1259, OnCorrect6)
  ON_BN_CLICKED(1260, OnCorrect7)
  ON_BN_CLICKED(1261, OnCorrect8)
  ON_BN_CLICKED(1262, OnCorrect9)
  // Numerals, left to right.
  ON_BN_CLICKED(1258, OnNumeral1)
  ON_BN_CLICKED(1265, OnNumeral2)
  ON_BN_CLICKED(1266, OnNumeral3)
  ON_BN_CLICKED(1273, OnNumeral4L)
  ON_BN_CLICKED(1267, OnNumeral4R)
  ON_BN_CLICKED(1268, OnNumeral5)
  ON_BN_CLICKED(1269, OnNumeral6)
  ON_BN_CLICKED(1274, OnNumeral7L)
  ON_BN_CLICKED(1270, OnNumeral7R)
  ON_BN_CLICKED(1271, OnNumeral8)
  ON_BN_CLICKED(1275, OnNumeral9L)
  ON_BN_CLICKED(1272, OnNumeral9R)
  ON_BN_CLICKED(1048, OnPracticeSheet)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

void CpimoDlg::OnPracticeSheet() { WinExec("pimox", SW_SHOW); }

HBRUSH CpimoDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  pDC->SetTextColor(RGB(0, 255, 0));
  pDC->SetBkColor(RGB(0, 0, 0));
  return hbr;
}
