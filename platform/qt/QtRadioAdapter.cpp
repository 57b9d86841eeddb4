// QtRadioAdapter: a ColorRadioButton whose clicks, and toggles from outside, go to the
// window as clicks.
#include "QtRadioAdapter.h"

#include <QSignalBlocker>
#include <algorithm>

#include "ColorRadioButton.h"
#include "QtControlHost.h"

QWidget* QtRadioAdapter::create(const afx::DialogItem& d, const Context& c) const {
  const QString caption = QString::fromStdString(d.text);
  auto* r = new ColorRadioButton(c.parent);
  r->setText(caption);
  QObject::connect(r, &QAbstractButton::clicked, c.parent, [&host = c.host, item = c.item] { host.controlClicked(item); });
  // Only an outside toggle (a program setting the state directly) flips the button by
  // itself: undo it and take it as the click, so the dialog manager sets the check.
  QObject::connect(r, &QAbstractButton::toggled, c.parent, [&host = c.host, item = c.item, r](bool on) {
    const QSignalBlocker quiet(r);
    r->setChecked(!on);
    host.controlClicked(item);
  });
  Describe(r, d, c.focus);
  return r;
}

void QtRadioAdapter::setColors(QWidget* w, const afx::ControlColors& colors) const {
  auto* r = static_cast<ColorRadioButton*>(w);
  r->look.colors = colors;
  r->look.applyPalette(r);
}

void QtRadioAdapter::place(QWidget* w, const afx::DialogItem& d, const Scale& s) const {
  QtControlAdapter::place(w, d, s);
  static_cast<ColorRadioButton*>(w)->setIndicatorScale(std::min(1.0, s.fontRatio));
}
