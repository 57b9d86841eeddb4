// The window-system interface of the layer. The portable core decides what happens
// (dialog-manager rules, message dispatch, data exchange); a backend only creates the
// windows and controls, reports what the user did, and carries out what the core says.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AfxTypes.h"
#include "DialogManager.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"

namespace afx {

// How a control's text is drawn, as the dialog's colour handler answered.
struct ControlColors {
  COLORREF text = 0;
  COLORREF background = 0;  // behind the glyphs, when opaque
  bool opaque = true;
  COLORREF brush = 0;  // the rest of the control
};

struct MenuItem {
  UINT flags = 0;
  UINT id = 0;
  std::string text;
};

// Something drawn by the program's own painting (WM_PAINT handlers).
struct PaintOp {
  enum class Kind { EraseBackground, Icon } kind;
  int x = 0, y = 0;
  HICON icon = nullptr;
};

enum class DialogKey { Enter, Escape, Help };

// What a dialog window reports to the core. Controls are named by their index in the
// template.
class WindowEvents {
public:
  virtual ~WindowEvents() = default;
  virtual void OnControlClicked(int item) = 0;
  virtual void OnEditChanged(int item) = 0;
  virtual void OnDialogKey(DialogKey key, int focusedItem) = 0;
  virtual void OnSystemCommand(UINT nID) = 0;  // menu choices, the close box (SC_CLOSE)
  // -1 asks for the dialog itself; nothing means "draw as the platform would".
  virtual std::optional<ControlColors> QueryColors(int item) = 0;
  virtual std::vector<MenuItem> SystemMenu() = 0;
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
  virtual void setFocusItem(int item) = 0;
  virtual int focusItem() const = 0;  // -1 when no control of this window has it
  virtual void setIcon(HICON icon, bool big) = 0;
  virtual bool isMinimized() const = 0;
  virtual PixelRect clientRect() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  // Shows the window: an unowned one centred on the screen, an owned one over its owner.
  virtual void show() = 0;
  // Shows the window and runs its modal loop until endModal.
  virtual int runModal() = 0;
  virtual void endModal(int result) = 0;
  // The default handling of system commands other than close.
  virtual void systemCommand(UINT sc) = 0;
  virtual DialogUnits units() const = 0;
};

class WindowBackend {
public:
  virtual ~WindowBackend() = default;
  virtual std::unique_ptr<NativeWindow> createDialog(const DialogTemplate& t, const DialogManager& rules,
                                                     WindowEvents& events, NativeWindow* owner,
                                                     bool themed) = 0;
  virtual int messageBox(std::string_view text, std::string_view caption, UINT style) = 0;
  virtual int systemMetric(int index) const = 0;
  virtual COLORREF sysColor(int index) const = 0;
  // Runs the application's message loop until the quit message; returns its code at
  // once when the quit was posted before.
  virtual int runMessageLoop() = 0;
  virtual void postQuit(int code) = 0;
  // True when the platform's own dialog manager keeps the tab order, the initial focus,
  // the radio groups and Enter/Esc: the core then leaves those rules to it.
  virtual bool platformDialogManager() const { return false; }
};

// The installed backend (nullptr before one is installed).
WindowBackend* CurrentWindowBackend();
std::unique_ptr<WindowBackend> InstallWindowBackend(std::unique_ptr<WindowBackend> backend);

}  // namespace afx
