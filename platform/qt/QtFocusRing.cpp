// QtFocusRing: where the focus ring lies and how it is drawn.
#include "QtFocusRing.h"

#include <QPainter>

QRect QtFocusRing::Area(const QRect& controlRect) {
  const int m = kGap + kDark + kLight;
  return controlRect.adjusted(-m, -m, m, m);
}

void QtFocusRing::Paint(QPainter& p, const QRect& controlRect) {
  // Each ring as the frame between two rectangles, filled: exact at any pen width.
  const auto frame = [&p](const QRect& outer, int width, const QColor& color) {
    const QRect inner = outer.adjusted(width, width, -width, -width);
    p.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
    p.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), color);
    p.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), color);
    p.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), color);
  };
  const QRect dark = controlRect.adjusted(-kGap - kDark, -kGap - kDark, kGap + kDark, kGap + kDark);
  frame(Area(controlRect), kLight, Qt::white);
  frame(dark, kDark, Qt::black);
}
