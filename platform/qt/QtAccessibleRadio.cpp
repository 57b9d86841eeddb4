// QtAccessibleRadio: role, state, label and actions of a dialog's radio button.
#include "QtAccessibleRadio.h"

#include <QGroupBox>

#include "ColorRadioButton.h"
#include "QtDialogWidget.h"

QtAccessibleRadio::QtAccessibleRadio(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton) {}

QAbstractButton* QtAccessibleRadio::button() const { return static_cast<QAbstractButton*>(widget()); }

QString QtAccessibleRadio::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
  // The caption without its mnemonic marks: "&&" is a literal "&".
  QString caption = button()->text();
  for (qsizetype i = 0; i < caption.size(); ++i)
    if (caption[i] == QLatin1Char('&')) caption.remove(i, 1);
  return caption;
}

QAccessible::State QtAccessibleRadio::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.checkable = true;
  s.checked = button()->isChecked();
  return s;
}

QWidget* QtAccessibleRadio::groupBox() const {
  // The group box whose frame holds the button: the smallest one, if boxes nest.
  QWidget* best = nullptr;
  const QRect mine = widget()->geometry();
  for (QGroupBox* box : widget()->parentWidget()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
    if (!box->geometry().contains(mine)) continue;
    if (best == nullptr || best->geometry().contains(box->geometry())) best = box;
  }
  return best;
}

QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> QtAccessibleRadio::relations(
    QAccessible::Relation match) const {
  auto out = QAccessibleWidget::relations(match);
  if (match & QAccessible::Label)
    if (QWidget* box = groupBox())
      if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box)) out.append({i, QAccessible::Label});
  return out;
}

QStringList QtAccessibleRadio::actionNames() const {
  QStringList names{pressAction(), toggleAction()};
  names += QAccessibleWidget::actionNames();  // set focus, where the button takes it
  return names;
}

void QtAccessibleRadio::doAction(const QString& actionName) {
  // Either action is the click the mouse gives; the window hands it to the dialog
  // manager unless a modal window blocks the dialog.
  if (actionName == pressAction() || actionName == toggleAction()) button()->click();
  else QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* QtAccessibleRadio::Factory(const QString&, QObject* object) {
  auto* radio = dynamic_cast<ColorRadioButton*>(object);
  if (radio == nullptr || dynamic_cast<QtDialogWidget*>(radio->window()) == nullptr) return nullptr;
  return new QtAccessibleRadio(radio);
}
