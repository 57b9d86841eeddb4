// QtRadioAdapter: radio buttons, whose check the dialog manager decides, drawn in the
// dialog's colours with the indicator scaled down with a dialog drawn smaller.
#pragma once

#include "QtButtonAdapter.h"

class QtRadioAdapter : public QtButtonAdapter {
public:
  QWidget* create(const afx::DialogItem& d, const Context& c) const override;
  void setColors(QWidget* w, const afx::ControlColors& colors) const override;
  void place(QWidget* w, const afx::DialogItem& d, const Scale& s) const override;
};
