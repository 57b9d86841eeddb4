// ColorGroupBox: a group box frame with its title in the colours the dialog chose. Like
// the platform's group boxes it lets clicks through to the controls inside it.
#pragma once

#include <QGroupBox>

#include "OpaqueText.h"

class ColorGroupBox : public QGroupBox {
public:
  // Its focus policy is the dialog manager's rules' (a group box takes no focus).
  explicit ColorGroupBox(QWidget* parent) : QGroupBox(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  OpaqueText look;

protected:
  void paintEvent(QPaintEvent*) override;
};
