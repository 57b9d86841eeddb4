// The drill dialog through its real window (offscreen): the opening state, the control
// colours, and the ways it closes; its message map against the identifiers of its
// resource.h.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "CpimoDlg.h"
#include "DialogTestEnvironment.h"
#include "MessageMapEntries.h"
#include "resource.h"

namespace {
// The drill's map and handlers, as a subclass may name them.
struct DrillMap : CpimoDlg {
  static const AFX_MSGMAP* Map() { return GetThisMessageMap(); }
  // Each button the code handles, with the handler its identifier in resource.h calls for.
  static test::Handlers Expected() {
    test::Handlers m;
#define PIMO_EXPECT_LINE(N)                                                                   \
  m[pimo::kTableRadio[(N)-1]] = &afx::CommandThunk<&DrillMap::OnTable##N>;                      \
  m[pimo::kVoiceButton[(N)-1]] = &afx::CommandThunk<&DrillMap::OnVoice##N>;                     \
  m[pimo::kCorrectButton[(N)-1]] = &afx::CommandThunk<&DrillMap::OnCorrect##N>;                 \
  m[pimo::kClearButton[(N)-1]] = &afx::CommandThunk<&DrillMap::OnClearLine>;                    \
  for (int d = 0; d < 10; ++d) m[pimo::kDigitButton[(N)-1][d]] = &afx::CommandThunk<&DrillMap::OnDigit>;
    PIMO_FOR_EACH_LINE(PIMO_EXPECT_LINE)
#undef PIMO_EXPECT_LINE
#define PIMO_EXPECT_NUMERAL(K, ID) m[IDC_NUMERAL##K] = &afx::CommandThunk<&DrillMap::OnNumeral##K>;
    PIMO_FOR_EACH_NUMERAL(PIMO_EXPECT_NUMERAL)
#undef PIMO_EXPECT_NUMERAL
    m[IDC_JUDGE] = &afx::CommandThunk<&DrillMap::OnJudge>;
    m[IDC_ALL_CLEAR] = &afx::CommandThunk<&DrillMap::OnAllClear>;
    m[IDC_PRACTICE_SHEET] = &afx::CommandThunk<&DrillMap::OnPracticeSheet>;
    return m;
  }
};

QString Text(CWnd& dlg, int id) { return qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, id))->text(); }
bool Checked(CWnd& dlg, int id) { return qobject_cast<QAbstractButton*>(DialogTestEnvironment::Control(dlg, id))->isChecked(); }
}  // namespace

class TestPimoDialog : public QObject {
  Q_OBJECT
private slots:
  void init() { DialogTestEnvironment::Install(); }

  // The code writes its identifiers as numbers; each must be the button resource.h
  // names for that handler, and every button it names has its entry, once.
  void messageMapBindsTheIdentifiersOfResourceH() {
    std::string twice;
    const auto actual = test::CommandEntries(DrillMap::Map(), BN_CLICKED, twice);
    QVERIFY2(twice.empty(), twice.c_str());
    const auto expected = DrillMap::Expected();
    QCOMPARE(expected.size(), std::size_t(141));  // 9 tables, 90 digits, 9 x 3 line buttons, 12 numerals, 3
    QVERIFY2(actual == expected, test::Differences(actual, expected).c_str());
  }

  void opensWithZerosEmptyLinesAndFocusOnQuit() {
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    for (int id = IDC_LEFT1; id <= IDC_RIGHT9; ++id) QCOMPARE(Text(dlg, id), QStringLiteral("0"));
    for (int id = IDC_ANSWER1; id <= IDC_ANSWER9; ++id) QCOMPARE(Text(dlg, id), QString());
    for (int id = IDC_MARK1; id <= IDC_MARK9; ++id) QCOMPARE(Text(dlg, id), QString());
    for (int id : {IDC_TABLE1, IDC_TABLE2, IDC_TABLE3, IDC_TABLE4, IDC_TABLE5, IDC_TABLE6, IDC_TABLE7, IDC_TABLE8,
                   IDC_TABLE9})
      QVERIFY(!Checked(dlg, id));
    QCOMPARE(DialogTestEnvironment::Window(dlg)->focusWidget(), DialogTestEnvironment::Control(dlg, IDCANCEL));
    QCOMPARE(QString::fromUtf8(AfxGetApp()->m_pszAppName), QStringLiteral("pimo"));
    dlg.DestroyWindow();
  }

