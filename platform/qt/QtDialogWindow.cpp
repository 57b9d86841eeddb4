// QtDialogWindow: the controls made from the template by their adapters, the native
// window's calls carried out on them, and the modal loop.
#include "QtDialogWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTimer>
#include <utility>
#include <QWindow>

#include "AfxConstants.h"
#include "ColorLineEdit.h"
#include "QtColors.h"
#include "QtAnnouncer.h"
#include "QtControlAdapter.h"
#include "QtDesktopIdentity.h"
#include "QtDialogWidget.h"
#include "QtFrameHints.h"
#include "QtIconCache.h"
#include "QtSystemMenu.h"

QtDialogWindow::QtDialogWindow(const afx::DialogTemplate& t, const afx::DialogManager& rules,
                               afx::WindowEvents& events, QtDialogWindow* owner)
    : m_t(t),
      m_events(events),
      m_manager(rules, t, *this, events),
      m_widget(std::make_unique<QtDialogWidget>(*this, m_manager, events, t, owner ? owner->widget() : nullptr)),
      m_layout(t, *m_widget, m_controls, owner ? owner->widget() : nullptr) {
  QtDesktopIdentity::LoadApplicationIcon();
  m_widget->setWindowTitle(QString::fromStdString(t.caption));
  m_widget->setAutoFillBackground(true);
  m_widget->setWindowModality(Qt::ApplicationModal);
  // The background too is the dialog's before its controls exist: they inherit it as
  // they are made, instead of each being given the changed palette afterwards.
  applyDialogColors();

  m_controls.reserve(t.items.size());
  m_acceptedText.resize(t.items.size());
  for (size_t i = 0; i < t.items.size(); ++i) {
    const int item = static_cast<int>(i);
    const QtControlAdapter& adapter = QtControlAdapter::For(t.items[i].kind());
    QWidget* w = adapter.create(t.items[i], {item, focusPolicy(item), m_widget.get(), *this});
    m_controls.push_back({w, &adapter});
  }
  for (const QtControl& c : m_controls) c.widget->installEventFilter(m_widget.get());
  m_announcer = new QtAnnouncer(m_widget.get());
  // Qt's focus chain follows the dialog manager's tab order, for Qt's own users of it
  // (assistive technologies); Tab itself goes to the dialog manager.
  QWidget* prev = nullptr;
  for (int item : rules.tabOrder()) {
    QWidget* w = control(item);
    if (prev) QWidget::setTabOrder(prev, w);
    prev = w;
  }
  m_layout.layOut();
  applyControlColors();
  for (int item = 0; item < static_cast<int>(m_controls.size()); ++item) {
    applyAccessibleText(item);
    // Qt relates a control to the label whose buddy it is.
    const int label = rules.naming().labelOf(item);
    if (auto* l = label >= 0 ? qobject_cast<QLabel*>(control(label)) : nullptr) l->setBuddy(control(item));
  }
}

