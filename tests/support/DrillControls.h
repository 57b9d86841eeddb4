// DrillControls: the drill dialog's control identifiers and small helpers that drive
// its real window in tests: clicks, keypad digits, reading edits.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "CpimoDlg.h"
#include "DialogTestEnvironment.h"
#include "resource.h"

namespace drill {

inline const QString kRight = QStringLiteral("正");
inline const QString kWrong = QStringLiteral("誤");

// Controls of line r (1 to 9), named in the drill's resource.h.
inline int LeftEdit(int r) { return pimo::kLeftEdit[r - 1]; }
inline int RightEdit(int r) { return pimo::kRightEdit[r - 1]; }
inline int AnswerEdit(int r) { return pimo::kAnswerEdit[r - 1]; }
inline int MarkEdit(int r) { return pimo::kMarkEdit[r - 1]; }
inline int DigitButton(int r, int d) { return pimo::kDigitButton[r - 1][d]; }
inline int ClearButton(int r) { return pimo::kClearButton[r - 1]; }
inline int VoiceButton(int r) { return pimo::kVoiceButton[r - 1]; }
inline int CorrectButton(int r) { return pimo::kCorrectButton[r - 1]; }
inline int TableRadio(int t) { return pimo::kTableRadio[t - 1]; }
constexpr int kJudge = IDC_JUDGE;
constexpr int kAllClear = IDC_ALL_CLEAR;
// Numeral buttons from left to right.
inline constexpr const auto& kNumerals = pimo::kNumeral;

inline QLineEdit* Edit(CWnd& dlg, int id) { return qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, id)); }
inline QString Text(CWnd& dlg, int id) { return Edit(dlg, id)->text(); }
inline bool Checked(CWnd& dlg, int id) {
  return qobject_cast<QAbstractButton*>(DialogTestEnvironment::Control(dlg, id))->isChecked();
}
inline void Click(CWnd& dlg, int id) {
  QWidget* w = DialogTestEnvironment::Control(dlg, id);
  QVERIFY2(w != nullptr, qPrintable(QString("no control %1").arg(id)));
  QTest::mouseClick(w, Qt::LeftButton);
}
// Digits pressed one after another on the keypad of line r.
inline void PressDigits(CWnd& dlg, int r, const QString& digits) {
  for (QChar c : digits) Click(dlg, DigitButton(r, c.digitValue()));
}
inline QStringList Marks(CWnd& dlg) {
  QStringList m;
  for (int r = 1; r <= 9; ++r) m << Text(dlg, MarkEdit(r));
  return m;
}

// A shown drill dialog that is destroyed at the end of the case.
struct OpenDialog {
  CpimoDlg dlg;
  OpenDialog() { dlg.Create(); }
  ~OpenDialog() { dlg.DestroyWindow(); }
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;
};

}  // namespace drill
