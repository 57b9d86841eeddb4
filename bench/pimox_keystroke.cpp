// Keystroke-to-mark latency of the practice sheet, in process and offscreen: the time
// from a key press sent to an answer field to the mark beside it being written, as a
// median over many keystrokes. Run it through bench/pimox_keystroke.sh.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CpimoxDlg.h"
#include "DialogTestEnvironment.h"

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  // The application object outlives the window backend's use of it.
  QApplication app(argc, argv);
  DialogTestEnvironment::Install();
  CpimoxDlg dlg;
  if (!dlg.Create()) {
    std::fprintf(stderr, "the sheet could not be created\n");
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> all, changing;
  // Each round types every problem's answer (one key changes the mark to "×", the
  // next to "○" on the one-digit and "×"/"○" on the two-digit answers) and deletes it.
  for (int r = 0; r < rounds; ++r) {
    for (int i = 0; i < 72; ++i) {
      auto* e = qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, CpimoxDlg::AnswerId(i)));
      auto* mark = qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, CpimoxDlg::MarkId(i)));
      const QString answer = QString::number((i / 9 + 2) * (i % 9 + 1));
      std::vector<Qt::Key> keys;
      for (QChar c : answer) keys.push_back(static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()));
      keys.push_back(Qt::Key_Backspace);
      keys.push_back(Qt::Key_Backspace);
      if (answer.size() > 1) keys.push_back(Qt::Key_Backspace);
      for (Qt::Key k : keys) {
        const QString before = mark->text();
        const auto t0 = Clock::now();
        QTest::keyClick(e, k);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        all.push_back(us);
        if (mark->text() != before) changing.push_back(us);
      }
    }
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  auto p95 = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * 95 / 100)];
  };
  std::printf("keystrokes: %zu (mark changed on %zu)\n", all.size(), changing.size());
  std::printf("keystroke-to-mark median: %.1f us (p95 %.1f us)\n", median(all), p95(all));
  std::printf("keystrokes that change the mark, median: %.1f us (p95 %.1f us)\n", median(changing), p95(changing));
  std::fflush(stdout);
  dlg.DestroyWindow();
  return 0;
}
