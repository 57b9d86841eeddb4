// ColorRadioButton: painting through the style with an opaque text background.
#include "ColorRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void ColorRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  look.prepare(p);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  p.drawControl(QStyle::CE_RadioButton, opt);
}
