// The practice sheet through its real window (offscreen): marking as answers are typed,
// the clear buttons, the ways the sheet closes, the version dialog from the system
// menu, the minimised painting and the application's run.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>

#include "CpimoxApp.h"
#include "CpimoxDlg.h"
#include "DialogTestEnvironment.h"
#include "MessageMapEntries.h"
#include "WindowBackend.h"
#include "resource.h"

namespace {
const QString kRight = QStringLiteral("○");
const QString kWrong = QStringLiteral("×");

// Problem t x m.
int Index(int t, int m) { return 9 * (t - 2) + (m - 1); }
QString Expected(int i) { return QString::number((i / 9 + 2) * (i % 9 + 1)); }

// The sheet with its data exchanges counted, and its minimised painting in reach.
class ObservedSheet : public CpimoxDlg {
public:
  int saves = 0;
  int loads = 0;
  int depth = 0;
  int maxDepth = 0;
  void ResetCounts() { saves = loads = depth = maxDepth = 0; }
  std::vector<afx::PaintOp> PaintMinimized() { return BackendEvents().PaintMinimized(); }

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    ++(pDX->m_bSaveAndValidate ? saves : loads);
    CpimoxDlg::DoDataExchange(pDX);
    --depth;
  }
};

QLineEdit* Edit(CWnd& dlg, int id) { return qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, id)); }
QLineEdit* Answer(CWnd& dlg, int i) { return Edit(dlg, CpimoxDlg::AnswerId(i)); }
QLineEdit* Mark(CWnd& dlg, int i) { return Edit(dlg, CpimoxDlg::MarkId(i)); }

QStringList Marks(CWnd& dlg) {
  QStringList out;
  for (int i = 0; i < 72; ++i) out << Mark(dlg, i)->text();
  return out;
}
QStringList Answers(CWnd& dlg) {
  QStringList out;
  for (int i = 0; i < 72; ++i) out << Answer(dlg, i)->text();
  return out;
}

// One step of input into an answer field: plain keys, "<BS>" for backspace, "<HOME>",
// or "IME:" followed by text committed by an input method.
void Input(QLineEdit* e, const QString& step) {
  if (step == "<BS>") {
    QTest::keyClick(e, Qt::Key_Backspace);
  } else if (step == "<HOME>") {
    QTest::keyClick(e, Qt::Key_Home);
  } else if (step.startsWith("IME:")) {
    QInputMethodEvent ev;
    ev.setCommitString(step.mid(4));
    QCoreApplication::sendEvent(e, &ev);
  } else {
    QTest::keyClicks(e, step);
  }
}

// Every member holds what its field shows.
bool MembersMirrorFields(CpimoxDlg& dlg) {
  for (int i = 0; i < 72; ++i) {
    if (QString::fromStdString(dlg.m_strAnswer[i].str()) != Answer(dlg, i)->text()) return false;
    if (QString::fromStdString(dlg.m_strMark[i].str()) != Mark(dlg, i)->text()) return false;
  }
  return true;
}

// Types every answer: right ones on even problems, a wrong one on odd problems.
void FillSheet(CpimoxDlg& dlg) {
  for (int i = 0; i < 72; ++i) QTest::keyClicks(Answer(dlg, i), i % 2 == 0 ? Expected(i) : QStringLiteral("7x"));
}
}  // namespace

// The sheet's map and handlers, as a subclass may name them.
struct SheetMap : CpimoxDlg {
  static const AFX_MSGMAP* Map() { return GetThisMessageMap(); }
  static test::Handlers ExpectedChanges() {
    test::Handlers m;
    for (int i = 0; i < 72; ++i) m[pimox::kAnswerField[i]] = &afx::CommandThunk<&SheetMap::OnChangeAnswer>;
    return m;
  }
  static test::Handlers ExpectedClicks() {
    test::Handlers m;
#define PIMOX_EXPECT_CLEAR(T, ID) m[pimox::kClearTable[(T)-2]] = &afx::CommandThunk<&SheetMap::OnClearTable##T>;
    PIMOX_FOR_EACH_TABLE(PIMOX_EXPECT_CLEAR)
#undef PIMOX_EXPECT_CLEAR
    return m;
  }
};

