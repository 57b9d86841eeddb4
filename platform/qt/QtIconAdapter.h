// QtIconAdapter: picture controls, showing the icon resource their template names at
// the size of an icon, scaled with the dialog. They keep the standard look.
#pragma once

#include "QtControlAdapter.h"

class QtIconAdapter : public QtControlAdapter {
public:
  QWidget* create(const afx::DialogItem& d, const Context& c) const override;
  QString text(const QWidget* w) const override;
  void setText(QWidget* w, const QString& s) const override;
  void place(QWidget* w, const afx::DialogItem& d, const Scale& s) const override;
};
