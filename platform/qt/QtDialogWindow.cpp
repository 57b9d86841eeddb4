// QtDialogWindow: controls from the template, placed in pixels from dialog units, and
// Qt's events translated for the dialog manager.
#include "QtDialogWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStringDecoder>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "AfxConstants.h"
#include "DialogPlacement.h"
#include "FirstPaintProbe.h"
#include "QtColors.h"
#include "QtDesktopIdentity.h"
#include "QtFrameHints.h"
#include "QtIconCache.h"
#include "X11TextProperty.h"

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

Qt::WindowFlags FlagsFor(const afx::DialogTemplate& t, bool owned) {
  Qt::WindowFlags f = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
  if (t.style & WS_CAPTION) f |= Qt::WindowTitleHint;
  if (t.style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (t.style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
  if (t.style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
  return f;
}

}  // namespace

QtDialogWindow::QtDialogWindow(const afx::DialogTemplate& t, const afx::DialogManager& rules,
                               afx::WindowEvents& events, QtDialogWindow* owner)
    : QWidget(owner, FlagsFor(t, owner != nullptr)),
      m_t(t),
      m_events(events),
      m_manager(rules, t, *this, events),
      m_owner(owner) {
  QtDesktopIdentity::LoadApplicationIcon();
  setWindowTitle(QString::fromStdString(t.caption));
  m_templateFont = DialogFont(t);
  m_templateUnits = UnitsFor(m_templateFont);
  setAutoFillBackground(true);
  setWindowModality(Qt::ApplicationModal);

  m_controls.reserve(t.items.size());
  m_acceptedText.resize(t.items.size());
  for (size_t i = 0; i < t.items.size(); ++i) {
    const int item = static_cast<int>(i);
    const QtControlAdapter& adapter = QtControlAdapter::For(t.items[i].kind());
    QWidget* w = adapter.create(t.items[i], {item, focusPolicy(item), this, *this});
    m_controls.push_back({w, &adapter});
  }
  for (const Control& c : m_controls) c.widget->installEventFilter(this);
  // Qt's focus chain follows the dialog manager's tab order, for Qt's own users of it
  // (assistive technologies); Tab itself goes to the dialog manager.
  QWidget* prev = nullptr;
  for (int item : rules.tabOrder()) {
    QWidget* w = control(item);
    if (prev) QWidget::setTabOrder(prev, w);
    prev = w;
  }
  layoutAt(m_templateFont.pixelSize());
  applyColors();
}

QSize QtDialogWindow::clientSizeAt(int fontPixels) const {
  QFont f = m_templateFont;
  f.setPixelSize(fontPixels);
  const afx::PixelRect r = UnitsFor(f).ToPixels(0, 0, m_t.cx, m_t.cy);
  return {r.width, r.height};
}

void QtDialogWindow::layoutAt(int fontPixels) {
  m_fontPixels = fontPixels;
  QFont f = m_templateFont;
  f.setPixelSize(fontPixels);
  setFont(f);
  m_units = UnitsFor(f);
  const QtControlAdapter::Scale scale{m_units, m_templateUnits,
                                      static_cast<double>(fontPixels) / m_templateFont.pixelSize()};
  for (size_t i = 0; i < m_controls.size(); ++i) m_controls[i].adapter->place(m_controls[i].widget, m_t.items[i], scale);
  const afx::PixelRect client = m_units.ToPixels(0, 0, m_t.cx, m_t.cy);
  QtFrameHints::Apply(this, m_t.style, QSize(client.width, client.height));
}

QtDialogWindow::~QtDialogWindow() = default;

void QtDialogWindow::applyColors() {
  if (auto c = m_events.QueryColors(-1)) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(c->brush));
    setPalette(p);
  }
  for (size_t i = 0; i < m_controls.size(); ++i) {
    const auto c = m_events.QueryColors(static_cast<int>(i));
    if (c) m_controls[i].adapter->setColors(m_controls[i].widget, *c);
  }
}

