// QtFocusRing: the focus indicator of the layer's dialogs, drawn by the dialog around
// its focused control, read-only edits included: a ring 2 px dark inside 2 px light,
// so that one of the two stands out from any background the dialog's colours give it
// (black on the face colour, white on a dark one; at least 3:1 either way). It lies
// outside the control, in the space between controls, and changes nothing else.
#pragma once

#include <QRect>

class QPainter;
class QWidget;

class QtFocusRing {
public:
  // The area the ring of a control at `controlRect` takes, to be repainted when the
  // focus comes or goes.
  static QRect Area(const QRect& controlRect);
  static void Paint(QPainter& p, const QRect& controlRect);

private:
  static constexpr int kDark = 2;   // the inner ring's width
  static constexpr int kLight = 2;  // the outer ring's width
  static constexpr int kGap = 1;    // between the control and the inner ring
};
