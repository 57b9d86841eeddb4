// WindowEventSink: the backend's reports turned into the window's messages.
#include "WindowEventSink.h"

#include <algorithm>

#include "BrushData.h"
#include "CWnd.h"
#include "DialogTemplate.h"
#include "MessageMap.h"
#include "SystemApi.h"

namespace afx {
namespace {
UINT CtlColorKind(const DialogItem& item) {
  switch (item.kind()) {
    case ControlKind::Edit: return (item.style & ES_READONLY) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return CTLCOLOR_BTN;
    default: return CTLCOLOR_STATIC;  // labels, icons, radio buttons, check boxes, group boxes
  }
}
}  // namespace

void WindowEventSink::OnControlClicked(int item) { m_wnd.SendControlNotification(item, BN_CLICKED); }

void WindowEventSink::OnEditChanged(int item) { m_wnd.SendControlNotification(item, EN_CHANGE); }

void WindowEventSink::OnDialogCommand(UINT id, int item) {
  CWnd* ctrl = item >= 0 ? m_wnd.ControlWnd(item) : nullptr;
  m_wnd.SendMessage(WM_COMMAND, static_cast<WORD>(id), reinterpret_cast<LPARAM>(ctrl));
}

void WindowEventSink::OnHelp() { m_wnd.SendMessage(WM_COMMAND, ID_HELP, 0); }

void WindowEventSink::OnSystemCommand(UINT nID) { m_wnd.SendMessage(WM_SYSCOMMAND, nID, 0); }

std::optional<ControlColors> WindowEventSink::QueryColors(int item) {
  if (m_wnd.m_pTemplate == nullptr) return std::nullopt;
  CDC dc;
  CWnd* target = item < 0 ? &m_wnd : m_wnd.ControlWnd(item);
  if (target == nullptr) return std::nullopt;
  const UINT kind = item < 0 ? CTLCOLOR_DLG : CtlColorKind(m_wnd.m_pTemplate->items[static_cast<size_t>(item)]);
  CtlColorArgs args{&dc, target, kind};
  const auto brush = reinterpret_cast<HBRUSH>(m_wnd.SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)));
  if (!dc.colorsChosen()) return std::nullopt;
  ControlColors c;
  c.text = dc.GetTextColor();
  c.background = dc.GetBkColor();
  c.opaque = dc.GetBkMode() != TRANSPARENT;
  c.brush = brush ? brush->color() : GetSysColor(COLOR_BTNFACE);
  return c;
}

std::vector<MenuItem> WindowEventSink::SystemMenuAdditions() {
  CMenu* m = m_wnd.GetSystemMenu(FALSE);
  if (m == nullptr) return {};
  const auto& items = m->items();
  return {items.begin() + static_cast<std::ptrdiff_t>(std::min(m_wnd.m_nSysMenuOwnItems, items.size())), items.end()};
}

std::vector<PaintOp> WindowEventSink::PaintMinimized() {
  m_wnd.m_paintOps.clear();
  m_wnd.SendMessage(WM_PAINT);
  return std::move(m_wnd.m_paintOps);
}

}  // namespace afx
