// Tests of the sound-output slot that sndPlaySoundA plays through, and of the
// recording output that stands in for real sound in tests.
#include <QtTest>

#include "RecordingSoundOutput.h"
#include "SoundOutput.h"
#include "WaveImageBuilder.h"

using namespace wavetest;

class TestSoundSeam : public QObject {
  Q_OBJECT

private slots:
  void failsUntilAnOutputIsInstalled();
  void recordsWhatItIsAskedToPlay();
  void installReturnsThePreviousOutput();
};

void TestSoundSeam::failsUntilAnOutputIsInstalled() {
  const Bytes image = Wave({}, Samples(400));
  QVERIFY(!afx::CurrentSoundOutput().PlayWave(image));
}

void TestSoundSeam::recordsWhatItIsAskedToPlay() {
  auto owned = std::make_unique<afx::RecordingSoundOutput>();
  auto* recorder = owned.get();
  auto previous = afx::InstallSoundOutput(std::move(owned));
  QCOMPARE(&afx::CurrentSoundOutput(), static_cast<afx::SoundOutput*>(recorder));

  const Bytes second = Wave({}, Samples(4 * 11025));  // 1 s
  const Bytes first = Wave({1, 1, 8000, 8}, Samples(2000));
  const Bytes damaged(second.begin(), second.end() - 1);

  QVERIFY(afx::CurrentSoundOutput().PlayWave(first));
  recorder->SetResult(false);
  QVERIFY(!afx::CurrentSoundOutput().PlayWave(second));
  recorder->SetResult(true);
  QVERIFY(afx::CurrentSoundOutput().PlayWave(damaged));  // the chosen result, whatever the image

  const auto& played = recorder->Playbacks();
  QCOMPARE(played.size(), std::size_t{3});
  QCOMPARE(played[0].address, first.data());
  QVERIFY(played[0].image == first);
  QCOMPARE(played[0].duration, std::optional<std::chrono::nanoseconds>(std::chrono::milliseconds{250}));
  QVERIFY(played[1].image == second);
  QCOMPARE(played[1].duration, std::optional<std::chrono::nanoseconds>(std::chrono::seconds{1}));
  QCOMPARE(played[2].image.size(), damaged.size());
  QVERIFY(!played[2].duration.has_value());

  recorder->Clear();
  QVERIFY(recorder->Playbacks().empty());
  afx::InstallSoundOutput(std::move(previous));
}

void TestSoundSeam::installReturnsThePreviousOutput() {
  const Bytes image = Wave({}, Samples(400));
  auto owned = std::make_unique<afx::RecordingSoundOutput>();
  auto* recorder = owned.get();
  auto original = afx::InstallSoundOutput(std::move(owned));
  QVERIFY(original);

  // Installing nothing puts a failing output in place and hands back the recorder.
  auto back = afx::InstallSoundOutput(nullptr);
  QCOMPARE(back.get(), static_cast<afx::SoundOutput*>(recorder));
  QVERIFY(!afx::CurrentSoundOutput().PlayWave(image));
  QVERIFY(recorder->Playbacks().empty());

  afx::InstallSoundOutput(std::move(back));
  QVERIFY(afx::CurrentSoundOutput().PlayWave(image));
  QCOMPARE(recorder->Playbacks().size(), std::size_t{1});
  afx::InstallSoundOutput(std::move(original));
  QVERIFY(!afx::CurrentSoundOutput().PlayWave(image));
}

QTEST_APPLESS_MAIN(TestSoundSeam)
#include "tst_soundseam.moc"
