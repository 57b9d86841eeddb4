// WindowProbe: reads what a dialog of another program shows, through the platform,
// for the tests under Wine.
//
//   WindowProbe.exe dump TITLE
//   WindowProbe.exe menu
//
// Finds the visible top-level window titled TITLE and prints one line per
// control, in the dialog manager's order: identifier, class, check state, enabled
// (1/0), focused (1/0), its rectangle on the screen (x, y, width, height; the X
// server's root coordinates under Wine) and the text. Exits 1 when there is no such
// window.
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
  if (argc != 3 || std::wstring(argv[1]) != L"dump") {
    Write(L"usage: WindowProbe dump TITLE | WindowProbe menu\n");
    return 2;
  }
  HWND dialog = FindWindowW(nullptr, argv[2]);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return 1;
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
