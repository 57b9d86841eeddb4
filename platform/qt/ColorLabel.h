// ColorLabel: a static text control, drawn from its top edge, in the colours the dialog
// chose.
#pragma once

#include <QLabel>

#include "OpaqueText.h"

class ColorLabel : public QLabel {
public:
  using QLabel::QLabel;
  OpaqueText look;
  bool mnemonics = true;  // '&' marks the next character as the mnemonic

protected:
  void paintEvent(QPaintEvent*) override;
};
