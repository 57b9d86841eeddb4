// CCmdTarget: message-map lookup and dispatch.
#include "CCmdTarget.h"

namespace {
thread_local const MSG* t_currentMessage = nullptr;
}  // namespace

CCmdTarget::CurrentMessageScope::CurrentMessageScope(const MSG& m) : m_saved(t_currentMessage) {
  t_currentMessage = &m;
}
CCmdTarget::CurrentMessageScope::~CurrentMessageScope() { t_currentMessage = m_saved; }

const CRuntimeClass* CCmdTarget::GetThisClass() {
  static const CRuntimeClass info{"CCmdTarget", CObject::GetThisClass()};
  return &info;
}
const CRuntimeClass* CCmdTarget::GetRuntimeClass() const { return GetThisClass(); }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const MSG* CCmdTarget::GetCurrentMessage() { return t_currentMessage; }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e) {
      if (e->nMessage != message) continue;
      if (message == WM_COMMAND && (e->nCode != code || id < e->nID || id > e->nLastID)) continue;
      return e;
    }
  }
  return nullptr;
}

LRESULT CCmdTarget::Invoke(const AFX_MSGMAP_ENTRY* entry, const MSG& msg) {
  CurrentMessageScope scope(msg);
  return entry->pfn(this, msg);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_COMMAND, static_cast<UINT>(nCode), nID);
  if (e == nullptr) return FALSE;
  // A command routed on from the window it was sent to (to the application, say) keeps
  // that message; a command handled without one gets its own.
  const MSG own{WM_COMMAND, (static_cast<WPARAM>(static_cast<WORD>(nCode)) << 16) | static_cast<WORD>(nID), 0};
  const MSG* current = GetCurrentMessage();
  const bool routed = current != nullptr && current->message == WM_COMMAND && LOWORD(current->wParam) == nID &&
                      HIWORD(current->wParam) == static_cast<WORD>(nCode);
  Invoke(e, routed ? *current : own);
  return TRUE;
}
