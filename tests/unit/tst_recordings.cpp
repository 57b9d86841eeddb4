// Holds the committed voice recordings (voice_drill/res/sounds, sounds.rc) against
// the readings table tools/readings.tsv and the one RIFF WAVE layout the voice
// drill plays: 174 files for identifiers 300..473, "fmt " (PCM, 2 ch, 11025 Hz,
// 16 bits), "data", one LIST/INFO chunk with a single ISFT entry, nothing else.
// The ISFT entry carries the credit that the voice's licence (CC BY 3.0) asks for.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr int kFirstId = 300;
constexpr int kLastId = 473;
constexpr int kCount = kLastId - kFirstId + 1;
constexpr double kMinSeconds = 0.51;
constexpr double kMaxSeconds = 1.58;
constexpr double kNumeralMaxSeconds = 0.93;
constexpr int kFirstNumeralId = 462;
constexpr std::uint32_t kBytesPerSecond = 44100;

QString resDir() { return QStringLiteral(RECORDINGS_DIR); }
QString soundsDir() { return resDir() + QStringLiteral("/sounds"); }
QString wavPath(int id) { return soundsDir() + QStringLiteral("/%1.wav").arg(id); }

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

std::uint32_t le32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return std::uint16_t(p[0] | p[1] << 8);
}
void putLe32(QByteArray& b, qsizetype at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xff);
}
void putLe16(QByteArray& b, qsizetype at, std::uint16_t v) {
  b[at] = char(v & 0xff);
  b[at + 1] = char(v >> 8);
}

// Walks the image chunk by chunk. Returns an empty string when the image has
// exactly the expected layout, otherwise the first fault found. On success
// *dataOffset / *dataSize locate the samples and *software holds the ISFT text.
QString checkWaveImage(const QByteArray& img, qsizetype* dataOffset = nullptr,
                       std::uint32_t* dataSize = nullptr, QByteArray* software = nullptr) {
  const qsizetype n = img.size();
  if (n < 12) return QStringLiteral("shorter than a RIFF header (%1 bytes)").arg(n);
  if (img.first(4) != "RIFF") return QStringLiteral("does not start with RIFF");
  if (le32(img, 4) != std::uint32_t(n - 8))
    return QStringLiteral("RIFF size %1, file size - 8 is %2").arg(le32(img, 4)).arg(n - 8);
  if (img.sliced(8, 4) != "WAVE") return QStringLiteral("RIFF form is not WAVE");

  const QList<QByteArray> expected{"fmt ", "data", "LIST"};
  qsizetype at = 12;
  for (const QByteArray& tag : expected) {
    if (at + 8 > n) return QStringLiteral("image ends before the \"%1\" chunk").arg(tag);
    const QByteArray found = img.sliced(at, 4);
    if (found != tag)
      return QStringLiteral("chunk \"%1\" where \"%2\" belongs").arg(QString::fromLatin1(found), tag);
    const std::uint32_t size = le32(img, at + 4);
    const qsizetype body = at + 8;
    const qsizetype next = body + qsizetype(size) + (size & 1);
    if (next > n) return QStringLiteral("\"%1\" chunk runs past the end of the image").arg(tag);

    if (tag == "fmt ") {
      if (size != 16) return QStringLiteral("\"fmt \" chunk is %1 bytes, not 16").arg(size);
      const struct {
        const char* name;
        std::uint32_t got, want;
      } fields[] = {
          {"format tag", le16(img, body), 1},         {"channels", le16(img, body + 2), 2},
          {"samples per second", le32(img, body + 4), 11025},
          {"bytes per second", le32(img, body + 8), kBytesPerSecond},
          {"block align", le16(img, body + 12), 4},   {"bits per sample", le16(img, body + 14), 16},
      };
      for (const auto& f : fields)
        if (f.got != f.want)
          return QStringLiteral("%1 is %2, not %3").arg(QLatin1String(f.name)).arg(f.got).arg(f.want);
    } else if (tag == "data") {
      if (size == 0) return QStringLiteral("\"data\" chunk is empty");
      if (size % 4) return QStringLiteral("\"data\" is %1 bytes, not whole 4-byte frames").arg(size);
      if (dataOffset) *dataOffset = body;
      if (dataSize) *dataSize = size;
    } else {  // LIST: form INFO with exactly one ISFT entry filling it
      if (size < 4 + 8 || img.sliced(body, 4) != "INFO")
        return QStringLiteral("\"LIST\" chunk is not of form INFO");
      const qsizetype entry = body + 4;
      if (img.sliced(entry, 4) != "ISFT")
        return QStringLiteral("INFO entry \"%1\" where ISFT belongs")
            .arg(QString::fromLatin1(img.sliced(entry, 4)));
      const std::uint32_t textSize = le32(img, entry + 4);
      const qsizetype listEnd = body + qsizetype(size);
      if (entry + 8 + qsizetype(textSize) + (textSize & 1) != listEnd)
        return QStringLiteral("ISFT is not the one and only entry of the INFO list");
      const QByteArray text = img.sliced(entry + 8, textSize);
      if (textSize < 2 || !text.endsWith('\0'))
        return QStringLiteral("ISFT text is empty or not NUL-terminated");
      const QByteArray name = text.chopped(1);
      if (std::ranges::any_of(name, [](char c) { return c < 0x20 || c > 0x7e; }))
        return QStringLiteral("ISFT text holds characters other than printable ASCII");
      if (software) *software = name;
    }
    at = next;
  }
  if (at != n) return QStringLiteral("%1 bytes follow the LIST chunk").arg(n - at);
  return {};
}