int QtDialogWindow::itemOf(const QWidget* w) const {
  for (size_t i = 0; i < m_controls.size(); ++i)
    if (m_controls[i].widget == w) return static_cast<int>(i);
  return -1;
}

std::string QtDialogWindow::text(int item) const {
  const Control& c = m_controls.at(static_cast<size_t>(item));
  return c.adapter->text(c.widget).toStdString();
}

void QtDialogWindow::setText(int item, std::string_view utf8) {
  const Control& c = m_controls.at(static_cast<size_t>(item));
  // A leading U+FEFF is text like any other (it may have been typed): keep it.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const QString s = decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  m_writing = true;
  c.adapter->setText(c.widget, s);
  m_writing = false;
}

int QtDialogWindow::check(int item) const {
  const Control& c = m_controls.at(static_cast<size_t>(item));
  return c.adapter->checked(c.widget) ? BST_CHECKED : BST_UNCHECKED;
}

void QtDialogWindow::setCheck(int item, int state) {
  const Control& c = m_controls.at(static_cast<size_t>(item));
  c.adapter->setChecked(c.widget, state == BST_CHECKED);
}

void QtDialogWindow::controlClicked(int item) {
  if (!isBlocked()) m_manager.click(item);
}

void QtDialogWindow::editChanged(int item, QLineEdit& edit) {
  if (m_reverting) return;
  QString& accepted = m_acceptedText[static_cast<size_t>(item)];
  // A change that reached a blocked dialog from outside (an assistive technology's text
  // call) is undone, as typing there would not have happened.
  if (!m_writing && isBlocked()) {
    m_reverting = true;
    edit.setText(accepted);
    m_reverting = false;
    return;
  }
  accepted = edit.text();
  m_events.OnEditChanged(item);
}

void QtDialogWindow::setFocusItem(int item, afx::FocusMove how) {
  if (item < 0 || item >= static_cast<int>(m_controls.size())) return;
  QWidget* w = control(item);
  switch (how) {
    case afx::FocusMove::Set: w->setFocus(); break;
    case afx::FocusMove::Forward: w->setFocus(Qt::TabFocusReason); break;
    case afx::FocusMove::Backward: w->setFocus(Qt::BacktabFocusReason); break;
  }
}

bool QtDialogWindow::controlAvailable(int item) const {
  const QWidget* w = control(item);
  return w->isVisibleTo(this) && w->isEnabled();
}

void QtDialogWindow::dialogInitialized(bool focusFirstTabStop) { m_manager.opened(focusFirstTabStop); }

std::vector<afx::MenuItem> QtDialogWindow::systemMenu() const { return m_manager.systemMenu(); }

int QtDialogWindow::focusItem() const {
  QWidget* f = focusWidget();
  return f ? itemOf(f) : -1;
}

void QtDialogWindow::setIcon(HICON icon, bool) { setWindowIcon(QtIconCache::Get(icon)); }

bool QtDialogWindow::isMinimized() const { return QWidget::isMinimized(); }

afx::PixelRect QtDialogWindow::clientRect() const { return {0, 0, width(), height()}; }

void QtDialogWindow::setEnabled(bool) {
  // The window of a nested modal dialog is application-modal, which already keeps
  // input from its owner; the owner's controls are not greyed out.
}

