// QtAccessibleDialog: the dialog role for the layer's dialog windows.
#include "QtAccessibleDialog.h"

#include "QtDialogWidget.h"

QtAccessibleDialog::QtAccessibleDialog(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

QAccessibleInterface* QtAccessibleDialog::Factory(const QString&, QObject* object) {
  auto* dialog = dynamic_cast<QtDialogWidget*>(object);
  return dialog == nullptr ? nullptr : new QtAccessibleDialog(dialog);
}
