// QtDialogWindow: a dialog window built from a template with Qt widgets placed at the
// template's positions. Qt has no dialog manager of the platform's kind: clicks and the
// dialog keys go through PortableDialogManager; edits and the close box go to the core,
// and the window carries out what the core decides. It owns its top-level widget
// (QtDialogWidget, which turns Qt's events into the dialog's) and reaches each control
// through the adapter of its kind.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "AfxTypes.h"
#include "PortableDialogManager.h"
#include "QtControl.h"
#include "QtControlHost.h"
#include "QtDialogLayout.h"
#include "WindowBackend.h"

class QEventLoop;
class QPoint;
class QWidget;
class QtAnnouncer;
class QtDialogWidget;

class QtDialogWindow : public afx::NativeWindow, private QtControlHost {
public:
  QtDialogWindow(const afx::DialogTemplate& t, const afx::DialogManager& rules, afx::WindowEvents& events,
                 QtDialogWindow* owner);
  ~QtDialogWindow() override;

  // afx::NativeWindow
  std::string text(int item) const override;
  void setText(int item, std::string_view utf8) override;
  int check(int item) const override;
  void setCheck(int item, int state) override;
  void setFocusItem(int item, afx::FocusMove how) override;
  int focusItem() const override;
  bool controlAvailable(int item) const override;
  void dialogInitialized(bool focusFirstTabStop) override;
  std::vector<afx::MenuItem> systemMenu() const override;
  void setIcon(HICON icon, bool big) override;
  bool isMinimized() const override;
  afx::PixelRect clientRect() const override;
  // The window of a nested modal dialog is application-modal, which already keeps input
  // from its owner: the owner's controls are not greyed out.
  void setEnabled(bool) override {}
  void show() override;
  int runModal() override;
  void endModal(int result) override;
  void systemCommand(UINT sc) override;
  afx::DialogUnits units() const override { return m_layout.units(); }

  // The window's top-level widget.
  QWidget* widget() const;
  QWidget* control(int item) const { return m_controls.at(static_cast<size_t>(item)).widget; }
  int itemOf(const QWidget* w) const;
  // Opens the system menu at a global position.
  void showSystemMenu(const QPoint& globalPos);
  // True while another application-modal window (a nested dialog, a message box) is
  // above this one: nothing from outside reaches this dialog's controls then.
  bool isBlocked() const;

private:
  friend class QtDialogWidget;

  // QtControlHost
  void controlClicked(int item) override;
  void editChanged(int item, ColorLineEdit& edit) override;

  // A control took the focus. Within a blocked dialog the focus moves only by the
  // dialog's own doing: a focus set from outside (an assistive technology) goes back.
  void focusArrived(QWidget* w);
  // The colours the dialog's colour handler chose: the dialog's background, and each
  // control's colours.
  void applyDialogColors();
  void applyControlColors();
  Qt::FocusPolicy focusPolicy(int item) const;
  // The control's name and description for assistive technologies, as the rules give
  // them now; and again for the controls that read the text of `item`, once it changed.
  void applyAccessibleText(int item);
  void textChangedOf(int item);

  const afx::DialogTemplate& m_t;
  afx::WindowEvents& m_events;
  afx::PortableDialogManager m_manager;
  std::unique_ptr<QtDialogWidget> m_widget;
  std::vector<QtControl> m_controls;
  QtDialogLayout m_layout;
  // Each edit's text as the dialog last took it, to undo a change that reached the
  // edit while the dialog was blocked.
  std::vector<QString> m_acceptedText;
  bool m_writing = false;    // the layer is writing a control's text
  bool m_reverting = false;  // a blocked change is being undone
  int m_focusItem = -1;      // the control that last took the focus while not blocked
  QEventLoop* m_loop = nullptr;
  QtAnnouncer* m_announcer = nullptr;  // a child of the widget
  QString m_announcement;              // results not yet told
  int m_result = -1;
  bool m_ending = false;
};
