// A huge paste or input-method commit into an answer field, in process and offscreen:
// for each text (a million emoji of two kinds, kana or digits) and each way in, the time from the
// event sent to the field until the program is back in its event loop with nothing
// left to do, the CPU time of that, and what the field then holds and how it is judged.
// Built twice: for the voice drill (line 5 of table 2, judged by "解答") and for the
// practice sheet (problem 2 x 9, marked as it is entered). Run through
// bench/huge_input.sh, which runs it with and without a colour emoji font.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "DialogTestEnvironment.h"
#ifdef HUGE_INPUT_SHEET
#include "CpimoxDlg.h"
#else
#include "DrillControls.h"
#endif

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Sends what the user does and waits until the event loop is idle again.
template <typename F>
void Measure(F&& deliver, double& wall, double& cpu) {
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  const double c0 = CpuSeconds();
  deliver();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  wall = std::chrono::duration<double>(Clock::now() - t0).count();
  cpu = CpuSeconds() - c0;
}

void Deliver(QLineEdit* e, const QString& text, bool paste) {
  e->setFocus();
  if (paste) {
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  } else {
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QApplication::sendEvent(e, &ev);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DialogTestEnvironment::Install();
  const struct {
    const char* name;
    QString text;
  } texts[] = {
      {"10^6 emoji", QString::fromUtf8("\xF0\x9F\x98\x80").repeated(1'000'000)},   // U+1F600
      {"10^6 keycaps", QString::fromUtf8("\xF0\x9F\x94\x9F").repeated(1'000'000)},  // U+1F51F
      {"10^6 kana", QString(1'000'000, QChar(0x3042))},
      {"10^6 digits", QString(1'000'000, QChar('7'))},
  };
  std::printf("%-12s %-9s %10s %10s %9s  %s\n", "text", "way", "wall s", "cpu s", "held", "result");
  for (const auto& t : texts) {
    QGuiApplication::clipboard()->setText(t.text);
    for (bool paste : {true, false}) {
      double wall = 0, cpu = 0;
      QString result;
      qsizetype held = 0;
#ifdef HUGE_INPUT_SHEET
      CpimoxDlg dlg;
      dlg.Create();
      const int p = 9 * (2 - 2) + (9 - 1);
      auto* e = qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, CpimoxDlg::AnswerId(p)));
      Measure([&] { Deliver(e, t.text, paste); }, wall, cpu);
      held = e->text().size();
      result = QStringLiteral("mark ") +
               qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, CpimoxDlg::MarkId(p)))->text();
#else
      using namespace drill;
      CpimoDlg dlg;
      dlg.Create();
      QTest::mouseClick(DialogTestEnvironment::Control(dlg, TableRadio(2)), Qt::LeftButton);
      QLineEdit* e = Edit(dlg, AnswerEdit(5));
      Measure([&] { Deliver(e, t.text, paste); }, wall, cpu);
      held = e->text().size();
      double judgeWall = 0, judgeCpu = 0;
      Measure([&] { QTest::mouseClick(DialogTestEnvironment::Control(dlg, kJudge), Qt::LeftButton); },
              judgeWall, judgeCpu);
      result = QStringLiteral("verdict %1, 解答 %2 s (cpu %3 s)")
                   .arg(Text(dlg, MarkEdit(5)))
                   .arg(judgeWall, 0, 'f', 2)
                   .arg(judgeCpu, 0, 'f', 2);
#endif
      std::printf("%-12s %-9s %10.2f %10.2f %9lld  %s\n", t.name, paste ? "pasted" : "committed", wall, cpu,
                  static_cast<long long>(held), result.toUtf8().constData());
      std::fflush(stdout);
      dlg.DestroyWindow();
    }
  }
  return 0;
}
