// CMenu: a menu as a list of items; the system menu of a dialog is one.
#pragma once

#include <vector>

#include "AfxTypes.h"
#include "MenuItem.h"

class CMenu {
public:
  BOOL AppendMenu(UINT nFlags, std::uintptr_t nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  const std::vector<afx::MenuItem>& items() const { return m_items; }
  void Reset(std::vector<afx::MenuItem> items) { m_items = std::move(items); }

private:
  std::vector<afx::MenuItem> m_items;
};
