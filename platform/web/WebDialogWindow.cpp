// WebDialogWindow: the controls of a template on the page, and the page's events
// handed to the core.
#include "WebDialogWindow.h"

#include <emscripten.h>

#include <cstdlib>

#include "AfxConstants.h"
#include "IconData.h"
#include "UserTextLimit.h"
#include "ResourceApi.h"
#include "WebFonts.h"
#include "WebWindowStack.h"

namespace {
EM_JS(int, afx_web_create_dialog, (const char* caption, int themed, int closeBox, const char* font, int w, int h), {
  return AfxWeb.createDialog(UTF8ToString(caption), !!themed, !!closeBox, UTF8ToString(font), w, h);
});
EM_JS(void, afx_web_measure_font, (const char* font, int* out), {
  const m = AfxWeb.measureFont(UTF8ToString(font));
  HEAP32[out >> 2] = m[0];
  HEAP32[(out >> 2) + 1] = m[1];
});
EM_JS(void, afx_web_add_control,
      (int id, int item, int controlId, int kind, const char* text, int x, int y, int w, int h, int flags), {
  AfxWeb.addControl(id, item, controlId, kind, UTF8ToString(text), x, y, w, h, flags);
});
EM_JS(void, afx_web_set_no_prefix, (int id, int item), { AfxWeb.setNoPrefix(id, item); });
EM_JS(void, afx_web_set_user_limit, (int id, int item, int limit), { AfxWeb.setUserLimit(id, item, limit); });
EM_JS(void, afx_web_set_colors, (int id, int item, int text, int back, int opaque, int brush), {
  AfxWeb.setColors(id, item, text, back, opaque, brush);
});
EM_JS(void, afx_web_set_text, (int id, int item, const char* text), { AfxWeb.setText(id, item, UTF8ToString(text)); });
EM_JS(void, afx_web_set_accessible, (int id, int item, const char* name, const char* description), {
  AfxWeb.setAccessible(id, item, UTF8ToString(name), UTF8ToString(description));
});
EM_JS(void, afx_web_announce, (int id, const char* text), { AfxWeb.announce(id, UTF8ToString(text)); });
EM_JS(char*, afx_web_edit_text, (int id, int item), {
  const s = AfxWeb.editText(id, item);
  const n = lengthBytesUTF8(s) + 1;
  const p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});
EM_JS(void, afx_web_set_check, (int id, int item, int on), { AfxWeb.setCheck(id, item, on); });
EM_JS(void, afx_web_set_icon, (int id, int item, const unsigned char* bytes, int size), {
  AfxWeb.setIcon(id, item, HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, afx_web_set_focus, (int id, int item), { AfxWeb.setFocus(id, item); });
EM_JS(int, afx_web_focused_item, (int id), { return AfxWeb.focusedItem(id); });
EM_JS(int, afx_web_can_focus, (int id, int item), { return AfxWeb.canFocus(id, item) ? 1 : 0; });
EM_JS(void, afx_web_show, (int id), { AfxWeb.show(id); });
EM_JS(void, afx_web_hide, (int id), { AfxWeb.hide(id); });
EM_JS(void, afx_web_keep_focus, (int id), { AfxWeb.keepFocus(id); });
EM_JS(void, afx_web_destroy, (int id), { AfxWeb.destroy(id); });
EM_JS(void, afx_web_menu_begin, (), { AfxWeb.menuItems = []; });
EM_JS(void, afx_web_menu_add, (int cmd, const char* text, int enabled, int separator), {
  AfxWeb.menuItems.push([cmd, UTF8ToString(text), !!enabled, !!separator]);
});
EM_JS(void, afx_web_menu_show, (int id, int x, int y), { AfxWeb.showMenu(id, x, y, AfxWeb.menuItems); });

using afx::web::PageControl;
using afx::web::PageFlag;

PageControl KindOf(afx::ControlKind k) {
  switch (k) {
    case afx::ControlKind::AutoRadio:
    case afx::ControlKind::Radio:
    case afx::ControlKind::CheckBox: return PageControl::Check;
    case afx::ControlKind::GroupBox: return PageControl::Group;
    case afx::ControlKind::Edit: return PageControl::Edit;
    case afx::ControlKind::Static: return PageControl::Static;
    case afx::ControlKind::Icon: return PageControl::Icon;
    default: return PageControl::Button;
  }
}

int FlagsOf(const afx::DialogItem& d, int item, const afx::DialogManager& rules) {
  int f = 0;
  if (rules.takesArrowKeys(item)) f |= PageFlag::KeepsArrows;
  // Labels, group boxes and pictures take no focus: they are the dialog's face.
  if (!rules.takesFocus(item)) f |= PageFlag::Face;
  if (d.kind() == afx::ControlKind::Edit) {
    if (d.style & ES_CENTER) f |= PageFlag::Center;
    else if (d.style & ES_RIGHT) f |= PageFlag::Right;
    if (d.style & ES_READONLY) f |= PageFlag::ReadOnly;
    if (d.style & WS_BORDER) f |= PageFlag::Border;
  } else if (d.kind() == afx::ControlKind::Static) {
    if ((d.style & SS_TYPEMASK) == SS_CENTER) f |= PageFlag::Center;
    else if ((d.style & SS_TYPEMASK) == SS_RIGHT) f |= PageFlag::Right;
  }
  if (d.tabStop()) f |= PageFlag::TabStop;
  if (d.style & WS_DISABLED) f |= PageFlag::Disabled;
  if (d.style & WS_VISIBLE) f |= PageFlag::Visible;
  if (d.kind() == afx::ControlKind::DefPushButton) f |= PageFlag::Default;
  if (d.kind() == afx::ControlKind::CheckBox) f |= PageFlag::CheckBox;
  return f;
}

int PageColor(COLORREF c) { return static_cast<int>(c & 0xFFFFFF); }
}  // namespace

namespace afx::web {

WebDialogWindow::WebDialogWindow(const DialogTemplate& t, const DialogManager& rules, WindowEvents& events,
                                 bool themed)
    : m_t(t), m_events(events), m_manager(rules, t, *this, events) {
  // The template font: points at 96 pixels per inch, as the platform lays dialogs out.
  const int pixels = DialogUnits::MulDiv(t.hasFont ? t.pointSize : 8, 96, 72);
  const std::string font = WebFonts::Css(t.hasFont ? t.typeface : "MS Shell Dlg", pixels, t.weight >= 600, t.italic);
  int metrics[2] = {};
  afx_web_measure_font(font.c_str(), metrics);
  m_units.baseX = DialogUnits::BaseXFromAlphabetWidth(metrics[0]);
  m_units.baseY = metrics[1];
  const PixelRect client = m_units.ToPixels(0, 0, t.cx, t.cy);
  m_id = afx_web_create_dialog(t.caption.c_str(), themed ? 1 : 0, (t.style & WS_SYSMENU) ? 1 : 0, font.c_str(),
                               client.width, client.height);
  WebWindowStack::Add(m_id, this);
  createControls();
  applyColors();
  for (int item = 0; item < static_cast<int>(m_t.items.size()); ++item) applyAccessibleText(item);
}

WebDialogWindow::~WebDialogWindow() {
  WebWindowStack::Remove(m_id);
  afx_web_destroy(m_id);
}

void WebDialogWindow::createControls() {
  m_texts.resize(m_t.items.size());
  m_checks.assign(m_t.items.size(), BST_UNCHECKED);
  for (size_t i = 0; i < m_t.items.size(); ++i) {
    const DialogItem& d = m_t.items[i];
    const int item = static_cast<int>(i);
    const PageControl kind = KindOf(d.kind());
    PixelRect r = m_units.ToPixels(d.x, d.y, d.cx, d.cy);
    // An icon control takes the size of its icon.
    if (kind == PageControl::Icon) r.width = r.height = 32;
    m_texts[i] = d.text;
    afx_web_add_control(m_id, item, d.id, static_cast<int>(kind), d.text.c_str(), r.x, r.y, r.width, r.height, FlagsOf(d, item, m_manager.rules()));
    // The browser keeps a field's input to its maxlength and lets the page's own writes
    // past it, as the edit control's limit is kept.
    if (kind == PageControl::Edit) afx_web_set_user_limit(m_id, item, static_cast<int>(afx::kUserTextLimit));
    if (kind == PageControl::Static && (d.style & SS_NOPREFIX)) {
      afx_web_set_no_prefix(m_id, item);
      afx_web_set_text(m_id, item, d.text.c_str());
    }
    if (kind == PageControl::Icon && d.titleId) {
      const HICON icon = IconData::Load(AfxGetResourceHandle(), MAKEINTRESOURCE(*d.titleId), 32);
      if (icon != nullptr) {
        const auto& ico = icon->icoFile();
        afx_web_set_icon(m_id, item, reinterpret_cast<const unsigned char*>(ico.data()), static_cast<int>(ico.size()));
      }
    }
  }
}

void WebDialogWindow::applyColors() {
  if (auto c = m_events.QueryColors(-1)) afx_web_set_colors(m_id, -1, 0, 0, 0, PageColor(c->brush));
  for (size_t i = 0; i < m_t.items.size(); ++i) {
    // Push-button faces keep their standard look.
    if (KindOf(m_t.items[i].kind()) == PageControl::Button) continue;
    if (auto c = m_events.QueryColors(static_cast<int>(i)))
      afx_web_set_colors(m_id, static_cast<int>(i), PageColor(c->text), PageColor(c->background), c->opaque ? 1 : 0,
                         PageColor(c->brush));
  }
}

void WebDialogWindow::applyAccessibleText(int item) {
  const AccessibleNaming& naming = m_manager.rules().naming();
  const auto textOf = [this](int i) { return text(i); };
  // The page sets only what changed: each change is an event to assistive technologies.
  afx_web_set_accessible(m_id, item, naming.name(item, textOf).c_str(), naming.description(item, textOf).c_str());
}

void WebDialogWindow::textChangedOf(int item) {
  const AccessibleNaming& naming = m_manager.rules().naming();
  for (int d : naming.dependents(item)) applyAccessibleText(d);
  if (!naming.isResult(item)) return;
  const std::string said = naming.announcement(item, [this](int i) { return text(i); });
  // The page tells the results of one handler together, once it is done.
  if (!said.empty()) afx_web_announce(m_id, said.c_str());
}

bool WebDialogWindow::isEdit(int item) const {
  return item >= 0 && item < static_cast<int>(m_t.items.size()) &&
         m_t.items[static_cast<size_t>(item)].kind() == ControlKind::Edit;
}

std::string WebDialogWindow::text(int item) const {
  if (item < 0 || item >= static_cast<int>(m_texts.size())) return {};
  if (!isEdit(item)) return m_texts[static_cast<size_t>(item)];
  char* s = afx_web_edit_text(m_id, item);
  std::string out(s);
  std::free(s);
  return out;
}

void WebDialogWindow::setText(int item, std::string_view utf8) {
  if (item < 0 || item >= static_cast<int>(m_texts.size())) return;
  std::string s(utf8);
  const bool changed = text(item) != s;
  m_texts[static_cast<size_t>(item)] = s;
  // The page leaves a control alone when the text is the one it shows; its own writes
  // never come back as the user's edits.
  afx_web_set_text(m_id, item, s.c_str());
  if (changed) textChangedOf(item);
}

int WebDialogWindow::check(int item) const {
  return item >= 0 && item < static_cast<int>(m_checks.size()) ? m_checks[static_cast<size_t>(item)] : BST_UNCHECKED;
}

void WebDialogWindow::setCheck(int item, int state) {
  if (item < 0 || item >= static_cast<int>(m_checks.size())) return;
  m_checks[static_cast<size_t>(item)] = state;
  afx_web_set_check(m_id, item, state == BST_CHECKED ? 1 : 0);
}

void WebDialogWindow::setFocusItem(int item, FocusMove) {
  // The page shows the keyboard's focus and the program's alike.
  if (item >= 0 && item < static_cast<int>(m_t.items.size())) afx_web_set_focus(m_id, item);
}

bool WebDialogWindow::controlAvailable(int item) const { return afx_web_can_focus(m_id, item) != 0; }

int WebDialogWindow::focusItem() const { return afx_web_focused_item(m_id); }

void WebDialogWindow::setIcon(HICON icon, bool big) {
  // The page's icon in the browser's tab.
  if (icon == nullptr || !big) return;
  const auto& ico = icon->icoFile();
  afx_web_set_icon(m_id, -1, reinterpret_cast<const unsigned char*>(ico.data()), static_cast<int>(ico.size()));
}

PixelRect WebDialogWindow::clientRect() const {
  const PixelRect r = m_units.ToPixels(0, 0, m_t.cx, m_t.cy);
  return {0, 0, r.width, r.height};
}

void WebDialogWindow::show() {
  if (m_shown) return;
  if (const int below = WebWindowStack::Topmost()) afx_web_keep_focus(below);
  m_shown = true;
  WebWindowStack::Shown(m_id);
  afx_web_show(m_id);
}

int WebDialogWindow::runModal() {
  show();
  m_ended = false;
  while (!m_ended) WebWindowStack::DispatchNext();
  return m_result;
}

void WebDialogWindow::endModal(int result) {
  m_result = result;
  m_ended = true;
  m_shown = false;
  WebWindowStack::Hidden(m_id);
  afx_web_hide(m_id);
}

void WebDialogWindow::deliver(const WebEvent& e) {
  // A key acts from the control that has the focus when the key is taken from the
  // queue, as a platform's dialog manager reads it: a key before it may have moved the
  // focus since this one was pressed.
  switch (e.kind) {
    case PageEvent::Click: m_manager.click(e.a); break;
    case PageEvent::Change: onChange(e.a); break;
    case PageEvent::Key: onKey(e.a, focusItem()); break;
    case PageEvent::Arrow: {
      switch (static_cast<PageArrow>(e.b)) {
        case PageArrow::Left: m_manager.key(NavKey::Left, focusItem()); break;
        case PageArrow::Right: m_manager.key(NavKey::Right, focusItem()); break;
        case PageArrow::Up: m_manager.key(NavKey::Up, focusItem()); break;
        case PageArrow::Down: m_manager.key(NavKey::Down, focusItem()); break;
        default: break;
      }
      break;
    }
    case PageEvent::Tab: m_manager.key(e.b != 0 ? NavKey::Tab : NavKey::BackTab, focusItem()); break;
    case PageEvent::Menu: onMenu(e.a, e.b); break;
    case PageEvent::Command: onCommand(static_cast<UINT>(e.a)); break;
    case PageEvent::Close: onClose(); break;
    default: break;
  }
}

void WebDialogWindow::refuse(const WebEvent& e) {
  // Text that reached an edit of a window beneath the topmost one is put back.
  if (e.kind == PageEvent::Change && isEdit(e.a)) afx_web_set_text(m_id, e.a, m_texts[static_cast<size_t>(e.a)].c_str());
}

void WebDialogWindow::onChange(int item) {
  if (!isEdit(item)) return;
  m_texts[static_cast<size_t>(item)] = text(item);
  textChangedOf(item);
  m_events.OnEditChanged(item);
}

void WebDialogWindow::onKey(int key, int focused) {
  switch (static_cast<PageKey>(key)) {
    case PageKey::Enter: m_manager.key(DialogKey::Enter, focused); break;
    case PageKey::Escape: m_manager.key(DialogKey::Escape, focused); break;
    case PageKey::F1: m_manager.key(DialogKey::Help, focused); break;
    default: break;
  }
}

void WebDialogWindow::onMenu(int x, int y) {
  // The standard items, then the program's.
  auto items = systemMenu();
  if (items.empty()) return;
  for (auto& it : m_events.SystemMenuAdditions()) items.push_back(std::move(it));
  afx_web_menu_begin();
  for (const auto& it : items) {
    // A page cannot move, size, minimise or maximise the browser's window: those
    // items are shown, disabled.
    const bool windowOnly = it.id == SC_MOVE || it.id == SC_SIZE || it.id == SC_MINIMIZE || it.id == SC_MAXIMIZE ||
                            it.id == SC_RESTORE;
    afx_web_menu_add(static_cast<int>(it.id), it.text.c_str(), windowOnly ? 0 : 1, (it.flags & MF_SEPARATOR) ? 1 : 0);
  }
  afx_web_menu_show(m_id, x, y);
}

void WebDialogWindow::onCommand(UINT id) { m_events.OnSystemCommand(id); }

void WebDialogWindow::onClose() { m_events.OnSystemCommand(SC_CLOSE); }

}  // namespace afx::web
