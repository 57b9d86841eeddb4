// Robustness of the drill against bad input and faults: answers of a million
// characters (the program's writes taken whole, the user's input up to the edit
// control's limit) and of strange characters, a burst of clicks queued while a
// recording blocks the dialog, and resource modules that are truncated or lack the
// template. Nothing may crash, hang or lose input the edit took; a strange answer is
// simply wrong.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "CpimoDlg.h"
#include "DialogTestEnvironment.h"
#include "DrillControls.h"
#include "EmbeddedResources.h"
#include "Module.h"
#include "PlayVoice.h"
#include "ResourceApi.h"
#include "ResourceImageWriter.h"
#include "TextEncoding.h"
#include "UserTextHeld.h"

namespace {

using Env = DialogTestEnvironment;
using namespace drill;

constexpr int kMillion = 1'000'000;

constexpr int kDrillTemplate = IDD_PIMO_DIALOG;
// Recordings: per table 18, the nine lines' questions then the nine answers.
int VoiceId(int t, int r) { return 300 + 18 * (t - 1) + (r - 1); }
int CorrectId(int t, int r) { return 300 + 18 * (t - 1) + 9 + (r - 1); }
// What each numeral button plays, from left to right.
constexpr int kNumeralIds[12] = {462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472, 473};



// A sound output that takes `delay` over every recording, as a real one does, and
// runs `onFirstPlay` while the first one plays (that is, while the dialog is blocked).
struct BlockingOutput : afx::SoundOutput {
  afx::SoundOutput& inner;
  std::chrono::milliseconds delay;
  std::function<void()> onFirstPlay;
  int depth = 0;
  int maxDepth = 0;
  int plays = 0;
  BlockingOutput(afx::SoundOutput& recorder, std::chrono::milliseconds d) : inner(recorder), delay(d) {}
  bool PlayWave(std::span<const std::byte> image) override {
    maxDepth = std::max(maxDepth, ++depth);
    if (plays++ == 0 && onFirstPlay) onFirstPlay();
    std::this_thread::sleep_for(delay);
    const bool ok = inner.PlayWave(image);
    --depth;
    return ok;
  }
};

// A left click as the window system delivers it: press and release, queued.
void PostClick(QWidget* w) {
  const QPointF local = QRectF(w->rect()).center();
  const QPointF global = w->mapToGlobal(local);
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Ways a huge answer reaches an answer edit: written by the program, pasted or
// committed by the user, or written by the program but for its last two characters,
// which the user then types.
enum class Entry { SetText, Paste, InputMethod, SetThenType };

void Enter(CWnd& dlg, int r, const QString& text, Entry how) {
  QLineEdit* e = Edit(dlg, AnswerEdit(r));
  e->setFocus();
  switch (how) {
    case Entry::SetText:
      dlg.SetDlgItemText(AnswerEdit(r), text.toUtf8().constData());
      break;
    case Entry::Paste:
      e->clear();
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
      break;
    case Entry::InputMethod: {
      e->clear();
      QInputMethodEvent ev;
      ev.setCommitString(text);
      QApplication::sendEvent(e, &ev);
      break;
    }
    case Entry::SetThenType:
      dlg.SetDlgItemText(AnswerEdit(r), text.chopped(2).toUtf8().constData());
      e->end(false);
      // Keys with text beyond ASCII (a kana, an emoji's surrogate pair) carry it whole.
      if (text.right(2).front().unicode() < 0x80) QTest::keyClicks(e, text.right(2));
      else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, text.right(2), Qt::NoModifier);
      break;
  }
}

// Every module the embedded image gives when cut after `length` bytes.
std::span<const std::byte> Cut(std::size_t length) { return afx::EmbeddedResourceImage().first(length); }

}  // namespace

Q_DECLARE_METATYPE(Entry)

class TestRobustnessDrill : public QObject {
  Q_OBJECT
private slots:
  void init() {
    Env::Install();
    g_bSoundWarned = FALSE;
  }

