// QtButtonAdapter: push buttons (and check boxes and controls of other classes, shown
// as push buttons). Enter is the dialog manager's: a button is never a default button.
#pragma once

#include "QtControlAdapter.h"

class QtButtonAdapter : public QtControlAdapter {
public:
  QWidget* create(const afx::DialogItem& d, const Context& c) const override;
  QString text(const QWidget* w) const override;
  void setText(QWidget* w, const QString& s) const override;
  bool checked(const QWidget* w) const override;
  // Makes the button checkable; the dialog manager's own checks are no toggles.
  void setChecked(QWidget* w, bool on) const override;
  // Push-button faces keep their standard look.
};
