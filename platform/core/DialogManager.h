// DialogManager: the keyboard and grouping rules of dialogs, decided from the template
// and the program's notes on its controls (ControlNotes). PortableDialogManager
// applies them to a window for a backend whose platform has no dialog manager of its
// own; a platform's own dialog manager keeps the same rules.
//  - The tab order is the template order over controls with WS_TABSTOP.
//  - Labels, group boxes and pictures never take the focus: they are part of the
//    dialog's face, and a click on them is a click on the dialog.
//  - A group begins at each control with WS_GROUP and runs to the next one (the first
//    control always begins a group).
//  - Clicking an automatic radio button checks it and unchecks the automatic radio
//    buttons of its own group only.
//  - Enter sends the focused push button's command; anywhere else the default push
//    button's, or IDOK when the template has none. Esc and the close box send IDCANCEL.
//  - Arrow keys: an edit takes them itself (they move its caret). On any other control,
//    Right and Down move the focus to the next control of the focused control's group,
//    Left and Up to the previous one, wrapping round within the group and passing over
//    what cannot take the focus (labels, group boxes, pictures, hidden or disabled
//    controls). When the control reached is an automatic radio button that is not yet
//    checked, it is clicked as by the mouse: it becomes the checked one of its group and
//    its click notification is sent.
//  - A group of automatic radio buttons that the program's notes give a tab stop
//    (ControlNote::groupTabStop; none of them has one in the template) has one tab
//    stop: the checked one, or the first of the group when none is checked. Tab
//    reaches the group there, as it reaches a radio group on the platform; the arrows
//    then move within it.
//  - What assistive technologies call each control is AccessibleNaming's rule, with
//    the program's notes for the template.
#pragma once

#include <functional>
#include <vector>

#include "AccessibleNaming.h"
#include "ControlNotes.h"
#include "DialogTemplate.h"

namespace afx {

class DialogManager {
public:
  explicit DialogManager(const DialogTemplate& t, const ControlNotes* notes = nullptr);

  // Item indexes of the template's own tab stops.
  const std::vector<int>& tabOrder() const { return m_tabOrder; }
  // The control is a tab stop now: its own WS_TABSTOP, or the radio rule above
  // (`isChecked(item)`: its check).
  bool isTabStop(int itemIndex, const std::function<bool(int)>& isChecked) const;
  const AccessibleNaming& naming() const { return m_naming; }
  int groupOf(int itemIndex) const { return m_group.at(static_cast<size_t>(itemIndex)); }
  // Item indexes of the automatic radio buttons to uncheck when `itemIndex` is clicked.
  std::vector<int> radiosToUncheck(int itemIndex) const;
  // The command that Enter sends; `focusedItem` is -1 when no control has the focus.
  int enterCommand(int focusedItem) const;
  int escapeCommand() const;
  int itemIndexOf(int controlId) const;

  // Where an arrow key moves the focus from `focusedItem`, and whether the control
  // reached is to be clicked. `target` is -1 when the key stays with the control (an
  // edit) or nothing else in the group can take the focus.
  struct ArrowMove {
    int target = -1;
    bool click = false;
  };
  bool takesArrowKeys(int itemIndex) const;
  // False for labels, group boxes and pictures (and for an index out of range).
  bool takesFocus(int itemIndex) const;
  // `canFocus(item)`: the control is visible and enabled; `isChecked(item)`: its check.
  ArrowMove arrowMove(int focusedItem, bool forward, const std::function<bool(int)>& canFocus,
                      const std::function<bool(int)>& isChecked) const;
  // The first tab stop, which receives the focus when the dialog opens (-1 if none).
  int initialFocus() const { return m_tabOrder.empty() ? -1 : m_tabOrder.front(); }

private:
  const DialogTemplate& m_t;
  std::vector<int> m_tabOrder;
  std::vector<int> m_group;
  // Per group: its automatic radio buttons, when they share a tab stop (else empty).
  std::vector<std::vector<int>> m_sharedRadioStops;
  AccessibleNaming m_naming;
};

}  // namespace afx
