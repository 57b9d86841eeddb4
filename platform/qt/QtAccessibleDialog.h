// QtAccessibleDialog: what assistive technologies see of a dialog window of the layer.
// Qt takes a top-level widget for a plain window (AT-SPI's "filler"); the layer's
// windows are dialogs, message boxes and nested dialogs alike, and are announced so.
#pragma once

#include <QAccessibleWidget>

class QtAccessibleDialog : public QAccessibleWidget {
public:
  explicit QtAccessibleDialog(QWidget* dialog);

  // The factory for QAccessible::installFactory: this interface for the layer's dialog
  // windows, Qt's own (or another factory's) for everything else.
  static QAccessibleInterface* Factory(const QString& className, QObject* object);
};
