// Tests of how the sound outputs reach libpulse and alsa-lib: opened at the first
// sound rather than at start-up, and handed out only whole. This program links
// neither library, so whether one is loaded is the outputs' doing.
#include <QtTest>

#include <dlfcn.h>

#include "AlsaLibrary.h"
#include "PulseLibrary.h"
#include "SystemSoundOutput.h"
#include "WaveImageBuilder.h"

using namespace wavetest;

namespace {

constexpr const char* kPulse = "libpulse.so.0";
constexpr const char* kAlsa = "libasound.so.2";

bool IsLoaded(const char* soname) {
  void* handle = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

}  // namespace

class TestSoundLibraries : public QObject {
  Q_OBJECT
private slots:
  void loadedByTheFirstSound();
  void loadTakesOnlyAWholeLibrary_data();
  void loadTakesOnlyAWholeLibrary();
};

// Runs first: no other case may have loaded the libraries yet.
void TestSoundLibraries::loadedByTheFirstSound() {
  QVERIFY2(!IsLoaded(kPulse) && !IsLoaded(kAlsa), "the test program itself must not bring the sound libraries in");
  const auto output = afx::CreateSystemSoundOutput();
  QVERIFY2(!IsLoaded(kPulse), "libpulse was loaded before any sound was played");
  QVERIFY2(!IsLoaded(kAlsa), "alsa-lib was loaded before any sound was played");

  // No server: the sound goes to PulseAudio, is refused, and goes on to ALSA.
  const QByteArray saved = qgetenv("PULSE_SERVER");
  const bool hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
  const auto restore = qScopeGuard([&] {
    if (hadServer) qputenv("PULSE_SERVER", saved);
    else qunsetenv("PULSE_SERVER");
  });
  qputenv("PULSE_SERVER", "unix:/nonexistent/afx-test/pulse/native");
  output->PlayWave(Wave({}, Samples(4 * 110)));
  QVERIFY2(IsLoaded(kPulse), "the first sound did not reach libpulse");
  QVERIFY2(IsLoaded(kAlsa), "a sound refused by PulseAudio did not reach alsa-lib");
}

void TestSoundLibraries::loadTakesOnlyAWholeLibrary_data() {
  QTest::addColumn<QString>("api");
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("loads");
  QTest::newRow("libpulse as itself") << "pulse" << kPulse << true;
  QTest::newRow("alsa-lib as itself") << "alsa" << kAlsa << true;
  QTest::newRow("libpulse, no such file") << "pulse" << "libafx-no-such-library.so.0" << false;
  QTest::newRow("alsa-lib, no such file") << "alsa" << "libafx-no-such-library.so.0" << false;
  QTest::newRow("alsa-lib taken for libpulse") << "pulse" << kAlsa << false;
  QTest::newRow("libpulse taken for alsa-lib") << "alsa" << kPulse << false;
}

void TestSoundLibraries::loadTakesOnlyAWholeLibrary() {
  QFETCH(QString, api);
  QFETCH(QString, file);
  QFETCH(bool, loads);
  const QByteArray name = file.toLocal8Bit();
  if (api == "pulse") {
    const auto pulse = afx::PulseLibrary::Load(name.constData());
    QCOMPARE(pulse != nullptr, loads);
    // Every function the output calls was found, down to the last one listed.
    if (pulse) QVERIFY(pulse->channel_map_init_extend != nullptr && pulse->usec_to_bytes != nullptr);
  } else {
    const auto alsa = afx::AlsaLibrary::Load(name.constData());
    QCOMPARE(alsa != nullptr, loads);
    if (alsa) QVERIFY(alsa->pcm_close != nullptr && alsa->pcm_writei != nullptr);
  }
}

QTEST_GUILESS_MAIN(TestSoundLibraries)
#include "tst_soundlibraries.moc"
