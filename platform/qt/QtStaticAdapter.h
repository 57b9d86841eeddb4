// QtStaticAdapter: static text, aligned by its style, '&' marking a mnemonic unless
// SS_NOPREFIX, in the dialog's colours.
#pragma once

#include "QtControlAdapter.h"

class QtStaticAdapter : public QtControlAdapter {
public:
  QWidget* create(const afx::DialogItem& d, const Context& c) const override;
  QString text(const QWidget* w) const override;
  void setText(QWidget* w, const QString& s) const override;
  void setColors(QWidget* w, const afx::ControlColors& colors) const override;
};
