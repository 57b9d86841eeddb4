// ColorRadioButton: a radio button whose check state is decided by the dialog manager
// (a click never unchecks it by itself), that reacts to clicks anywhere in its
// rectangle, and draws its caption in the colours the dialog chose.
#pragma once

#include <QRadioButton>

#include "OpaqueText.h"

class ColorRadioButton : public QRadioButton {
public:
  explicit ColorRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }
  OpaqueText look;
  // Below 1, the indicator is drawn that much smaller (a dialog drawn smaller than its
  // template); the caption follows it.
  void setIndicatorScale(qreal scale);

protected:
  void nextCheckState() override {}
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void paintEvent(QPaintEvent*) override;

private:
  qreal m_indicatorScale = 1.0;
};
