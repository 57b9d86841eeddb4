// QtAnnouncer: tells assistive technologies what just appeared in a dialog (a mark, a
// verdict) without moving the focus. Qt 6.4 has no announcement event, but a screen
// reader speaks an object of role notification when it is shown: the announcer is
// such an object, an invisible 1 x 1 child of the dialog that paints nothing and takes
// no input, named with the announcement and shown anew for each one.
#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;

class QtAnnouncer : public QWidget {
public:
  explicit QtAnnouncer(QWidget* dialog);

  void announce(const QString& text);

  // The factory for QAccessible::installFactory: the notification role for announcers.
  static QAccessibleInterface* Factory(const QString& className, QObject* object);
};
