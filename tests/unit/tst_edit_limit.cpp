// The edit control's limit on the user's input: what a change keeps once it would go
// beyond the limit (the rule, on small texts), and a real line edit held to it whether
// the text is typed, pasted, committed by an input method or brought back by undo, while
// the program's own writes are never cut.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include <string>

#include "ColorLineEdit.h"
#include "UserTextLimit.h"

namespace {

QString Q(const std::u16string& s) { return QString::fromStdU16String(s); }

}  // namespace

class TestEditLimit : public QObject {
  Q_OBJECT
private slots:
  // Texts of a limit of 5: before, after, the caret after the change; what is kept
  // ("=" when the change is taken whole) and where the caret goes.
  void fitsTheChangeToTheLimit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");
    const QString whole = QStringLiteral("=");
    QTest::newRow("within the limit") << "12" << "1234" << 4 << whole << 4;
    QTest::newRow("up to the limit") << "1234" << "12345" << 5 << whole << 5;
    QTest::newRow("a paste at the end, cut") << "12" << "12abcdef" << 8 << "12abc" << 5;
    QTest::newRow("a paste in the middle, cut") << "12" << "1abcdef2" << 7 << "1abc2" << 4;
    QTest::newRow("a paste at the start, cut") << "12" << "abcdef12" << 6 << "abc12" << 3;
    QTest::newRow("a key at the limit, refused") << "12345" << "123456" << 6 << "12345" << 5;
    QTest::newRow("a selection replaced, the insertion cut") << "12345" << "1abcdef45" << 7 << "1ab45" << 3;
    QTest::newRow("a selection replaced beyond the limit: only removed")
        << "1234567" << "1x567" << 2 << whole << 2;
    QTest::newRow("past the limit (the program's text): a key refused") << "1234567" << "12345678" << 8
                                                                          << "1234567" << 7;
    QTest::newRow("past the limit: a deletion taken") << "1234567" << "123467" << 4 << whole << 4;
    QTest::newRow("repeated characters: the insertion ends at the caret") << "ab" << "ababbb" << 5 << "ababb"
                                                                            << 4;
    QTest::newRow("a surrogate pair is never split")
        << "1234" << QString::fromUtf8("1234\xF0\x9F\x94\x9F\xF0\x9F\x94\x9F") << 8 << "1234" << 4;
    QTest::newRow("a whole surrogate pair fits") << "12" << QString::fromUtf8("12\xF0\x9F\x94\x9F\xF0\x9F\x94\x9F")
                                                 << 6 << QString::fromUtf8("12\xF0\x9F\x94\x9F") << 4;
    QTest::newRow("a caret past the end is no help") << "12" << "12abcdef" << 99 << "12abc" << 5;
  }
  void fitsTheChangeToTheLimit() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    const auto fit = afx::FitUserEdit(before.toStdU16String(), after.toStdU16String(),
                                      static_cast<std::size_t>(cursor), 5);
    if (kept == QStringLiteral("=")) {
      QVERIFY2(!fit, qPrintable(fit ? Q(fit->text) : QString()));
      return;
    }
    QVERIFY(fit);
    QCOMPARE(Q(fit->text), kept);
    QCOMPARE(static_cast<int>(fit->cursor), keptCursor);
  }

  void theLimitIsTheEditControlsDefault() { QCOMPARE(afx::kUserTextLimit, std::size_t{32767}); }

  // Ways the user's text reaches a line edit that holds `start` (written by the program).
  void aLineEditTakesTheUsersTextUpToTheLimit_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");
    const int limit = static_cast<int>(afx::kUserTextLimit);
    const QString digits(100'000, QChar('7'));
    const QString kana(100'000, QChar(0x3042));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x94\x9F").repeated(50'000);
    for (const char* how : {"pasted", "committed"}) {
      QTest::addRow("%s digits into an empty field", how) << how << 0 << digits << limit;
      QTest::addRow("%s kana after some text", how) << how << 1000 << kana << limit;
      QTest::addRow("%s emoji, never half a pair", how) << how << 0 << emoji << limit - 1;
      QTest::addRow("%s beside the program's longer text", how) << how << limit + 10 << digits << limit + 10;
      QTest::addRow("%s, fitting", how) << how << 10 << QString(100, QChar('1')) << 110;
    }
    QTest::newRow("typed at the limit") << "typed" << limit << QStringLiteral("12") << limit;
    QTest::newRow("typed below the limit") << "typed" << limit - 1 << QStringLiteral("12") << limit;
  }
  void aLineEditTakesTheUsersTextUpToTheLimit() {
    QFETCH(QString, how);
    QFETCH(int, start);
    QFETCH(QString, input);
    QFETCH(int, expected);
    ColorLineEdit e(nullptr);
    const QString program(start, QChar('0'));
    e.setProgramText(program);
    QCOMPARE(e.text().size(), start);
    e.end(false);
    if (how == QLatin1String("pasted")) {
      QGuiApplication::clipboard()->setText(input);
      if (QGuiApplication::clipboard()->text() != input) QSKIP("this platform has no clipboard");
      QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("committed")) {
      QInputMethodEvent ev;
      ev.setCommitString(input);
      QApplication::sendEvent(&e, &ev);
    } else {
      QTest::keyClicks(&e, input);
    }
    QCOMPARE(e.text().size(), expected);
    // What was there stays; what came in is the input's start.
    QVERIFY(e.text().startsWith(program));
    QCOMPARE(e.text().mid(start), input.left(expected - start));
    QCOMPARE(e.cursorPosition(), expected);
  }

  void theProgramsWritesAreNeverCut() {
    ColorLineEdit e(nullptr);
    const QString huge(200'000, QChar('9'));
    e.setProgramText(huge);
    QCOMPARE(e.text(), huge);
    // A key at the end is refused, a Backspace taken, and the program appends again.
    e.end(false);
    QTest::keyClick(&e, Qt::Key_1);
    QCOMPARE(e.text(), huge);
    QTest::keyClick(&e, Qt::Key_Backspace);
    QCOMPARE(e.text().size(), huge.size() - 1);
    e.setProgramText(e.text() + QStringLiteral("12"));
    QCOMPARE(e.text().size(), huge.size() + 1);
  }

  void undoGoesThroughTheLimit() {
    ColorLineEdit e(nullptr);
    e.setProgramText(QString(static_cast<int>(afx::kUserTextLimit) - 1, QChar('5')));
    e.end(false);
    QTest::keyClicks(&e, QStringLiteral("6"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.text().size(), static_cast<int>(afx::kUserTextLimit));
    QVERIFY(e.text().endsWith(QChar('6')));
  }
};

QTEST_MAIN(TestEditLimit)
#include "tst_edit_limit.moc"
