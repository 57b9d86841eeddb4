// QtGroupBoxAdapter: a ColorGroupBox below every control made before it; those made
// after it lie above it anyway.
#include "QtGroupBoxAdapter.h"

#include "ColorGroupBox.h"

QWidget* QtGroupBoxAdapter::create(const afx::DialogItem& d, const Context& c) const {
  const QString caption = QString::fromStdString(d.text);
  auto* g = new ColorGroupBox(c.parent);
  g->setTitle(caption);
  g->lower();
  Describe(g, d, c.focus);
  return g;
}

QString QtGroupBoxAdapter::text(const QWidget* w) const { return static_cast<const QGroupBox*>(w)->title(); }

void QtGroupBoxAdapter::setText(QWidget* w, const QString& s) const { static_cast<QGroupBox*>(w)->setTitle(s); }

void QtGroupBoxAdapter::setColors(QWidget* w, const afx::ControlColors& colors) const {
  auto* g = static_cast<ColorGroupBox*>(w);
  g->look.colors = colors;
  g->look.applyPalette(g);
}
