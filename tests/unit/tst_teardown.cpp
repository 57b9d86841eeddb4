// The bound on a program's last clean-up: a clean-up that returns in time lets the
// program go on; one that hangs ends the process with the exit code already decided,
// once its time is up. Each case runs in a child process, since one of them ends it.
#include <QTest>

#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "TeardownDeadline.h"

namespace {
using namespace std::chrono_literals;

enum class CleanUp { Returns, Slow, Hangs };

// The exit status of a child that runs the clean-up under a bound of `limit` with
// `code` decided, then ends with 99 if Run returned; -1 if it did not end within 60 s.
int ChildStatus(CleanUp kind, std::chrono::milliseconds limit, int code) {
  const pid_t pid = fork();
  if (pid == 0) {
    afx::TeardownDeadline::Run(
        [kind] {
          if (kind == CleanUp::Slow) std::this_thread::sleep_for(50ms);
          while (kind == CleanUp::Hangs) pause();
        },
        limit, code);
    _exit(99);
  }
  for (int i = 0; i < 6000; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}
}  // namespace

Q_DECLARE_METATYPE(CleanUp)

class TestTeardown : public QObject {
  Q_OBJECT
private slots:
  void bound_data() {
    QTest::addColumn<CleanUp>("kind");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::newRow("returns: the program goes on") << CleanUp::Returns << 10000 << 7 << 99;
    QTest::newRow("slow but in time: the program goes on") << CleanUp::Slow << 10000 << 7 << 99;
    QTest::newRow("hangs: ends with the decided code") << CleanUp::Hangs << 200 << 7 << 7;
    QTest::newRow("hangs after a normal end: ends with 0") << CleanUp::Hangs << 200 << 0 << 0;
  }
  void bound() {
    QFETCH(CleanUp, kind);
    QFETCH(int, limitMs);
    QFETCH(int, code);
    QFETCH(int, status);
    QCOMPARE(ChildStatus(kind, std::chrono::milliseconds(limitMs), code), status);
  }
};

QTEST_APPLESS_MAIN(TestTeardown)
#include "tst_teardown.moc"
