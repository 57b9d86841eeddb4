// WindowProbe: reads what a dialog of another program shows, through the platform,
// for the tests under Wine.
//
//   WindowProbe.exe dump TITLE
//   WindowProbe.exe window TITLE
//   WindowProbe.exe limits TITLE
//   WindowProbe.exe menu
//
// Finds the visible top-level window titled TITLE and prints one line per
// control, in the dialog manager's order: identifier, class, check state, enabled
// (1/0), focused (1/0), its rectangle on the screen (x, y, width, height; the X
// server's root coordinates under Wine) and the text. Exits 1 when there is no such
// window.
// "window" prints one line for the window itself: its DPI awareness as the platform
// keeps it for the window (0 unaware, 1 system, 2 per monitor; -1 when the platform
// does not say), the window's rectangle (x, y, width, height), its client size (width,
// height) and the work area of its monitor (x, y, width, height).
// "limits" prints one line per edit control: its identifier and the most characters it
// takes from the user (EM_GETLIMITTEXT).
// "menu" exits 0 while a popup menu (the window class #32768) is on the screen, else 1.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>

namespace {

void Write(const std::wstring& w) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), s.data(), static_cast<DWORD>(s.size()), &written, nullptr);
}

std::wstring TextOf(HWND w) {
  // WM_GETTEXT crosses processes for the standard controls.
  wchar_t buf[1024] = {};
  SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 5000, nullptr);
  std::wstring t(buf);
  for (auto& c : t)
    if (c == L'\n' || c == L'\r') c = L' ';
  return t;
}

}  // namespace

// The wide entry point: Wine hands the narrow one its arguments in the system's code page.
int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wstring(argv[1]) == L"menu") {
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu) ? 0 : 1;
  }
  const std::wstring verb = argc == 3 ? argv[1] : L"";
  if (verb != L"dump" && verb != L"window" && verb != L"limits") {
    Write(L"usage: WindowProbe dump TITLE | WindowProbe window TITLE | WindowProbe limits TITLE | WindowProbe menu\n");
    return 2;
  }
  HWND dialog = FindWindowW(nullptr, argv[2]);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return 1;
  if (std::wstring(argv[1]) == L"window") {
    // Looked up at run time: the functions came with Windows 10.
    using ContextOf = void*(WINAPI*)(HWND);
    using AwarenessOf = int(WINAPI*)(void*);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto find = [&](const char* name) { return reinterpret_cast<void (*)()>(GetProcAddress(user32, name)); };
    auto contextOf = reinterpret_cast<ContextOf>(find("GetWindowDpiAwarenessContext"));
    auto awarenessOf = reinterpret_cast<AwarenessOf>(find("GetAwarenessFromDpiAwarenessContext"));
    const int awareness = contextOf && awarenessOf ? awarenessOf(contextOf(dialog)) : -1;
    RECT r{}, c{};
    GetWindowRect(dialog, &r);
    GetClientRect(dialog, &c);
    MONITORINFO m{};
    m.cbSize = sizeof m;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &m);
    const RECT& w = m.rcWork;
    Write(std::to_wstring(awareness) + L"\t" + std::to_wstring(r.left) + L"\t" + std::to_wstring(r.top) + L"\t" +
          std::to_wstring(r.right - r.left) + L"\t" + std::to_wstring(r.bottom - r.top) + L"\t" +
          std::to_wstring(c.right) + L"\t" + std::to_wstring(c.bottom) + L"\t" + std::to_wstring(w.left) + L"\t" +
          std::to_wstring(w.top) + L"\t" + std::to_wstring(w.right - w.left) + L"\t" +
          std::to_wstring(w.bottom - w.top) + L"\n");
    return 0;
  }
  if (verb == L"limits") {
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      wchar_t cls[64] = {};
      GetClassNameW(c, cls, 64);
      if (lstrcmpiW(cls, L"Edit") != 0) continue;
      DWORD_PTR limit = 0;
      SendMessageTimeoutW(c, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 5000, &limit);
      Write(std::to_wstring(GetDlgCtrlID(c)) + L"\t" + std::to_wstring(limit) + L"\n");
    }
    return 0;
  }
  DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  GetGUIThreadInfo(thread, &gui);
  for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[64] = {};
    GetClassNameW(c, cls, 64);
    LRESULT check = 0;
    SendMessageTimeoutW(c, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, reinterpret_cast<PDWORD_PTR>(&check));
    RECT r{};
    GetWindowRect(c, &r);
    const std::wstring line = std::to_wstring(GetDlgCtrlID(c)) + L"\t" + cls + L"\t" + std::to_wstring(check) + L"\t" +
                              (IsWindowEnabled(c) ? L"1" : L"0") + L"\t" + (gui.hwndFocus == c ? L"1" : L"0") + L"\t" +
                              std::to_wstring(r.left) + L"\t" + std::to_wstring(r.top) + L"\t" +
                              std::to_wstring(r.right - r.left) + L"\t" + std::to_wstring(r.bottom - r.top) + L"\t" +
                              TextOf(c) + L"\n";
    Write(line);
  }
  return 0;
}
