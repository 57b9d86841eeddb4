// Win32DialogWindow: the dialog, its controls and the platform's messages, translated
// to and from the layer's window interface.
#include "Win32DialogWindow.h"

#include "IconData.h"
#include "UserTextLimit.h"
#include "Win32DialogPlacement.h"
#include "Win32Text.h"

using afx::win32::Narrow;
using afx::win32::Widen;

namespace {

// An icon made from the image of an icon file that best fits `size` pixels.
HICON IconFromFile(std::span<const std::byte> ico, int size) {
  // The file: a 6-byte header (reserved, type 1, count), then 16-byte entries (width,
  // height, colours, reserved, planes, bit count, bytes, offset); 0 means 256 pixels.
  const auto u8 = [&](std::size_t at) { return std::to_integer<unsigned>(ico[at]); };
  const auto u16 = [&](std::size_t at) { return u8(at) | u8(at + 1) << 8; };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (ico.size() < 6 || u16(2) != 1) return nullptr;
  const unsigned count = u16(4);
  if (ico.size() < 6 + 16ull * count) return nullptr;
  int best = -1;
  unsigned bestScore = 0;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t e = 6 + 16ull * i;
    const int w = u8(e) == 0 ? 256 : static_cast<int>(u8(e));
    const unsigned bits = u16(e + 6);
    // Exact size first, then the larger, then the deeper colour.
    const unsigned fit = w == size ? 3u : w > size ? 2u : 1u;
    const unsigned score = fit << 16 | (w > size ? 512u - static_cast<unsigned>(w) : static_cast<unsigned>(w)) << 6 | bits;
    if (best < 0 || score > bestScore) {
      best = static_cast<int>(i);
      bestScore = score;
    }
  }
  if (best < 0) return nullptr;
  const std::size_t e = 6 + 16ull * static_cast<unsigned>(best);
  const std::size_t bytes = u32(e + 8), offset = u32(e + 12);
  if (offset > ico.size() || bytes > ico.size() - offset) return nullptr;
  auto* data = reinterpret_cast<PBYTE>(const_cast<std::byte*>(ico.data() + offset));
  return CreateIconFromResourceEx(data, static_cast<DWORD>(bytes), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}

using Placement = afx::win32::Win32DialogPlacement;

// The work area of the monitor a dialog opens on: its owner's, else the primary one.
RECT WorkArea(HWND owner) {
  HMONITOR monitor = owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                      : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// The size of the framed window that the dialog manager makes of a template laid out
// at `points`, measured as it measures: the template's font at the screen's DPI, whose
// average width over the 52 Latin letters and whose height are the dialog base units.
Placement::Size FrameAt(const Placement::Layout& l, int points) {
  HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  const std::wstring face(l.face.begin(), l.face.end());
  HFONT font = CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, l.weight, l.italic ? TRUE : FALSE, FALSE, FALSE,
                           static_cast<DWORD>(l.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           FF_DONTCARE, face.c_str());
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SIZE letters{};
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32W(dc, kLetters, 52, &letters);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  const int baseX = (letters.cx / 26 + 1) / 2, baseY = tm.tmHeight;
  RECT r{0, 0, MulDiv(l.width, baseX, 4), MulDiv(l.height, baseY, 8)};
  const DWORD ex = l.exStyle | ((l.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
  AdjustWindowRectEx(&r, l.style & ~static_cast<DWORD>(WS_CHILD), FALSE, ex);
  return {r.right - r.left, r.bottom - r.top};
}

Placement::Rect ToRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

std::unique_ptr<Win32DialogWindow> Win32DialogWindow::Create(const afx::DialogTemplate& t, afx::WindowEvents& events,
                                                             Win32DialogWindow* owner) {
  std::unique_ptr<Win32DialogWindow> w(new Win32DialogWindow(events, owner));
  if (!w->create(t.bytes)) return nullptr;
  return w;
}

Win32DialogWindow::~Win32DialogWindow() {
  if (m_hwnd != nullptr) DestroyWindow(m_hwnd);
  for (auto& [color, brush] : m_brushes) DeleteObject(brush);
  for (HICON icon : m_icons) DestroyIcon(icon);
}

bool Win32DialogWindow::create(std::span<const std::byte> t) {
  // Templates are read in place; the platform needs them aligned to four bytes.
  if (t.size() < 26 || reinterpret_cast<std::uintptr_t>(t.data()) % 4 != 0) return false;
  HWND owner = m_owner ? m_owner->m_hwnd : nullptr;
  m_workArea = WorkArea(owner);
  const Placement::Size available{m_workArea.right - m_workArea.left, m_workArea.bottom - m_workArea.top};
  // The template's own layout where it fits the work area, else the largest smaller
  // font at which it does (Win32DialogPlacement.h).
  const auto layout = Placement::ReadLayout(t);
  const bool scalable = layout && layout->points > 0 && layout->points != 0x7FFF;
  int points = scalable ? Placement::FittingFontPoints(
                              layout->points, [&](int pt) { return FrameAt(*layout, pt); }, available)
                        : 0;
  for (;;) {
    std::vector<std::byte> scaled;
    std::span<const std::byte> use = t;
    if (scalable && points != layout->points) {
      scaled = Placement::WithFontPoints(t, points);
      use = scaled;
    }
    HWND h = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(use.data()),
                                        owner, &Win32DialogWindow::Proc, reinterpret_cast<LPARAM>(this));
    if (h == nullptr) return false;
    RECT r{};
    GetWindowRect(h, &r);
    const bool fits = r.right - r.left <= available.width && r.bottom - r.top <= available.height;
    if (!scalable || fits || points <= Placement::MinFontPoints) break;
    // The dialog manager measured the font otherwise than FrameAt: one size smaller.
    DestroyWindow(h);
    m_hwnd = nullptr;
    m_items.clear();
    --points;
  }
  m_ready = true;
  return true;
}

std::string Win32DialogWindow::text(int item) const {
  HWND c = control(item);
  if (c == nullptr) return {};
  std::wstring w(static_cast<std::size_t>(GetWindowTextLengthW(c)) + 1, L'\0');
  w.resize(static_cast<std::size_t>(GetWindowTextW(c, w.data(), static_cast<int>(w.size()))));
  return Narrow(w);
}

void Win32DialogWindow::setText(int item, std::string_view utf8) {
  if (HWND c = control(item)) SetWindowTextW(c, Widen(utf8).c_str());
}

int Win32DialogWindow::check(int item) const {
  HWND c = control(item);
  return c ? static_cast<int>(SendMessageW(c, BM_GETCHECK, 0, 0)) : 0;
}

void Win32DialogWindow::setCheck(int item, int state) {
  if (HWND c = control(item)) SendMessageW(c, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

void Win32DialogWindow::setFocusItem(int item, afx::FocusMove) {
  // The dialog manager's own way of moving the focus, which also moves the default
  // push button's frame.
  if (HWND c = control(item)) SendMessageW(m_hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c), TRUE);
}

int Win32DialogWindow::focusItem() const {
  for (HWND f = GetFocus(); f != nullptr && f != m_hwnd; f = GetParent(f))
    if (const int i = indexOf(f); i >= 0) return i;
  return -1;
}

bool Win32DialogWindow::controlAvailable(int item) const {
  HWND c = control(item);
  return c != nullptr && IsWindowVisible(c) && IsWindowEnabled(c);
}

std::vector<afx::MenuItem> Win32DialogWindow::systemMenu() const {
  std::vector<afx::MenuItem> out;
  HMENU menu = GetSystemMenu(m_hwnd, FALSE);
  if (menu == nullptr) return out;
  const int own = GetMenuItemCount(menu) - static_cast<int>(m_appended.size());
  for (int i = 0; i < own; ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 255;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    afx::MenuItem e;
    e.flags = (info.fType & MFT_SEPARATOR) ? MF_SEPARATOR : MF_STRING;
    e.id = info.wID;
    if (!(info.fType & MFT_SEPARATOR)) e.text = Narrow(std::wstring_view(text, info.cch));
    out.push_back(std::move(e));
  }
  return out;
}

void Win32DialogWindow::setIcon(afx::IconHandle icon, bool big) {
  if (icon == nullptr) return;
  HICON h = IconFromFile(icon->icoFile(), GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON));
  if (h == nullptr) return;
  m_icons.push_back(h);
  SendMessageW(m_hwnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(h));
}

bool Win32DialogWindow::isMinimized() const { return IsIconic(m_hwnd) != FALSE; }

afx::PixelRect Win32DialogWindow::clientRect() const {
  RECT r{};
  GetClientRect(m_hwnd, &r);
  afx::PixelRect out;
  out.width = r.right - r.left;
  out.height = r.bottom - r.top;
  return out;
}

void Win32DialogWindow::setEnabled(bool enabled) { EnableWindow(m_hwnd, enabled ? TRUE : FALSE); }

void Win32DialogWindow::show() {
  syncSystemMenu();
  ShowWindow(m_hwnd, SW_SHOW);
  SetForegroundWindow(m_hwnd);
}

int Win32DialogWindow::runModal() {
  show();
  m_modal = true;
  MSG msg;
  while (!m_ended) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The quit message ends every modal loop on its way to the outermost one.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got < 0) break;
    if (!IsDialogMessageW(m_hwnd, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  m_modal = false;
  return m_result;
}

void Win32DialogWindow::endModal(int result) {
  m_ended = true;
  m_result = result;
  // A modal loop wakes to see the dialog ended; the window goes when its owner is
  // enabled again, so that the owner gets the activation back. A modeless dialog is
  // hidden at once.
  if (m_modal)
    PostMessageW(m_hwnd, WM_NULL, 0, 0);
  else
    ShowWindow(m_hwnd, SW_HIDE);
}

void Win32DialogWindow::systemCommand(unsigned sc) {
  // The platform's handling, with the low bits and position of the original message.
  const WPARAM w = (m_sysCommand & 0xFFF0) == sc ? m_sysCommand : sc;
  DefWindowProcW(m_hwnd, WM_SYSCOMMAND, w, m_sysCommand == w ? m_sysPosition : 0);
}

afx::DialogUnits Win32DialogWindow::units() const {
  RECT r{0, 0, 4, 8};
  MapDialogRect(m_hwnd, &r);
  afx::DialogUnits u;
  u.baseX = r.right;
  u.baseY = r.bottom;
  return u;
}

INT_PTR CALLBACK Win32DialogWindow::Proc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<Win32DialogWindow*>(l);
    SetWindowLongPtrW(h, DWLP_USER, l);
    self->m_hwnd = h;
    self->initialise();
    return TRUE;  // the dialog manager gives the focus to the first tab stop
  }
  auto* self = reinterpret_cast<Win32DialogWindow*>(GetWindowLongPtrW(h, DWLP_USER));
  return self ? self->handle(msg, w, l) : FALSE;
}

void Win32DialogWindow::initialise() {
  // The dialog manager creates the controls in template order, each after the last.
  for (HWND c = GetWindow(m_hwnd, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) m_items.push_back(c);
  // What an edit takes from the user stops at the layer's limit, Windows' own default,
  // set so that every system that runs the program agrees on it (Wine's default is
  // 30,000); the text the program writes is not limited by it.
  for (HWND c : m_items) {
    wchar_t cls[8]{};
    if (GetClassNameW(c, cls, 8) > 0 && lstrcmpiW(cls, L"Edit") == 0)
      SendMessageW(c, EM_SETLIMITTEXT, static_cast<WPARAM>(afx::kUserTextLimit), 0);
  }
  // Before the window shows: an unowned dialog centred on its monitor's work area, an
  // owned one over its owner, and pushed inside the work area.
  RECT r{}, owner{};
  GetWindowRect(m_hwnd, &r);
  if (m_owner != nullptr) GetWindowRect(m_owner->m_hwnd, &owner);
  const Placement::Rect area = ToRect(m_workArea);
  const auto p = Placement::FramePosition({r.right - r.left, r.bottom - r.top},
                                          m_owner != nullptr ? ToRect(owner) : area, area);
  SetWindowPos(m_hwnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR Win32DialogWindow::handle(UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_COMMAND: return command(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: {
      const int item = msg == WM_CTLCOLORDLG ? -1 : indexOf(reinterpret_cast<HWND>(l));
      if (msg != WM_CTLCOLORDLG && item < 0) return FALSE;
      // Nothing from the program means "draw as the platform would".
      const auto c = m_events.QueryColors(item);
      if (!c) return FALSE;
      auto dc = reinterpret_cast<HDC>(w);
      SetTextColor(dc, c->text);
      SetBkColor(dc, c->background);
      SetBkMode(dc, c->opaque ? OPAQUE : TRANSPARENT);
      // A dialog procedure answers colour requests with the brush itself.
      return reinterpret_cast<INT_PTR>(brush(c->brush));
    }
    case WM_SYSCOMMAND:
      // Menu choices and the close box.
      if (!m_ready) return FALSE;
      m_sysCommand = w;
      m_sysPosition = l;
      m_events.OnSystemCommand(static_cast<unsigned>(w));
      m_sysCommand = 0;
      m_sysPosition = 0;
      return TRUE;
    case WM_CLOSE:
      // A close request from outside the window goes the way of the close box.
      if (!m_ready) return FALSE;
      m_events.OnSystemCommand(SC_CLOSE);
      return TRUE;
    case WM_INITMENUPOPUP:
      if (HIWORD(l)) syncSystemMenu();
      return FALSE;
    case WM_HELP:
      if (m_ready) m_events.OnHelp();
      return TRUE;
    case WM_PAINT:
      return IsIconic(m_hwnd) ? paintMinimized() : FALSE;
    default: return FALSE;
  }
}

INT_PTR Win32DialogWindow::command(int id, int code, HWND from) {
  if (!m_ready) return FALSE;
  if (from == nullptr) {
    // The dialog manager's IDOK or IDCANCEL for Enter or Esc in a dialog without a
    // control of that identifier.
    if (id == IDOK || id == IDCANCEL) m_events.OnDialogCommand(static_cast<unsigned>(id), -1);
    return TRUE;
  }
  const int item = indexOf(from);
  if (item < 0) return FALSE;
  if (code == BN_CLICKED) m_events.OnControlClicked(item);
  else if (code == EN_CHANGE) m_events.OnEditChanged(item);
  return TRUE;
}

// The program's items follow the platform's own: the platform's menu stays as it is,
// and the program's items are appended.
void Win32DialogWindow::syncSystemMenu() {
  HMENU menu = GetSystemMenu(m_hwnd, FALSE);
  if (menu == nullptr) return;
  const auto extra = m_events.SystemMenuAdditions();
  bool same = extra.size() == m_appended.size();
  for (std::size_t i = 0; same && i < extra.size(); ++i)
    same = extra[i].id == m_appended[i].id && extra[i].flags == m_appended[i].flags && extra[i].text == m_appended[i].text;
  if (same) return;
  for (std::size_t i = 0; i < m_appended.size(); ++i) DeleteMenu(menu, GetMenuItemCount(menu) - 1, MF_BYPOSITION);
  for (const auto& e : extra) {
    if (e.flags & MF_SEPARATOR)
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuW(menu, e.flags, e.id, Widen(e.text).c_str());
  }
  m_appended = extra;
}

// Painting while minimised is the program's: the platform erases the icon background
// as it would, and draws the program's icons.
INT_PTR Win32DialogWindow::paintMinimized() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(m_hwnd, &ps);
  if (m_ready) {
    for (const auto& op : m_events.PaintMinimized()) {
      if (op.kind == afx::PaintOp::Kind::EraseBackground) {
        DefWindowProcW(m_hwnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
      } else if (op.icon != nullptr) {
        if (HICON icon = IconFromFile(op.icon->icoFile(), GetSystemMetrics(SM_CXICON))) {
          DrawIcon(dc, op.x, op.y, icon);
          DestroyIcon(icon);
        }
      }
    }
  }
  EndPaint(m_hwnd, &ps);
  return TRUE;
}

HBRUSH Win32DialogWindow::brush(afx::ColorRef color) {
  auto& b = m_brushes[color];
  if (b == nullptr) b = CreateSolidBrush(color);
  return b;
}

HWND Win32DialogWindow::control(int item) const {
  return item >= 0 && item < static_cast<int>(m_items.size()) ? m_items[static_cast<std::size_t>(item)] : nullptr;
}

int Win32DialogWindow::indexOf(HWND c) const {
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i] == c) return static_cast<int>(i);
  return -1;
}