// Reading of a number as the multiplication table recites a product.
QString recitedNumber(int n) {
  static const char* const ones[] = {"",     "イチ", "ニ",   "サン", "シ",
                                     "ゴ",   "ロク", "シチ", "ハチ", "ク"};
  static const char* const tens[] = {"", "", "ニ", "サン", "シ", "ゴ", "ロク", "シチ", "ハチ"};
  if (n < 10) return QString::fromUtf8(ones[n]);
  return QString::fromUtf8(tens[n / 10]) + QStringLiteral("ジュウ") + QString::fromUtf8(ones[n % 10]);
}

// tools/readings.tsv without its comment lines, split into columns.
std::vector<QStringList> readingRows() {
  std::vector<QStringList> rows;
  const QStringList lines = QString::fromUtf8(readAll(QStringLiteral(READINGS_TSV))).split('\n');
  for (const QString& line : lines) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    rows.push_back(line.split('\t'));
  }
  return rows;
}

std::optional<QString> textOf(int id) {
  for (const QStringList& row : readingRows())
    if (row.size() == 5 && row[0].toInt() == id) return row[4];
  return std::nullopt;
}

int voiceId(int t, int r) { return 300 + 18 * (t - 1) + (r - 1); }
int answerId(int t, int r) { return 309 + 18 * (t - 1) + (r - 1); }

// A small image in the expected layout, built by hand so that a case can break
// exactly one thing in it.
QByteArray validImage() {
  QByteArray samples(4 * 6000, '\0');
  for (qsizetype i = 0; i < samples.size(); i += 2) putLe16(samples, i, std::uint16_t(i % 4000));
  const QByteArray text("pimo make_recordings (Open JTalk, CC BY 3.0).", 46);  // with its NUL
  QByteArray img("RIFF\0\0\0\0WAVE", 12);
  img += QByteArray("fmt \x10\0\0\0", 8);
  img += QByteArray("\x01\0\x02\0\x11\x2b\0\0\x44\xac\0\0\x04\0\x10\0", 16);
  img += QByteArray("data\0\0\0\0", 8);
  putLe32(img, img.size() - 4, std::uint32_t(samples.size()));
  img += samples;
  img += QByteArray("LIST\0\0\0\0INFOISFT\0\0\0\0", 20);
  putLe32(img, img.size() - 16, std::uint32_t(4 + 8 + text.size()));
  putLe32(img, img.size() - 4, std::uint32_t(text.size()));
  img += text;
  putLe32(img, 4, std::uint32_t(img.size() - 8));
  return img;
}

void fixRiffSize(QByteArray& img) { putLe32(img, 4, std::uint32_t(img.size() - 8)); }

}  // namespace

