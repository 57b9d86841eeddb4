// QtButtonAdapter: a push button whose clicks go to the window, and the text and check
// of any button.
#include "QtButtonAdapter.h"

#include <QPushButton>
#include <QSignalBlocker>

#include "QtControlHost.h"

QWidget* QtButtonAdapter::create(const afx::DialogItem& d, const Context& c) const {
  const QString caption = QString::fromStdString(d.text);
  auto* b = new QPushButton(caption, c.parent);
  b->setAutoDefault(false);
  b->setDefault(false);
  QObject::connect(b, &QPushButton::clicked, c.parent, [&host = c.host, item = c.item] { host.controlClicked(item); });
  Describe(b, d, c.focus);
  return b;
}

QString QtButtonAdapter::text(const QWidget* w) const { return static_cast<const QAbstractButton*>(w)->text(); }

void QtButtonAdapter::setText(QWidget* w, const QString& s) const { static_cast<QAbstractButton*>(w)->setText(s); }

bool QtButtonAdapter::checked(const QWidget* w) const { return static_cast<const QAbstractButton*>(w)->isChecked(); }

void QtButtonAdapter::setChecked(QWidget* w, bool on) const {
  auto* b = static_cast<QAbstractButton*>(w);
  b->setCheckable(true);
  const QSignalBlocker quiet(b);
  b->setChecked(on);
}
