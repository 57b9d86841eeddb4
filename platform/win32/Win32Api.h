// The narrow header between the layer and the Windows API. The layer's own types share
// names with the platform's (BOOL, DWORD, HWND …), so no file includes both: the files
// that include <windows.h> offer what the backend needs here, in plain C++ types, and
// the files that implement the layer's interfaces use it from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace afx::win32 {

// A control's colours as a dialog's colour handler chose them.
struct Colors {
  std::uint32_t text = 0;
  std::uint32_t background = 0;
  bool opaque = true;
  std::uint32_t brush = 0;
};

struct MenuEntry {
  unsigned flags = 0;
  unsigned id = 0;
  std::string text;  // UTF-8
};

// One step of the program's painting while its window is minimised.
struct PaintStep {
  bool erase = false;  // the icon background, as the platform draws it
  int x = 0, y = 0;
  std::span<const std::byte> icoFile;  // an icon, as an icon file image
};

// What a dialog window reports. Controls are named by their index in the template,
// which is the order the platform's dialog manager created them in.
class DialogSink {
public:
  virtual ~DialogSink() = default;
  virtual void clicked(int item) = 0;      // BN_CLICKED from a control
  virtual void editChanged(int item) = 0;  // EN_CHANGE
  // The dialog manager's IDOK or IDCANCEL for a dialog that has no such control.
  virtual void enterWithoutButton() = 0;
  virtual void escapeWithoutButton() = 0;
  virtual void help() = 0;                          // WM_HELP (F1)
  virtual void sysCommand(unsigned wParam) = 0;  // WM_SYSCOMMAND: menu choices, the close box
  // -1 asks for the dialog itself; false means "draw as the platform would".
  virtual bool colors(int item, Colors& out) = 0;
  // The program's items, to follow the platform's own in the system menu.
  virtual std::vector<MenuEntry> programMenuItems() = 0;
  virtual std::vector<PaintStep> paintMinimized() = 0;
};

// A dialog window the platform's dialog manager built from a template.
class Dialog {
public:
  virtual ~Dialog() = default;
  virtual std::string text(int item) const = 0;
  virtual void setText(int item, std::string_view utf8) = 0;
  virtual int check(int item) const = 0;
  virtual void setCheck(int item, int state) = 0;
  virtual void setFocusItem(int item) = 0;
  virtual int focusItem() const = 0;
  virtual bool controlAvailable(int item) const = 0;  // shown and enabled
  // The platform's own system menu, without the program's items.
  virtual std::vector<MenuEntry> systemMenu() const = 0;
  virtual void setIcon(std::span<const std::byte> icoFile, bool big) = 0;
  virtual bool isMinimized() const = 0;
  virtual void clientSize(int& width, int& height) const = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual void show() = 0;
  virtual int runModal() = 0;
  virtual void endModal(int result) = 0;
  virtual void systemCommand(unsigned sc) = 0;
  virtual void baseUnits(int& x, int& y) const = 0;
};

// Builds the dialog from template bytes (a DIALOGEX resource of the executable);
// nullptr when the platform refuses.
std::unique_ptr<Dialog> CreateDialogWindow(std::span<const std::byte> dialogTemplate, Dialog* owner,
                                           DialogSink& sink);

int ShowMessageBox(std::string_view text, std::string_view caption, unsigned style);
int SystemMetric(int index);
std::uint32_t SystemColor(int index);
// The thread's message loop, with the dialog manager's keyboard handling for dialogs.
int RunMessageLoop();
void PostQuit(int code);

// Every resource of the running executable, as a binary resource file (.res) image.
std::vector<std::byte> ExecutableResourceImage();

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace afx::win32
