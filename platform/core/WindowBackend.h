// The window-system interface of the layer. The portable core decides what happens
// (dialog-manager rules, message dispatch, data exchange); a backend only creates the
// windows and controls, reports what the user did, and carries out what the core says.
// A backend whose platform has a dialog manager (Win32) lets it keep the tab order,
// the first focus, the radio groups and the keys; one that has none (Qt, the browser)
// passes the user's clicks and keys through PortableDialogManager.
//
// The interface names its types in standard C++ and BackendTypes.h, never with the
// programs' platform names (UINT, COLORREF, HICON …): a backend includes it beside its
// platform's own headers, which give those names to other types.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BackendTypes.h"
#include "DialogManager.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "MenuItem.h"
#include "PaintOp.h"

namespace afx {

// How a control's text is drawn, as the dialog's colour handler answered.
struct ControlColors {
  ColorRef text = 0;
  ColorRef background = 0;  // behind the glyphs, when opaque
  bool opaque = true;
  ColorRef brush = 0;  // the rest of the control
};

// The keys a dialog manager gives a meaning to: Enter, Esc and F1 are the dialog's
// own; Tab, Shift+Tab and the arrows move the focus (an edit keeps the arrows).
enum class DialogKey { Enter, Escape, Help };
enum class NavKey { Tab, BackTab, Left, Right, Up, Down };

// Why the focus moves: set by the program (SetFocus, the first focus), or moved by the
// keyboard to the next or the previous control. A platform may show the two apart (an
// edit reached by the keyboard selects its text).
enum class FocusMove { Set, Forward, Backward };

// What a dialog window reports to the core. Controls are named by their index in the
// template. The reports come after the dialog manager's work: a clicked automatic
// radio button is already checked, and a key has already been turned into its command.
class WindowEvents {
public:
  virtual ~WindowEvents() = default;
  virtual void OnControlClicked(int item) = 0;  // BN_CLICKED
  virtual void OnEditChanged(int item) = 0;     // EN_CHANGE
  // A command the dialog manager sends for a key (Enter, Esc): from control `item`, or
  // -1 when the dialog has no control of that identifier.
  virtual void OnDialogCommand(unsigned id, int item) = 0;
  virtual void OnHelp() = 0;                   // F1
  virtual void OnSystemCommand(unsigned nID) = 0;  // menu choices, the close box (SC_CLOSE)
  // -1 asks for the dialog itself; nothing means "draw as the platform would".
  virtual std::optional<ControlColors> QueryColors(int item) = 0;
  // The items the program appended to the window's own system menu.
  virtual std::vector<MenuItem> SystemMenuAdditions() = 0;
  // Painting while minimised is the program's; the backend draws what comes back.
  virtual std::vector<PaintOp> PaintMinimized() = 0;
};

class NativeWindow {
public:
  virtual ~NativeWindow() = default;
  virtual std::string text(int item) const = 0;
  virtual void setText(int item, std::string_view utf8) = 0;
  virtual int check(int item) const = 0;
  virtual void setCheck(int item, int state) = 0;
  virtual void setFocusItem(int item, FocusMove how) = 0;
  virtual int focusItem() const = 0;  // -1 when no control of this window has it
  // The control is shown and enabled (whether its kind takes the focus is the rules').
  virtual bool controlAvailable(int item) const = 0;
  // The dialog's WM_INITDIALOG has run; `focusFirstTabStop` is its answer.
  virtual void dialogInitialized(bool focusFirstTabStop) = 0;
  // The window's own system menu, before anything the program appends.
  virtual std::vector<MenuItem> systemMenu() const = 0;
  virtual void setIcon(IconHandle icon, bool big) = 0;
  virtual bool isMinimized() const = 0;
  virtual PixelRect clientRect() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  // Shows the window: an unowned one centred on the screen, an owned one over its owner.
  virtual void show() = 0;
  // Shows the window and runs its modal loop until endModal.
  virtual int runModal() = 0;
  virtual void endModal(int result) = 0;
  // The default handling of system commands other than close.
  virtual void systemCommand(unsigned sc) = 0;
  virtual DialogUnits units() const = 0;
};

class WindowBackend {
public:
  virtual ~WindowBackend() = default;
  virtual std::unique_ptr<NativeWindow> createDialog(const DialogTemplate& t, const DialogManager& rules,
                                                     WindowEvents& events, NativeWindow* owner,
                                                     bool themed) = 0;
  virtual int messageBox(std::string_view text, std::string_view caption, unsigned style) = 0;
  virtual int systemMetric(int index) const = 0;
  virtual ColorRef sysColor(int index) const = 0;
  // Runs the application's message loop until the quit message; returns its code at
  // once when the quit was posted before.
  virtual int runMessageLoop() = 0;
  virtual void postQuit(int code) = 0;
};

// The installed backend (nullptr before one is installed).
WindowBackend* CurrentWindowBackend();
std::unique_ptr<WindowBackend> InstallWindowBackend(std::unique_ptr<WindowBackend> backend);

}  // namespace afx
