// Win32DialogWindow: translation between the layer's window interface and the dialog.
#include "Win32DialogWindow.h"

#include "IconData.h"

std::unique_ptr<Win32DialogWindow> Win32DialogWindow::Create(const afx::DialogTemplate& t, afx::WindowEvents& events,
                                                             Win32DialogWindow* owner) {
  std::unique_ptr<Win32DialogWindow> w(new Win32DialogWindow(events));
  w->m_dialog = afx::win32::CreateDialogWindow(t.bytes, owner ? owner->m_dialog.get() : nullptr, *w);
  if (!w->m_dialog) return nullptr;
  return w;
}

void Win32DialogWindow::setIcon(HICON icon, bool big) {
  if (icon != nullptr) m_dialog->setIcon(icon->icoFile(), big);
}

afx::PixelRect Win32DialogWindow::clientRect() const {
  afx::PixelRect r;
  m_dialog->clientSize(r.width, r.height);
  return r;
}

afx::DialogUnits Win32DialogWindow::units() const {
  afx::DialogUnits u;
  m_dialog->baseUnits(u.baseX, u.baseY);
  return u;
}

bool Win32DialogWindow::colors(int item, afx::win32::Colors& out) {
  const auto c = m_events.QueryColors(item);
  if (!c) return false;
  out = {c->text, c->background, c->opaque, c->brush};
  return true;
}

std::vector<afx::MenuItem> Win32DialogWindow::systemMenu() const {
  std::vector<afx::MenuItem> out;
  for (const auto& e : m_dialog->systemMenu()) out.push_back({e.flags, e.id, e.text});
  return out;
}

std::vector<afx::win32::MenuEntry> Win32DialogWindow::programMenuItems() {
  std::vector<afx::win32::MenuEntry> out;
  for (const auto& item : m_events.SystemMenuAdditions()) out.push_back({item.flags, item.id, item.text});
  return out;
}

std::vector<afx::win32::PaintStep> Win32DialogWindow::paintMinimized() {
  std::vector<afx::win32::PaintStep> out;
  for (const auto& op : m_events.PaintMinimized()) {
    afx::win32::PaintStep step;
    step.erase = op.kind == afx::PaintOp::Kind::EraseBackground;
    step.x = op.x;
    step.y = op.y;
    if (op.icon != nullptr) step.icoFile = op.icon->icoFile();
    out.push_back(step);
  }
  return out;
}
