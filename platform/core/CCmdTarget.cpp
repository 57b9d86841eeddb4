// CCmdTarget: message-map lookup and dispatch.
#include "CCmdTarget.h"

namespace {
thread_local const MSG* t_currentMessage = nullptr;

// Keeps the current message for the duration of one handler, restoring the outer one
// afterwards (handlers may send messages of their own).
class CurrentMessageScope {
public:
  explicit CurrentMessageScope(const MSG& m) : m_saved(t_currentMessage) { t_currentMessage = &m; }
  ~CurrentMessageScope() { t_currentMessage = m_saved; }
  CurrentMessageScope(const CurrentMessageScope&) = delete;
  CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
  const MSG* m_saved;
};
}  // namespace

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
  const MSG* outer = GetCurrentMessage();
  MSG msg = outer ? *outer : MSG{WM_COMMAND, (static_cast<WPARAM>(nCode) << 16) | nID, 0};
  Invoke(e, msg);
  return TRUE;
}
