// CpimoDlg, judging: "解答" runs the judge of the chosen table, which compares each
// line's answer with the table's product, text against text, and shows each verdict
// as soon as it is written.
#include "CpimoDlg.h"

namespace {
// The products of each table in half-width digits, line 1 to 9.
const char* const kExpected[9][9] = {
    {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
    {"2", "4", "6", "8", "10", "12", "14", "16", "18"},
    {"3", "6", "9", "12", "15", "18", "21", "24", "27"},
    {"4", "8", "12", "16", "20", "24", "28", "32", "36"},
    {"5", "10", "15", "20", "25", "30", "35", "40", "45"},
    {"6", "12", "18", "24", "30", "36", "42", "48", "54"},
    {"7", "14", "21", "28", "35", "42", "49", "56", "63"},
    {"8", "16", "24", "32", "40", "48", "56", "64", "72"},
    {"9", "18", "27", "36", "45", "54", "63", "72", "81"},
};
}  // namespace

void CpimoDlg::OnJudge() {
#define PIMO_JUDGE_IF_CHOSEN(N) \
  if (m_nTable == N) JudgeTable##N();
  PIMO_FOR_EACH_LINE(PIMO_JUDGE_IF_CHOSEN)
#undef PIMO_JUDGE_IF_CHOSEN
}

BOOL CpimoDlg::JudgeAgainst(const char* const expected[9]) {
  UpdateData(TRUE);
  for (int r = 1; r <= 9; ++r) {
    m_nCheckLine = m_nRight[r - 1];
    m_strWork = m_strAnswer[r - 1];
    if (m_nCheckLine != r) continue;  // a line not set up keeps its verdict
    m_strMark[r - 1] = (m_strWork == expected[r - 1]) ? "正" : "誤";
    UpdateData(FALSE);
  }
  return TRUE;
}

#define PIMO_DEFINE_JUDGE(N) \
  BOOL CpimoDlg::JudgeTable##N() { return JudgeAgainst(kExpected[(N)-1]); }
PIMO_FOR_EACH_LINE(PIMO_DEFINE_JUDGE)
#undef PIMO_DEFINE_JUDGE
