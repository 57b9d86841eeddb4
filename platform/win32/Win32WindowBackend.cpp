// Win32WindowBackend: dialogs, message boxes, metrics and the message loop of the platform.
#include "Win32WindowBackend.h"

#include "Win32Api.h"
#include "Win32DialogWindow.h"

std::unique_ptr<afx::NativeWindow> Win32WindowBackend::createDialog(const afx::DialogTemplate& t,
                                                                    const afx::DialogManager&,
                                                                    afx::WindowEvents& events,
                                                                    afx::NativeWindow* owner, bool) {
  // The look follows the executable's manifest, which the platform reads itself; the
  // rules are the dialog manager's.
  return Win32DialogWindow::Create(t, events, dynamic_cast<Win32DialogWindow*>(owner));
}

int Win32WindowBackend::messageBox(std::string_view text, std::string_view caption, UINT style) {
  return afx::win32::ShowMessageBox(text, caption, style);
}

int Win32WindowBackend::systemMetric(int index) const { return afx::win32::SystemMetric(index); }
COLORREF Win32WindowBackend::sysColor(int index) const { return afx::win32::SystemColor(index); }

// A quit posted before the loop waits in the thread's queue, so the loop ends at once.
int Win32WindowBackend::runMessageLoop() { return afx::win32::RunMessageLoop(); }
void Win32WindowBackend::postQuit(int code) { afx::win32::PostQuit(code); }
