// QtControlAdapter: what the dialog window does with one kind of control: make its
// widget, read and write its text and check, give it the dialog's colours and place it
// at the dialog's scale. One shared object per kind (For), holding no state: a control
// costs no more than its widget.
#pragma once

#include <QString>
#include <Qt>

#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "WindowBackend.h"

class QWidget;
class QtControlHost;

class QtControlAdapter {
public:
  // Where a control is made: its index in the template, the focus policy the dialog
  // manager's rules give it, the dialog's widget and the window its signals go to.
  struct Context {
    int item;
    Qt::FocusPolicy focus;
    QWidget* parent;
    QtControlHost& host;
  };
  // The dialog's scale: its units now and at the template's font, and the font's size
  // against the template's.
  struct Scale {
    afx::DialogUnits units;
    afx::DialogUnits templateUnits;
    double fontRatio;
  };

  static const QtControlAdapter& For(afx::ControlKind kind);

  virtual QWidget* create(const afx::DialogItem& d, const Context& c) const = 0;
  virtual QString text(const QWidget* w) const = 0;
  virtual void setText(QWidget* w, const QString& s) const = 0;
  // Only buttons have a check; on other controls it reads unchecked and is not set.
  virtual bool checked(const QWidget*) const { return false; }
  virtual void setChecked(QWidget*, bool) const {}
  // The colours the dialog's colour handler chose; by default the control keeps the
  // standard look.
  virtual void setColors(QWidget*, const afx::ControlColors&) const {}
  // Sets the geometry: by default the template's rectangle in the dialog's units.
  virtual void place(QWidget* w, const afx::DialogItem& d, const Scale& s) const;

protected:
  ~QtControlAdapter() = default;
  // The object name (the identifier, by which the program's own tests find a
  // control), the focus policy and the initial state. What assistive technologies call
  // it is the window's (AccessibleNaming).
  static void Describe(QWidget* w, const afx::DialogItem& d, Qt::FocusPolicy focus);
};
