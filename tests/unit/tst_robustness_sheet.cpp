// Robustness of the practice sheet against huge and strange answers: any text, of any
// length and any characters, is marked right or wrong, and nothing of it is lost.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "CpimoxDlg.h"
#include "DialogTestEnvironment.h"
#include "UserTextHeld.h"

namespace {
const QString kRight = QStringLiteral("○");
const QString kWrong = QStringLiteral("×");
constexpr int kMillion = 1'000'000;

// Problem t x m.
int Index(int t, int m) { return 9 * (t - 2) + (m - 1); }
QLineEdit* Edit(CWnd& dlg, int id) { return qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, id)); }
QLineEdit* Answer(CWnd& dlg, int i) { return Edit(dlg, CpimoxDlg::AnswerId(i)); }
QLineEdit* Mark(CWnd& dlg, int i) { return Edit(dlg, CpimoxDlg::MarkId(i)); }

void Paste(QLineEdit* e, const QString& text) {
  e->setFocus();
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

// A shown sheet that is destroyed at the end of the case.
struct OpenSheet {
  CpimoxDlg dlg;
  OpenSheet() { dlg.Create(); }
  ~OpenSheet() { dlg.DestroyWindow(); }
};
}  // namespace

class TestRobustnessSheet : public QObject {
  Q_OBJECT
private slots:
  void init() { DialogTestEnvironment::Install(); }

  // A million characters pasted into the field of 2x9 (18 is right): the field takes
  // them up to the edit control's limit and is marked wrong; then the field selected
  // and the right answer pasted over it.
  void aHugePasteIsMarkedAndARightOneAfterIt_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("a million ones") << QString(kMillion, QChar('1'));
    QTest::newRow("18 then a million spaces") << QStringLiteral("18") + QString(kMillion, QChar(' '));
    QTest::newRow("18 repeated") << QStringLiteral("18").repeated(kMillion / 2);
    QTest::newRow("a million kana") << QString(kMillion, QChar(0x3042));
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(kMillion / 2);
  }
  void aHugePasteIsMarkedAndARightOneAfterIt() {
    QFETCH(QString, answer);
    OpenSheet o;
    CpimoxDlg& dlg = o.dlg;
    const int p = Index(2, 9);
    QTest::keyClicks(Answer(dlg, Index(2, 1)), "2");
    Paste(Answer(dlg, p), answer);
    if (Answer(dlg, p)->text().isEmpty() && QGuiApplication::clipboard()->text() != answer)
      QSKIP("this platform has no clipboard");
    const QString held = UserTextHeld(answer);
    QCOMPARE(Answer(dlg, p)->text().size(), held.size());
    QCOMPARE(Answer(dlg, p)->text(), held);
    QCOMPARE(Mark(dlg, p)->text(), kWrong);
    QCOMPARE(QString::fromStdString(dlg.m_strAnswer[p].str()), held);
    QCOMPARE(Mark(dlg, Index(2, 1))->text(), kRight);  // the neighbour is untouched

    Answer(dlg, p)->selectAll();
    Paste(Answer(dlg, p), QStringLiteral("18"));
    QCOMPARE(Answer(dlg, p)->text(), QStringLiteral("18"));
    QCOMPARE(Mark(dlg, p)->text(), kRight);
  }

  // Strange text committed into the field of 2x9 is wrong; the field keeps it.
  void strangeAnswersAreWrong_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("control characters") << QString::fromUtf8("\x01\x02\x1b\x7f");
    QTest::newRow("18 and a tab") << QStringLiteral("18\t");
    QTest::newRow("right-to-left mark") << QString::fromUtf8("\xE2\x80\x8F" "18");
    QTest::newRow("left-to-right mark") << QString::fromUtf8("18\xE2\x80\x8E");
    QTest::newRow("right-to-left override") << QString::fromUtf8("\xE2\x80\xAE" "81");
    QTest::newRow("zero-width joiner inside") << QString::fromUtf8("1\xE2\x80\x8D" "8");
    QTest::newRow("keycap one, eight") << QString::fromUtf8("1\xEF\xB8\x8F\xE2\x83\xA3" "8");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + QStringLiteral("18");
    QTest::newRow("lone low surrogate") << QStringLiteral("18") + QString(QChar(0xDE00));
    QTest::newRow("replacement character") << QString::fromUtf8("\xEF\xBF\xBD" "18");
  }
  void strangeAnswersAreWrong() {
    QFETCH(QString, answer);
    OpenSheet o;
    CpimoxDlg& dlg = o.dlg;
    const int p = Index(2, 9);
    QLineEdit* e = Answer(dlg, p);
    e->setFocus();
    QInputMethodEvent ev;
    ev.setCommitString(answer);
    QApplication::sendEvent(e, &ev);
    QCOMPARE(Mark(dlg, p)->text(), kWrong);
    QCOMPARE(e->text(), answer);
  }
};

QTEST_MAIN(TestRobustnessSheet)
#include "tst_robustness_sheet.moc"
