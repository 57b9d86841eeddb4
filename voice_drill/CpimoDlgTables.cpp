// CpimoDlg, table choice: a radio button per table makes it the chosen table, keeps
// the nine buttons exclusive, and fills the nine lines afresh.
#include "CpimoDlg.h"

void CpimoDlg::ChooseTable(int nTable) {
  m_nTable = nTable;
  // The platform groups "１" apart from "２" … "９", so the other eight are unchecked
  // here, in ascending order of identifier.
  for (int id = 1000; id <= 1007; ++id)
    if (id != 998 + nTable) CheckDlgButton(id, BST_UNCHECKED);
  if (nTable != 1) CheckDlgButton(1036, BST_UNCHECKED);
}

BOOL CpimoDlg::FillTable(int nTable) {
  for (int i = 0; i < 9; ++i) {
    m_nLeft[i] = nTable;
    m_nRight[i] = i + 1;
  }
  for (auto& s : m_strAnswer) s = "";
  for (auto& s : m_strMark) s = "";
  UpdateData(FALSE);
  return TRUE;
}

#define PIMO_DEFINE_TABLE(N)                    \
  void CpimoDlg::OnTable##N() {                 \
    ChooseTable(N);                             \
    SetupTable##N();                            \
  }                                             \
  BOOL CpimoDlg::SetupTable##N() { return FillTable(N); }
PIMO_FOR_EACH_LINE(PIMO_DEFINE_TABLE)
#undef PIMO_DEFINE_TABLE
