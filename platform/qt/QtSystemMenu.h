// QtSystemMenu: a dialog's system menu shown as a Qt menu: the items in order, those
// that cannot be carried out in the window's state (restore a normal window, maximise
// or move a maximised one, minimise a minimised one) greyed out.
#pragma once

#include <QPoint>
#include <optional>
#include <vector>

#include "AfxTypes.h"
#include "MenuItem.h"

class QWidget;

class QtSystemMenu {
public:
  // Opens the menu at a global position over `window` (a dialog of frame `style`) and
  // returns the command chosen, nothing when the menu was closed without a choice.
  static std::optional<UINT> Exec(QWidget* window, DWORD style, const std::vector<afx::MenuItem>& items,
                                  const QPoint& globalPos);
};