  // --- Huge answers -----------------------------------------------------------------

  void hugeAnswersAreWrongAndRightOnesStayRight_data() {
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("answer");
    const QString ones = QString(kMillion, QChar('1'));
    const QString tens = QStringLiteral("10").repeated(kMillion / 2);  // starts like the product
    const QString padded = QStringLiteral("10") + QString(kMillion - 2, QChar(' '));
    const QString kana = QString(kMillion, QChar(0x3042));  // あ…
    const QString emoji = QString::fromUtf8("\xF0\x9F\x94\x9F").repeated(kMillion / 2);  // 🔟 as surrogate pairs
    const struct {
      const char* name;
      Entry how;
    } ways[] = {{"set", Entry::SetText}, {"pasted", Entry::Paste}, {"committed", Entry::InputMethod},
                {"typed at the end", Entry::SetThenType}};
    for (const auto& w : ways) {
      QTest::addRow("%s: a million ones", w.name) << w.how << ones;
      QTest::addRow("%s: 10 repeated", w.name) << w.how << tens;
      QTest::addRow("%s: 10 and spaces", w.name) << w.how << padded;
      QTest::addRow("%s: a million kana", w.name) << w.how << kana;
      QTest::addRow("%s: emoji", w.name) << w.how << emoji;
    }
  }
  void hugeAnswersAreWrongAndRightOnesStayRight() {
    QFETCH(Entry, how);
    QFETCH(QString, answer);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(2));
    for (int r = 1; r <= 9; ++r)
      if (r != 5) PressDigits(dlg, r, QString::number(2 * r));
    Enter(dlg, 5, answer, how);
    if (how == Entry::Paste && Text(dlg, AnswerEdit(5)).isEmpty() && QGuiApplication::clipboard()->text() != answer)
      QSKIP("this platform has no clipboard");
    // The program's writes are taken whole; what the user enters stops at the edit
    // control's limit, and a field already past it takes no key at all.
    const QString held = how == Entry::SetText       ? answer
                         : how == Entry::SetThenType ? answer.chopped(2)
                                                     : UserTextHeld(answer);
    QCOMPARE(Text(dlg, AnswerEdit(5)).size(), held.size());

    Click(dlg, kJudge);
    QStringList expected(9, kRight);
    expected[4] = kWrong;
    QCOMPARE(Marks(dlg), expected);
    // Nothing of the answer was lost on its way into the member, nor on the way back.
    QCOMPARE(QByteArray::fromStdString(dlg.m_strAnswer[4].str()), held.toUtf8());
    QCOMPARE(Text(dlg, AnswerEdit(5)), held);

