// The Windows backend's placement rule: the font size at which a dialog fits the work
// area, the position of its frame, and the template rewritten to that font size, on
// the voice drill's real template and on small hand-made ones.
#include <QTest>

#include "AfxConstants.h"
#include "DialogTemplate.h"
#include "DialogTestEnvironment.h"
#include "Module.h"
#include "ResourceApi.h"
#include "Win32DialogPlacement.h"
#include "resource.h"

using Placement = afx::win32::Win32DialogPlacement;
Q_DECLARE_METATYPE(Placement::Size)
Q_DECLARE_METATYPE(Placement::Rect)

namespace {

std::span<const std::byte> DrillBytes() {
  HRSRC r = FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDD_PIMO_DIALOG), MAKEINTRESOURCE(RT_DIALOG_ID));
  return r->data;
}

void Put16(std::vector<std::byte>& out, unsigned v) {
  out.push_back(static_cast<std::byte>(v & 0xFF));
  out.push_back(static_cast<std::byte>(v >> 8 & 0xFF));
}
void Put32(std::vector<std::byte>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutString(std::vector<std::byte>& out, std::u16string_view s) {
  for (char16_t c : s) Put16(out, c);
  Put16(out, 0);
}

// A classic DIALOG template (no DIALOGEX header): style, extended style, no items,
// 100 x 50 units, a menu by ordinal, a class by name, a caption, then the font when
// DS_SETFONT is in the style.
std::vector<std::byte> ClassicTemplate(std::uint32_t style) {
  std::vector<std::byte> t;
  Put32(t, style);
  Put32(t, 0x00000100);
  Put16(t, 0);
  for (int v : {0, 0, 100, 50}) Put16(t, static_cast<unsigned>(v));
  Put16(t, 0xFFFF);
  Put16(t, 7);
  PutString(t, u"Cls");
  PutString(t, u"Title");
  if (style & 0x40) {
    Put16(t, 9);
    PutString(t, u"MS UI Gothic");
  }
  return t;
}

// A frame that grows by 40 x 30 pixels a point, with 10 x 25 pixels of border and
// title bar: 16 points is 650 x 505.
Placement::Size LinearFrame(int points) { return {10 + 40 * points, 25 + 30 * points}; }

}  // namespace

class TestWin32Placement : public QObject {
  Q_OBJECT
private slots:
  void init() { DialogTestEnvironment::Install(); }

  void drillTemplateLayout() {
    const auto l = Placement::ReadLayout(DrillBytes());
    QVERIFY(l.has_value());
    const auto parsed = afx::DialogTemplate::Parse(DrillBytes());
    QVERIFY(parsed.has_value());
    QCOMPARE(l->points, 16);
    QCOMPARE(l->points, parsed->pointSize);
    QCOMPARE(l->width, 370);
    QCOMPARE(l->height, 275);
    QCOMPARE(l->style, static_cast<std::uint32_t>(parsed->style));
    QCOMPARE(l->exStyle, static_cast<std::uint32_t>(parsed->exStyle));
    QCOMPARE(l->weight, 400);
    QCOMPARE(l->italic, false);
    QCOMPARE(l->charset, 0x80);
    QCOMPARE(l->face, std::u16string(u"ＭＳ 明朝"));
  }

  // The rewritten template differs in the font size alone: every control keeps its
  // place in dialog units, and the caption and face stay as they were.
  void rewrittenTemplateChangesOnlyTheFontSize() {
    const auto original = DrillBytes();
    const auto scaled = Placement::WithFontPoints(original, 13);
    QCOMPARE(scaled.size(), original.size());
    const auto a = afx::DialogTemplate::Parse(original);
    const auto b = afx::DialogTemplate::Parse(scaled);
    QVERIFY(a && b);
    QCOMPARE(b->pointSize, 13);
    QCOMPARE(b->typeface, a->typeface);
    QCOMPARE(b->caption, a->caption);
    QCOMPARE(b->items.size(), a->items.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < original.size(); ++i) differing += original[i] != scaled[i];
    QCOMPARE(differing, std::size_t{1});  // 16 -> 13: the low byte of the point size
    QCOMPARE(Placement::ReadLayout(scaled)->points, 13);
  }