  void runtimeClassIsKnown() {
    CpimoDlg dlg;
    QCOMPARE(QString(dlg.GetRuntimeClass()->m_lpszClassName), QStringLiteral("CpimoDlg"));
    QVERIFY(dlg.IsKindOf(RUNTIME_CLASS(CDialog)));
    QVERIFY(dlg.IsKindOf(RUNTIME_CLASS(CWnd)));
    QVERIFY(!dlg.IsKindOf(RUNTIME_CLASS(CWinApp)));
  }

  void closes_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("quit button") << "quit" << IDCANCEL;
    QTest::newRow("escape") << "escape" << IDCANCEL;
    QTest::newRow("close box") << "close" << IDCANCEL;
    QTest::newRow("enter on the focused quit button") << "enter" << IDCANCEL;
    QTest::newRow("space on the focused quit button") << "space" << IDCANCEL;
    QTest::newRow("enter in an answer edit") << "enter-in-answer" << IDOK;
  }
  void closes() {
    QFETCH(QString, how);
    QFETCH(int, result);
    CpimoDlg dlg;
    // The modal loop runs; the input arrives from inside it.
    QTimer::singleShot(0, [&] {
      QWidget* w = DialogTestEnvironment::Window(dlg);
      QWidget* focus = w->focusWidget();
      if (how == "quit") QTest::mouseClick(DialogTestEnvironment::Control(dlg, IDCANCEL), Qt::LeftButton);
      else if (how == "escape") QTest::keyClick(focus, Qt::Key_Escape);
      else if (how == "close") w->close();
      else if (how == "enter") QTest::keyClick(focus, Qt::Key_Return);
      else if (how == "space") QTest::keyClick(focus, Qt::Key_Space);
      else if (how == "enter-in-answer") {
        QWidget* answer = DialogTestEnvironment::Control(dlg, IDC_ANSWER2);
        answer->setFocus();
        QTest::keyClicks(answer, "42");
        QTest::keyClick(answer, Qt::Key_Return);
      }
    });
    QCOMPARE(int(dlg.DoModal()), result);
    if (how == "enter-in-answer") QCOMPARE(dlg.m_strAnswer[1], CString("42"));  // read before ending
    QVERIFY(dlg.GetSafeHwnd() == nullptr);
  }

  void practiceSheetButtonStartsPimoxBesideTheProgramOncePerPress() {
    auto& l = DialogTestEnvironment::launcher();
    l.exeDir = "/opt/kuku";
    l.path = {"", ".", "/usr/bin"};
    l.executables = {"/opt/kuku/pimox", "/usr/bin/pimox", "./pimox"};
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    QTest::mouseClick(DialogTestEnvironment::Control(dlg, IDC_PRACTICE_SHEET), Qt::LeftButton);
    QTest::mouseClick(DialogTestEnvironment::Control(dlg, IDC_PRACTICE_SHEET), Qt::LeftButton);
    QCOMPARE(l.starts.size(), size_t(2));
    QCOMPARE(QString::fromStdString(l.starts[0].path), QStringLiteral("/opt/kuku/pimox"));
    QCOMPARE(l.starts[0].args, std::vector<std::string>{"pimox"});
    // Not beside the program: the search path's absolute folders, never the current one.
    l.executables = {"./pimox", "pimox", "/usr/bin/pimox"};
    QTest::mouseClick(DialogTestEnvironment::Control(dlg, IDC_PRACTICE_SHEET), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(l.starts.back().path), QStringLiteral("/usr/bin/pimox"));
    // Missing everywhere: nothing starts and nothing is shown.
    l.executables.clear();
    QTest::mouseClick(DialogTestEnvironment::Control(dlg, IDC_PRACTICE_SHEET), Qt::LeftButton);
    QCOMPARE(l.starts.size(), size_t(3));
    QVERIFY(DialogTestEnvironment::messageBoxes().empty());
    dlg.DestroyWindow();
  }
};

QTEST_MAIN(TestPimoDialog)
#include "tst_pimo_dialog.moc"
