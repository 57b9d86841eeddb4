// ColorLabel: painting with an opaque text background.
#include "ColorLabel.h"

void ColorLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  look.prepare(p);
  p.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextWordWrap | (mnemonics ? Qt::TextShowMnemonic : 0), text());
}
