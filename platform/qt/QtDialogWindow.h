// QtDialogWindow: a dialog window built from a template with Qt widgets placed at the
// template's positions. Qt has no dialog manager of the platform's kind: clicks and the
// dialog keys go through PortableDialogManager; edits and the close box go to the core,
// and the window carries out what the core decides.
#pragma once

#include <QEventLoop>
#include <QHash>
#include <QIcon>
#include <QMargins>
#include <QWidget>
#include <vector>

#include "AfxTypes.h"
#include "PortableDialogManager.h"
#include "WindowBackend.h"

class QtDialogWindow : public QWidget, public afx::NativeWindow {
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
  void setEnabled(bool enabled) override;
  void show() override;
  int runModal() override;
  void endModal(int result) override;
  void systemCommand(UINT sc) override;
  afx::DialogUnits units() const override { return m_units; }

  QWidget* control(int item) const { return m_controls.at(static_cast<size_t>(item)); }
  int itemOf(const QWidget* w) const;
  // Opens the system menu at a global position.
  void showSystemMenu(const QPoint& globalPos);
  // True while another application-modal window (a nested dialog, a message box) is
  // above this one: nothing from outside reaches this dialog's controls then.
  bool isBlocked() const;

protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  // Tab and Shift+Tab, from any control or the window itself.
  bool focusNextPrevChild(bool next) override;

private:
  QWidget* createControl(int item, const afx::DialogItem& d);
  void applyColors();
  // An arrow key on a control, for the dialog manager; true when the key was taken.
  bool arrowKey(QObject* watched, QKeyEvent* ke);
  Qt::FocusPolicy focusPolicy(int item) const;
  // Lays the controls out at a dialog font of `fontPixels`, the dialog units following.
  void layoutAt(int fontPixels);
  QSize clientSizeAt(int fontPixels) const;
  // Chooses the font size and the position by DialogPlacement's rule.
  void fitToScreen();
  bool frameKnown() const;
  QMargins frameMargins() const;

  const afx::DialogTemplate& m_t;
  afx::WindowEvents& m_events;
  afx::PortableDialogManager m_manager;
  QtDialogWindow* m_owner;
  afx::DialogUnits m_units;
  QFont m_templateFont;
  afx::DialogUnits m_templateUnits;
  int m_fontPixels = 0;
  bool m_fitPending = false;
  QHash<int, QIcon> m_icons;  // icon controls' pictures, by item
  std::vector<QWidget*> m_controls;
  // Each edit's text as the dialog last took it, to undo a change that reached the
  // edit while the dialog was blocked.
  std::vector<QString> m_acceptedText;
  bool m_writing = false;    // the layer is writing a control's text
  bool m_reverting = false;  // a blocked change is being undone
  int m_focusItem = -1;      // the control that last took the focus while not blocked
  QEventLoop* m_loop = nullptr;
  int m_result = -1;
  bool m_ending = false;
};
