// CpimoDlg, the keypad: digit buttons append to their line's answer, "Ｃ" clears a
// line, "ALL C" clears every answer and verdict. None reads the controls first.
#include "CpimoDlg.h"

void CpimoDlg::OnDigit() {
  // The sender names line and digit: 1134 + 10·line + digit, and 1035 for the "０"
  // of line 1.
  const int id = LOWORD(GetCurrentMessage()->wParam);
  const int line = id == 1035 ? 1 : (id - 1134) / 10;
  const int digit = id == 1035 ? 0 : (id - 1134) % 10;
  if (id != 1035 && (id < 1145 || id > 1233)) return;  // not a digit button
  const char text[2] = {static_cast<char>('0' + digit), '\0'};
  CString& answer = m_strAnswer[line - 1];
  m_nLength = answer.GetLength();
  if (m_nLength == 0)
    answer = text;
  else
    answer = answer + text;
  UpdateData(FALSE);
}

void CpimoDlg::OnClearLine() {
  const int line = LOWORD(GetCurrentMessage()->wParam) - 1233;
  if (line < 1 || line > 9) return;  // not a line's "Ｃ"
  m_strAnswer[line - 1] = "";
  m_strMark[line - 1] = "";
  UpdateData(FALSE);
}

void CpimoDlg::OnAllClear() {
  for (auto& s : m_strAnswer) s = "";
  for (auto& s : m_strMark) s = "";
  UpdateData(FALSE);
}
