// QtEditAdapter: edit controls, aligned and framed by their styles, their text in the
// dialog's colours; each change of the text goes to the window.
#pragma once

#include "QtControlAdapter.h"

class QtEditAdapter : public QtControlAdapter {
public:
  QWidget* create(const afx::DialogItem& d, const Context& c) const override;
  QString text(const QWidget* w) const override;
  void setText(QWidget* w, const QString& s) const override;
  void setColors(QWidget* w, const afx::ControlColors& colors) const override;
};
