// Win32WindowBackend: dialogs, message boxes, metrics and the message loop of the platform.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "Win32WindowBackend.h"

#include "Win32DialogWindow.h"
#include "Win32Text.h"

using afx::win32::Widen;

std::unique_ptr<afx::NativeWindow> Win32WindowBackend::createDialog(const afx::DialogTemplate& t,
                                                                    const afx::DialogManager&,
                                                                    afx::WindowEvents& events,
                                                                    afx::NativeWindow* owner, bool) {
  // The look follows the executable's manifest, which the platform reads itself; the
  // rules are the dialog manager's.
  return Win32DialogWindow::Create(t, events, dynamic_cast<Win32DialogWindow*>(owner));
}

int Win32WindowBackend::messageBox(std::string_view text, std::string_view caption, unsigned style) {
  // The box belongs to the active window of this thread, which it disables while it
  // is up. The texts are the program's UTF-8, so the wide entry point takes them.
  return MessageBoxW(GetActiveWindow(), Widen(text).c_str(), Widen(caption).c_str(), style);
}

int Win32WindowBackend::systemMetric(int index) const { return GetSystemMetrics(index); }
afx::ColorRef Win32WindowBackend::sysColor(int index) const { return GetSysColor(index); }

int Win32WindowBackend::runMessageLoop() {
  MSG msg;
  for (;;) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(msg.wParam);
    if (got < 0) return -1;
    // Keyboard input to a dialog goes through the dialog manager first.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && IsDialogMessageW(root, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// A quit posted before the loop waits in the thread's queue, so the loop ends at once.
void Win32WindowBackend::postQuit(int code) { PostQuitMessage(code); }
