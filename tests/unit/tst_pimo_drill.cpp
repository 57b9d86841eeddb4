// The drill through its real window (offscreen), driven only by clicks on the real
// controls and by typing: table choice, the keypad, judging, the voice buttons and the
// one-time warning when recordings cannot be played.
#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "CpimoDlg.h"
#include "DialogTestEnvironment.h"
#include "DrillControls.h"
#include "PlayVoice.h"
#include "resource.h"

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

using Env = DialogTestEnvironment;
using namespace drill;

const char* const kWarning =
    "音声を再生する事ができません。\nこのﾃﾞﾓはｻｳﾝﾄﾞｶｰﾄﾞを使用して実行する事をお薦めします。";


// Typing into an answer edit as the child would: focus, then keys.
void Type(CWnd& dlg, int r, const QString& text) {
  QLineEdit* e = Edit(dlg, AnswerEdit(r));
  e->setFocus();
  QTest::keyClicks(e, text);
}
// Text committed by an input method (full-width digits cannot be typed as keys).
void Commit(CWnd& dlg, int r, const QString& text) {
  QLineEdit* e = Edit(dlg, AnswerEdit(r));
  e->setFocus();
  QInputMethodEvent ev;
  ev.setCommitString(text);
  QApplication::sendEvent(e, &ev);
}
// The texts of every edit of the dialog (the 36 bound ones), for "nothing changed".
QStringList Screen(CWnd& dlg) {
  QStringList all;
  for (int r = 1; r <= 9; ++r)
    all << Text(dlg, LeftEdit(r)) << Text(dlg, RightEdit(r)) << Text(dlg, AnswerEdit(r)) << Text(dlg, MarkEdit(r));
  return all;
}
QStringList Answers(CWnd& dlg) {
  QStringList a;
  for (int r = 1; r <= 9; ++r) a << Text(dlg, AnswerEdit(r));
  return a;
}
QStringList Nine(const QString& s) {
  QStringList l;
  for (int i = 0; i < 9; ++i) l << s;
  return l;
}


}  // namespace

class TestPimoDrill : public QObject {
  Q_OBJECT
private slots:
  void init() {
    Env::Install();
    g_bSoundWarned = FALSE;
  }

  // --- Table choice -----------------------------------------------------------------

  void choosingATableFillsTheColumnsAndEmptiesTheLines_data() {
    QTest::addColumn<int>("table");
    for (int t = 1; t <= 9; ++t) QTest::addRow("table %d", t) << t;
  }
  void choosingATableFillsTheColumnsAndEmptiesTheLines() {
    QFETCH(int, table);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    // Something on every line first: keypad digits and a verdict from a judged table.
    Click(dlg, TableRadio(table == 9 ? 8 : 9));
    for (int r = 1; r <= 9; ++r) PressDigits(dlg, r, "7");
    Click(dlg, kJudge);
    QCOMPARE(Marks(dlg).count(kWrong) + Marks(dlg).count(kRight), 9);

    Click(dlg, TableRadio(table));
    QCOMPARE(dlg.m_nTable, table);
    for (int r = 1; r <= 9; ++r) {
      QCOMPARE(Text(dlg, LeftEdit(r)), QString::number(table));
      QCOMPARE(Text(dlg, RightEdit(r)), QString::number(r));
      QCOMPARE(dlg.m_nLeft[r - 1], table);
      QCOMPARE(dlg.m_nRight[r - 1], r);
    }
    QCOMPARE(Answers(dlg), Nine(QString()));
    QCOMPARE(Marks(dlg), Nine(QString()));
    for (int r = 1; r <= 9; ++r) {
      QVERIFY(dlg.m_strAnswer[r - 1].IsEmpty());
      QVERIFY(dlg.m_strMark[r - 1].IsEmpty());
    }
    // Exactly the clicked radio button is checked.
    for (int t = 1; t <= 9; ++t) QCOMPARE(Checked(dlg, TableRadio(t)), t == table);

    // Clicking the checked button again starts the drill afresh; it stays checked.
    PressDigits(dlg, 4, "12");
    Click(dlg, kJudge);
    Click(dlg, TableRadio(table));
    QCOMPARE(Answers(dlg), Nine(QString()));
    QCOMPARE(Marks(dlg), Nine(QString()));
    QCOMPARE(Text(dlg, LeftEdit(9)), QString::number(table));
    for (int t = 1; t <= 9; ++t) QCOMPARE(Checked(dlg, TableRadio(t)), t == table);
  }

