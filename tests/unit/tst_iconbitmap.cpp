// The layer's own decoder of palette icon images: on the voice drill's real icon it
// gives what Qt's icon-file reader gives, pixel for pixel; on small hand-made images
// it reads palettes, row padding, bottom-up rows and masks; and it refuses every
// image it does not decode (true colour, damaged, cut short) without reading past
// the end.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <cstdint>
#include <vector>

#include "DialogTestEnvironment.h"
#include "IconBitmap.h"
#include "IconData.h"
#include "ResourceApi.h"

Q_DECLARE_METATYPE(std::vector<std::byte>)
Q_DECLARE_METATYPE(std::vector<std::uint32_t>)

namespace {

using Bytes = std::vector<std::byte>;

void Put(Bytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(std::byte((v >> (8 * i)) & 0xFF));
}
void PutBytes(Bytes& b, std::initializer_list<int> v) {
  for (int x : v) b.push_back(std::byte(x));
}

// A bitmap header as icon editors write it: height counting colour rows and mask rows.
Bytes Header(int w, int h, int bits, std::uint32_t colorsUsed = 0, std::uint32_t size = 40, std::uint32_t compression = 0) {
  Bytes b;
  Put(b, size, 4);
  Put(b, static_cast<std::uint32_t>(w), 4);
  Put(b, static_cast<std::uint32_t>(2 * h), 4);
  Put(b, 1, 2);
  Put(b, static_cast<std::uint32_t>(bits), 2);
  Put(b, compression, 4);
  b.insert(b.end(), 4 * 3, std::byte{0});
  Put(b, colorsUsed, 4);
  Put(b, 0, 4);
  return b;
}

// 3 × 2, one bit a pixel: palette black and red; colour rows and mask rows bottom
// first, each padded to four bytes. Top row: red, black, red; bottom row: black,
// red, red with its middle pixel masked.
Bytes OneBit() {
  Bytes b = Header(3, 2, 1);
  Put(b, 0x00000000, 4);
  Put(b, 0x00FF0000, 4);  // blue, green, red, unused: red
  PutBytes(b, {0b01100000, 0, 0, 0});  // bottom row
  PutBytes(b, {0b10100000, 0, 0, 0});  // top row
  PutBytes(b, {0b01000000, 0, 0, 0});  // bottom mask
  PutBytes(b, {0b00000000, 0, 0, 0});  // top mask
  return b;
}

// 2 × 1, four bits a pixel, a palette of three colours (fewer than sixteen).
Bytes FourBit(int secondIndex = 2) {
  Bytes b = Header(2, 1, 4, 3);
  Put(b, 0x00112233, 4);
  Put(b, 0x00445566, 4);
  Put(b, 0x00778899, 4);
  PutBytes(b, {0x10 | secondIndex, 0, 0, 0});
  PutBytes(b, {0b10000000, 0, 0, 0});
  return b;
}

// 1 × 1, eight bits a pixel, index 255 of a full palette.
Bytes EightBit() {
  Bytes b = Header(1, 1, 8);
  for (int i = 0; i < 256; ++i) Put(b, static_cast<std::uint32_t>(i * 0x010101), 4);
  PutBytes(b, {255, 0, 0, 0});
  PutBytes(b, {0, 0, 0, 0});
  return b;
}

QImage ToImage(const afx::IconBitmap& bitmap) {
  QImage img(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      img.setPixel(x, y, bitmap.pixels[static_cast<size_t>(y * bitmap.width + x)]);
  return img;
}

}  // namespace

class TestIconBitmap : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { DialogTestEnvironment::Install(); }

  void paletteImagesDecodeAsQtReadsThem() {
    const HICON icon = afx::IconData::Load(AfxGetResourceHandle(), MAKEINTRESOURCE(128), 48);
    QVERIFY(icon != nullptr);
    const auto& file = icon->icoFile();
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    int palettes = 0;
    for (size_t i = 0; i < icon->images().size(); ++i) {
      const auto& info = icon->images()[i];
      const auto decoded = afx::IconBitmap::DecodePalette(icon->imageBytes(i), info.width, info.height);
      QCOMPARE(decoded.has_value(), info.bitCount <= 8);
      if (!decoded) continue;
      ++palettes;
      QVERIFY(reader.jumpToImage(static_cast<int>(i)));
      const QImage qt = reader.read().convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(ToImage(*decoded) == qt, qPrintable(QStringLiteral("image %1 (%2 pixels, %3 bits) differs from Qt's")
                                                      .arg(i).arg(info.width).arg(info.bitCount)));
    }
    QCOMPARE(palettes, 6);  // 8 and 4 bits at 16, 32 and 48 pixels
  }

