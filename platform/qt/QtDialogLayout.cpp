// QtDialogLayout: the dialog font, its units, the controls' rectangles and the fit to
// the screen.
#include "QtDialogLayout.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "DialogPlacement.h"
#include "QtControlAdapter.h"
#include "QtFrameHints.h"

namespace {

// The template font: points at 96 pixels per inch, as the platform lays dialogs out.
QFont DialogFont(const afx::DialogTemplate& t) {
  // A face this system lacks is replaced by its mapped substitute up front, so that
  // each text layout does not search for the missing face again.
  QString family = t.hasFont ? QString::fromStdString(t.typeface) : QStringLiteral("MS Shell Dlg");
  const QStringList subs = QFont::substitutes(family);
  if (!subs.isEmpty() && !QFontDatabase::hasFamily(family)) family = subs.front();
  QFont f(family);
  f.setPixelSize(afx::DialogUnits::MulDiv(t.hasFont ? t.pointSize : 8, 96, 72));
  f.setWeight(t.weight >= 600 ? QFont::Bold : QFont::Normal);
  f.setItalic(t.italic);
  return f;
}

afx::DialogUnits UnitsFor(const QFont& f) {
  const QFontMetrics fm(f);
  afx::DialogUnits u;
  u.baseX = afx::DialogUnits::BaseXFromAlphabetWidth(
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
  u.baseY = fm.height();
  return u;
}

}  // namespace

QtDialogLayout::QtDialogLayout(const afx::DialogTemplate& t, QWidget& window, const std::vector<QtControl>& controls,
                               QWidget* owner)
    : m_t(t), m_window(window), m_controls(controls), m_owner(owner) {
  m_templateFont = DialogFont(t);
  m_templateUnits = UnitsFor(m_templateFont);
  // The window has its font before its controls are made: each control inherits it as
  // it is made, instead of laying its text out in the default font first and again
  // when the dialog's font arrives.
  m_window.setFont(m_templateFont);
}

QSize QtDialogLayout::clientSizeAt(int fontPixels) const {
  QFont f = m_templateFont;
  f.setPixelSize(fontPixels);
  const afx::PixelRect r = UnitsFor(f).ToPixels(0, 0, m_t.cx, m_t.cy);
  return {r.width, r.height};
}

void QtDialogLayout::layoutAt(int fontPixels) {
  m_fontPixels = fontPixels;
  QFont f = m_templateFont;
  f.setPixelSize(fontPixels);
  m_window.setFont(f);
  m_units = UnitsFor(f);
  const QtControlAdapter::Scale scale{m_units, m_templateUnits,
                                      static_cast<double>(fontPixels) / m_templateFont.pixelSize()};
  for (size_t i = 0; i < m_controls.size(); ++i) m_controls[i].adapter->place(m_controls[i].widget, m_t.items[i], scale);
  const afx::PixelRect client = m_units.ToPixels(0, 0, m_t.cx, m_t.cy);
  QtFrameHints::Apply(&m_window, m_t.style, QSize(client.width, client.height));
}

void QtDialogLayout::fitBeforeShow() {
  fitToScreen();
  m_fitPending = !frameKnown();
}

bool QtDialogLayout::frameKnown() const {
  return m_window.windowHandle() != nullptr && !m_window.windowHandle()->frameMargins().isNull();
}

QMargins QtDialogLayout::frameMargins() const {
  if (frameKnown()) return m_window.windowHandle()->frameMargins();
  // Before the window manager has framed the window: room for a title bar and borders.
  const int title = std::max(30, QFontMetrics(QApplication::font()).height() + 12);
  return {6, title, 6, 6};
}

void QtDialogLayout::fitToScreen() {
  if (m_window.isMaximized() || m_window.isMinimized()) return;
  QScreen* s = m_owner ? m_owner->screen() : m_window.screen();
  if (s == nullptr) return;
  const QRect area = DialogPlacement::AvailableArea(s);
  const QMargins frame = frameMargins();
  const int px = DialogPlacement::FittingFontPixels(
      m_templateFont.pixelSize(), [this](int p) { return clientSizeAt(p); }, area.size(), frame);
  if (px != m_fontPixels) layoutAt(px);
  // An unowned dialog is centred on the screen, an owned one over its owner.
  const QRect centreOn = m_owner ? m_owner->frameGeometry() : area;
  const QSize frameSize = m_window.size().grownBy(frame);
  const QPoint pos = DialogPlacement::FramePosition(frameSize, centreOn, area);
  // The client area's place, below the title bar and inside the borders.
  const QRect client(pos + QPoint(frame.left(), frame.top()), m_window.size());
  if (!m_window.isVisible() || client != m_window.geometry()) m_window.setGeometry(client);
}

void QtDialogLayout::windowEvent(QEvent::Type t) {
  // Once the window manager has framed the window (by its first paint, activation or
  // move), the real frame may differ from the estimate: fit again with it, after the
  // event has been handled.
  if (m_fitPending && m_window.isVisible() && frameKnown() &&
      (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Paint || t == QEvent::WindowActivate)) {
    m_fitPending = false;
    const QRect area = DialogPlacement::AvailableArea(m_window.screen());
    if (!area.contains(m_window.frameGeometry()) || m_fontPixels != m_templateFont.pixelSize())
      QTimer::singleShot(0, &m_window, [this] { fitToScreen(); });
  }
}
