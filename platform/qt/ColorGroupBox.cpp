// ColorGroupBox: painting through the style with an opaque title background.
#include "ColorGroupBox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

void ColorGroupBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  look.prepare(p);
  QStyleOptionGroupBox opt;
  initStyleOption(&opt);
  if (look.colors) opt.textColor = ToQColor(look.colors->text);
  p.drawComplexControl(QStyle::CC_GroupBox, opt);
}
