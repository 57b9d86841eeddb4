// Tests of the real sound outputs against the real sound stack: no server, a private
// PulseAudio server with a null sink (run through tests/fixtures/pulse-server.sh),
// and that server stuck or killed while a sound plays. Time limits here only prove
// that a call is bounded or that it lasts about as long as its sound; the figures
// themselves come from bench/sound_latency.sh.
#include <QtTest>

#include <alsa/asoundlib.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "AlsaSoundOutput.h"
#include "PulseSoundOutput.h"
#include "SystemSoundOutput.h"
#include "WaveImage.h"
#include "WaveImageBuilder.h"

using namespace wavetest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

namespace {

const afx::PlaybackDeadlines kDeadlines;  // the defaults the program uses
// Far longer than any delay a busy machine adds: an output given these that returns
// within them has noticed a fault at once rather than waited out a deadline.
const afx::PlaybackDeadlines kPatient{std::chrono::milliseconds(10000), std::chrono::milliseconds(10000)};

std::unique_ptr<afx::SoundOutput> MakeOutput(const QString& kind,
                                            const afx::PlaybackDeadlines& deadlines = kDeadlines) {
  if (kind == "pulse") return std::make_unique<afx::PulseSoundOutput>(deadlines);
  if (kind == "alsa") return std::make_unique<afx::AlsaSoundOutput>("default", deadlines);
  return std::make_unique<afx::SystemSoundOutput>(deadlines);
}

// 16-bit stereo noise at a moderate level: no run of it repeats, so finding it in a
// recording shows these very samples came back, in order.
Bytes Noise(std::size_t frames, std::uint32_t seed) {
  Bytes b;
  b.reserve(frames * 4);
  std::uint32_t x = seed;
  for (std::size_t i = 0; i < frames * 2; ++i) {
    x = x * 1664525u + 1013904223u;
    Put(b, static_cast<std::uint16_t>(static_cast<std::int16_t>((x >> 16) % 16000) - 8000), 2);
  }
  return b;
}

Ms Since(Clock::time_point t) { return std::chrono::duration_cast<Ms>(Clock::now() - t); }

bool HasSoundDevices() {
  struct stat st{};
  return stat("/dev/snd", &st) == 0;
}

// Sends `sig` to `pid` after `delay`, on its own thread; joined on destruction.
std::jthread SignalLater(pid_t pid, int sig, Ms delay) {
  return std::jthread([=] {
    std::this_thread::sleep_for(delay);
    ::kill(pid, sig);
  });
}

bool WaitForServer(Ms limit) {
  const auto start = Clock::now();
  while (Since(start) < limit) {
    QProcess info;
    info.start("pactl", {"info"});
    if (info.waitForFinished(2000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// Waits until the server lists at least `count` recording streams (the fixture keeps
// one of its own on the monitor), so that a recorder just started is hearing before the
// sound starts: on a busy machine parec takes its time to connect.
bool WaitForRecorders(int count, Ms limit) {
  const auto start = Clock::now();
  while (Since(start) < limit) {
    QProcess list;
    list.start("pactl", {"list", "short", "source-outputs"});
    if (list.waitForFinished(5000) && list.exitStatus() == QProcess::NormalExit && list.exitCode() == 0 &&
        QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size() >= count)
      return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

}  // namespace

class TestSoundOutput : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();

  void refusesWithoutServer_data();
  void refusesWithoutServer();
  void playsTheWholeSound_data();
  void playsTheWholeSound();
  void failsOnStuckServer_data();
  void failsOnStuckServer();
  // Kills the fixture's server: keep it last.
  void returnsWhenServerKilled();

private:
  pid_t m_serverPid = 0;
};

void TestSoundOutput::initTestCase() { m_serverPid = static_cast<pid_t>(qEnvironmentVariableIntValue("AFX_TEST_PULSE_PID")); }

void TestSoundOutput::init() {
  // ALSA decides once per loaded configuration whether "default" goes to a pulse
  // server; let each test see the server as it is now.
  snd_config_update_free_global();
}

void TestSoundOutput::refusesWithoutServer_data() {
  QTest::addColumn<QString>("output");
  QTest::newRow("pulse") << "pulse";
  QTest::newRow("alsa default") << "alsa";
  QTest::newRow("system: pulse, then alsa") << "system";
}

void TestSoundOutput::refusesWithoutServer() {
  QFETCH(QString, output);
  const QByteArray saved = qgetenv("PULSE_SERVER");
  const bool hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
  const auto restore = qScopeGuard([&] {
    if (hadServer) qputenv("PULSE_SERVER", saved);
    else qunsetenv("PULSE_SERVER");
  });
  qputenv("PULSE_SERVER", "unix:/nonexistent/afx-test/pulse/native");

  const Bytes image = Wave({}, Noise(11025, 1));
  const auto start = Clock::now();
  bool played = false;
  if (output == "pulse") {
    const auto wave = afx::ParseWaveImage(image);
    QVERIFY(wave);
    QCOMPARE(afx::PulseSoundOutput(kPatient).Play(*wave), afx::PulseSoundOutput::Outcome::NoServer);
  } else {
    played = MakeOutput(output, kPatient)->PlayWave(image);
  }
  const auto took = Since(start);
  qInfo("%s without a server returned after %lld ms", qPrintable(output), static_cast<long long>(took.count()));
  QVERIFY2(took < kPatient.setup, "a missing server must be noticed at once, not waited for");
  // A machine with its own sound card may really play through ALSA.
  if (!HasSoundDevices()) QVERIFY(!played);
}

void TestSoundOutput::playsTheWholeSound_data() {
  QTest::addColumn<QString>("output");
  QTest::addColumn<int>("channels");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("bits");
  QTest::addColumn<int>("frames");
  QTest::addColumn<bool>("exact");  // the null sink's own format: the samples come back unchanged

  QTest::newRow("system, 1 s of 16-bit stereo 11025 Hz") << "system" << 2 << 11025 << 16 << 11025 << true;
  QTest::newRow("pulse, 1 s of 16-bit stereo 11025 Hz") << "pulse" << 2 << 11025 << 16 << 11025 << true;
  QTest::newRow("alsa via the pulse plug-in, 1 s of 16-bit stereo 11025 Hz")
      << "alsa" << 2 << 11025 << 16 << 11025 << true;
  QTest::newRow("pulse, 0.6 s of 8-bit mono 22050 Hz") << "pulse" << 1 << 22050 << 8 << 13230 << false;
  QTest::newRow("alsa via the pulse plug-in, 0.6 s of 8-bit mono 22050 Hz")
      << "alsa" << 1 << 22050 << 8 << 13230 << false;
  QTest::newRow("system, 0.1 s: shorter than any buffer") << "system" << 2 << 11025 << 16 << 1103 << true;
}

void TestSoundOutput::playsTheWholeSound() {
  QFETCH(QString, output);
  QFETCH(int, channels);
  QFETCH(int, rate);
  QFETCH(int, bits);
  QFETCH(int, frames);
  QFETCH(bool, exact);
  if (m_serverPid <= 0) QSKIP("needs a private server: run through tests/fixtures/pulse-server.sh run");
  QVERIFY2(::kill(m_serverPid, 0) == 0, "the fixture's server is gone");

  const auto format = Format{1, static_cast<std::uint16_t>(channels), static_cast<std::uint32_t>(rate),
                             static_cast<std::uint16_t>(bits)};
  const Bytes samples = bits == 16 && channels == 2 ? Noise(static_cast<std::size_t>(frames), 42)
                                                    : Samples(static_cast<std::size_t>(frames * channels * bits / 8));
  const Bytes image = Wave(format, samples);
  const auto length = afx::ParseWaveImage(image)->Duration();

  QTemporaryFile recording;
  QVERIFY(recording.open());
  QProcess recorder;
  recorder.setStandardOutputFile(recording.fileName());
  recorder.start("parec", {"-d", "test.monitor", "--format=s16le", "--channels=2", "--rate=11025",
                           "--latency-msec=10", "--raw"});
  QVERIFY(recorder.waitForStarted());
  QVERIFY2(WaitForRecorders(2, 20s), "the recorder did not connect to the monitor within 20 s");

  auto out = MakeOutput(output);
  const auto start = Clock::now();
  const bool played = out->PlayWave(image);
  const auto took = Clock::now() - start;

  // The monitor hands the last samples on a little later than the sink played them,
  // and later still on a busy machine: the recording is read until it holds them all,
  // within a bound.
  const auto skipped = static_cast<std::ptrdiff_t>(4 * rate / 50);  // 20 ms
  const auto holdsSamples = [&](const QByteArray& recorded) {
    const auto* begin = reinterpret_cast<const std::byte*>(recorded.constData());
    const auto* end = begin + recorded.size();
    return std::search(begin, end, samples.begin() + skipped, samples.end()) != end;
  };
  const auto deadline = Clock::now() + 3s;
  QByteArray recorded;
  do {
    std::this_thread::sleep_for(50ms);
    QFile file(recording.fileName());
    if (file.open(QIODevice::ReadOnly)) recorded = file.readAll();
  } while (exact && !holdsSamples(recorded) && Clock::now() < deadline);
  recorder.terminate();
  QVERIFY(recorder.waitForFinished(3000));

  qInfo("%s: %lld ms for a sound of %lld ms", qPrintable(output),
        static_cast<long long>(std::chrono::duration_cast<Ms>(took).count()),
        static_cast<long long>(std::chrono::duration_cast<Ms>(length).count()));
  QVERIFY(played);
  QVERIFY2(took >= length * 95 / 100, "returned before the sound could have ended");
  // How soon after the end it returns is measured by bench/sound_latency.sh; what the
  // output promises is the bound of its drain wait, which a busy machine also keeps.
  // (The 500 ms are the busy machine's, between the output's own check and our clock.)
  QVERIFY2(took <= length + kDeadlines.drainMargin + 500ms, "returned past the drain deadline");

  if (exact) {
    // The server may hand the first few milliseconds of a new stream to the monitor as
    // silence; everything after them must come back unchanged, to the last sample.
    if (!holdsSamples(recorded)) {
      // Say how much of the sound came back in one piece, to tell a late tail from a gap.
      const auto* begin = reinterpret_cast<const std::byte*>(recorded.constData());
      const auto* end = begin + recorded.size();
      const std::size_t frame = 4;
      const auto probe = samples.begin() + skipped;
      const auto* at = std::search(begin, end, probe, probe + 64 * frame);
      std::size_t run = 0;
      if (at != end)
        while (at + run < end && probe + static_cast<std::ptrdiff_t>(run) < samples.end() &&
               at[run] == probe[static_cast<std::ptrdiff_t>(run)])
          ++run;
      qInfo("recorded %lld bytes; the sound's start %s; %lld of %lld bytes after it in one piece",
            static_cast<long long>(recorded.size()), at == end ? "not found" : "found",
            static_cast<long long>(run), static_cast<long long>(samples.size() - static_cast<std::size_t>(skipped)));
    }
    QVERIFY2(holdsSamples(recorded), "the monitor does not hold the samples played, whole and in order");
  }
}

void TestSoundOutput::failsOnStuckServer_data() {
  QTest::addColumn<int>("stopAfterMs");  // -1: stopped before the call
  QTest::newRow("stopped before the sound") << -1;
  QTest::newRow("stopped during the sound") << 300;
}

void TestSoundOutput::failsOnStuckServer() {
  QFETCH(int, stopAfterMs);
  if (m_serverPid <= 0) QSKIP("needs a private server: run through tests/fixtures/pulse-server.sh run");
  QVERIFY2(::kill(m_serverPid, 0) == 0, "the fixture's server is gone");
  const Bytes image = Wave({}, Noise(11025, 3));
  const auto length = std::chrono::duration_cast<Ms>(afx::ParseWaveImage(image)->Duration());
  const auto resume = qScopeGuard([&] {
    ::kill(m_serverPid, SIGCONT);
    QVERIFY2(WaitForServer(5s), "the server did not recover from being stopped");
  });

  afx::SystemSoundOutput out(kDeadlines);
  bool played = true;
  Ms took{};
  if (stopAfterMs < 0) {
    QCOMPARE(::kill(m_serverPid, SIGSTOP), 0);
    const auto start = Clock::now();
    played = out.PlayWave(image);
    took = Since(start);
    QVERIFY2(took <= kDeadlines.setup + 500ms, "waited past the set-up deadline");
  } else {
    const auto start = Clock::now();
    {
      auto stopper = SignalLater(m_serverPid, SIGSTOP, Ms{stopAfterMs});
      played = out.PlayWave(image);
      took = Since(start);
    }
    QVERIFY2(took <= kDeadlines.setup + length + kDeadlines.drainMargin + 500ms, "waited past the deadlines");
  }
  qInfo("stuck server: false after %lld ms", static_cast<long long>(took.count()));
  QVERIFY(!played);
}

void TestSoundOutput::returnsWhenServerKilled() {
  if (m_serverPid <= 0) QSKIP("needs a private server: run through tests/fixtures/pulse-server.sh run");
  QVERIFY2(::kill(m_serverPid, 0) == 0, "the fixture's server is gone");
  const Bytes image = Wave({}, Noise(11025, 4));
  const auto length = afx::ParseWaveImage(image)->Duration();
  afx::SystemSoundOutput out(kPatient);

  constexpr Ms killAfter{300};
  const auto start = Clock::now();
  bool played = true;
  {
    auto killer = SignalLater(m_serverPid, SIGKILL, killAfter);
    played = out.PlayWave(image);
  }
  const auto took = Since(start);
  qInfo("server killed after %lld ms: false after %lld ms", static_cast<long long>(killAfter.count()),
        static_cast<long long>(took.count()));
  QVERIFY(!played);
  QVERIFY2(took < length, "did not notice the server's death before the sound's end");

  // Its socket is left behind: the next sound is refused, tried on ALSA, and fails.
  snd_config_update_free_global();
  const auto again = Clock::now();
  const bool playedAgain = out.PlayWave(image);
  const auto tookAgain = Since(again);
  qInfo("after the kill: returned after %lld ms", static_cast<long long>(tookAgain.count()));
  QVERIFY2(tookAgain < kPatient.setup, "a dead server must be noticed at once");
  if (!HasSoundDevices()) QVERIFY(!playedAgain);
}

QTEST_APPLESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
