// ColorRadioButton: painting through the style with an opaque text background, and the
// indicator scaled down with a dialog drawn smaller than its template.
#include "ColorRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void ColorRadioButton::setIndicatorScale(qreal scale) {
  if (scale == m_indicatorScale) return;
  m_indicatorScale = scale;
  update();
}

void ColorRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  if (m_indicatorScale >= 1.0) {
    look.prepare(p);
    p.drawControl(QStyle::CE_RadioButton, opt);
    return;
  }
  // The style's indicator has a fixed size: drawn scaled, centred in its height, with
  // the caption after it at the scaled spacing.
  const QRect full = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
  const int side = qRound(full.width() * m_indicatorScale);
  const int top = (height() - qRound(full.height() * m_indicatorScale)) / 2;
  QStyleOptionButton indicator = opt;
  indicator.rect = QRect(0, 0, full.width(), full.height());
  p.save();
  p.translate(full.x(), top);
  p.scale(m_indicatorScale, m_indicatorScale);
  p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
  p.restore();
  const int spacing = qRound(style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this) * m_indicatorScale);
  QStyleOptionButton label = opt;
  label.rect = QRect(full.x() + side + spacing, 0, width() - (full.x() + side + spacing), height());
  look.prepare(p);
  p.drawControl(QStyle::CE_RadioButtonLabel, label);
  if (opt.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(opt);
    focus.rect = label.fontMetrics.boundingRect(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text)
                     .adjusted(-1, -1, 1, 1)
                     .intersected(rect());
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}
