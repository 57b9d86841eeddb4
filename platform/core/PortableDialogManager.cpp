// PortableDialogManager: the dialog-manager rules applied to a window whose platform
// has no dialog manager.
#include "PortableDialogManager.h"

#include "AfxConstants.h"

namespace afx {

PortableDialogManager::PortableDialogManager(const DialogManager& rules, const DialogTemplate& t, NativeWindow& window,
                                             WindowEvents& events)
    : m_rules(rules), m_t(t), m_window(window), m_events(events) {}

void PortableDialogManager::opened(bool focusFirstTabStop) {
  if (focusFirstTabStop && m_rules.initialFocus() >= 0) m_window.setFocusItem(m_rules.initialFocus(), FocusMove::Set);
}

void PortableDialogManager::click(int item) {
  if (item < 0 || item >= static_cast<int>(m_t.items.size())) return;
  if (m_t.items[static_cast<size_t>(item)].kind() == ControlKind::AutoRadio) {
    m_window.setCheck(item, BST_CHECKED);
    for (int other : m_rules.radiosToUncheck(item)) m_window.setCheck(other, BST_UNCHECKED);
  }
  m_events.OnControlClicked(item);
}

bool PortableDialogManager::key(DialogKey key, int focusedItem) {
  switch (key) {
    case DialogKey::Help: m_events.OnHelp(); break;
    case DialogKey::Enter:
    case DialogKey::Escape: {
      const int cmd = key == DialogKey::Enter ? m_rules.enterCommand(focusedItem) : m_rules.escapeCommand();
      m_events.OnDialogCommand(static_cast<UINT>(cmd), m_rules.itemIndexOf(cmd));
      break;
    }
  }
  return true;
}

bool PortableDialogManager::key(NavKey key, int item) {
  switch (key) {
    case NavKey::Tab: return tab(true, item);
    case NavKey::BackTab: return tab(false, item);
    case NavKey::Right:
    case NavKey::Down: return arrow(true, item);
    case NavKey::Left:
    case NavKey::Up: return arrow(false, item);
  }
  return false;
}

bool PortableDialogManager::tab(bool forward, int from) {
  // Round the template order from the focused control (from the ends when none has
  // it), the focused control itself last.
  const int n = static_cast<int>(m_t.items.size());
  if (n == 0) return false;
  const int start = (from >= 0 && from < n) ? from : (forward ? n - 1 : 0);
  const auto checked = [this](int i) { return isChecked(i); };
  for (int step = 1; step <= n; ++step) {
    const int i = ((forward ? start + step : start - step) % n + n) % n;
    if (m_rules.isTabStop(i, checked) && m_rules.takesFocus(i) && m_window.controlAvailable(i)) {
      m_window.setFocusItem(i, forward ? FocusMove::Forward : FocusMove::Backward);
      return true;
    }
  }
  return false;
}

bool PortableDialogManager::arrow(bool forward, int from) {
  if (from < 0 || m_rules.takesArrowKeys(from)) return false;
  const auto move = m_rules.arrowMove(
      from, forward, [this](int i) { return m_window.controlAvailable(i); },
      [this](int i) { return isChecked(i); });
  if (move.target >= 0) {
    m_window.setFocusItem(move.target, forward ? FocusMove::Forward : FocusMove::Backward);
    if (move.click) click(move.target);
  }
  return true;
}

bool PortableDialogManager::isChecked(int item) const { return m_window.check(item) == BST_CHECKED; }

std::vector<MenuItem> PortableDialogManager::systemMenu() const {
  std::vector<MenuItem> menu;
  if (!(m_t.style & WS_SYSMENU)) return menu;
  const auto add = [&menu](UINT id, const char* text) { menu.push_back({MF_STRING, id, text}); };
  add(SC_RESTORE, "元のサイズに戻す(&R)");
  add(SC_MOVE, "移動(&M)");
  if (m_t.style & WS_MINIMIZEBOX) add(SC_MINIMIZE, "最小化(&N)");
  if (m_t.style & WS_MAXIMIZEBOX) add(SC_MAXIMIZE, "最大化(&X)");
  menu.push_back({MF_SEPARATOR, 0, {}});
  add(SC_CLOSE, "閉じる(&C)\tAlt+F4");
  return menu;
}

}  // namespace afx
