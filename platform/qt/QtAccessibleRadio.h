// QtAccessibleRadio: what assistive technologies see of a dialog's radio button. Its
// check state is the dialog manager's, so Qt would call it a check box; it is a radio
// button, checked or not, labelled by the group box around it, and its press and
// toggle actions are a click that the dialog manager handles.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

class QtAccessibleRadio : public QAccessibleWidget {
public:
  explicit QtAccessibleRadio(QAbstractButton* button);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

  // The factory for QAccessible::installFactory: this interface for the radio buttons
  // of the layer's dialogs, Qt's own for everything else.
  static QAccessibleInterface* Factory(const QString& className, QObject* object);

private:
  QAbstractButton* button() const;
  QWidget* groupBox() const;
};
