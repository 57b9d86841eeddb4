// The dialogs on a desktop: the size and place a dialog takes on its screen, the arrow
// keys' rule of the dialog manager (on the real drill template and through the real
// drill window), and where a right-click opens the system menu.
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "AfxConstants.h"
#include "CpimoDlg.h"
#include "DialogManager.h"
#include "DialogPlacement.h"
#include "DialogTemplate.h"
#include "DialogTestEnvironment.h"
#include "IconData.h"
#include "Module.h"
#include "ResourceApi.h"
#include "resource.h"

namespace {

afx::DialogTemplate Drill() {
  HRSRC r = FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDD_PIMO_DIALOG), MAKEINTRESOURCE(RT_DIALOG_ID));
  return *afx::DialogTemplate::Parse(r->data);
}

QString Text(CWnd& dlg, int id) { return qobject_cast<QLineEdit*>(DialogTestEnvironment::Control(dlg, id))->text(); }
bool Checked(CWnd& dlg, int id) {
  return qobject_cast<QAbstractButton*>(DialogTestEnvironment::Control(dlg, id))->isChecked();
}
QWidget* Focus(CWnd& dlg) { return DialogTestEnvironment::Window(dlg)->focusWidget(); }

// Sends a right-click at `pos` of `w` as the window system does, and returns the
// enabled state of every item of the popup menu it opened (nothing when none opened).
// The items of the pop-up menu that opens while act runs (text -> enabled), closed at once.
std::optional<QMap<QString, bool>> MenuOpenedBy(const std::function<void()>& act) {
  std::optional<QMap<QString, bool>> seen;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      QMap<QString, bool> items;
      for (QAction* a : menu->actions())
        if (!a->isSeparator()) items[a->text()] = a->isEnabled();
      seen = items;
      menu->close();
    }
  });
  act();
  QApplication::processEvents();
  return seen;
}

std::optional<QMap<QString, bool>> RightClickMenu(QWidget* w, QPoint pos) {
  return MenuOpenedBy([&] {
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, w->mapToGlobal(pos));
    QApplication::sendEvent(w, &e);
  });
}

}  // namespace

class TestDesktop : public QObject {
  Q_OBJECT
private slots:
  void init() { DialogTestEnvironment::Install(); }

