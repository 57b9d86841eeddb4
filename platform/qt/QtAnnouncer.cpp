// QtAnnouncer: a notification shown again for each announcement.
#include "QtAnnouncer.h"

#include <QAccessibleWidget>

QtAnnouncer::QtAnnouncer(QWidget* dialog) : QWidget(dialog) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void QtAnnouncer::announce(const QString& text) {
  if (text.isEmpty()) return;
  // Hidden first, so that the same words twice are shown, and so spoken, twice.
  hide();
  setAccessibleName(text);
  show();
}

QAccessibleInterface* QtAnnouncer::Factory(const QString&, QObject* object) {
  auto* announcer = dynamic_cast<QtAnnouncer*>(object);
  return announcer == nullptr ? nullptr : new QAccessibleWidget(announcer, QAccessible::Notification);
}