class TestPimoxSheet : public QObject {
  Q_OBJECT
private slots:
  void init() { DialogTestEnvironment::Install(); }

  // The code writes its identifiers as numbers: its data exchange and message map
  // must use the fields and buttons that resource.h names, each once.
  void identifiersAreThoseOfResourceH() {
    for (int i = 0; i < 72; ++i) {
      QCOMPARE(CpimoxDlg::AnswerId(i), pimox::kAnswerField[i]);
      QCOMPARE(CpimoxDlg::MarkId(i), pimox::kMarkField[i]);
    }
    std::string twice;
    const auto changes = test::CommandEntries(SheetMap::Map(), EN_CHANGE, twice);
    const auto clicks = test::CommandEntries(SheetMap::Map(), BN_CLICKED, twice);
    QVERIFY2(twice.empty(), twice.c_str());
    QVERIFY2(changes == SheetMap::ExpectedChanges(), test::Differences(changes, SheetMap::ExpectedChanges()).c_str());
    QVERIFY2(clicks == SheetMap::ExpectedClicks(), test::Differences(clicks, SheetMap::ExpectedClicks()).c_str());
  }

  void opensEmptyWithFocusOnQuit() {
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    for (int i = 0; i < 72; ++i) {
      QVERIFY(dlg.m_strAnswer[i].IsEmpty());
      QVERIFY(dlg.m_strMark[i].IsEmpty());
    }
    QCOMPARE(Answers(dlg), QStringList(72));
    QCOMPARE(Marks(dlg), QStringList(72));
    QCOMPARE(DialogTestEnvironment::Window(dlg)->focusWidget(), DialogTestEnvironment::Control(dlg, IDCANCEL));
    QVERIFY(!DialogTestEnvironment::Window(dlg)->windowIcon().isNull());
    QVERIFY(dlg.m_hDialogIcon != nullptr);
    QCOMPARE(QString(dlg.GetRuntimeClass()->m_lpszClassName), QStringLiteral("CpimoxDlg"));
    QVERIFY(dlg.IsKindOf(RUNTIME_CLASS(CDialog)));
    dlg.DestroyWindow();
  }

