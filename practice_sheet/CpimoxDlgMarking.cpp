// CpimoxDlg, the sheet's work: each change of an answer field marks that answer "○"
// or "×"; each table's clear button empties its nine answers and marks.
#include "CpimoxDlg.h"

#include <string>

namespace {
// The right answer of problem i: its product in ASCII digits, no sign, spaces or
// leading zeros.
CString ExpectedAnswer(int i) { return CString(std::to_string((i / 9 + 2) * (i % 9 + 1))); }
}  // namespace

void CpimoxDlg::OnChangeAnswer() {
  // The sender is the answer field 1000 + i.
  const int i = LOWORD(GetCurrentMessage()->wParam) - 1000;
  if (i < 0 || i >= 72) return;  // not an answer field
  UpdateData(TRUE);
  // Byte for byte: no trimming, no number parsing, no width folding.
  if (m_strAnswer[i] == ExpectedAnswer(i))
    m_strMark[i] = "○";
  else
    m_strMark[i] = "×";
  // Only the one mark differs from its field; the others are left as they are, and
  // the notifications of this write are not acted on.
  UpdateData(FALSE);
}

// The other members already mirror their fields, so clearing reads nothing first.
#define PIMOX_DEFINE_CLEAR(T, ID)                                   \
  void CpimoxDlg::OnClearTable##T() {                               \
    for (int m = 0; m < 9; ++m) m_strAnswer[9 * ((T) - 2) + m] = ""; \
    for (int m = 0; m < 9; ++m) m_strMark[9 * ((T) - 2) + m] = "";   \
    UpdateData(FALSE);                                              \
  }
PIMOX_FOR_EACH_TABLE(PIMOX_DEFINE_CLEAR)
#undef PIMOX_DEFINE_CLEAR