void QtDialogWindow::show() {
  if (isVisible()) return;
  // The native window first, so that the window manager's hints are set before it maps
  // and the frame is known where the window system tells it up front.
  winId();
  QtFrameHints::Apply(this, m_t.style, size());
  QtDesktopIdentity::ApplyToWindow(this);
  fitToScreen();
  m_fitPending = !frameKnown();
  m_ending = false;
  QWidget::show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

bool QtDialogWindow::frameKnown() const {
  return windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
}

QMargins QtDialogWindow::frameMargins() const {
  if (frameKnown()) return windowHandle()->frameMargins();
  // Before the window manager has framed the window: room for a title bar and borders.
  const int title = std::max(30, QFontMetrics(QApplication::font()).height() + 12);
  return {6, title, 6, 6};
}

void QtDialogWindow::fitToScreen() {
  if (isMaximized() || isMinimized()) return;
  QScreen* s = m_owner ? m_owner->screen() : screen();
  if (s == nullptr) return;
  const QRect area = DialogPlacement::AvailableArea(s);
  const QMargins frame = frameMargins();
  const int px = DialogPlacement::FittingFontPixels(
      m_templateFont.pixelSize(), [this](int p) { return clientSizeAt(p); }, area.size(), frame);
  if (px != m_fontPixels) layoutAt(px);
  // An unowned dialog is centred on the screen, an owned one over its owner.
  const QRect centreOn = m_owner ? m_owner->frameGeometry() : area;
  const QSize frameSize = size().grownBy(frame);
  const QPoint pos = DialogPlacement::FramePosition(frameSize, centreOn, area);
  // The client area's place, below the title bar and inside the borders.
  const QRect client(pos + QPoint(frame.left(), frame.top()), size());
  if (!isVisible() || client != geometry()) setGeometry(client);
}

bool QtDialogWindow::event(QEvent* e) {
  // Once the window manager has framed the window (by its first paint, activation or
  // move), the real frame may differ from the estimate: fit again with it, after the
  // event has been handled.
  const auto t = e->type();
  if (m_fitPending && isVisible() && frameKnown() &&
      (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Paint || t == QEvent::WindowActivate)) {
    m_fitPending = false;
    const QRect area = DialogPlacement::AvailableArea(screen());
    if (!area.contains(frameGeometry()) || m_fontPixels != m_templateFont.pixelSize())
      QTimer::singleShot(0, this, [this] { fitToScreen(); });
  }
  const bool handled = QWidget::event(e);
  // Qt has written the title by now; WM_NAME is written again in an encoding that
  // does not depend on the locale.
  if (e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange) afx::PublishX11Title(this);
  return handled;
}

int QtDialogWindow::runModal() {
  show();
  m_ending = false;
  QEventLoop loop;
  m_loop = &loop;
  loop.exec(QEventLoop::DialogExec);
  m_loop = nullptr;
  return m_result;
}

void QtDialogWindow::endModal(int result) {
  m_result = result;
  m_ending = true;
  hide();
  if (m_loop) m_loop->exit(result);
}

void QtDialogWindow::systemCommand(UINT sc) {
  switch (sc) {
    case SC_MINIMIZE: showMinimized(); break;
    case SC_MAXIMIZE: showMaximized(); break;
    case SC_RESTORE: showNormal(); break;
    case SC_MOVE:
      // The window system's interactive move: the window manager moves the window with
      // the pointer until a click ends it.
      if (windowHandle() && QtFrameHints::CanMoveFromMenu()) windowHandle()->startSystemMove();
      break;
    default: break;
  }
}

void QtDialogWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: m_manager.key(afx::DialogKey::Enter, focusItem()); return;
    case Qt::Key_Escape: m_manager.key(afx::DialogKey::Escape, focusItem()); return;
    case Qt::Key_F1: m_manager.key(afx::DialogKey::Help, focusItem()); return;
    default: QWidget::keyPressEvent(e);
  }
}

void QtDialogWindow::closeEvent(QCloseEvent* e) {
  if (m_ending) {
    e->accept();
    return;
  }
  // The close box is the system command "close"; what it does is the dialog's.
  e->ignore();
  m_events.OnSystemCommand(SC_CLOSE);
}

void QtDialogWindow::contextMenuEvent(QContextMenuEvent* e) {
  // A right-click on a control does nothing (a button passes it up to here); on the
  // dialog's background and on the controls that are part of its face (labels, group
  // boxes, pictures: those that take no focus) it opens the system menu.
  if (e->reason() != QContextMenuEvent::Mouse) return;
  QWidget* hit = childAt(e->pos());
  while (hit != nullptr && hit->parentWidget() != this) hit = hit->parentWidget();
  const int item = hit ? itemOf(hit) : -1;
  if (item >= 0 && m_manager.rules().takesFocus(item)) return;
  showSystemMenu(e->globalPos());
}

