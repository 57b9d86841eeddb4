// QtStaticAdapter: a ColorLabel from a static control's template styles.
#include "QtStaticAdapter.h"

#include "AfxConstants.h"
#include "ColorLabel.h"

namespace {
Qt::Alignment StaticAlignment(DWORD style) {
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
  }
}
}  // namespace

QWidget* QtStaticAdapter::create(const afx::DialogItem& d, const Context& c) const {
  const QString caption = QString::fromStdString(d.text);
  auto* l = new ColorLabel(caption, c.parent);
  l->setAlignment(StaticAlignment(d.style));
  l->mnemonics = !(d.style & SS_NOPREFIX);
  Describe(l, d, c.focus);
  return l;
}

QString QtStaticAdapter::text(const QWidget* w) const { return static_cast<const QLabel*>(w)->text(); }

void QtStaticAdapter::setText(QWidget* w, const QString& s) const { static_cast<QLabel*>(w)->setText(s); }

void QtStaticAdapter::setColors(QWidget* w, const afx::ControlColors& colors) const {
  auto* l = static_cast<ColorLabel*>(w);
  l->look.colors = colors;
  l->look.applyPalette(l);
}
