// DrillControls: the drill dialog's control identifiers and small helpers that drive
// its real window in tests: clicks, keypad digits, reading edits.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "CpimoDlg.h"
#include "DialogTestEnvironment.h"

namespace drill {

inline const QString kRight = QStringLiteral("正");
inline const QString kWrong = QStringLiteral("誤");

// Controls of line r (1 to 9).
inline int LeftEdit(int r) { return 1007 + r; }
inline int RightEdit(int r) { return 1016 + r; }
inline int AnswerEdit(int r) { return 1025 + r; }
inline int MarkEdit(int r) { return 1036 + r; }
inline int DigitButton(int r, int d) { return (r == 1 && d == 0) ? 1035 : 1134 + 10 * r + d; }
inline int ClearButton(int r) { return 1233 + r; }
inline int VoiceButton(int r) { return 1242 + r; }
inline int CorrectButton(int r) { return r <= 5 ? 1251 + r : 1253 + r; }
inline int TableRadio(int t) { return t == 1 ? 1036 : 998 + t; }
constexpr int kJudge = 1263;
constexpr int kAllClear = 1264;
// Numeral buttons from left to right.
constexpr int kNumerals[12] = {1258, 1265, 1266, 1273, 1267, 1268, 1269, 1274, 1270, 1271, 1275, 1272};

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
