// DialogPlacement: the size and place of a dialog window on the screen it opens on.
//
// The rule: a dialog keeps the layout of its template at the template's font whenever
// its window, frame included, fits the screen's available area. When it does not, the
// whole dialog is laid out again at a smaller font size: the dialog units follow the
// font, so every control keeps its place relative to the others. The largest font size
// at which the framed window fits is taken, down to MinFontPixels. The frame is then
// centred in the available area (an owned dialog over its owner) and pushed back inside
// the area, the top-left corner first, so that the title bar is never off the screen.
//
// The available area is the screen less its panels and docks as the window system
// reports them. Wayland tells a client nothing of them: there the area is the output
// less WaylandPanelReserve pixels of height, what the common desktops' top bars and
// bottom panels take.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QScreen;

struct DialogPlacement {
  static constexpr int MinFontPixels = 6;
  static constexpr int WaylandPanelReserve = 48;

  // The area a dialog may take on `screen`.
  static QRect AvailableArea(const QScreen* screen);

  // `clientAt(px)`: the client size of the dialog laid out at font size px.
  static int FittingFontPixels(int templatePixels, const std::function<QSize(int)>& clientAt, const QSize& available,
                               const QMargins& frame);
  // The top-left corner of a frame of `frameSize`, centred on `centreOn` and kept
  // inside `available`.
  static QPoint FramePosition(const QSize& frameSize, const QRect& centreOn, const QRect& available);
};