  // The mark after each step of input, for one problem; no other mark moves.
  void marksAsTyped_data() {
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("markId");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("marks");
    const int p29 = Index(2, 9);
    QTest::newRow("2x9: 1 then 8") << p29 << IDC_MARK2_9 << QStringList{"1", "8"} << QStringList{kWrong, kRight};
    QTest::newRow("2x9: a third digit after the right two")
        << p29 << IDC_MARK2_9 << QStringList{"1", "8", "1"} << QStringList{kWrong, kRight, kWrong};
    QTest::newRow("2x9: wrong") << p29 << IDC_MARK2_9 << QStringList{"19"} << QStringList{kWrong};
    QTest::newRow("2x9: full-width") << p29 << IDC_MARK2_9 << QStringList{"IME:１８"} << QStringList{kWrong};
    QTest::newRow("2x9: full-width then half-width")
        << p29 << IDC_MARK2_9 << QStringList{"IME:１", "<BS>", "18"} << QStringList{kWrong, kWrong, kRight};
    QTest::newRow("2x9: leading zero") << p29 << IDC_MARK2_9 << QStringList{"018"} << QStringList{kWrong};
    QTest::newRow("2x9: space before") << p29 << IDC_MARK2_9 << QStringList{" 18"} << QStringList{kWrong};
    QTest::newRow("2x9: space after") << p29 << IDC_MARK2_9 << QStringList{"18 "} << QStringList{kWrong};
    QTest::newRow("2x9: sign") << p29 << IDC_MARK2_9 << QStringList{"+18"} << QStringList{kWrong};
    QTest::newRow("2x9: deleted to nothing")
        << p29 << IDC_MARK2_9 << QStringList{"18", "<BS>", "<BS>"} << QStringList{kRight, kWrong, kWrong};
    QTest::newRow("2x9: typed before the caret")
        << p29 << IDC_MARK2_9 << QStringList{"8", "<HOME>", "1"} << QStringList{kWrong, kWrong, kRight};
    QTest::newRow("2x1") << Index(2, 1) << IDC_MARK2_1 << QStringList{"2"} << QStringList{kRight};
    QTest::newRow("3x1") << Index(3, 1) << IDC_MARK3_1 << QStringList{"3"} << QStringList{kRight};
    QTest::newRow("7x9, last of the first run")
        << Index(7, 9) << IDC_MARK7_9 << QStringList{"63"} << QStringList{kRight};
    QTest::newRow("8x1, first of the second run")
        << Index(8, 1) << IDC_MARK8_1 << QStringList{"8"} << QStringList{kRight};
    QTest::newRow("8x9") << Index(8, 9) << IDC_MARK8_9 << QStringList{"72"} << QStringList{kRight};
    QTest::newRow("9x1") << Index(9, 1) << IDC_MARK9_1 << QStringList{"9"} << QStringList{kRight};
    QTest::newRow("9x9") << Index(9, 9) << IDC_MARK9_9 << QStringList{"8", "1"} << QStringList{kWrong, kRight};
    QTest::newRow("9x9 reversed") << Index(9, 9) << IDC_MARK9_9 << QStringList{"18"} << QStringList{kWrong};
  }
  void marksAsTyped() {
    QFETCH(int, problem);
    QFETCH(int, markId);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, marks);
    QCOMPARE(CpimoxDlg::MarkId(problem), markId);
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    QLineEdit* answer = Answer(dlg, problem);
    answer->setFocus();
    for (qsizetype s = 0; s < steps.size(); ++s) {
      if (steps[s] == "<HOME>") {
        Input(answer, steps[s]);
        continue;
      }
      Input(answer, steps[s]);
      QStringList expected(72);
      expected[problem] = marks[s < marks.size() ? s : marks.size() - 1];
      QCOMPARE(Marks(dlg), expected);
      QCOMPARE(Edit(dlg, markId)->text(), expected[problem]);
      QVERIFY(MembersMirrorFields(dlg));
    }
    QCOMPARE(Marks(dlg)[problem], marks.last());
    dlg.DestroyWindow();
  }

  // Problems with the same product: a right answer marks only its own problem.
  void sameProductsAreIndependent_data() {
    QTest::addColumn<QList<int>>("problems");
    QTest::newRow("6: 3x2, 2x3, 6x1") << QList<int>{Index(3, 2), Index(2, 3), Index(6, 1)};
    QTest::newRow("12: 2x6, 3x4, 4x3, 6x2") << QList<int>{Index(2, 6), Index(3, 4), Index(4, 3), Index(6, 2)};
    QTest::newRow("36: 4x9, 6x6, 9x4") << QList<int>{Index(4, 9), Index(6, 6), Index(9, 4)};
    QTest::newRow("16: 2x8, 4x4, 8x2") << QList<int>{Index(2, 8), Index(4, 4), Index(8, 2)};
  }
  void sameProductsAreIndependent() {
    QFETCH(QList<int>, problems);
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    QStringList expected(72);
    for (int p : problems) {
      QTest::keyClicks(Answer(dlg, p), Expected(p));
      expected[p] = kRight;
      QCOMPARE(Marks(dlg), expected);
    }
    // A wrong answer on one of them leaves the others right.
    QTest::keyClick(Answer(dlg, problems.first()), Qt::Key_Backspace);
    expected[problems.first()] = kWrong;
    QCOMPARE(Marks(dlg), expected);
    dlg.DestroyWindow();
  }

  // Each clear button against the others.
  void clearButtonClearsOnlyItsTable_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("button");
    const int buttons[8] = {IDC_CLEAR_TABLE2, IDC_CLEAR_TABLE3, IDC_CLEAR_TABLE4, IDC_CLEAR_TABLE5,
                            IDC_CLEAR_TABLE6, IDC_CLEAR_TABLE7, IDC_CLEAR_TABLE8, IDC_CLEAR_TABLE9};
    for (int t = 2; t <= 9; ++t)
      QTest::newRow(qPrintable(QStringLiteral("クリア%1").arg(t))) << t << buttons[t - 2];
  }
  void clearButtonClearsOnlyItsTable() {
    QFETCH(int, table);
    QFETCH(int, button);
    ObservedSheet dlg;
    QVERIFY(dlg.Create());
    FillSheet(dlg);
    QStringList answers = Answers(dlg);
    QStringList marks = Marks(dlg);
    for (int m = 1; m <= 9; ++m) {
      answers[Index(table, m)].clear();
      marks[Index(table, m)].clear();
    }
    dlg.ResetCounts();
    QTest::mouseClick(DialogTestEnvironment::Control(dlg, button), Qt::LeftButton);
    QCOMPARE(Answers(dlg), answers);
    QCOMPARE(Marks(dlg), marks);  // the emptied answers raised no marking
    QVERIFY(MembersMirrorFields(dlg));
    QCOMPARE(dlg.saves, 0);  // nothing is read first
    QCOMPARE(dlg.loads, 1);
    QCOMPARE(dlg.maxDepth, 1);
    // Again, on the emptied table: nothing changes.
    QTest::mouseClick(DialogTestEnvironment::Control(dlg, button), Qt::LeftButton);
    QCOMPARE(Answers(dlg), answers);
    QCOMPARE(Marks(dlg), marks);
    // The emptied answers are marked again once typed into, one at a time.
    const int p = Index(table, 5);
    QTest::keyClicks(Answer(dlg, p), Expected(p));
    marks[p] = kRight;
    QCOMPARE(Marks(dlg), marks);
    dlg.DestroyWindow();
  }

  // A clear button leaves members alone that nobody typed into since they were written:
  // the members already mirror the fields, and no read is needed.
  void clearKeepsOtherTablesMembers() {
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    QTest::keyClicks(Answer(dlg, Index(5, 5)), "25");
    QTest::keyClicks(Answer(dlg, Index(2, 2)), "4");
    QTest::mouseClick(DialogTestEnvironment::Control(dlg, IDC_CLEAR_TABLE2), Qt::LeftButton);
    QCOMPARE(dlg.m_strAnswer[Index(5, 5)], CString("25"));
    QCOMPARE(dlg.m_strMark[Index(5, 5)], CString("○"));
    QVERIFY(dlg.m_strAnswer[Index(2, 2)].IsEmpty());
    QVERIFY(dlg.m_strMark[Index(2, 2)].IsEmpty());
    dlg.DestroyWindow();
  }

  // One keystroke: one read, one write, no nested marking, and only the typed field and
  // its mark change; caret and selection stay where the user left them.
  void keystrokeTouchesOnlyItsOwnFieldAndMark() {
    ObservedSheet dlg;
    QVERIFY(dlg.Create());
    QSet<int> changed;
    for (int i = 0; i < 72; ++i) {
      const int a = CpimoxDlg::AnswerId(i), m = CpimoxDlg::MarkId(i);
      connect(Answer(dlg, i), &QLineEdit::textChanged, this, [&changed, a] { changed.insert(a); });
      connect(Mark(dlg, i), &QLineEdit::textChanged, this, [&changed, m] { changed.insert(m); });
    }
    // Another field with a selection and a caret of its own.
    QLineEdit* other = Answer(dlg, Index(4, 4));
    QTest::keyClicks(other, "167");
    other->setSelection(1, 1);
    QCOMPARE(other->selectedText(), QStringLiteral("6"));
    const int otherCursor = other->cursorPosition();

    QLineEdit* typed = Answer(dlg, Index(7, 8));
    typed->setFocus();
    changed.clear();
    dlg.ResetCounts();
    QTest::keyClick(typed, Qt::Key_6);
    QCOMPARE(changed, (QSet<int>{IDC_ANSWER2_1 + Index(7, 8), IDC_MARK2_1 + Index(7, 8)}));
    QCOMPARE(dlg.saves, 1);
    QCOMPARE(dlg.loads, 1);
    QCOMPARE(dlg.maxDepth, 1);

    // A key that leaves the mark as it is writes no field at all.
    changed.clear();
    dlg.ResetCounts();
    QTest::keyClick(typed, Qt::Key_5);
    QCOMPARE(typed->text(), QStringLiteral("65"));
    QCOMPARE(changed, (QSet<int>{IDC_ANSWER2_1 + Index(7, 8)}));
    QCOMPARE(dlg.saves, 1);
    QCOMPARE(dlg.loads, 1);

    // Typing in the middle keeps the caret there: the typed field is not rewritten.
    QTest::keyClick(typed, Qt::Key_Home);
    QTest::keyClick(typed, Qt::Key_Right);
    changed.clear();
    QTest::keyClick(typed, Qt::Key_6);
    QCOMPARE(typed->text(), QStringLiteral("665"));
    QCOMPARE(typed->cursorPosition(), 2);
    QCOMPARE(Mark(dlg, Index(7, 8))->text(), kWrong);
    QTest::keyClick(typed, Qt::Key_Backspace);
    QTest::keyClick(typed, Qt::Key_Delete);
    QCOMPARE(typed->text(), QStringLiteral("6"));
    QCOMPARE(typed->cursorPosition(), 1);
    QTest::keyClick(typed, Qt::Key_Backspace);
    QCOMPARE(typed->text(), QString());
    QCOMPARE(Mark(dlg, Index(7, 8))->text(), kWrong);
    QTest::keyClicks(typed, "56");
    QCOMPARE(Mark(dlg, Index(7, 8))->text(), kRight);

    // Selecting in the typed field and typing over the selection.
    typed->selectAll();
    changed.clear();
    QTest::keyClick(typed, Qt::Key_7);
    QCOMPARE(typed->text(), QStringLiteral("7"));
    QCOMPARE(changed, (QSet<int>{IDC_ANSWER2_1 + Index(7, 8), IDC_MARK2_1 + Index(7, 8)}));

    QCOMPARE(other->selectedText(), QStringLiteral("6"));
    QCOMPARE(other->cursorPosition(), otherCursor);
    QCOMPARE(other->text(), QStringLiteral("167"));
    dlg.DestroyWindow();
  }

  void closes_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("enter in an answer field") << "enter" << IDOK;
    QTest::newRow("escape") << "escape" << IDCANCEL;
    QTest::newRow("quit button") << "quit" << IDCANCEL;
    QTest::newRow("close box") << "close" << IDCANCEL;
    QTest::newRow("system close") << "sc-close" << IDCANCEL;
  }
  void closes() {
    QFETCH(QString, how);
    QFETCH(int, result);
    CpimoxDlg dlg;
    QTimer::singleShot(0, [&] {
      QWidget* w = DialogTestEnvironment::Window(dlg);
      QLineEdit* answer = Answer(dlg, Index(2, 9));
      answer->setFocus();
      QTest::keyClicks(answer, "18");
      QTest::keyClicks(Answer(dlg, Index(9, 9)), "80");
      if (how == "enter") QTest::keyClick(answer, Qt::Key_Return);
      else if (how == "escape") QTest::keyClick(answer, Qt::Key_Escape);
      else if (how == "quit") QTest::mouseClick(DialogTestEnvironment::Control(dlg, IDCANCEL), Qt::LeftButton);
      else if (how == "close") w->close();
      else if (how == "sc-close") dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    QCOMPARE(int(dlg.DoModal()), result);
    QVERIFY(dlg.GetSafeHwnd() == nullptr);
    QCOMPARE(dlg.m_strAnswer[Index(2, 9)], CString("18"));
    QCOMPARE(dlg.m_strMark[Index(2, 9)], CString("○"));
    QCOMPARE(dlg.m_strAnswer[Index(9, 9)], CString("80"));
    QCOMPARE(dlg.m_strMark[Index(9, 9)], CString("×"));
  }

  void systemMenuEndsWithTheVersionItem() {
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    CMenu* menu = dlg.GetSystemMenu(FALSE);
    QVERIFY(menu != nullptr);
    const auto& items = menu->items();
    QVERIFY(items.size() >= 2);
    QVERIFY(items[items.size() - 2].flags & MF_SEPARATOR);
    QCOMPARE(items.back().flags & MF_SEPARATOR, 0u);
    QCOMPARE(items.back().id, 16u);
    QCOMPARE(QString::fromStdString(items.back().text), QStringLiteral("バージョン情報 pimox(&A)..."));
    // Exactly one version item, after the standard ones.
    QCOMPARE(std::count_if(items.begin(), items.end(), [](const afx::MenuItem& m) { return m.id == 16; }), 1);
    QVERIFY(std::any_of(items.begin(), items.end(), [](const afx::MenuItem& m) { return m.id == SC_CLOSE; }));
    dlg.DestroyWindow();
  }

  void systemCommands_data() {
    QTest::addColumn<uint>("nID");
    QTest::addColumn<QString>("effect");
    for (uint id : {0x0010u, 0x0011u, 0x0017u, 0x001Fu})
      QTest::newRow(qPrintable(QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0')))) << id << "version";
    for (uint id : {0x0000u, 0x000Fu, 0x0020u, 0x0110u, 0xF010u})
      QTest::newRow(qPrintable(QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0')))) << id << "none";
    QTest::newRow("SC_MINIMIZE") << uint(SC_MINIMIZE) << "minimised";
    QTest::newRow("SC_CLOSE") << uint(SC_CLOSE) << "closed";
  }
  void systemCommands() {
    QFETCH(uint, nID);
    QFETCH(QString, effect);
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* sheet = DialogTestEnvironment::Window(dlg);
    QStringList seen;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == sheet) return;
      seen << modal->windowTitle();
      modal->close();
    });
    timer.start(0);
    dlg.SendMessage(WM_SYSCOMMAND, nID, 0);
    timer.stop();
    if (effect == "version") {
      QCOMPARE(seen, QStringList{QStringLiteral("バージョン情報 pimox")});
    } else {
      QVERIFY(seen.isEmpty());
    }
    QCOMPARE(sheet->isMinimized(), effect == "minimised");
    QCOMPARE(dlg.endResult(), effect == "closed" ? IDCANCEL : -1);
    dlg.DestroyWindow();
  }

  // The version dialog closes by its OK, by Escape and by its close box, and the sheet
  // comes back as it was.
  void versionDialogLeavesTheSheetAlone_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close box") << "close";
  }
  void versionDialogLeavesTheSheetAlone() {
    QFETCH(QString, how);
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* sheet = DialogTestEnvironment::Window(dlg);
    QTest::keyClicks(Answer(dlg, Index(3, 3)), "9");
    QTest::keyClicks(Answer(dlg, Index(8, 8)), "46");
    const QStringList answers = Answers(dlg), marks = Marks(dlg);
    int opened = 0;
    for (int round = 0; round < 2; ++round) {  // any number of times
      QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == sheet) return;
        ++opened;
        if (how == "ok") QTest::mouseClick(modal->findChild<QWidget*>(QStringLiteral("1")), Qt::LeftButton);
        else if (how == "escape") QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
        else modal->close();
      });
      dlg.SendMessage(WM_SYSCOMMAND, 16, 0);
    }
    QCOMPARE(opened, 2);
    QCOMPARE(Answers(dlg), answers);
    QCOMPARE(Marks(dlg), marks);
    QVERIFY(MembersMirrorFields(dlg));
    QCOMPARE(QApplication::activeModalWidget(), sheet);
    QCOMPARE(dlg.endResult(), -1);
    dlg.DestroyWindow();
  }

  void dragIconIsTheDialogIcon() {
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    QCOMPARE(reinterpret_cast<HCURSOR>(dlg.SendMessage(WM_QUERYDRAGICON)), dlg.m_hDialogIcon);
    dlg.DestroyWindow();
  }

  // The icon centred in the client area while minimised, with 32 x 32 icons.
  void paintsIconCentredWhileMinimised_data() {
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("36 x 36") << true << QSize(36, 36) << QPoint(2, 2);
    QTest::newRow("33 x 33") << true << QSize(33, 33) << QPoint(1, 1);
    QTest::newRow("32 x 32") << true << QSize(32, 32) << QPoint(0, 0);
    QTest::newRow("empty") << true << QSize(0, 0) << QPoint(-15, -15);
    QTest::newRow("narrower than the icon") << true << QSize(10, 31) << QPoint(-10, 0);
    QTest::newRow("160 x 41") << true << QSize(160, 41) << QPoint(64, 5);
    QTest::newRow("not minimised: the platform's painting") << false << QSize(36, 36) << QPoint();
  }
  void paintsIconCentredWhileMinimised() {
    QFETCH(bool, minimised);
    QFETCH(QSize, client);
    QFETCH(QPoint, at);
    QCOMPARE(GetSystemMetrics(SM_CXICON), 32);
    QCOMPARE(GetSystemMetrics(SM_CYICON), 32);
    ObservedSheet dlg;
    QVERIFY(dlg.Create());
    QWidget* w = DialogTestEnvironment::Window(dlg);
    if (minimised) w->showMinimized();
    w->setMinimumSize(0, 0);
    w->resize(client);
    QCOMPARE(w->size(), client);
    const auto ops = dlg.PaintMinimized();
    if (!minimised) {
      QVERIFY(ops.empty());
    } else {
      QCOMPARE(ops.size(), size_t(2));
      QVERIFY(ops[0].kind == afx::PaintOp::Kind::EraseBackground);
      QVERIFY(ops[1].kind == afx::PaintOp::Kind::Icon);
      QCOMPARE(QPoint(ops[1].x, ops[1].y), at);
      QCOMPARE(ops[1].icon, dlg.m_hDialogIcon);
      // The window's own painting of the same ops does not fail.
      w->repaint();
    }
    dlg.DestroyWindow();
  }

  // The application runs the sheet as its main window and ends when it closes.
  void applicationRunsTheSheetAsMainWindow() {
    CWnd* during = nullptr;
    bool wasSheet = false;
    QTimer::singleShot(0, [&] {
      during = theApp.m_pMainWnd;
      wasSheet = during != nullptr && during->IsKindOf(RUNTIME_CLASS(CpimoxDlg));
      QWidget* w = during ? DialogTestEnvironment::Window(*during) : nullptr;
      QVERIFY(w != nullptr);
      QCOMPARE(w->windowTitle(), QStringLiteral("九九練習問題"));
      QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    });
    QCOMPARE(theApp.InitInstance(), FALSE);
    QVERIFY(wasSheet);
    QVERIFY(theApp.m_pMainWnd == nullptr);
  }

  // F1 is the help command; the sheet leaves it to the application, whose map sends it
  // to the standard help handler. There is no help to show: the sheet stays as it was.
  void helpGoesToTheApplication() {
    QVERIFY(theApp.OnCmdMsg(ID_HELP, 0));
    CpimoxDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* answer = DialogTestEnvironment::Control(dlg, IDC_ANSWER2_1);
    answer->setFocus();
    QTest::keyClicks(answer, "2");
    QTest::keyClick(answer, Qt::Key_F1);
    QVERIFY(dlg.GetSafeHwnd() != nullptr);
    QCOMPARE(dlg.endResult(), -1);
    QCOMPARE(qobject_cast<QLineEdit*>(answer)->text(), QStringLiteral("2"));
    QVERIFY(DialogTestEnvironment::messageBoxes().empty());
    dlg.DestroyWindow();
  }
};

QTEST_MAIN(TestPimoxSheet)
#include "tst_pimox_sheet.moc"
