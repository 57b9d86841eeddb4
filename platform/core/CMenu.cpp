// CMenu: appending items.
#include "CMenu.h"

#include "AfxConstants.h"

BOOL CMenu::AppendMenu(UINT nFlags, std::uintptr_t nIDNewItem, LPCSTR lpszNewItem) {
  if (!(nFlags & MF_SEPARATOR) && lpszNewItem == nullptr) return FALSE;
  m_items.push_back({nFlags, static_cast<UINT>(nIDNewItem), (nFlags & MF_SEPARATOR) ? "" : lpszNewItem});
  return TRUE;
}
