// QtDialogWidget: the top-level Qt widget of a QtDialogWindow, parent of its controls.
// It turns Qt's events into the dialog's: Enter, Esc, F1, Tab and the arrows go to the
// dialog manager, the close box to the dialog, a right-click on the dialog's face and
// Alt+Space, Shift+F10 or the menu key wherever the focus is open its system menu;
// it draws the focus ring around the focused control, and paints the program's
// picture while minimised.
#pragma once

#include <QWidget>

#include "DialogTemplate.h"
#include "PortableDialogManager.h"
#include "WindowBackend.h"

class QtDialogWindow;

class QtDialogWidget : public QWidget {
public:
  QtDialogWidget(QtDialogWindow& dialog, afx::PortableDialogManager& manager, afx::WindowEvents& events,
                 const afx::DialogTemplate& t, QWidget* owner);

  QtDialogWindow& dialog() const { return m_dialog; }

protected:
  bool event(QEvent* e) override;
  // Installed on every control.
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  // Tab and Shift+Tab, from any control or the window itself.
  bool focusNextPrevChild(bool next) override;

private:
  // An arrow key on a control, for the dialog manager; true when the key was taken.
  bool arrowKey(QObject* watched, QKeyEvent* ke);
  // Alt+Space, Shift+F10 or the menu key, on a control or the window itself: opens the
  // system menu; true when the event was taken.
  bool systemMenuKey(QEvent* e);

  QtDialogWindow& m_dialog;
  afx::PortableDialogManager& m_manager;
  afx::WindowEvents& m_events;
};