  void keypadDigitsBeforeAnyChoiceAreShownThenEmptiedByIt() {
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    PressDigits(dlg, 1, "3");
    PressDigits(dlg, 9, "45");
    QCOMPARE(Text(dlg, AnswerEdit(1)), QStringLiteral("3"));
    QCOMPARE(Text(dlg, AnswerEdit(9)), QStringLiteral("45"));
    QCOMPARE(Text(dlg, LeftEdit(1)), QStringLiteral("0"));  // columns untouched by the keypad
    Click(dlg, TableRadio(6));
    QCOMPARE(Answers(dlg), Nine(QString()));
  }

  // The radio button "１" lies in another control group than "２" … "９"; the drill
  // keeps all nine exclusive itself.
  void onlyTheLastChosenRadioButtonIsChecked_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("5 then 1") << QList<int>{5, 1};
    QTest::newRow("1 then 5") << QList<int>{1, 5};
    QTest::newRow("5, 1, 5") << QList<int>{5, 1, 5};
    QTest::newRow("1, 5, 1") << QList<int>{1, 5, 1};
    QTest::newRow("2 then 9") << QList<int>{2, 9};
    QTest::newRow("9, 1, 2") << QList<int>{9, 1, 2};
    QTest::newRow("every table in turn, then 1") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
  }
  void onlyTheLastChosenRadioButtonIsChecked() {
    QFETCH(QList<int>, clicks);
    OpenDialog o;
    for (int t : clicks) Click(o.dlg, TableRadio(t));
    for (int t = 1; t <= 9; ++t) QCOMPARE(Checked(o.dlg, TableRadio(t)), t == clicks.back());
    QCOMPARE(o.dlg.m_nTable, clicks.back());
  }

  // --- Keypad -----------------------------------------------------------------------

  void digitsBuildTheAnswerOfTheirLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("digits");
    QTest::newRow("12 on line 3") << 3 << "12";
    QTest::newRow("0 on line 5") << 5 << "0";
    QTest::newRow("00 on line 5") << 5 << "00";
    QTest::newRow("leading zero kept") << 7 << "049";
    QTest::newRow("line 1 uses 1035 for zero") << 1 << "10";
    QTest::newRow("line 1, zeros only") << 1 << "000";
    QTest::newRow("every digit on line 9") << 9 << "0123456789";
    QTest::newRow("50 digits, wider than the edit") << 2 << QString("0123456789").repeated(5);
  }
  void digitsBuildTheAnswerOfTheirLine() {
    QFETCH(int, line);
    QFETCH(QString, digits);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(4));
    PressDigits(dlg, line, digits);
    // Half-width digits, whatever the full-width captions of the buttons.
    QCOMPARE(Text(dlg, AnswerEdit(line)), digits);
    QCOMPARE(QString::fromStdString(dlg.m_strAnswer[line - 1].str()), digits);
    for (int r = 1; r <= 9; ++r) {
      if (r == line) continue;
      QCOMPARE(Text(dlg, AnswerEdit(r)), QString());
      QVERIFY(dlg.m_strAnswer[r - 1].IsEmpty());
    }
    QCOMPARE(Marks(dlg), Nine(QString()));
    QCOMPARE(Text(dlg, LeftEdit(line)), QStringLiteral("4"));
  }

  void clearEmptiesOnlyItsOwnLine_data() {
    QTest::addColumn<int>("line");
    for (int r = 1; r <= 9; ++r) QTest::addRow("line %d", r) << r;
  }
  void clearEmptiesOnlyItsOwnLine() {
    QFETCH(int, line);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(2));
    for (int r = 1; r <= 9; ++r) PressDigits(dlg, r, QString::number(2 * r));  // all right
    Click(dlg, kJudge);
    QCOMPARE(Marks(dlg), Nine(kRight));
    Click(dlg, ClearButton(line));
    for (int r = 1; r <= 9; ++r) {
      QCOMPARE(Text(dlg, AnswerEdit(r)), r == line ? QString() : QString::number(2 * r));
      QCOMPARE(Text(dlg, MarkEdit(r)), r == line ? QString() : kRight);
    }
    // Clearing an empty line again changes nothing.
    const QStringList before = Screen(dlg);
    Click(dlg, ClearButton(line));
    QCOMPARE(Screen(dlg), before);
  }

  void allClearEmptiesAnswersAndVerdictsButKeepsTheColumns() {
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(8));
    for (int r = 1; r <= 9; ++r) PressDigits(dlg, r, QString::number(r));
    Click(dlg, kJudge);
    Click(dlg, kAllClear);
    QCOMPARE(Answers(dlg), Nine(QString()));
    QCOMPARE(Marks(dlg), Nine(QString()));
    for (int r = 1; r <= 9; ++r) {
      QCOMPARE(Text(dlg, LeftEdit(r)), QStringLiteral("8"));
      QCOMPARE(Text(dlg, RightEdit(r)), QString::number(r));
    }
    QCOMPARE(dlg.m_nTable, 8);
    QVERIFY(Checked(dlg, TableRadio(8)));
    // The table is still chosen: judging now marks every line wrong.
    Click(dlg, kJudge);
    QCOMPARE(Marks(dlg), Nine(kWrong));
  }

  // --- Judging ----------------------------------------------------------------------

  // One answer on one line; every other line stays empty and so is wrong.
  void judgesTheAnswerAsText_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("how");  // keypad, typed or committed by an input method
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("2x5 = 10 by keypad") << 2 << 5 << "keypad" << "10" << true;
    QTest::newRow("2x5 = 010 by keypad") << 2 << 5 << "keypad" << "010" << false;
    QTest::newRow("2x5 = 1 by keypad") << 2 << 5 << "keypad" << "1" << false;
    QTest::newRow("9x9 = 81 by keypad") << 9 << 9 << "keypad" << "81" << true;
    QTest::newRow("9x9 = 18 by keypad") << 9 << 9 << "keypad" << "18" << false;
    QTest::newRow("1x1 = 1 by keypad") << 1 << 1 << "keypad" << "1" << true;
    QTest::newRow("3x2 = 6 by keypad") << 3 << 2 << "keypad" << "6" << true;
    QTest::newRow("3x2 = 5 by keypad") << 3 << 2 << "keypad" << "5" << false;
    QTest::newRow("4x3 = 12 typed") << 4 << 3 << "typed" << "12" << true;
    QTest::newRow("4x3 = 012 typed") << 4 << 3 << "typed" << "012" << false;
    QTest::newRow("4x3 = space 12 typed") << 4 << 3 << "typed" << " 12" << false;
    QTest::newRow("4x3 = 12 space typed") << 4 << 3 << "typed" << "12 " << false;
    QTest::newRow("4x3 = +12 typed") << 4 << 3 << "typed" << "+12" << false;
    QTest::newRow("4x3 = 12.0 typed") << 4 << 3 << "typed" << "12.0" << false;
    QTest::newRow("4x3 = full-width 12 committed") << 4 << 3 << "ime" << "１２" << false;
    QTest::newRow("4x3 = half-width 12 committed") << 4 << 3 << "ime" << "12" << true;
    QTest::newRow("6x2 = full-width 12 committed") << 6 << 2 << "ime" << "１２" << false;
    QTest::newRow("7x6 = 42 typed") << 7 << 6 << "typed" << "42" << true;
    QTest::newRow("8x8 = 64 typed") << 8 << 8 << "typed" << "64" << true;
    QTest::newRow("5x7 = text typed") << 5 << 7 << "typed" << "abc" << false;
  }
  void judgesTheAnswerAsText() {
    QFETCH(int, table);
    QFETCH(int, line);
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(table));
    if (how == "keypad") PressDigits(dlg, line, answer);
    else if (how == "typed") Type(dlg, line, answer);
    else Commit(dlg, line, answer);
    QCOMPARE(Text(dlg, AnswerEdit(line)), answer);
    Click(dlg, kJudge);
    for (int r = 1; r <= 9; ++r) QCOMPARE(Text(dlg, MarkEdit(r)), (r == line && right) ? kRight : kWrong);
    // The answer itself is left as it was, and a second press writes the same verdicts.
    QCOMPARE(Text(dlg, AnswerEdit(line)), answer);
    QCOMPARE(QString::fromStdString(dlg.m_strAnswer[line - 1].str()), answer);
    const QStringList marks = Marks(dlg);
    Click(dlg, kJudge);
    QCOMPARE(Marks(dlg), marks);
  }

  void judgingEveryLineOfEveryTable_data() {
    QTest::addColumn<int>("table");
    for (int t = 1; t <= 9; ++t) QTest::addRow("table %d", t) << t;
  }
  void judgingEveryLineOfEveryTable() {
    QFETCH(int, table);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(table));
    Click(dlg, kJudge);
    QCOMPARE(Marks(dlg), Nine(kWrong));  // all empty
    // Odd lines right, even lines off by one.
    for (int r = 1; r <= 9; ++r) PressDigits(dlg, r, QString::number(table * r + (r % 2 == 0 ? 1 : 0)));
    Click(dlg, kJudge);
    for (int r = 1; r <= 9; ++r) QCOMPARE(Text(dlg, MarkEdit(r)), r % 2 == 1 ? kRight : kWrong);
  }

  void judgingBeforeAnyChoiceWritesNothing() {
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    PressDigits(dlg, 1, "1");
    Type(dlg, 2, "2");
    const QStringList before = Screen(dlg);
    Click(dlg, kJudge);
    QCOMPARE(Screen(dlg), before);
    for (int r = 1; r <= 9; ++r) QVERIFY(dlg.m_strMark[r - 1].IsEmpty());
    // Nothing was read either: the typed text never reached the member.
    QVERIFY(dlg.m_strAnswer[1].IsEmpty());
  }

  // Typed text reaches the members only through a handler that reads the controls;
  // any writing handler before that rewrites every answer edit from the members.
  void typedTextIsLostOnEveryLineByAWritingHandler_data() {
    QTest::addColumn<bool>("tableFirst");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QStringList>("answers");  // afterwards, lines 1 to 9
    // Before the typing, line 4 holds "3" from the keypad; then "12", "9" and "42" are
    // typed into lines 2, 4 and 7.
    const QStringList none{"", "", "", "", "", "", "", "", ""};
    const QStringList digit5{"", "", "", "3", "8", "", "", "", ""};
    const QStringList digit2{"", "1", "", "3", "", "", "", "", ""};
    const QStringList clear9{"", "", "", "3", "", "", "", "", ""};
    for (bool first : {true, false}) {
      const char* when = first ? "after a choice" : "before any choice";
      QTest::addRow("digit of line 5, %s", when) << first << QList<int>{DigitButton(5, 8)} << digit5;
      QTest::addRow("digit of line 2, %s", when) << first << QList<int>{DigitButton(2, 1)} << digit2;
      QTest::addRow("clear of line 9, %s", when) << first << QList<int>{ClearButton(9)} << clear9;
      QTest::addRow("all clear, %s", when) << first << QList<int>{kAllClear} << none;
      QTest::addRow("table radio, %s", when) << first << QList<int>{TableRadio(3)} << none;
    }
    // Judging reads nothing before a choice, so a digit afterwards still loses the text.
    QTest::newRow("judge before any choice, then a digit of line 5")
        << false << QList<int>{kJudge, DigitButton(5, 8)} << digit5;
  }
  void typedTextIsLostOnEveryLineByAWritingHandler() {
    QFETCH(bool, tableFirst);
    QFETCH(QList<int>, buttons);
    QFETCH(QStringList, answers);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    if (tableFirst) Click(dlg, TableRadio(6));
    PressDigits(dlg, 4, "3");
    Type(dlg, 2, "12");
    Type(dlg, 4, "9");
    Type(dlg, 7, "42");
    QCOMPARE(Text(dlg, AnswerEdit(2)), QStringLiteral("12"));
    QCOMPARE(Text(dlg, AnswerEdit(4)), QStringLiteral("39"));
    for (int b : buttons) Click(dlg, b);
    QCOMPARE(Answers(dlg), answers);
  }

  void typedTextSurvivesJudgingAndDigitsAppendToIt() {
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(2));
    Type(dlg, 2, "1");
    Type(dlg, 6, "12");
    Click(dlg, kJudge);
    QCOMPARE(Text(dlg, MarkEdit(2)), kWrong);
    QCOMPARE(Text(dlg, MarkEdit(6)), kRight);
    QCOMPARE(dlg.m_strAnswer[1], CString("1"));
    PressDigits(dlg, 2, "4");
    QCOMPARE(Text(dlg, AnswerEdit(2)), QStringLiteral("14"));
    QCOMPARE(Text(dlg, AnswerEdit(6)), QStringLiteral("12"));  // other typed lines kept too
    // The verdict written before the digit still stands beside the changed answer.
    QCOMPARE(Text(dlg, MarkEdit(2)), kWrong);
  }

  // The number and verdict edits take no typing; the answer edits take any text of
  // any length, read in full by judging.
  void onlyAnswerEditsTakeTyping_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("editable");
    QTest::newRow("multiplicand of line 1") << LeftEdit(1) << false;
    QTest::newRow("multiplier of line 9") << RightEdit(9) << false;
    QTest::newRow("verdict of line 5") << MarkEdit(5) << false;
    QTest::newRow("answer of line 5") << AnswerEdit(5) << true;
  }
  void onlyAnswerEditsTakeTyping() {
    QFETCH(int, edit);
    QFETCH(bool, editable);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(3));
    Click(dlg, kJudge);
    const QString before = Text(dlg, edit);
    QLineEdit* e = Edit(dlg, edit);
    e->setFocus();
    QTest::keyClicks(e, "12");
    // An input method serves the focused widget when it says it takes input-method
    // text; a read-only edit says no, and refuses a commit sent all the same.
    QCOMPARE(e->inputMethodQuery(Qt::ImEnabled).toBool(), editable);
    QInputMethodEvent ev;
    ev.setCommitString(QStringLiteral("４"));
    QApplication::sendEvent(e, &ev);
    QCOMPARE(Text(dlg, edit), editable ? QStringLiteral("12４") : before);
  }

  // The user's input stops at the edit control's limit of 32767 characters; what the
  // edit holds is read in full, and the keypad's digits go on past the limit.
  void anAnswerOfAnyLengthIsReadInFull() {
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(1));
    Commit(dlg, 1, QString("1").repeated(40000));
    QCOMPARE(Text(dlg, AnswerEdit(1)).size(), 32767);
    Click(dlg, kJudge);
    QCOMPARE(dlg.m_strAnswer[0].GetLength(), 32767);
    QCOMPARE(Text(dlg, MarkEdit(1)), kWrong);
    PressDigits(dlg, 1, "23");
    QCOMPARE(Text(dlg, AnswerEdit(1)).size(), 32769);
    Click(dlg, kJudge);
    QCOMPARE(dlg.m_strAnswer[0].GetLength(), 32769);
    QVERIFY(dlg.m_strAnswer[0].str().ends_with("123"));
  }

  void aVerdictStaysBesideAChangedAnswerUntilTheNextJudging() {
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(3));
    PressDigits(dlg, 2, "5");
    Click(dlg, kJudge);
    QCOMPARE(Text(dlg, MarkEdit(2)), kWrong);
    PressDigits(dlg, 3, "9");  // another line's digit does not touch line 2's verdict
    QCOMPARE(Text(dlg, MarkEdit(2)), kWrong);
    QCOMPARE(Text(dlg, MarkEdit(3)), kWrong);
    Click(dlg, ClearButton(2));
    QCOMPARE(Text(dlg, MarkEdit(2)), QString());
    PressDigits(dlg, 2, "6");
    Click(dlg, kJudge);
    QCOMPARE(Text(dlg, MarkEdit(2)), kRight);
    QCOMPARE(Text(dlg, MarkEdit(3)), kRight);
    PressDigits(dlg, 2, "6");  // now 66
    QCOMPARE(Text(dlg, AnswerEdit(2)), QStringLiteral("66"));
    QCOMPARE(Text(dlg, MarkEdit(2)), kRight);
    Click(dlg, kJudge);
    QCOMPARE(Text(dlg, MarkEdit(2)), kWrong);
  }

  // --- Voice buttons ----------------------------------------------------------------

  // Every one of the thirty buttons, for each table and before any choice (table 0).
  void eachVoiceButtonPlaysItsRecording_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("button");
    QTest::addColumn<std::vector<int>>("played");
    for (int t = 0; t <= 9; ++t) {
      for (int r = 1; r <= 9; ++r) {
        const std::vector<int> voice = t ? std::vector<int>{300 + 18 * (t - 1) + (r - 1)} : std::vector<int>{};
        const std::vector<int> answer = t ? std::vector<int>{309 + 18 * (t - 1) + (r - 1)} : std::vector<int>{};
        QTest::addRow("table %d, voice of line %d (%d)", t, r, VoiceButton(r)) << t << VoiceButton(r) << voice;
        QTest::addRow("table %d, answer of line %d (%d)", t, r, CorrectButton(r)) << t << CorrectButton(r) << answer;
      }
      for (int k = 1; k <= 12; ++k)
        QTest::addRow("table %d, numeral %d (%d)", t, k, kNumerals[k - 1])
            << t << kNumerals[k - 1] << std::vector<int>{461 + k};
    }
  }
  void eachVoiceButtonPlaysItsRecording() {
    QFETCH(int, table);
    QFETCH(int, button);
    QFETCH(std::vector<int>, played);
    // Before any choice: a dialog of its own. Otherwise one dialog serves every row,
    // each row choosing its table afresh.
    std::unique_ptr<OpenDialog> fresh;
    if (table == 0) fresh = std::make_unique<OpenDialog>();
    else if (!m_shared) m_shared = std::make_unique<OpenDialog>();
    CpimoDlg& d = fresh ? fresh->dlg : m_shared->dlg;
    if (table != 0) Click(d, TableRadio(table));
    Env::sound().Clear();
    Click(d, button);
    QCOMPARE(Env::PlayedIds(), played);
    QVERIFY(Env::messageBoxes().empty());
  }
  void cleanupTestCase() { m_shared.reset(); }

  void theSameButtonFollowsTheTableJustChosen_data() {
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("played");
    QTest::newRow("7: answer of line 6") << QList<int>{7} << IDC_CORRECT6 << 422;
    QTest::newRow("7: voice of line 9") << QList<int>{7} << IDC_VOICE9 << 416;
    QTest::newRow("1: voice of line 1") << QList<int>{1} << IDC_VOICE1 << 300;
    QTest::newRow("3 then 7: answer of line 6") << QList<int>{3, 7} << IDC_CORRECT6 << 422;
    QTest::newRow("7 then 3: answer of line 6") << QList<int>{7, 3} << IDC_CORRECT6 << 350;
    QTest::newRow("9 then 1: voice of line 5") << QList<int>{9, 1} << IDC_VOICE5 << 304;
    QTest::newRow("1 then 9: answer of line 9") << QList<int>{1, 9} << IDC_CORRECT9 << 461;
  }
  void theSameButtonFollowsTheTableJustChosen() {
    QFETCH(QList<int>, tables);
    QFETCH(int, button);
    QFETCH(int, played);
    OpenDialog o;
    for (int t : tables) {
      Click(o.dlg, TableRadio(t));
      Click(o.dlg, button);
    }
    QCOMPARE(Env::PlayedIds().back(), played);
    QCOMPARE(Env::PlayedIds().size(), size_t(tables.size()));
  }

  // "音声" and "正解" read the controls (typed answers reach the members) and write
  // nothing back; what was typed has no influence on what is played.
  void lineButtonsReadTheAnswersAndLeaveTheScreenAlone_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("played");
    QTest::newRow("voice of line 4") << VoiceButton(4) << 300 + 18 * 4 + 3;
    QTest::newRow("answer of line 4") << CorrectButton(4) << 309 + 18 * 4 + 3;
    QTest::newRow("answer of line 9") << CorrectButton(9) << 309 + 18 * 4 + 8;
  }
  void lineButtonsReadTheAnswersAndLeaveTheScreenAlone() {
    QFETCH(int, button);
    QFETCH(int, played);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(5));
    PressDigits(dlg, 1, "5");
    Click(dlg, kJudge);  // verdicts on screen
    Type(dlg, 4, "20");
    Type(dlg, 9, "x y");
    QLineEdit* typed = Edit(dlg, AnswerEdit(9));
    typed->setCursorPosition(1);
    const QStringList before = Screen(dlg);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int r = 1; r <= 9; ++r)
      for (int id : {LeftEdit(r), RightEdit(r), AnswerEdit(r), MarkEdit(r)})
        spies.push_back(std::make_unique<QSignalSpy>(Edit(dlg, id), &QLineEdit::textChanged));
    Env::sound().Clear();
    Click(dlg, button);
    QCOMPARE(Env::PlayedIds(), std::vector<int>{played});
    QCOMPARE(Screen(dlg), before);
    for (const auto& s : spies) QCOMPARE(s->count(), 0);
    QCOMPARE(typed->cursorPosition(), 1);
    QCOMPARE(dlg.m_strAnswer[3], CString("20"));
    QCOMPARE(dlg.m_strAnswer[8], CString("x y"));
    QCOMPARE(dlg.m_strAnswer[0], CString("5"));
    QCOMPARE(dlg.m_strMark[0], CString("正"));
    // Having been read, the typed text now survives a digit press and is appended to.
    PressDigits(dlg, 4, "0");
    QCOMPARE(Text(dlg, AnswerEdit(4)), QStringLiteral("200"));
    QCOMPARE(Text(dlg, AnswerEdit(9)), QStringLiteral("x y"));
  }

  // --- Playback failure -------------------------------------------------------------

  void theFirstFailureWarnsOnceAndLaterOnesAreSilent_data() {
    QTest::addColumn<QList<int>>("buttons");  // pressed with table 2 chosen
    QTest::newRow("numeral") << QList<int>{IDC_NUMERAL1};
    QTest::newRow("voice of a line") << QList<int>{VoiceButton(3)};
    QTest::newRow("answer of a line") << QList<int>{CorrectButton(6)};
    QTest::newRow("numeral three times") << QList<int>{IDC_NUMERAL9R, IDC_NUMERAL9R, IDC_NUMERAL9R};
    QTest::newRow("every kind in turn") << QList<int>{VoiceButton(1), CorrectButton(1), IDC_NUMERAL9L, VoiceButton(9)};
  }
  void theFirstFailureWarnsOnceAndLaterOnesAreSilent() {
    QFETCH(QList<int>, buttons);
    OpenDialog o;
    Click(o.dlg, TableRadio(2));
    Env::sound().SetResult(false);
    for (int b : buttons) Click(o.dlg, b);
    // Each press still handed its recording to the output.
    QCOMPARE(Env::PlayedIds().size(), size_t(buttons.size()));
    QCOMPARE(Env::messageBoxes().size(), size_t(1));
    const auto& box = Env::messageBoxes().front();
    QCOMPARE(QString::fromStdString(box.text), QString::fromUtf8(kWarning));
    QCOMPARE(QString::fromStdString(box.caption), QStringLiteral("pimo"));
    QCOMPARE(box.style, UINT(MB_OK | MB_ICONEXCLAMATION));
    QCOMPARE(box.style, UINT(0x30));
    QVERIFY(g_bSoundWarned);
  }

  void aSuccessBetweenFailuresChangesNothing() {
    OpenDialog o;
    Env::sound().SetResult(false);
    Click(o.dlg, IDC_NUMERAL1);
    Env::sound().SetResult(true);
    Click(o.dlg, IDC_NUMERAL2);
    Env::sound().SetResult(false);
    Click(o.dlg, IDC_NUMERAL3);
    QCOMPARE(Env::PlayedIds(), (std::vector<int>{462, 463, 464}));
    QCOMPARE(Env::messageBoxes().size(), size_t(1));
  }

  void theFlagIsSetOnlyOnceTheBoxHasClosed() {
    OpenDialog o;
    Env::sound().SetResult(false);
    std::vector<int> flagWhileShown;
    auto previous = afx::SetMessageBoxHook([&](const afx::MessageBoxRequest&) {
      flagWhileShown.push_back(g_bSoundWarned);
      return IDOK;
    });
    Click(o.dlg, IDC_NUMERAL8);
    Click(o.dlg, IDC_NUMERAL8);
    afx::SetMessageBoxHook(previous);
    QCOMPARE(flagWhileShown, std::vector<int>{FALSE});
    QVERIFY(g_bSoundWarned);
  }

  // Before any choice the line buttons never reach the player, so they cannot warn.
  void lineButtonsBeforeAnyChoiceCannotWarn() {
    OpenDialog o;
    Env::sound().SetResult(false);
    for (int r = 1; r <= 9; ++r) {
      Click(o.dlg, VoiceButton(r));
      Click(o.dlg, CorrectButton(r));
    }
    QVERIFY(Env::PlayedIds().empty());
    QVERIFY(Env::messageBoxes().empty());
    QVERIFY(!g_bSoundWarned);
    Click(o.dlg, IDC_NUMERAL1);  // a numeral does
    QCOMPARE(Env::messageBoxes().size(), size_t(1));
  }

  void playVoiceFindsExactlyTheCatalogue_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("plays");
    QTest::newRow("299") << 299 << false;
    QTest::newRow("300") << 300 << true;
    QTest::newRow("301") << 301 << true;
    QTest::newRow("461") << 461 << true;
    QTest::newRow("473") << 473 << true;
    QTest::newRow("474") << 474 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("130, a dialog's number") << IDD_PIMO_DIALOG << false;
    QTest::newRow("-1") << -1 << false;
  }
  void playVoiceFindsExactlyTheCatalogue() {
    QFETCH(int, id);
    QFETCH(bool, plays);
    PlayVoice(id);
    QCOMPARE(Env::PlayedIds(), plays ? std::vector<int>{id} : std::vector<int>{});
    QCOMPARE(Env::messageBoxes().size(), size_t(plays ? 0 : 1));
    if (!plays) QCOMPARE(QString::fromStdString(Env::messageBoxes().front().text), QString::fromUtf8(kWarning));
    // The image handed over is the resource itself, not a copy, and is a whole file.
    if (plays) {
      const auto& p = Env::sound().Playbacks().front();
      QVERIFY(p.duration.has_value());
      QCOMPARE(std::string(reinterpret_cast<const char*>(p.image.data()), 4), std::string("RIFF"));
    }
  }

  void everyCatalogueIdentifierPlaysItsOwnRecording() {
    for (int id = 300; id <= 473; ++id) PlayVoice(id);
    std::vector<int> expected;
    for (int id = 300; id <= 473; ++id) expected.push_back(id);
    QCOMPARE(Env::PlayedIds(), expected);
    QVERIFY(Env::messageBoxes().empty());
  }

private:
  std::unique_ptr<OpenDialog> m_shared;
};

QTEST_MAIN(TestPimoDrill)
#include "tst_pimo_drill.moc"
