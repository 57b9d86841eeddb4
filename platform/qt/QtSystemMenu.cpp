// QtSystemMenu: the menu's actions, enabled by the window's state and the window
// system's abilities.
#include "QtSystemMenu.h"

#include <QMenu>
#include <QWidget>

#include "AfxConstants.h"
#include "QtFrameHints.h"

std::optional<UINT> QtSystemMenu::Exec(QWidget* window, DWORD style, const std::vector<afx::MenuItem>& items,
                                       const QPoint& globalPos) {
  QMenu menu(window);
  for (const auto& it : items) {
    if (it.flags & MF_SEPARATOR) {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(QString::fromStdString(it.text));
    a->setData(it.id);
    const bool max = window->isMaximized(), min = window->isMinimized();
    if (it.id == SC_RESTORE) a->setEnabled(max || min);
    if (it.id == SC_MAXIMIZE) a->setEnabled(!max && QtFrameHints::CanMaximize(style, window));
    if (it.id == SC_MOVE) a->setEnabled(!max && QtFrameHints::CanMoveFromMenu());
    if (it.id == SC_MINIMIZE) a->setEnabled(!min);
  }
  QAction* chosen = menu.exec(globalPos);
  if (chosen == nullptr) return std::nullopt;
  return chosen->data().toUInt();
}