  // A dialog whose client area at font size px is px*50 x px*40, with a frame of
  // 2, 20, 2, 2 pixels.
  void fittingFont_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("expected");
    QTest::newRow("room to spare: the template's size") << QSize(2000, 2000) << 21;
    QTest::newRow("exactly the template's size with its frame") << QSize(21 * 50 + 4, 21 * 40 + 22) << 21;
    QTest::newRow("one pixel short in height") << QSize(21 * 50 + 4, 21 * 40 + 21) << 20;
    QTest::newRow("one pixel short in width") << QSize(21 * 50 + 3, 21 * 40 + 22) << 20;
    QTest::newRow("the narrower side decides") << QSize(15 * 50 + 4, 2000) << 15;
    QTest::newRow("the lower side decides") << QSize(2000, 12 * 40 + 22) << 12;
    QTest::newRow("nothing fits: the smallest size") << QSize(100, 100) << DialogPlacement::MinFontPixels;
    QTest::newRow("no screen known: the template's size") << QSize() << 21;
  }
  void fittingFont() {
    QFETCH(QSize, available);
    QFETCH(int, expected);
    const auto clientAt = [](int px) { return QSize(px * 50, px * 40); };
    QCOMPARE(DialogPlacement::FittingFontPixels(21, clientAt, available, QMargins(2, 20, 2, 2)), expected);
  }

  void framePosition_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("centreOn");
    QTest::addColumn<QPoint>("expected");
    const QRect area(0, 0, 1024, 768);
    QTest::newRow("centred on the screen") << QSize(800, 600) << area << QPoint(112, 84);
    QTest::newRow("taller than the screen: the title bar at the top") << QSize(800, 900) << area << QPoint(112, 0);
    QTest::newRow("wider than the screen: the left edge at the left") << QSize(1100, 600) << area << QPoint(0, 84);
    QTest::newRow("centred over its owner") << QSize(200, 100) << QRect(100, 100, 400, 300) << QPoint(200, 200);
    QTest::newRow("over an owner at the bottom right: kept on the screen")
        << QSize(400, 300) << QRect(900, 700, 200, 100) << QPoint(624, 468);
    QTest::newRow("over an owner above the screen: the title bar on it")
        << QSize(400, 300) << QRect(100, -400, 200, 100) << QPoint(0, 0);
  }
  void framePosition() {
    QFETCH(QSize, frame);
    QFETCH(QRect, centreOn);
    QFETCH(QPoint, expected);
    const QRect area(0, 0, 1024, 768);
    QCOMPARE(DialogPlacement::FramePosition(frame, centreOn, area), expected);
    // On a screen whose available area does not start at the origin (a panel at the top).
    const QRect shifted = area.translated(0, 32);
    const QPoint p = DialogPlacement::FramePosition(frame, centreOn.translated(0, 32), shifted);
    QCOMPARE(p.x(), expected.x());
    QVERIFY(p.y() >= 32);
  }

  // Items by template order less one (the drill's groups: "終了" and the radio buttons
  // "２" to "９" with the number and answer edits up to the first "Ｘ" label; the last
  // "＝" label begins the group of everything from the keypad to the end).
  void arrowMove_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("click");
    QTest::newRow("終了, Right: radio ２, clicked") << 0 << true << -1 << -1 << 1 << true;
    QTest::newRow("radio ２, Right: radio ３, clicked") << 1 << true << -1 << 1 << 2 << true;
    QTest::newRow("radio ３, Left: radio ２, clicked") << 2 << false << -1 << 2 << 1 << true;
    QTest::newRow("radio ２, Left: 終了, no click") << 1 << false << -1 << 1 << 0 << false;
    QTest::newRow("radio ９, Right: the first number edit") << 8 << true << -1 << 8 << 9 << false;
    QTest::newRow("終了, Left: round to the group's last control") << 0 << false << -1 << -1 << 35 << false;
    QTest::newRow("a checked radio is reached without a click") << 0 << true << -1 << 1 << 1 << false;
    QTest::newRow("a disabled control is passed over") << 0 << true << 1 << -1 << 2 << true;
    QTest::newRow("an edit keeps the arrow keys") << 27 << true << -1 << -1 << -1 << false;
    QTest::newRow("radio １ lies in the last group: Right to a verdict edit") << 171 << true << -1 << -1 << 172 << false;
    QTest::newRow("radio １, Left: the last 正解") << 171 << false << -1 << -1 << 170 << false;
    QTest::newRow("the last control, Right: round past the label to the first digit")
        << 196 << true << -1 << -1 << 54 << false;
    QTest::newRow("a group of one label leaves the focus") << 36 << true << -1 << -1 << -1 << false;
  }
  void arrowMove() {
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, disabled);
    QFETCH(int, checked);
    QFETCH(int, target);
    QFETCH(bool, click);
    const afx::DialogTemplate t = Drill();
    const afx::DialogManager rules(t);
    const auto move = rules.arrowMove(
        from, forward, [&](int i) { return i != disabled; }, [&](int i) { return i == checked; });
    QCOMPARE(move.target, target);
    QCOMPARE(move.click, click);
  }

  // The real drill window: the arrow keys move the focus within the group, and a radio
  // button they reach is clicked: its table is set up as by the mouse.
  void arrowKeysThroughTheDrill() {
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* quit = DialogTestEnvironment::Control(dlg, IDCANCEL);
    QCOMPARE(Focus(dlg), quit);
    QTest::keyClick(Focus(dlg), Qt::Key_Right);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, IDC_TABLE2));
    QVERIFY(Checked(dlg, IDC_TABLE2));
    QCOMPARE(Text(dlg, IDC_LEFT1), QStringLiteral("2"));
    QTest::keyClick(Focus(dlg), Qt::Key_Down);
    QVERIFY(Checked(dlg, IDC_TABLE3) && !Checked(dlg, IDC_TABLE2));
    QCOMPARE(Text(dlg, IDC_LEFT9), QStringLiteral("3"));
    QTest::keyClick(Focus(dlg), Qt::Key_Up);
    QVERIFY(Checked(dlg, IDC_TABLE2) && !Checked(dlg, IDC_TABLE3));
    QCOMPARE(Text(dlg, IDC_LEFT1), QStringLiteral("2"));
    // Back on "終了", then round to the last answer edit: no table changes on the way.
    QTest::keyClick(Focus(dlg), Qt::Key_Left);
    QCOMPARE(Focus(dlg), quit);
    QTest::keyClick(Focus(dlg), Qt::Key_Left);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, IDC_ANSWER9));
    QVERIFY(Checked(dlg, IDC_TABLE2));
    // In an edit the arrow keys move the caret; the focus stays.
    QTest::keyClicks(Focus(dlg), QStringLiteral("12"));
    QTest::keyClick(Focus(dlg), Qt::Key_Left);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, IDC_ANSWER9));
    QCOMPARE(qobject_cast<QLineEdit*>(Focus(dlg))->cursorPosition(), 1);
    // Tab keeps the tab order, the table choice included at its checked radio button.
    quit->setFocus();
    QTest::keyClick(Focus(dlg), Qt::Key_Tab);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, IDC_TABLE2));
    QTest::keyClick(Focus(dlg), Qt::Key_Tab);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, IDC_LEFT1));
    dlg.DestroyWindow();
  }

  // Tab reaches each group of table radio buttons at its checked one, or at its first
  // when none is checked ("１" is a group of its own), and Shift+Tab comes back to it;
  // the tab stop chooses no table.
  void tabReachesTheTableChoice_data() {
    QTest::addColumn<int>("chosen");  // the radio button clicked first, 0 for none
    QTest::addColumn<int>("from");    // the control before the group
    QTest::addColumn<int>("stop");    // the radio button Tab reaches
    QTest::addColumn<int>("after");   // the control after it
    QTest::newRow("２ to ９, none chosen") << 0 << IDCANCEL << IDC_TABLE2 << IDC_LEFT1;
    QTest::newRow("２ to ９, ５ chosen") << IDC_TABLE5 << IDCANCEL << IDC_TABLE5 << IDC_LEFT1;
    QTest::newRow("２ to ９, ９ chosen") << IDC_TABLE9 << IDCANCEL << IDC_TABLE9 << IDC_LEFT1;
    QTest::newRow("２ to ９, １ chosen") << IDC_TABLE1 << IDCANCEL << IDC_TABLE2 << IDC_LEFT1;
    QTest::newRow("１, none chosen") << 0 << IDC_CORRECT9 << IDC_TABLE1 << IDC_MARK1;
    QTest::newRow("１, ７ chosen") << IDC_TABLE7 << IDC_CORRECT9 << IDC_TABLE1 << IDC_MARK1;
  }
  void tabReachesTheTableChoice() {
    QFETCH(int, chosen);
    QFETCH(int, from);
    QFETCH(int, stop);
    QFETCH(int, after);
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    if (chosen) QTest::mouseClick(DialogTestEnvironment::Control(dlg, chosen), Qt::LeftButton);
    const QString table = Text(dlg, IDC_LEFT1);
    DialogTestEnvironment::Control(dlg, from)->setFocus();
    QTest::keyClick(Focus(dlg), Qt::Key_Tab);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, stop));
    QCOMPARE(Checked(dlg, stop), stop == chosen);
    QCOMPARE(Text(dlg, IDC_LEFT1), table);
    QTest::keyClick(Focus(dlg), Qt::Key_Tab);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, after));
    QTest::keyClick(Focus(dlg), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Focus(dlg), DialogTestEnvironment::Control(dlg, stop));
    dlg.DestroyWindow();
  }

  void rightClick_data() {
    QTest::addColumn<int>("id");  // 0: the dialog's background
    QTest::addColumn<bool>("menu");
    QTest::newRow("push button 解答") << IDC_JUDGE << false;
    QTest::newRow("radio button ５") << IDC_TABLE5 << false;
    QTest::newRow("digit button") << IDC_DIGIT1_0 << false;
    QTest::newRow("the background") << 0 << true;
  }
  void rightClick() {
    QFETCH(int, id);
    QFETCH(bool, menu);
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* w = DialogTestEnvironment::Window(dlg);
    // The background: below the keypad, between "解答" and "ALL C".
    QWidget* target = id ? DialogTestEnvironment::Control(dlg, id) : w;
    const QPoint pos = id ? target->rect().center() : QPoint(w->width() / 2, w->height() * 258 / 275);
    QVERIFY(!id || w->childAt(target->mapTo(w, pos)) == target);
    QVERIFY(id || w->childAt(pos) == nullptr);
    const auto items = RightClickMenu(target, pos);
    QCOMPARE(items.has_value(), menu);
    if (items) {
      QVERIFY(items->contains(QStringLiteral("閉じる(&C)\tAlt+F4")));
      // No interactive move can start from a menu on this platform (offscreen, as on
      // Wayland): the item is there but disabled.
      QCOMPARE(items->value(QStringLiteral("移動(&M)"), true), false);
    }
    dlg.DestroyWindow();
  }

  // Alt+Space, Shift+F10 and the menu key open the system menu wherever the focus is,
  // and the focused control does not see the key (a button would take the space as a
  // click, an edit would open its own menu).
  void systemMenuKeys_data() {
    QTest::addColumn<int>("id");  // 0: no control has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const struct {
      const char* name;
      int key, modifiers;
    } keys[] = {{"Alt+Space", Qt::Key_Space, Qt::AltModifier},
                {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
                {"menu key", Qt::Key_Menu, Qt::NoModifier}};
    const struct {
      const char* name;
      int id;
    } targets[] = {{"push button 解答", IDC_JUDGE}, {"radio button ５", IDC_TABLE5}, {"answer field", IDC_ANSWER1},
                   {"verdict field", IDC_MARK6}, {"the window itself", 0}};
    for (const auto& k : keys)
      for (const auto& t : targets) QTest::addRow("%s on %s", k.name, t.name) << t.id << k.key << k.modifiers;
  }
  void systemMenuKeys() {
    QFETCH(int, id);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* w = DialogTestEnvironment::Window(dlg);
    QWidget* target = id ? DialogTestEnvironment::Control(dlg, id) : w;
    if (id) {
      target->setFocus();
      QCOMPARE(Focus(dlg), target);
    } else if (QWidget* f = w->focusWidget()) {
      f->clearFocus();
    }
    int clicks = 0;
    if (auto* b = qobject_cast<QAbstractButton*>(target)) QObject::connect(b, &QAbstractButton::pressed, [&] { ++clicks; });
    const auto items = MenuOpenedBy(
        [&] { QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers)); });
    QVERIFY(items.has_value());
    QVERIFY(items->contains(QStringLiteral("閉じる(&C)\tAlt+F4")));
    QCOMPARE(clicks, 0);
    dlg.DestroyWindow();
  }

  // The focused control is ringed 2 px black inside 2 px white, 1 px outside it,
  // read-only fields included; the ring goes with the focus.
  void focusRing_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("push button 解答") << IDC_JUDGE;
    QTest::newRow("keypad digit") << IDC_DIGIT6_4;
    QTest::newRow("radio button ５") << IDC_TABLE5;
    QTest::newRow("answer field") << IDC_ANSWER6;
    QTest::newRow("read-only number field") << IDC_LEFT6;
    QTest::newRow("read-only verdict field") << IDC_MARK6;
  }
  void focusRing() {
    QFETCH(int, id);
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* w = DialogTestEnvironment::Window(dlg);
    QWidget* c = DialogTestEnvironment::Control(dlg, id);
    const QRect r = c->geometry();
    // One point of each ring on every side: (offset outside the control, colour).
    const auto ringAt = [&](const QImage& img, int out) {
      const QPoint points[] = {{r.center().x(), r.top() - out}, {r.center().x(), r.bottom() + out},
                               {r.left() - out, r.center().y()}, {r.right() + out, r.center().y()}};
      QList<QRgb> colours;
      for (const QPoint& p : points) colours << (img.pixel(p) & 0xFFFFFF);
      return colours;
    };
    const QList<QRgb> black(4, 0x000000), white(4, 0xFFFFFF);
    c->setFocus();
    QCOMPARE(Focus(dlg), c);
    QImage img = w->grab().toImage();
    for (int out : {2, 3}) QCOMPARE(ringAt(img, out), black);
    for (int out : {4, 5}) QCOMPARE(ringAt(img, out), white);
    DialogTestEnvironment::Control(dlg, IDCANCEL)->setFocus();
    img = w->grab().toImage();
    for (int out : {2, 3, 4, 5}) {
      QVERIFY(ringAt(img, out) != black);
      QVERIFY(ringAt(img, out) != white);
    }
    dlg.DestroyWindow();
  }

  // The drill never sets an icon of its own: its window shows the application icon.
  void windowShowsTheApplicationIcon() {
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    const QIcon icon = DialogTestEnvironment::Window(dlg)->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes().contains(QSize(48, 48)), true);
    dlg.DestroyWindow();
  }

  // The icon holds one image of each size of its file, and of the several depths of a
  // size the 256-colour one (Qt's reader keeps its transparency mask, not that of the
  // true-colour image): pixel for pixel, the file's 8-bit images.
  void windowIconTakesThe256ColourImageOfEachSize() {
    const HICON handle = afx::IconData::Load(AfxGetResourceHandle(), MAKEINTRESOURCE(128), 48);
    QVERIFY(handle != nullptr);
    const auto& file = handle->icoFile();
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QMap<int, QImage> expected;
    for (int i = 0; i < static_cast<int>(handle->images().size()); ++i) {
      if (handle->images()[static_cast<size_t>(i)].bitCount != 8) continue;
      QVERIFY(reader.jumpToImage(i));
      const QImage img = reader.read();
      QVERIFY(!img.isNull());
      expected.insert(img.width(), img.convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(expected.keys(), QList<int>({16, 32, 48}));

    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    const QIcon icon = DialogTestEnvironment::Window(dlg)->windowIcon();
    QList<int> sizes;
    for (const QSize& s : icon.availableSizes()) sizes << s.width();
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
      const QImage got = icon.pixmap(QSize(it.key(), it.key())).toImage().convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(got == it.value(), qPrintable(QStringLiteral("the %1-pixel image is not the file's 256-colour one").arg(it.key())));
    }
    dlg.DestroyWindow();
  }

  // The whole window lies in the screen's available area, whatever its size.
  void windowFitsTheScreen() {
    CpimoDlg dlg;
    QVERIFY(dlg.Create());
    QWidget* w = DialogTestEnvironment::Window(dlg);
    const QRect area = w->screen()->availableGeometry();
    QVERIFY2(area.contains(w->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                          .arg(w->x()).arg(w->y()).arg(w->width())
                                                          .arg(w->height()).arg(area.width()).arg(area.height())));
    // Every control inside the client area.
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      QVERIFY(w->rect().contains(c->geometry()));
    dlg.DestroyWindow();
  }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