bool QtDialogWindow::eventFilter(QObject* watched, QEvent* e) {
  // The focus moves within a blocked dialog only by the dialog's own doing: a focus
  // set from outside (an assistive technology) goes back where it was.
  if (e->type() == QEvent::FocusIn) {
    const int item = itemOf(qobject_cast<QWidget*>(watched));
    if (item >= 0 && isBlocked() && m_focusItem >= 0 && item != m_focusItem) {
      control(m_focusItem)->setFocus(Qt::OtherFocusReason);
      return false;
    }
    if (item >= 0) m_focusItem = item;
  }
  if (e->type() == QEvent::KeyPress && arrowKey(watched, static_cast<QKeyEvent*>(e))) return true;
  return QWidget::eventFilter(watched, e);
}

bool QtDialogWindow::arrowKey(QObject* watched, QKeyEvent* ke) {
  if ((ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  afx::NavKey key;
  switch (ke->key()) {
    case Qt::Key_Right: key = afx::NavKey::Right; break;
    case Qt::Key_Down: key = afx::NavKey::Down; break;
    case Qt::Key_Left: key = afx::NavKey::Left; break;
    case Qt::Key_Up: key = afx::NavKey::Up; break;
    default: return false;
  }
  return m_manager.key(key, itemOf(qobject_cast<QWidget*>(watched)));
}

bool QtDialogWindow::focusNextPrevChild(bool next) {
  return m_manager.key(next ? afx::NavKey::Tab : afx::NavKey::BackTab, focusItem());
}

Qt::FocusPolicy QtDialogWindow::focusPolicy(int item) const {
  // A control that takes the focus takes it by a click; Qt's Tab focus marks the tab
  // stops (Tab itself is the dialog manager's).
  if (!m_manager.rules().takesFocus(item)) return Qt::NoFocus;
  return m_t.items[static_cast<size_t>(item)].tabStop() ? Qt::StrongFocus : Qt::ClickFocus;
}

void QtDialogWindow::showSystemMenu(const QPoint& globalPos) {
  // The standard items, then the program's.
  auto items = systemMenu();
  if (items.empty()) return;
  for (auto& it : m_events.SystemMenuAdditions()) items.push_back(std::move(it));
  QMenu menu(this);
  for (const auto& it : items) {
    if (it.flags & MF_SEPARATOR) {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(QString::fromStdString(it.text));
    a->setData(it.id);
    const bool max = isMaximized(), min = isMinimized();
    if (it.id == SC_RESTORE) a->setEnabled(max || min);
    if (it.id == SC_MAXIMIZE) a->setEnabled(!max && QtFrameHints::CanMaximize(m_t.style, this));
    if (it.id == SC_MOVE) a->setEnabled(!max && QtFrameHints::CanMoveFromMenu());
    if (it.id == SC_MINIMIZE) a->setEnabled(!min);
  }
  QAction* chosen = menu.exec(globalPos);
  if (chosen) m_events.OnSystemCommand(chosen->data().toUInt());
}

void QtDialogWindow::paintEvent(QPaintEvent* e) {
  afx::ReportFirstPaint();
  if (!isMinimized()) {
    QWidget::paintEvent(e);
    return;
  }
  QPainter p(this);
  for (const auto& op : m_events.PaintMinimized()) {
    if (op.kind == afx::PaintOp::Kind::EraseBackground) p.fillRect(rect(), palette().window());
    else if (op.icon) QtIconCache::Get(op.icon).paint(&p, QRect(op.x, op.y, 32, 32));
  }
}

bool QtDialogWindow::isBlocked() const {
  // Every dialog and message box of the layer is application-modal; the topmost one
  // is the only window that takes input, as the platform disables a modal window's
  // owner for as long as it runs.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != this;
}