  void decodesPaletteImages_data() {
    QTest::addColumn<std::vector<std::byte>>("image");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<std::vector<std::uint32_t>>("pixels");
    QTest::newRow("1 bit, padded rows, bottom up, masked pixel")
        << OneBit() << 3 << 2 << std::vector<std::uint32_t>{0xFFFF0000, 0xFF000000, 0xFFFF0000, 0xFF000000, 0, 0xFFFF0000};
    QTest::newRow("4 bits, short palette, high nibble first, masked pixel")
        << FourBit() << 2 << 1 << std::vector<std::uint32_t>{0, 0xFF778899};
    QTest::newRow("8 bits, last palette entry") << EightBit() << 1 << 1 << std::vector<std::uint32_t>{0xFFFFFFFF};
  }
  void decodesPaletteImages() {
    QFETCH(std::vector<std::byte>, image);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(std::vector<std::uint32_t>, pixels);
    const auto decoded = afx::IconBitmap::DecodePalette(image, width, height);
    QVERIFY(decoded);
    QCOMPARE(decoded->width, width);
    QCOMPARE(decoded->height, height);
    QCOMPARE(decoded->pixels, pixels);
  }

  void refusesWhatItDoesNotDecode_data() {
    QTest::addColumn<std::vector<std::byte>>("image");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    Bytes trueColour = Header(1, 1, 24);
    PutBytes(trueColour, {1, 2, 3, 0, 0, 0, 0, 0});
    Bytes compressed = OneBit();
    compressed[16] = std::byte(1);
    Bytes bigHeader = OneBit();
    bigHeader[0] = std::byte(124);
    Bytes tooManyColours = OneBit();
    tooManyColours[32] = std::byte(3);
    Bytes png;
    PutBytes(png, {0x89, 'P', 'N', 'G', 13, 10, 26, 10});
    QTest::newRow("true colour") << trueColour << 1 << 1;
    QTest::newRow("compressed") << compressed << 3 << 2;
    QTest::newRow("another header") << bigHeader << 3 << 2;
    QTest::newRow("PNG") << png << 1 << 1;
    QTest::newRow("more colours than the depth holds") << tooManyColours << 3 << 2;
    QTest::newRow("an index past the palette") << FourBit(3) << 2 << 1;
    QTest::newRow("narrower than the directory says") << OneBit() << 4 << 2;
    QTest::newRow("taller than the directory says") << OneBit() << 3 << 1;
    QTest::newRow("no size") << OneBit() << 0 << 0;
  }
  void refusesWhatItDoesNotDecode() {
    QFETCH(std::vector<std::byte>, image);
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(!afx::IconBitmap::DecodePalette(image, width, height));
  }

  // Each cut lies in a buffer of exactly its own size, so a read past the end is
  // caught by the address sanitizer.
  void everyCutIsRefused() {
    struct Whole {
      Bytes image;
      int width, height;
    };
    for (const Whole& whole : {Whole{OneBit(), 3, 2}, Whole{FourBit(), 2, 1}, Whole{EightBit(), 1, 1}}) {
      QVERIFY(afx::IconBitmap::DecodePalette(whole.image, whole.width, whole.height));
      for (size_t n = 0; n < whole.image.size(); ++n) {
        const Bytes cut(whole.image.begin(), whole.image.begin() + static_cast<std::ptrdiff_t>(n));
        QVERIFY2(!afx::IconBitmap::DecodePalette(cut, whole.width, whole.height),
                 qPrintable(QString("%1 x %2, length %3").arg(whole.width).arg(whole.height).arg(n)));
      }
    }
  }
};

QTEST_MAIN(TestIconBitmap)
#include "tst_iconbitmap.moc"
