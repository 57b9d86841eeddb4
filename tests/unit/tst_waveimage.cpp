// Tests of the RIFF WAVE parser: images built here, good and damaged, each checked
// for the format it reports or for being refused, and for never reading outside
// the image (run under AddressSanitizer to see the last part).
#include <QtTest>

#include <random>
#include <string>

#include "WaveImage.h"
#include "WaveImageBuilder.h"

using namespace wavetest;

class TestWaveImage : public QObject {
  Q_OBJECT

private slots:
  void acceptsGoodImages_data();
  void acceptsGoodImages();
  void refusesDamagedImages_data();
  void refusesDamagedImages();
  void refusesEveryTruncation();
  void survivesCorruptedBytes();
};

void TestWaveImage::acceptsGoodImages_data() {
  QTest::addColumn<QByteArray>("image");
  QTest::addColumn<int>("channels");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("bits");
  QTest::addColumn<int>("sampleOffset");  // where the samples start in the image
  QTest::addColumn<int>("sampleBytes");   // how many bytes of whole frames
  QTest::addColumn<qint64>("durationNs");

  const Bytes pcm = Samples(4 * 11025);
  QTest::newRow("recording layout: fmt, data, LIST and private chunks")
      << Q(Riff(Fmt() + Chunk("data", pcm) + TrailingChunks())) << 2 << 11025 << 16 << 44 << 4 * 11025
      << qint64{1'000'000'000};
  QTest::newRow("mono 8-bit 8000 Hz")
      << Q(Riff(Fmt({1, 1, 8000, 8}) + Chunk("data", Samples(4000)))) << 1 << 8000 << 8 << 44 << 4000
      << qint64{500'000'000};
  QTest::newRow("8 channels 16-bit 48000 Hz")
      << Q(Riff(Fmt({1, 8, 48000, 16}) + Chunk("data", Samples(16 * 480)))) << 8 << 48000 << 16 << 44 << 16 * 480
      << qint64{10'000'000};
  QTest::newRow("1000 Hz, the lowest rate")
      << Q(Riff(Fmt({1, 1, 1000, 8}) + Chunk("data", Samples(10)))) << 1 << 1000 << 8 << 44 << 10
      << qint64{10'000'000};
  QTest::newRow("192000 Hz, the highest rate")
      << Q(Riff(Fmt({1, 2, 192000, 16}) + Chunk("data", Samples(4 * 192)))) << 2 << 192000 << 16 << 44 << 4 * 192
      << qint64{1'000'000};
  QTest::newRow("extensible with PCM subformat")
      << Q(Riff(FmtExtensible({}, kPcmGuid, 16) + Chunk("data", Samples(400)))) << 2 << 11025 << 16 << 12 + 8 + 40 + 8
      << 400 << qint64{100 * 1'000'000'000LL / 11025};
  QTest::newRow("extensible with fewer valid bits than the container")
      << Q(Riff(FmtExtensible({}, kPcmGuid, 12) + Chunk("data", Samples(400)))) << 2 << 11025 << 16 << 68 << 400
      << qint64{100 * 1'000'000'000LL / 11025};
  QTest::newRow("fmt of 18 bytes with an empty extra size")
      << Q(Riff(Chunk("fmt ", FmtBody({}) + Bytes(2)) + Chunk("data", Samples(8)))) << 2 << 11025 << 16 << 46 << 8
      << qint64{2 * 1'000'000'000LL / 11025};
  QTest::newRow("odd chunk before fmt is padded")
      << Q(Riff(Chunk("junk", Samples(3)) + Fmt() + Chunk("data", Samples(8)))) << 2 << 11025 << 16 << 12 + 12 + 24 + 8
      << 8 << qint64{2 * 1'000'000'000LL / 11025};
  QTest::newRow("odd chunk between fmt and data is padded")
      << Q(Riff(Fmt() + Chunk("fact", Samples(5)) + Chunk("data", Samples(8)))) << 2 << 11025 << 16 << 36 + 14 + 8 << 8
      << qint64{2 * 1'000'000'000LL / 11025};
  QTest::newRow("odd data at the very end without its pad byte")
      << Q(Riff(Fmt({1, 1, 8000, 8}) + Chunk("data", Samples(5), false))) << 1 << 8000 << 8 << 44 << 5
      << qint64{625'000};
  QTest::newRow("trailing partial frame is dropped")
      << Q(Riff(Fmt() + Chunk("data", Samples(4 * 10 + 3)))) << 2 << 11025 << 16 << 44 << 40
      << qint64{10 * 1'000'000'000LL / 11025};
  QTest::newRow("data shorter than one frame plays nothing")
      << Q(Riff(Fmt() + Chunk("data", Samples(3)))) << 2 << 11025 << 16 << 44 << 0 << qint64{0};
  QTest::newRow("empty data") << Q(Riff(Fmt() + Chunk("data", {}))) << 2 << 11025 << 16 << 44 << 0 << qint64{0};
  QTest::newRow("bytes after the RIFF chunk are ignored")
      << Q(Riff(Fmt() + Chunk("data", Samples(8))) + Samples(9)) << 2 << 11025 << 16 << 44 << 8
      << qint64{2 * 1'000'000'000LL / 11025};
  QTest::newRow("a damaged chunk after data takes no part")
      << Q(Riff(Fmt() + Chunk("data", Samples(8)) + ChunkDeclaring("LIST", 0xFFFFFFF0u, Samples(4))))
      << 2 << 11025 << 16 << 44 << 8 << qint64{2 * 1'000'000'000LL / 11025};
  QTest::newRow("a second data chunk takes no part")
      << Q(Riff(Fmt() + Chunk("data", Samples(8)) + Chunk("data", Samples(400)))) << 2 << 11025 << 16 << 44 << 8
      << qint64{2 * 1'000'000'000LL / 11025};
  QTest::newRow("a truncated chunk header after data takes no part")
      << Q(Riff(Fmt() + Chunk("data", Samples(8)) + Samples(5))) << 2 << 11025 << 16 << 44 << 8
      << qint64{2 * 1'000'000'000LL / 11025};
}

void TestWaveImage::acceptsGoodImages() {
  QFETCH(QByteArray, image);
  QFETCH(int, channels);
  QFETCH(int, rate);
  QFETCH(int, bits);
  QFETCH(int, sampleOffset);
  QFETCH(int, sampleBytes);
  QFETCH(qint64, durationNs);

  const Bytes bytes = FromQ(image);
  std::string error;
  const auto wave = afx::ParseWaveImage(bytes, &error);
  QVERIFY2(wave.has_value(), error.c_str());
  QCOMPARE(int{wave->channels}, channels);
  QCOMPARE(static_cast<int>(wave->samplesPerSecond), rate);
  QCOMPARE(int{wave->bitsPerSample}, bits);
  QCOMPARE(int{wave->blockAlign}, channels * bits / 8);
  // The samples are a view into the image itself, not a copy.
  QCOMPARE(static_cast<const void*>(wave->samples.data()), static_cast<const void*>(bytes.data() + sampleOffset));
  QCOMPARE(static_cast<int>(wave->samples.size()), sampleBytes);
  QCOMPARE(static_cast<qint64>(wave->FrameCount()), qint64{sampleBytes / (channels * bits / 8)});
  QCOMPARE(static_cast<qint64>(wave->Duration().count()), durationNs);
}

void TestWaveImage::refusesDamagedImages_data() {
  QTest::addColumn<QByteArray>("image");
  QTest::addColumn<QString>("reason");  // a part of the error text

  const Bytes data = Chunk("data", Samples(40));
  const Bytes good = Riff(Fmt() + data);

  QTest::newRow("empty") << QByteArray() << "RIFF header";
  QTest::newRow("three bytes") << Q(Bytes(good.begin(), good.begin() + 3)) << "RIFF header";
  QTest::newRow("header cut at 11 bytes") << Q(Bytes(good.begin(), good.begin() + 11)) << "RIFF header";
  {
    Bytes b = good;
    b[3] = std::byte{'X'};
    QTest::newRow("RIFX signature") << Q(b) << "RIFF signature";
  }
  QTest::newRow("AVI form") << Q(RiffDeclaring(static_cast<std::uint32_t>(4 + Fmt().size() + data.size()), Fmt() + data, "AVI "))
                            << "not WAVE";
  QTest::newRow("image one byte short of its RIFF size") << Q(Bytes(good.begin(), good.end() - 1)) << "RIFF size";
  QTest::newRow("RIFF size below 4") << Q(RiffDeclaring(3, {})) << "RIFF size";
  QTest::newRow("RIFF size 2^32-1") << Q(RiffDeclaring(0xFFFFFFFFu, Fmt() + data)) << "RIFF size";
  QTest::newRow("RIFF size 2^32-8") << Q(RiffDeclaring(0xFFFFFFF8u, Fmt() + data)) << "RIFF size";
  QTest::newRow("only the RIFF header") << Q(Riff({})) << "no fmt";
  QTest::newRow("fmt size past the end") << Q(Riff(ChunkDeclaring("fmt ", 0xFFFFFFF0u, FmtBody({})) + data))
                                         << "past the end";
  QTest::newRow("fmt size 2^32-1") << Q(Riff(ChunkDeclaring("fmt ", 0xFFFFFFFFu, FmtBody({})))) << "past the end";
  QTest::newRow("unknown chunk size past the end")
      << Q(Riff(ChunkDeclaring("junk", 0x7FFFFFFFu, Samples(4)) + Fmt() + data)) << "past the end";
  QTest::newRow("data size 2^32-1") << Q(Riff(Fmt() + ChunkDeclaring("data", 0xFFFFFFFFu, Samples(40))))
                                    << "past the end";
  QTest::newRow("data one byte past the RIFF chunk")
      << Q(Riff(Fmt() + ChunkDeclaring("data", 41, Samples(40), false))) << "past the end";
  QTest::newRow("data past the RIFF chunk but inside the image")
      << Q(RiffDeclaring(static_cast<std::uint32_t>(4 + Fmt().size() + 8 + 20), Fmt() + data)) << "past the end";
  QTest::newRow("data chunk header cut off")
      << Q(RiffDeclaring(static_cast<std::uint32_t>(4 + Fmt().size() + 4), Fmt() + data)) << "no data";
  QTest::newRow("odd chunk without its pad byte")
      << Q(Riff(Chunk("junk", Samples(3), false) + Fmt() + data)) << "";
  QTest::newRow("data before fmt") << Q(Riff(data + Fmt())) << "before the fmt";
  QTest::newRow("no data chunk") << Q(Riff(Fmt() + TrailingChunks())) << "no data";
  QTest::newRow("no fmt chunk") << Q(Riff(TrailingChunks())) << "no fmt";
  QTest::newRow("two fmt chunks") << Q(Riff(Fmt() + Fmt({1, 1, 8000, 8}) + data)) << "more than one fmt";
  {
    const Bytes fmt = FmtBody({});
    QTest::newRow("fmt of 14 bytes") << Q(Riff(Chunk("fmt ", Bytes(fmt.begin(), fmt.begin() + 14)) + data))
                                     << "shorter than 16";
  }
  QTest::newRow("format tag 0") << Q(Riff(Fmt({0}) + data)) << "not PCM";
  QTest::newRow("format tag 2 (ADPCM)") << Q(Riff(Fmt({2, 2, 11025, 4, 4}) + data)) << "not PCM";
  QTest::newRow("format tag 3 (float)") << Q(Riff(Fmt({3, 2, 11025, 32}) + data)) << "not PCM";
  QTest::newRow("extensible float") << Q(Riff(FmtExtensible({}, kFloatGuid, 16) + data)) << "not PCM";
  QTest::newRow("extensible without its extension")
      << Q(Riff(Chunk("fmt ", FmtBody({0xFFFE, 2, 11025, 16}) + Bytes(2)) + data)) << "extensible fmt chunk too short";
  QTest::newRow("extensible with extra size 0") << Q(Riff(FmtExtensible({}, kPcmGuid, 16, 0) + data))
                                                << "extensible fmt chunk too short";
  QTest::newRow("extensible with more valid bits than the container")
      << Q(Riff(FmtExtensible({}, kPcmGuid, 24) + data)) << "valid bits";
  QTest::newRow("zero channels") << Q(Riff(Fmt({1, 0, 11025, 16, 0}) + data)) << "channel count";
  QTest::newRow("nine channels") << Q(Riff(Fmt({1, 9}) + data)) << "channel count";
  QTest::newRow("0 bits") << Q(Riff(Fmt({1, 2, 11025, 0}) + data)) << "bits per sample";
  QTest::newRow("12 bits") << Q(Riff(Fmt({1, 2, 11025, 12, 4}) + data)) << "bits per sample";
  QTest::newRow("24 bits") << Q(Riff(Fmt({1, 2, 11025, 24}) + data)) << "bits per sample";
  QTest::newRow("32 bits") << Q(Riff(Fmt({1, 2, 11025, 32}) + data)) << "bits per sample";
  QTest::newRow("rate 0") << Q(Riff(Fmt({1, 2, 0}) + data)) << "sample rate";
  QTest::newRow("rate 999") << Q(Riff(Fmt({1, 2, 999}) + data)) << "sample rate";
  QTest::newRow("rate 192001") << Q(Riff(Fmt({1, 2, 192001}) + data)) << "sample rate";
  QTest::newRow("rate 2^32-1") << Q(Riff(Fmt({1, 2, 0xFFFFFFFFu}) + data)) << "sample rate";
  QTest::newRow("block align 0") << Q(Riff(Fmt({1, 2, 11025, 16, 0}) + data)) << "block align";
  QTest::newRow("block align of mono for stereo") << Q(Riff(Fmt({1, 2, 11025, 16, 2}) + data)) << "block align";
  QTest::newRow("block align too large") << Q(Riff(Fmt({1, 2, 11025, 16, 8}) + data)) << "block align";
}

void TestWaveImage::refusesDamagedImages() {
  QFETCH(QByteArray, image);
  QFETCH(QString, reason);

  const Bytes bytes = FromQ(image);
  std::string error;
  const auto wave = afx::ParseWaveImage(bytes, &error);
  QVERIFY(!wave.has_value());
  QVERIFY(!error.empty());
  QVERIFY2(QString::fromStdString(error).contains(reason), error.c_str());
}

// The RIFF size covers the whole image, so every shorter prefix must be refused:
// the parser may not read past the prefix to find what was cut off.
void TestWaveImage::refusesEveryTruncation() {
  const Bytes full = Riff(Chunk("junk", Samples(3)) + Fmt() + Chunk("data", Samples(4 * 25)) + TrailingChunks());
  QVERIFY(afx::ParseWaveImage(full).has_value());
  for (std::size_t n = 0; n < full.size(); ++n) {
    const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    QVERIFY2(!afx::ParseWaveImage(prefix).has_value(), qPrintable(QString("prefix of %1 bytes").arg(n)));
  }
}

// Random damage to sizes, tags and fields: each result is either a refusal or a
// view of whole frames inside the image.
void TestWaveImage::survivesCorruptedBytes() {
  const Bytes original = Riff(Chunk("junk", Samples(3)) + Fmt() + Chunk("data", Samples(4 * 25)) + TrailingChunks());
  std::mt19937 random(12345);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes b = original;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) {
      // Mostly the first 80 bytes, where the headers and sizes are.
      const std::size_t at = random() % 4 ? random() % 80 : random() % b.size();
      b[at] = static_cast<std::byte>(random());
    }
    if (random() % 8 == 0) b.resize(random() % b.size());
    const auto wave = afx::ParseWaveImage(b);
    if (!wave) continue;
    ++accepted;
    const auto* begin = b.data();
    const auto* end = b.data() + b.size();
    QVERIFY(wave->samples.data() >= begin && wave->samples.data() + wave->samples.size() <= end);
    QVERIFY(wave->blockAlign > 0);
    QCOMPARE(wave->samples.size() % wave->blockAlign, std::size_t{0});
  }
  QVERIFY(accepted > 0);  // the damage did not always hit the headers
}

QTEST_APPLESS_MAIN(TestWaveImage)
#include "tst_waveimage.moc"
