// DialogManager: tab order, control groups, radio exclusivity and Enter/Esc commands.
#include "DialogManager.h"

#include <algorithm>

#include "AfxConstants.h"

namespace afx {

DialogManager::DialogManager(const DialogTemplate& t, const ControlNotes* notes) : m_t(t), m_naming(t, notes) {
  int group = -1;
  std::vector<bool> shares;  // per group: the notes ask for a tab stop, the template has none
  for (size_t i = 0; i < t.items.size(); ++i) {
    const auto& item = t.items[i];
    if (i == 0 || item.group()) {
      ++group;
      m_sharedRadioStops.emplace_back();
      shares.push_back(false);
    }
    m_group.push_back(group);
    if (item.tabStop()) m_tabOrder.push_back(static_cast<int>(i));
    if (item.kind() != ControlKind::AutoRadio) continue;
    m_sharedRadioStops.back().push_back(static_cast<int>(i));
    const ControlNote* note = (notes == nullptr || item.id == -1) ? nullptr : notes->of(item.id);
    if (note != nullptr && note->groupTabStop) shares.back() = true;
  }
  for (size_t g = 0; g < m_sharedRadioStops.size(); ++g) {
    auto& radios = m_sharedRadioStops[g];
    const bool ownStop = std::any_of(radios.begin(), radios.end(),
                                     [&](int r) { return t.items[static_cast<size_t>(r)].tabStop(); });
    if (!shares[g] || ownStop) radios.clear();
  }
}

bool DialogManager::isTabStop(int itemIndex, const std::function<bool(int)>& isChecked) const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(m_t.items.size())) return false;
  if (m_t.items[static_cast<size_t>(itemIndex)].tabStop()) return true;
  const auto& radios = m_sharedRadioStops[static_cast<size_t>(groupOf(itemIndex))];
  if (std::find(radios.begin(), radios.end(), itemIndex) == radios.end()) return false;
  for (int r : radios)
    if (isChecked(r)) return r == itemIndex;
  return radios.front() == itemIndex;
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

bool DialogManager::takesArrowKeys(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(m_t.items.size())) return false;
  return m_t.items[static_cast<size_t>(itemIndex)].kind() == ControlKind::Edit;
}

bool DialogManager::takesFocus(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(m_t.items.size())) return false;
  const auto k = m_t.items[static_cast<size_t>(itemIndex)].kind();
  return k != ControlKind::Static && k != ControlKind::GroupBox && k != ControlKind::Icon;
}

DialogManager::ArrowMove DialogManager::arrowMove(int focusedItem, bool forward,
                                                  const std::function<bool(int)>& canFocus,
                                                  const std::function<bool(int)>& isChecked) const {
  ArrowMove move;
  const int n = static_cast<int>(m_t.items.size());
  if (focusedItem < 0 || focusedItem >= n || takesArrowKeys(focusedItem)) return move;
  const int g = groupOf(focusedItem);
  const auto focusable = [&](int i) { return takesFocus(i) && canFocus(i); };
  // The group is a run of consecutive items; step through it round the ends.
  int first = focusedItem, last = focusedItem;
  while (first > 0 && m_group[static_cast<size_t>(first - 1)] == g) --first;
  while (last + 1 < n && m_group[static_cast<size_t>(last + 1)] == g) ++last;
  const int size = last - first + 1;
  for (int step = 1; step < size; ++step) {
    const int offset = (focusedItem - first + (forward ? step : size - step)) % size;
    const int i = first + offset;
    if (!focusable(i)) continue;
    move.target = i;
    move.click = m_t.items[static_cast<size_t>(i)].kind() == ControlKind::AutoRadio && !isChecked(i);
    break;
  }
  return move;
}

int DialogManager::itemIndexOf(int controlId) const {
  for (size_t i = 0; i < m_t.items.size(); ++i)
    if (m_t.items[i].id == controlId) return static_cast<int>(i);
  return -1;
}

}  // namespace afx