class TestRecordings : public QObject {
  Q_OBJECT

private slots:
  void folderHoldsExactlyTheCatalogue() {
    QDir dir(soundsDir());
    QVERIFY2(dir.exists(), qPrintable(soundsDir()));
    const QStringList present = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot,
                                              QDir::Name);
    QStringList expected;
    for (int id = kFirstId; id <= kLastId; ++id) expected << QStringLiteral("%1.wav").arg(id);
    const QSet<QString> have(present.begin(), present.end());
    const QSet<QString> want(expected.begin(), expected.end());
    QStringList extra = (have - want).values();
    QStringList missing = (want - have).values();
    extra.sort();
    missing.sort();
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("not in the catalogue: ") + extra.join(' ')));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + missing.join(' ')));
    QCOMPARE(present.size(), kCount);
  }

  // The checker itself: each case breaks one rule of the layout in an otherwise
  // valid image and must be refused; the untouched image must pass.
  void layoutChecker_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("valid");
    const QByteArray ok = validImage();
    const qsizetype fmt = 12, data = 36;
    const qsizetype list = data + 8 + qsizetype(le32(ok, data + 4));

    QTest::newRow("valid") << ok << true;
    QByteArray b = ok;
    putLe32(b, 4, le32(b, 4) + 2);
    QTest::newRow("RIFF size not file size - 8") << b << false;
    b = ok;
    b.replace(8, 4, "AVI ");
    QTest::newRow("form not WAVE") << b << false;
    b = ok;
    putLe16(b, fmt + 10, 1);
    QTest::newRow("mono") << b << false;
    b = ok;
    putLe32(b, fmt + 12, 22050);
    QTest::newRow("22050 Hz") << b << false;
    b = ok;
    putLe16(b, fmt + 8, 3);
    QTest::newRow("IEEE float tag") << b << false;
    b = ok;
    putLe32(b, fmt + 4, 18);
    b.insert(fmt + 8 + 16, QByteArray(2, '\0'));
    fixRiffSize(b);
    QTest::newRow("fmt of 18 bytes") << b << false;
    b = ok;
    putLe32(b, data + 4, le32(b, data + 4) - 2);
    b.remove(data + 8, 2);
    fixRiffSize(b);
    QTest::newRow("data not whole frames") << b << false;
    b = ok;
    b.truncate(list);
    fixRiffSize(b);
    QTest::newRow("no LIST chunk") << b << false;
    b = ok;
    b += QByteArray("id3 \x04\0\0\0abcd", 12);
    fixRiffSize(b);
    QTest::newRow("private chunk after LIST") << b << false;
    b = ok;
    b.insert(data, QByteArray("fact\x04\0\0\0\0\0\0\0", 12));
    fixRiffSize(b);
    QTest::newRow("fact chunk before data") << b << false;
    b = ok;
    b.replace(list + 12, 4, "INAM");
    QTest::newRow("INFO entry other than ISFT") << b << false;
    b = ok;
    putLe32(b, list + 4, le32(b, list + 4) + 10);
    b += QByteArray("ICMT\x02\0\0\0x\0", 10);
    fixRiffSize(b);
    QTest::newRow("second INFO entry") << b << false;
    b = ok;
    b[b.size() - 1] = 'x';
    QTest::newRow("ISFT not NUL-terminated") << b << false;
    b = ok;
    b.chop(1);
    fixRiffSize(b);
    QTest::newRow("truncated") << b << false;
  }
  void layoutChecker() {
    QFETCH(QByteArray, image);
    QFETCH(bool, valid);
    const QString fault = checkWaveImage(image);
    if (valid)
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
    else
      QVERIFY(!fault.isEmpty());
  }

  void recording_data() {
    QTest::addColumn<int>("id");
    for (int id = kFirstId; id <= kLastId; ++id) QTest::addRow("%d", id) << id;
  }
  void recording() {
    QFETCH(int, id);
    const QByteArray img = readAll(wavPath(id));
    QVERIFY2(!img.isEmpty(), qPrintable(wavPath(id)));
    qsizetype dataOffset = 0;
    std::uint32_t dataSize = 0;
    const QString fault = checkWaveImage(img, &dataOffset, &dataSize);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const double seconds = double(dataSize) / kBytesPerSecond;
    const double longest = id >= kFirstNumeralId ? kNumeralMaxSeconds : kMaxSeconds;
    QVERIFY2(seconds >= kMinSeconds && seconds <= longest,
             qPrintable(QStringLiteral("%1 s, not %2..%3 s").arg(seconds).arg(kMinSeconds).arg(longest)));

    // Not clipped, and not silent.
    int peak = 0;
    for (qsizetype i = 0; i < qsizetype(dataSize); i += 2)
      peak = std::max(peak, std::abs(int(std::int16_t(le16(img, dataOffset + i)))));
    QVERIFY2(peak < 32767, "samples reach full scale");
    QVERIFY2(peak > 32768 / 8, qPrintable(QStringLiteral("peak only %1").arg(peak)));
  }

  // All recordings sound equally loud: the RMS level of the spoken part (from the
  // first to the last sample above 1 % of full scale) stays close to the median.
  void levelsMatch() {
    std::vector<std::pair<double, int>> levels;
    for (int id = kFirstId; id <= kLastId; ++id) {
      const QByteArray img = readAll(wavPath(id));
      qsizetype off = 0;
      std::uint32_t size = 0;
      QVERIFY2(checkWaveImage(img, &off, &size).isEmpty(), qPrintable(QString::number(id)));
      std::vector<int> s;
      for (qsizetype i = 0; i < qsizetype(size); i += 2) s.push_back(std::int16_t(le16(img, off + i)));
      const auto loud = [](int v) { return std::abs(v) >= 328; };
      const auto first = std::ranges::find_if(s, loud);
      const auto last = std::ranges::find_if(s.rbegin(), s.rend(), loud).base();
      QVERIFY2(first < last, qPrintable(QStringLiteral("%1 is silent").arg(id)));
      double sum = 0;
      for (auto it = first; it != last; ++it) sum += double(*it) * *it;
      const double rms = std::sqrt(sum / double(last - first)) / 32768.0;
      levels.emplace_back(20 * std::log10(rms), id);
    }
    std::vector<std::pair<double, int>> sorted = levels;
    std::ranges::sort(sorted);
    const double median = sorted[sorted.size() / 2].first;
    for (const auto& [db, id] : levels)
      QVERIFY2(std::abs(db - median) <= 3.0,
               qPrintable(QStringLiteral("%1: %2 dBFS, median %3").arg(id).arg(db).arg(median)));
  }

  void resourceScriptListsCatalogueInOrder() {
    const QByteArray rc = readAll(resDir() + QStringLiteral("/sounds.rc"));
    QVERIFY(!rc.isEmpty());
    static const QRegularExpression line(QStringLiteral(R"(^(\d+) SOUND "sounds/(\d+)\.wav"$)"));
    QList<int> ids;
    for (const QString& text : QString::fromUtf8(rc).split('\n')) {
      if (text.trimmed().isEmpty() || text.startsWith(QStringLiteral("//"))) continue;
      const auto m = line.match(text);
      QVERIFY2(m.hasMatch(), qPrintable(text));
      QCOMPARE(m.captured(2), m.captured(1));
      ids << m.captured(1).toInt();
    }
    QCOMPARE(ids.size(), kCount);
    for (int i = 0; i < kCount; ++i) QCOMPARE(ids[i], kFirstId + i);
  }

  // Every file names the engine and the voice's licence in its ISFT entry, and
  // all say the same: they come from one run of the one generator.
  void softwareEntryCreditsTheVoice() {
    QByteArray first;
    for (int id = kFirstId; id <= kLastId; ++id) {
      QByteArray software;
      QVERIFY2(checkWaveImage(readAll(wavPath(id)), nullptr, nullptr, &software).isEmpty(),
               qPrintable(QString::number(id)));
      if (id == kFirstId) first = software;
      QVERIFY2(software == first, qPrintable(QStringLiteral("%1: %2").arg(id).arg(QString::fromLatin1(software))));
    }
    for (const char* credit : {"Open JTalk", "nitech-jp-atr503-m001", "Nagoya Institute of Technology",
                               "CC BY 3.0"})
      QVERIFY2(first.contains(credit), qPrintable(QStringLiteral("ISFT \"%1\" lacks \"%2\"")
                                                      .arg(QString::fromLatin1(first), QLatin1String(credit))));
  }

  // Every id once, in order, with the kind, table and line its place in the
  // catalogue gives, and a katakana text: the engine reads hiragana は as the
  // particle ワ and kanji numerals as numbers.
  void readingsTableFollowsCatalogue() {
    const std::vector<QStringList> rows = readingRows();
    QCOMPARE(int(rows.size()), kCount);
    static const QRegularExpression katakana(QStringLiteral("^[\\x{30a1}-\\x{30fc}]+$"));
    for (int i = 0; i < kCount; ++i) {
      const QStringList& row = rows[i];
      const int id = kFirstId + i;
      QVERIFY2(row.size() == 5, qPrintable(row.join('|')));
      QCOMPARE(row[0].toInt(), id);
      QString kind, table, line;
      if (id < 462) {
        const int t = (id - 300) / 18 + 1, k = (id - 300) % 18;
        kind = k < 9 ? QStringLiteral("voice") : QStringLiteral("answer");
        table = QString::number(t);
        line = QString::number(k % 9 + 1);
      } else {
        kind = QStringLiteral("numeral");
      }
      QCOMPARE(row[1], kind);
      QCOMPARE(row[2], table);
      QCOMPARE(row[3], line);
      QVERIFY2(katakana.match(row[4]).hasMatch(), qPrintable(row.join('|')));
    }
  }

  void answerIsTheRecitedProduct_data() {
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("r");
    for (int t = 1; t <= 9; ++t)
      for (int r = 1; r <= 9; ++r) QTest::addRow("%dx%d", t, r) << t << r;
  }
  void answerIsTheRecitedProduct() {
    QFETCH(int, t);
    QFETCH(int, r);
    const auto answer = textOf(answerId(t, r));
    QVERIFY(answer);
    QCOMPARE(*answer, recitedNumber(t * r));
    // Products below ten are joined to the problem by "が"; larger ones are not.
    const auto voice = textOf(voiceId(t, r));
    QVERIFY(voice);
    QCOMPARE(voice->endsWith(QStringLiteral("ガ")), t * r < 10);
  }

  // The readings a child is most likely to hear wrong from a careless table.
  void voiceReadings_data() {
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("text");
    const struct {
      int t, r;
      const char* text;
    } cases[] = {
        {1, 1, "インイチガ"}, {1, 9, "インクガ"}, {2, 2, "ニニンガ"}, {2, 3, "ニサンガ"},
        {3, 3, "サザンガ"},   {3, 6, "サブロク"}, {3, 8, "サンパ"},   {4, 4, "シシ"},
        {4, 5, "シゴ"},       {4, 8, "シハ"},     {5, 5, "ゴゴ"},     {5, 9, "ゴック"},
        {6, 6, "ロクロク"},   {6, 9, "ロック"},   {7, 6, "シチロク"}, {7, 7, "シチシチ"},
        {8, 4, "ハッシ"},     {8, 8, "ハッパ"},   {8, 9, "ハック"},   {9, 9, "クク"},
    };
    for (const auto& c : cases)
      QTest::addRow("%dx%d", c.t, c.r) << c.t << c.r << QString::fromUtf8(c.text);
  }
  void voiceReadings() {
    QFETCH(int, t);
    QFETCH(int, r);
    QFETCH(QString, text);
    QCOMPARE(textOf(voiceId(t, r)).value_or(QString()), text);
  }

  void numeralReadings() {
    const QStringList want = QString::fromUtf8(
        "イチ ニ サン シ ヨン ゴ ロク シチ ナナ ハチ ク キュウ").split(' ');
    for (int k = 0; k < want.size(); ++k)
      QCOMPARE(textOf(462 + k).value_or(QString()), want[k]);
  }
};

QTEST_APPLESS_MAIN(TestRecordings)
#include "tst_recordings.moc"
