// DialogManager: tab order, control groups, radio exclusivity and Enter/Esc commands.
#include "DialogManager.h"

#include "AfxConstants.h"

namespace afx {

DialogManager::DialogManager(const DialogTemplate& t) : m_t(t) {
  int group = -1;
  for (size_t i = 0; i < t.items.size(); ++i) {
    const auto& item = t.items[i];
    if (i == 0 || item.group()) ++group;
    m_group.push_back(group);
    if (item.tabStop()) m_tabOrder.push_back(static_cast<int>(i));
  }
}

std::vector<int> DialogManager::radiosToUncheck(int itemIndex) const {
  std::vector<int> out;
  const int g = groupOf(itemIndex);
  for (size_t i = 0; i < m_t.items.size(); ++i)
    if (static_cast<int>(i) != itemIndex && m_group[i] == g && m_t.items[i].kind() == ControlKind::AutoRadio)
      out.push_back(static_cast<int>(i));
  return out;
}

int DialogManager::enterCommand(int focusedItem) const {
  if (focusedItem >= 0 && focusedItem < static_cast<int>(m_t.items.size())) {
    const auto k = m_t.items[static_cast<size_t>(focusedItem)].kind();
    if (k == ControlKind::PushButton || k == ControlKind::DefPushButton)
      return m_t.items[static_cast<size_t>(focusedItem)].id;
  }
  for (const auto& item : m_t.items)
    if (item.kind() == ControlKind::DefPushButton) return item.id;
  return IDOK;
}

int DialogManager::escapeCommand() const { return IDCANCEL; }

int DialogManager::itemIndexOf(int controlId) const {
  for (size_t i = 0; i < m_t.items.size(); ++i)
    if (m_t.items[i].id == controlId) return static_cast<int>(i);
  return -1;
}

}  // namespace afx