    // The line still judges right once its answer is right.
    Click(dlg, ClearButton(5));
    PressDigits(dlg, 5, "10");
    Click(dlg, kJudge);
    QCOMPARE(Marks(dlg), QStringList(9, kRight));
  }

  // --- Strange characters -------------------------------------------------------------

  // Bytes written into answer edit 5 (table 2: 10 is right) through the layer.
  void strangeAnswersAreSimplyWrong_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("control characters") << QByteArray("\x01\x02\x1b\x7f");
    QTest::newRow("10 with a tab") << QByteArray("10\t");
    QTest::newRow("10 with a line feed") << QByteArray("1\n0");
    QTest::newRow("10 with a carriage return") << QByteArray("10\r");
    QTest::newRow("bell and backspace around 10") << QByteArray("\a10\b");
    QTest::newRow("right-to-left mark before 10") << QByteArray("\xE2\x80\x8F" "10");
    QTest::newRow("left-to-right mark after 10") << QByteArray("10\xE2\x80\x8E");
    QTest::newRow("right-to-left override") << QByteArray("\xE2\x80\xAE" "01");
    QTest::newRow("zero-width space inside") << QByteArray("1\xE2\x80\x8B" "0");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "10");
    QTest::newRow("keycap emoji ten") << QByteArray("\xF0\x9F\x94\x9F");
    QTest::newRow("keycap one, zero") << QByteArray("1\xEF\xB8\x8F\xE2\x83\xA3" "0");
    QTest::newRow("Arabic-Indic digits") << QByteArray("\xD9\xA1\xD9\xA0");
    QTest::newRow("full-width 10") << QByteArray("\xEF\xBC\x91\xEF\xBC\x90");
    QTest::newRow("invalid bytes") << QByteArray("\xFF\xFE\xFD");
    QTest::newRow("invalid byte after 10") << QByteArray("10\xFF");
    QTest::newRow("cut sequence after 10") << QByteArray("10\xE3\x81");
    QTest::newRow("overlong 1 and 0") << QByteArray("\xC0\xB1\xC0\xB0");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80" "10");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
    QTest::newRow("lone continuation bytes") << QByteArray("\x80\x81" "10");
  }
  void strangeAnswersAreSimplyWrong() {
    QFETCH(QByteArray, bytes);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(2));
    for (int r = 1; r <= 9; ++r)
      if (r != 5) PressDigits(dlg, r, QString::number(2 * r));
    dlg.SetDlgItemText(AnswerEdit(5), bytes.constData());
    Click(dlg, kJudge);
    QStringList expected(9, kRight);
    expected[4] = kWrong;
    QCOMPARE(Marks(dlg), expected);
    // The same bytes taken straight into the member and judged: wrong as well.
    dlg.m_strAnswer[4] = bytes.constData();
    dlg.JudgeTable2();
    QCOMPARE(QString::fromStdString(dlg.m_strMark[4].str()), kWrong);
    QCOMPARE(QString::fromStdString(dlg.m_strMark[3].str()), kRight);
  }

  // Strange text typed (committed by an input method) into answer edit 5 of table 2,
  // judged, then keypad digits appended: judged wrong every time, and the edit always
  // shows exactly what was typed and pressed, since judging and the keypad write the
  // answers back through the layer.
  void aTypedStrangeAnswerStaysAsTypedAndWrong_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keypad");
    const QChar bom(0xFEFF);
    QTest::newRow("byte order mark, 1, keypad 0") << QString(bom) + QStringLiteral("1") << "0";
    QTest::newRow("byte order mark alone, keypad 10") << QString(bom) << "10";
    QTest::newRow("two byte order marks, keypad 10") << QString(2, bom) << "10";
    QTest::newRow("byte order mark before 10") << QString(bom) + QStringLiteral("10") << "";
    QTest::newRow("right-to-left mark, keypad 10") << QString(QChar(0x200F)) << "10";
    QTest::newRow("10 and a left-to-right mark") << QStringLiteral("10") + QChar(0x200E) << "";
    QTest::newRow("replacement character, keypad 10") << QString(QChar(0xFFFD)) << "10";
    QTest::newRow("emoji, keypad 10") << QString::fromUtf8("\xF0\x9F\x98\x80") << "10";
  }
  void aTypedStrangeAnswerStaysAsTypedAndWrong() {
    QFETCH(QString, typed);
    QFETCH(QString, keypad);
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    Click(dlg, TableRadio(2));
    QLineEdit* e = Edit(dlg, AnswerEdit(5));
    e->setFocus();
    QInputMethodEvent ev;
    ev.setCommitString(typed);
    QApplication::sendEvent(e, &ev);
    Click(dlg, kJudge);
    QCOMPARE(Text(dlg, MarkEdit(5)), kWrong);
    QCOMPARE(Text(dlg, AnswerEdit(5)), typed);
    PressDigits(dlg, 5, keypad);
    const QString shown = typed + keypad;
    QCOMPARE(Text(dlg, AnswerEdit(5)), shown);
    QCOMPARE(QByteArray::fromStdString(dlg.m_strAnswer[4].str()), shown.toUtf8());
    Click(dlg, kJudge);
    QCOMPARE(Text(dlg, MarkEdit(5)), kWrong);
    QCOMPARE(Text(dlg, AnswerEdit(5)), shown);
  }

  // --- A burst of clicks while a recording plays ---------------------------------------

  void clicksQueuedDuringPlaybackAreHandledInOrder() {
    OpenDialog o;
    CpimoDlg& dlg = o.dlg;
    const int table = 3;
    // The burst: a voice button first (its recording blocks the dialog while the other
    // 99 clicks arrive), junk digits on every line, each line cleared, then the answers
    // (right on odd lines, one more than right on even ones) with voice, answer and
    // numeral buttons between them, and the judging last.
    std::vector<int> clicks{VoiceButton(1)};
    std::vector<int> played{VoiceId(table, 1)};
    for (int r = 1; r <= 9; ++r)
      for (int d : {9, 8, 7, 6, 5}) clicks.push_back(DigitButton(r, d));
    for (int r = 1; r <= 9; ++r) clicks.push_back(ClearButton(r));
    QStringList answers;
    for (int r = 1; r <= 9; ++r) {
      const QString a = QString::number(table * r + (r % 2 == 0 ? 1 : 0));
      answers << a;
      for (QChar c : a) clicks.push_back(DigitButton(r, c.digitValue()));
      clicks.push_back(VoiceButton(r));
      played.push_back(VoiceId(table, r));
      clicks.push_back(CorrectButton(r));
      played.push_back(CorrectId(table, r));
    }
    for (int k = 0; clicks.size() < 99; ++k) {
      clicks.push_back(kNumerals[k % 12]);
      played.push_back(kNumeralIds[k % 12]);
    }
    clicks.push_back(kJudge);
    QCOMPARE(clicks.size(), std::size_t(100));

    Click(dlg, TableRadio(table));
    auto* recorder = &Env::sound();
    BlockingOutput blocking(*recorder, std::chrono::milliseconds(15));
    blocking.onFirstPlay = [&] {
      for (std::size_t i = 1; i < clicks.size(); ++i) PostClick(Env::Control(dlg, clicks[i]));
    };
    // The environment's recorder stays installed underneath: put it back afterwards.
    struct Restore {
      std::unique_ptr<afx::SoundOutput> previous;
      ~Restore() { afx::InstallSoundOutput(std::move(previous)).release(); }
    } restore{afx::InstallSoundOutput(std::unique_ptr<afx::SoundOutput>(&blocking))};

    PostClick(Env::Control(dlg, clicks[0]));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);

    QCOMPARE(blocking.maxDepth, 1);  // one recording at a time
    QCOMPARE(Env::PlayedIds(), played);
    QStringList marks;
    for (int r = 1; r <= 9; ++r) marks << (r % 2 == 0 ? kWrong : kRight);
    QCOMPARE(Marks(dlg), marks);
    for (int r = 1; r <= 9; ++r) {
      QCOMPARE(Text(dlg, AnswerEdit(r)), answers[r - 1]);
      QCOMPARE(QString::fromStdString(dlg.m_strAnswer[r - 1].str()), answers[r - 1]);
    }
    QCOMPARE(dlg.m_nTable, table);
    QVERIFY(Env::messageBoxes().empty());
  }

  // --- Damaged resource modules --------------------------------------------------------

  // Cut inside an entry, the image is refused as a whole: no module, nothing found,
  // and installing it leaves the program's module in place. Cut between entries, the
  // module holds only the entries before the cut.
  void aTruncatedImageFindsNothingBeyondTheCut_data() {
    QTest::addColumn<qsizetype>("length");
    const auto image = afx::EmbeddedResourceImage();
    const auto whole = afx::Module::FromImage(image);
    QVERIFY(whole != nullptr);
    for (qsizetype n : {qsizetype(1), qsizetype(31), qsizetype(32), qsizetype(33)}) QTest::addRow("%lld bytes", n) << n;
    // One byte short of, exactly at and one past the end of some entries' data.
    const auto& entries = whole->resources().entries();
    for (std::size_t i = 0; i < entries.size(); i += 37) {
      const qsizetype end = entries[i].data.data() + entries[i].data.size() - image.data();
      for (qsizetype d : {qsizetype(-1), qsizetype(0), qsizetype(1)})
        QTest::addRow("entry %zu end %+lld", i, d) << end + d;
    }
    QTest::newRow("one byte short") << qsizetype(image.size() - 1);
  }
  void aTruncatedImageFindsNothingBeyondTheCut() {
    QFETCH(qsizetype, length);
    const auto cut = Cut(static_cast<std::size_t>(length));
    const HINSTANCE installed = AfxGetResourceHandle();
    std::string error;
    const auto module = afx::Module::FromImage(cut, &error);
    if (module == nullptr) {
      QVERIFY(!error.empty());
      QVERIFY(FindResourceA(module.get(), MAKEINTRESOURCE(kDrillTemplate), MAKEINTRESOURCE(5)) == nullptr);
      QVERIFY(!afx::InstallResourceImage(cut));
      QCOMPARE(AfxGetResourceHandle(), installed);
      return;
    }
    // A module from a prefix holds exactly the entries that end inside the cut, each
    // found through the API with its data inside the cut.
    for (const auto& e : installed->resources().entries()) {
      if (!e.name.isId) continue;
      const std::string type = e.type.isId ? std::string() : afx::Utf16ToUtf8(e.type.name);
      HRSRC h = FindResourceA(module.get(), MAKEINTRESOURCE(e.name.id),
                              e.type.isId ? MAKEINTRESOURCE(e.type.id) : type.c_str());
      const bool inside = e.data.data() + e.data.size() <= afx::EmbeddedResourceImage().data() + length;
      QCOMPARE(h != nullptr, inside);
      if (h == nullptr) continue;
      const auto* p = static_cast<const std::byte*>(LockResource(LoadResource(module.get(), h)));
      QVERIFY(p >= cut.data() && p + SizeofResource(module.get(), h) <= cut.data() + cut.size());
    }
  }

  void aMissingOrDamagedTemplateFailsDoModal_data() {
    QTest::addColumn<int>("dialogBytes");  // bytes of template 130 kept; -1: no template
    QTest::newRow("no template") << -1;
    QTest::newRow("empty template") << 0;
    QTest::newRow("header only") << 26;
    QTest::newRow("cut in the caption") << 40;
    QTest::newRow("cut in the controls") << 2000;
  }
  void aMissingOrDamagedTemplateFailsDoModal() {
    QFETCH(int, dialogBytes);
    const HINSTANCE installed = AfxGetResourceHandle();
    // The drill's own module with template 130 left out or cut short.
    afx::ResourceImageWriter w;
    for (const auto& e : installed->resources().entries()) {
      if (!e.type.isId || !e.name.isId) continue;
      if (e.type.id == 5 && e.name.id == kDrillTemplate) {
        if (dialogBytes >= 0) w.Add(5, kDrillTemplate, e.data.first(std::min<std::size_t>(dialogBytes, e.data.size())));
        continue;
      }
      w.Add(e.type.id, e.name.id, e.data);
    }
    const auto damaged = afx::Module::FromImage(w.image());
    QVERIFY(damaged != nullptr);
    AfxSetResourceHandle(damaged.get());
    struct Restore {
      HINSTANCE h;
      ~Restore() { AfxSetResourceHandle(h); }
    } restore{installed};

    CpimoDlg dlg;
    QCOMPARE(dlg.DoModal(), std::intptr_t(-1));
    QVERIFY(dlg.GetSafeHwnd() == nullptr);
    CDialog missing(9999);
    QCOMPARE(missing.DoModal(), std::intptr_t(-1));
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                         [](QWidget* t) { return t->isVisible(); }));
  }
};

QTEST_MAIN(TestRobustnessDrill)
#include "tst_robustness_drill.moc"