void QtDialogWindow::applyAccessibleText(int item) {
  const afx::AccessibleNaming& naming = m_manager.rules().naming();
  const auto textOf = [this](int i) { return text(i); };
  QWidget* w = control(item);
  const QString name = QString::fromStdString(naming.name(item, textOf));
  const QString description = QString::fromStdString(naming.description(item, textOf));
  // Set only when changed: each change is an event to every assistive technology.
  if (w->accessibleName() != name) w->setAccessibleName(name);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

void QtDialogWindow::textChangedOf(int item) {
  // While the controls are being made, the constructor tells every one at the end.
  if (m_controls.size() < m_t.items.size()) return;
  const afx::AccessibleNaming& naming = m_manager.rules().naming();
  for (int d : naming.dependents(item)) applyAccessibleText(d);
  if (!naming.isResult(item)) return;
  const std::string said = naming.announcement(item, [this](int i) { return text(i); });
  if (said.empty()) return;
  // The results of one handler are told together, once it is done.
  if (m_announcement.isEmpty())
    QTimer::singleShot(0, m_widget.get(), [this] { m_announcer->announce(std::exchange(m_announcement, {})); });
  else
    m_announcement += QStringLiteral("、");
  m_announcement += QString::fromStdString(said);
}

// The widget goes first, while everything its controls may report to is still there.
QtDialogWindow::~QtDialogWindow() { m_widget.reset(); }

QWidget* QtDialogWindow::widget() const { return m_widget.get(); }

void QtDialogWindow::applyDialogColors() {
  const auto c = m_events.QueryColors(-1);
  if (!c) return;
  // A background the palette already has (the usual case: the dialog's face colour)
  // is not set again: a palette of the dialog's own would have to be resolved by each
  // control made inside it.
  const QColor background = ToQColor(c->brush);
  QPalette p = m_widget->palette();
  const auto has = [&](QPalette::ColorGroup g) { return p.color(g, QPalette::Window) == background; };
  if (has(QPalette::Active) && has(QPalette::Inactive) && has(QPalette::Disabled)) return;
  p.setColor(QPalette::Window, background);
  m_widget->setPalette(p);
}

void QtDialogWindow::applyControlColors() {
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
  const QtControl& c = m_controls.at(static_cast<size_t>(item));
  return c.adapter->text(c.widget).toStdString();
}

void QtDialogWindow::setText(int item, std::string_view utf8) {
  const QtControl& c = m_controls.at(static_cast<size_t>(item));
  // A leading U+FEFF is text like any other (it may have been typed): keep it.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const QString s = decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  m_writing = true;
  c.adapter->setText(c.widget, s);
  m_writing = false;
  // An edit reports its own changes (editChanged).
  if (m_t.items[static_cast<size_t>(item)].kind() != afx::ControlKind::Edit) textChangedOf(item);
}

int QtDialogWindow::check(int item) const {
  const QtControl& c = m_controls.at(static_cast<size_t>(item));
  return c.adapter->checked(c.widget) ? BST_CHECKED : BST_UNCHECKED;
}

void QtDialogWindow::setCheck(int item, int state) {
  const QtControl& c = m_controls.at(static_cast<size_t>(item));
  c.adapter->setChecked(c.widget, state == BST_CHECKED);
}

void QtDialogWindow::controlClicked(int item) {
  if (!isBlocked()) m_manager.click(item);
}

void QtDialogWindow::editChanged(int item, ColorLineEdit& edit) {
  if (m_reverting) return;
  QString& accepted = m_acceptedText[static_cast<size_t>(item)];
  // A change that reached a blocked dialog from outside (an assistive technology's text
  // call) is undone, as typing there would not have happened.
  if (!m_writing && isBlocked()) {
    m_reverting = true;
    edit.setProgramText(accepted);
    m_reverting = false;
    return;
  }
  accepted = edit.text();
  textChangedOf(item);
  m_events.OnEditChanged(item);
}

void QtDialogWindow::focusArrived(QWidget* w) {
  const int item = itemOf(w);
  if (item >= 0 && isBlocked() && m_focusItem >= 0 && item != m_focusItem) {
    control(m_focusItem)->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (item >= 0) m_focusItem = item;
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
  return w->isVisibleTo(m_widget.get()) && w->isEnabled();
}

void QtDialogWindow::dialogInitialized(bool focusFirstTabStop) { m_manager.opened(focusFirstTabStop); }

std::vector<afx::MenuItem> QtDialogWindow::systemMenu() const { return m_manager.systemMenu(); }

int QtDialogWindow::focusItem() const {
  QWidget* f = m_widget->focusWidget();
  return f ? itemOf(f) : -1;
}

void QtDialogWindow::setIcon(HICON icon, bool) { m_widget->setWindowIcon(QtIconCache::Get(icon)); }

bool QtDialogWindow::isMinimized() const { return m_widget->isMinimized(); }

afx::PixelRect QtDialogWindow::clientRect() const { return {0, 0, m_widget->width(), m_widget->height()}; }

void QtDialogWindow::show() {
  if (m_widget->isVisible()) return;
  // The native window first, so that the window manager's hints are set before it maps
  // and the frame is known where the window system tells it up front.
  m_widget->winId();
  QtFrameHints::Apply(m_widget.get(), m_t.style, m_widget->size());
  QtDesktopIdentity::ApplyToWindow(m_widget.get());
  m_layout.fitBeforeShow();
  m_ending = false;
  m_widget->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) m_widget->raise();
  m_widget->activateWindow();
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
  m_widget->hide();
  if (m_loop) m_loop->exit(result);
}

void QtDialogWindow::systemCommand(UINT sc) {
  switch (sc) {
    case SC_MINIMIZE: m_widget->showMinimized(); break;
    case SC_MAXIMIZE: m_widget->showMaximized(); break;
    case SC_RESTORE: m_widget->showNormal(); break;
    case SC_MOVE:
      // The window system's interactive move: the window manager moves the window with
      // the pointer until a click ends it.
      if (m_widget->windowHandle() && QtFrameHints::CanMoveFromMenu()) m_widget->windowHandle()->startSystemMove();
      break;
    default: break;
  }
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
  if (const auto chosen = QtSystemMenu::Exec(m_widget.get(), m_t.style, items, globalPos))
    m_events.OnSystemCommand(*chosen);
}

bool QtDialogWindow::isBlocked() const {
  // Every dialog and message box of the layer is application-modal; the topmost one
  // is the only window that takes input, as the platform disables a modal window's
  // owner for as long as it runs.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != m_widget.get();
}
