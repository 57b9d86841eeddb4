// PortableDialogManager: the dialog manager for a window backend whose platform has
// none of its own (Qt, the browser). It applies DialogManager's rules to one window:
// the first focus, Tab and Shift+Tab over the tab stops (a radio group's shared one
// included), the arrow keys within a group, automatic radio buttons on a click, Enter,
// Esc and F1, and the standard system menu.
// A platform with a dialog manager of its own (Win32) keeps these rules itself and
// does not use this class.
//
// Usage for a backend: its window implements NativeWindow and makes one
// PortableDialogManager for itself, with the rules and events given to createDialog.
// It passes on
//  - dialogInitialized(focus)         -> opened(focus)
//  - a click on control `item`         -> click(item)  (never the events' OnControlClicked)
//  - Enter, Esc, F1 reaching the dialog -> key(DialogKey, focusItem())
//  - Tab, Shift+Tab, an arrow key on control `item` (or -1 for the dialog itself)
//                                      -> key(NavKey, item); true: the key is taken
// and shows systemMenu() followed by the events' SystemMenuAdditions() as its system
// menu. Edits' changes and system commands go to the events directly. The window lets a
// control take the focus by a click only where rules().takesFocus(item).
#pragma once

#include <vector>

#include "DialogManager.h"
#include "WindowBackend.h"

namespace afx {

class PortableDialogManager {
public:
  PortableDialogManager(const DialogManager& rules, const DialogTemplate& t, NativeWindow& window,
                        WindowEvents& events);

  const DialogManager& rules() const { return m_rules; }

  // WM_INITDIALOG answered TRUE: the focus goes to the first tab stop.
  void opened(bool focusFirstTabStop);
  // A click on a control: an automatic radio button becomes the checked one of its
  // group, then the click is reported.
  void click(int item);
  // Enter sends the rules' command, Esc IDCANCEL, F1 asks for help. Always taken.
  bool key(DialogKey key, int focusedItem);
  // Tab and Shift+Tab move the focus to the next or previous tab stop, round the ends,
  // passing over controls that cannot take it (hidden, disabled); the arrows move it by
  // the rules' arrowMove. False when the key stays with the control (an edit's arrows,
  // no control to move to with Tab, or a key from no control at all for the arrows).
  bool key(NavKey key, int item);

  // The system menu of a dialog: the standard items its styles allow, none without
  // WS_SYSMENU.
  std::vector<MenuItem> systemMenu() const;

private:
  bool tab(bool forward, int from);
  bool arrow(bool forward, int from);
  bool isChecked(int item) const;

  const DialogManager& m_rules;
  const DialogTemplate& m_t;
  NativeWindow& m_window;
  WindowEvents& m_events;
};

}  // namespace afx
