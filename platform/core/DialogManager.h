// DialogManager: the keyboard and grouping rules of dialogs, decided from the template
// alone so that every window backend applies them the same way.
//  - The tab order is the template order over controls with WS_TABSTOP.
//  - A group begins at each control with WS_GROUP and runs to the next one (the first
//    control always begins a group).
//  - Clicking an automatic radio button checks it and unchecks the automatic radio
//    buttons of its own group only.
//  - Enter sends the focused push button's command; anywhere else the default push
//    button's, or IDOK when the template has none. Esc and the close box send IDCANCEL.
#pragma once

#include <vector>

#include "DialogTemplate.h"

namespace afx {

class DialogManager {
public:
  explicit DialogManager(const DialogTemplate& t);

  const std::vector<int>& tabOrder() const { return m_tabOrder; }  // item indexes
  int groupOf(int itemIndex) const { return m_group.at(static_cast<size_t>(itemIndex)); }
  // Item indexes of the automatic radio buttons to uncheck when `itemIndex` is clicked.
  std::vector<int> radiosToUncheck(int itemIndex) const;
  // The command that Enter sends; `focusedItem` is -1 when no control has the focus.
  int enterCommand(int focusedItem) const;
  int escapeCommand() const;
  int itemIndexOf(int controlId) const;
  // The first tab stop, which receives the focus when the dialog opens (-1 if none).
  int initialFocus() const { return m_tabOrder.empty() ? -1 : m_tabOrder.front(); }

private:
  const DialogTemplate& m_t;
  std::vector<int> m_tabOrder;
  std::vector<int> m_group;
};

}  // namespace afx