  void classicTemplates() {
    const auto withFont = ClassicTemplate(0x80C800C8);  // DS_SETFONT among the styles
    const auto l = Placement::ReadLayout(withFont);
    QVERIFY(l.has_value());
    QCOMPARE(l->points, 9);
    QCOMPARE(l->face, std::u16string(u"MS UI Gothic"));
    QCOMPARE(l->width, 100);
    QCOMPARE(l->height, 50);
    QCOMPARE(l->exStyle, 0x00000100u);
    QCOMPARE(Placement::ReadLayout(Placement::WithFontPoints(withFont, 7))->points, 7);

    const auto noFont = ClassicTemplate(0x80C80088);
    QCOMPARE(Placement::ReadLayout(noFont)->points, 0);
    QVERIFY(Placement::WithFontPoints(noFont, 7) == noFont);
  }

  // Cut anywhere inside its header, names or font, a template is refused, never read
  // past its end.
  void truncatedTemplatesAreRefused() {
    const auto t = ClassicTemplate(0x80C800C8);
    for (std::size_t n = 0; n < t.size(); ++n) {
      const std::span<const std::byte> cut(t.data(), n);
      const auto l = Placement::ReadLayout(cut);
      QVERIFY2(!l.has_value(), qPrintable(QStringLiteral("accepted at %1 of %2 bytes").arg(n).arg(t.size())));
      QVERIFY(Placement::WithFontPoints(cut, 5) == std::vector<std::byte>(cut.begin(), cut.end()));
    }
  }

  void fittingFontPoints_data() {
    QTest::addColumn<Placement::Size>("available");
    QTest::addColumn<int>("expected");
    // LinearFrame: 16 pt is 650 x 505, 15 pt 610 x 475, 12 pt 490 x 385.
    QTest::newRow("fits exactly") << Placement::Size{650, 505} << 16;
    QTest::newRow("room to spare keeps the template's size") << Placement::Size{2000, 2000} << 16;
    QTest::newRow("one pixel short in height") << Placement::Size{650, 504} << 15;
    QTest::newRow("one pixel short in width") << Placement::Size{649, 505} << 15;
    QTest::newRow("the narrower side decides") << Placement::Size{2000, 385} << 12;
    QTest::newRow("nothing fits: the smallest size") << Placement::Size{100, 100} << Placement::MinFontPoints;
    QTest::newRow("no area known: the template's size") << Placement::Size{0, 0} << 16;
  }
  void fittingFontPoints() {
    QFETCH(Placement::Size, available);
    QFETCH(int, expected);
    QCOMPARE(Placement::FittingFontPoints(16, LinearFrame, available), expected);
  }

  void framePosition_data() {
    QTest::addColumn<Placement::Size>("frame");
    QTest::addColumn<Placement::Rect>("centreOn");
    QTest::addColumn<Placement::Rect>("area");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    const Placement::Rect screen{0, 0, 1366, 728};  // 1366 x 768 less a 40-pixel taskbar
    QTest::newRow("centred in the work area") << Placement::Size{931, 700} << screen << screen << 217 << 14;
    QTest::newRow("over its owner") << Placement::Size{200, 100} << Placement::Rect{100, 100, 400, 300} << screen
                                    << 200 << 200;
    QTest::newRow("an owner near the right edge: pushed inside")
        << Placement::Size{400, 300} << Placement::Rect{1200, 100, 300, 200} << screen << 966 << 50;
    QTest::newRow("taller than the area: the title bar stays on screen")
        << Placement::Size{931, 800} << screen << screen << 217 << 0;
    QTest::newRow("a work area below a top taskbar")
        << Placement::Size{400, 700} << Placement::Rect{0, 40, 1366, 728} << Placement::Rect{0, 40, 1366, 728} << 483
        << 54;
    QTest::newRow("a second monitor to the left")
        << Placement::Size{800, 600} << Placement::Rect{-1280, 0, 1280, 984} << Placement::Rect{-1280, 0, 1280, 984}
        << -1040 << 192;
  }
  void framePosition() {
    QFETCH(Placement::Size, frame);
    QFETCH(Placement::Rect, centreOn);
    QFETCH(Placement::Rect, area);
    QFETCH(int, x);
    QFETCH(int, y);
    const auto p = Placement::FramePosition(frame, centreOn, area);
    QCOMPARE(p.x, x);
    QCOMPARE(p.y, y);
  }
};

QTEST_MAIN(TestWin32Placement)
#include "tst_win32placement.moc"
