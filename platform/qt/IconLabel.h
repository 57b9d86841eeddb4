// IconLabel: a picture control's label, keeping its icon so that the picture can be
// drawn again at another size when the dialog is laid out at another scale.
#pragma once

#include <QIcon>
#include <QLabel>

class IconLabel : public QLabel {
public:
  using QLabel::QLabel;
  QIcon icon;
};
