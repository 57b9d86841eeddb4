// Win32DialogWindow: the layer's native window for a dialog of the platform's dialog
// manager. It passes the layer's requests to the dialog and the dialog's reports to the
// layer's window events.
#pragma once

#include <memory>

#include "AfxConstants.h"
#include "WindowBackend.h"
#include "Win32Api.h"

class Win32DialogWindow final : public afx::NativeWindow, private afx::win32::DialogSink {
public:
  // nullptr when the platform cannot build the template.
  static std::unique_ptr<Win32DialogWindow> Create(const afx::DialogTemplate& t, afx::WindowEvents& events,
                                                   Win32DialogWindow* owner);

  std::string text(int item) const override { return m_dialog->text(item); }
  void setText(int item, std::string_view utf8) override { m_dialog->setText(item, utf8); }
  int check(int item) const override { return m_dialog->check(item); }
  void setCheck(int item, int state) override { m_dialog->setCheck(item, state); }
  // The platform's dialog manager moves the focus by the keyboard itself; the layer
  // only sets it.
  void setFocusItem(int item, afx::FocusMove) override { m_dialog->setFocusItem(item); }
  int focusItem() const override { return m_dialog->focusItem(); }
  bool controlAvailable(int item) const override { return m_dialog->controlAvailable(item); }
  // The platform's dialog manager gave the first tab stop the focus at WM_INITDIALOG,
  // before the program's handler could move it.
  void dialogInitialized(bool) override {}
  std::vector<afx::MenuItem> systemMenu() const override;
  void setIcon(HICON icon, bool big) override;
  bool isMinimized() const override { return m_dialog->isMinimized(); }
  afx::PixelRect clientRect() const override;
  void setEnabled(bool enabled) override { m_dialog->setEnabled(enabled); }
  void show() override { m_dialog->show(); }
  int runModal() override { return m_dialog->runModal(); }
  void endModal(int result) override { m_dialog->endModal(result); }
  void systemCommand(UINT sc) override { m_dialog->systemCommand(sc); }
  afx::DialogUnits units() const override;

private:
  explicit Win32DialogWindow(afx::WindowEvents& events) : m_events(events) {}

  void clicked(int item) override { m_events.OnControlClicked(item); }
  void editChanged(int item) override { m_events.OnEditChanged(item); }
  // The platform's dialog manager chose the command; the dialog has no control of it.
  void enterWithoutButton() override { m_events.OnDialogCommand(IDOK, -1); }
  void escapeWithoutButton() override { m_events.OnDialogCommand(IDCANCEL, -1); }
  void help() override { m_events.OnHelp(); }
  void sysCommand(unsigned wParam) override { m_events.OnSystemCommand(wParam); }
  bool colors(int item, afx::win32::Colors& out) override;
  std::vector<afx::win32::MenuEntry> programMenuItems() override;
  std::vector<afx::win32::PaintStep> paintMinimized() override;

  afx::WindowEvents& m_events;
  std::unique_ptr<afx::win32::Dialog> m_dialog;
};
