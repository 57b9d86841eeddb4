// QtFrameHints: what a dialog template's frame styles ask of the window manager.
//
// The rule, style by style:
//  - WS_CAPTION gives a title bar, WS_SYSMENU the window menu and the close box,
//    WS_MINIMIZEBOX and WS_MAXIMIZEBOX the minimise and maximise buttons and actions;
//    a window without the box cannot be minimised or maximised by the window manager.
//  - Only WS_THICKFRAME gives a sizing border. Any other frame (DS_MODALFRAME, a
//    dialog frame, a border) keeps the window at its size: it is never resized by
//    dragging, though a window with a maximise box may be maximised.
//  - On X11 the Motif hints carry the functions and decorations, and the size hints
//    the minimum size (and the maximum, unless the window may be maximised).
//  - Where the window system can say "fixed size" only by equal minimum and maximum
//    sizes (Wayland), a window without a sizing border gets a fixed size: it is not
//    resized, and not maximised either.
#pragma once

#include <QSize>

#include "AfxTypes.h"

class QWidget;

struct QtFrameHints {
  // Sets the size constraints of the top-level `w` with client size `size`, and, once
  // it has a native window, the window manager's hints for `style`.
  static void Apply(QWidget* w, DWORD style, const QSize& size);
  // Whether the window `w` with this frame can be maximised here: it has the box, and
  // the window system (on X11 the window manager, by its allowed actions) agrees.
  static bool CanMaximize(DWORD style, QWidget* w);
  // Whether choosing "move" in a menu can start the window system's interactive move:
  // on X11 the window manager then follows the pointer or the arrow keys; on Wayland a
  // move starts only from a button held down on the window itself, never from a menu.
  static bool CanMoveFromMenu();
};
