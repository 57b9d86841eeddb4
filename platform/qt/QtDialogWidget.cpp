// QtDialogWidget: Qt's events of a dialog window translated for the dialog manager and
// the dialog.
#include "QtDialogWidget.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include "AfxConstants.h"
#include "FirstPaintProbe.h"
#include "QtDialogWindow.h"
#include "QtFocusRing.h"
#include "QtIconCache.h"
#include "X11TextProperty.h"

namespace {
Qt::WindowFlags FlagsFor(const afx::DialogTemplate& t, bool owned) {
  Qt::WindowFlags f = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
  if (t.style & WS_CAPTION) f |= Qt::WindowTitleHint;
  if (t.style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (t.style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
  if (t.style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
  return f;
}
}  // namespace

QtDialogWidget::QtDialogWidget(QtDialogWindow& dialog, afx::PortableDialogManager& manager,
                               afx::WindowEvents& events, const afx::DialogTemplate& t, QWidget* owner)
    : QWidget(owner, FlagsFor(t, owner != nullptr)), m_dialog(dialog), m_manager(manager), m_events(events) {}

bool QtDialogWidget::event(QEvent* e) {
  if (systemMenuKey(e)) return true;
  m_dialog.m_layout.windowEvent(e->type());
  const bool handled = QWidget::event(e);
  // Qt has written the title by now; WM_NAME is written again in an encoding that
  // does not depend on the locale.
  if (e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange) afx::PublishX11Title(this);
  return handled;
}

void QtDialogWidget::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: m_manager.key(afx::DialogKey::Enter, m_dialog.focusItem()); return;
    case Qt::Key_Escape: m_manager.key(afx::DialogKey::Escape, m_dialog.focusItem()); return;
    case Qt::Key_F1: m_manager.key(afx::DialogKey::Help, m_dialog.focusItem()); return;
    default: QWidget::keyPressEvent(e);
  }
}

void QtDialogWidget::closeEvent(QCloseEvent* e) {
  if (m_dialog.m_ending) {
    e->accept();
    return;
  }
  // The close box is the system command "close"; what it does is the dialog's.
  e->ignore();
  m_events.OnSystemCommand(SC_CLOSE);
}

void QtDialogWidget::contextMenuEvent(QContextMenuEvent* e) {
  // A right-click on a control does nothing (a button passes it up to here); on the
  // dialog's background and on the controls that are part of its face (labels, group
  // boxes, pictures: those that take no focus) it opens the system menu. The keyboard's
  // requests never get here (systemMenuKey).
  if (e->reason() != QContextMenuEvent::Mouse) return;
  QWidget* hit = childAt(e->pos());
  while (hit != nullptr && hit->parentWidget() != this) hit = hit->parentWidget();
  const int item = hit ? m_dialog.itemOf(hit) : -1;
  if (item >= 0 && m_manager.rules().takesFocus(item)) return;
  m_dialog.showSystemMenu(e->globalPos());
}

bool QtDialogWidget::eventFilter(QObject* watched, QEvent* e) {
  if (systemMenuKey(e)) return true;
  if (e->type() == QEvent::FocusIn) m_dialog.focusArrived(qobject_cast<QWidget*>(watched));
  // The focus ring moves with the focus.
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
    if (auto* w = qobject_cast<QWidget*>(watched); w != nullptr && w->parentWidget() == this)
      update(QtFocusRing::Area(w->geometry()));
  if (e->type() == QEvent::KeyPress && arrowKey(watched, static_cast<QKeyEvent*>(e))) return true;
  return QWidget::eventFilter(watched, e);
}

bool QtDialogWidget::systemMenuKey(QEvent* e) {
  // Alt+Space, Shift+F10 and the menu key open the system menu, the menu a right-click
  // on the dialog's face opens, wherever the focus is in the dialog, before the focused
  // control sees the key (a button would take the space as a click, an edit would open
  // its own menu). The shortcut check that comes first is claimed too, so that no
  // shortcut takes the key; the context-menu request Qt makes of the menu key is taken
  // as the key itself.
  const bool keyboardMenu =
      e->type() == QEvent::ContextMenu && static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Mouse;
  if (!keyboardMenu) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    const auto* ke = static_cast<QKeyEvent*>(e);
    const auto mods = ke->modifiers() & ~Qt::KeypadModifier;
    const bool altSpace = ke->key() == Qt::Key_Space && (mods & Qt::AltModifier);
    const bool shiftF10 = ke->key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
    const bool menuKey = ke->key() == Qt::Key_Menu && mods == Qt::NoModifier;
    if (!altSpace && !shiftF10 && !menuKey) return false;
  }
  e->accept();
  if (e->type() != QEvent::ShortcutOverride) m_dialog.showSystemMenu(mapToGlobal(QPoint(0, 0)));
  return true;
}

bool QtDialogWidget::arrowKey(QObject* watched, QKeyEvent* ke) {
  if ((ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  afx::NavKey key;
  switch (ke->key()) {
    case Qt::Key_Right: key = afx::NavKey::Right; break;
    case Qt::Key_Down: key = afx::NavKey::Down; break;
    case Qt::Key_Left: key = afx::NavKey::Left; break;
    case Qt::Key_Up: key = afx::NavKey::Up; break;
    default: return false;
  }
  return m_manager.key(key, m_dialog.itemOf(qobject_cast<QWidget*>(watched)));
}

bool QtDialogWidget::focusNextPrevChild(bool next) {
  return m_manager.key(next ? afx::NavKey::Tab : afx::NavKey::BackTab, m_dialog.focusItem());
}

void QtDialogWidget::paintEvent(QPaintEvent* e) {
  afx::ReportFirstPaint();
  if (!isMinimized()) {
    QWidget::paintEvent(e);
    QWidget* f = focusWidget();
    if (f != nullptr && f->parentWidget() == this && f->isVisible() && m_dialog.itemOf(f) >= 0) {
      QPainter p(this);
      QtFocusRing::Paint(p, f->geometry());
    }
    return;
  }
  QPainter p(this);
  for (const auto& op : m_events.PaintMinimized()) {
    if (op.kind == afx::PaintOp::Kind::EraseBackground) p.fillRect(rect(), palette().window());
    else if (op.icon) QtIconCache::Get(op.icon).paint(&p, QRect(op.x, op.y, 32, 32));
  }
}
