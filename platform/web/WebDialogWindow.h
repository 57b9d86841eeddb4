// WebDialogWindow: a dialog of the page, built from its template as DOM controls placed
// in pixels from dialog units. It hands each event of the page to the core, one
// function per kind, and carries out what the core decides.
#pragma once

#include <string>
#include <vector>

#include "AfxTypes.h"
#include "PortableDialogManager.h"
#include "WebWindow.h"
#include "WindowBackend.h"

namespace afx::web {

class WebDialogWindow : public NativeWindow, public WebWindow {
public:
  WebDialogWindow(const DialogTemplate& t, const DialogManager& rules, WindowEvents& events, bool themed);
  ~WebDialogWindow() override;

  // NativeWindow
  std::string text(int item) const override;
  void setText(int item, std::string_view utf8) override;
  int check(int item) const override;
  void setCheck(int item, int state) override;
  void setFocusItem(int item, FocusMove how) override;
  int focusItem() const override;
  bool controlAvailable(int item) const override;
  void dialogInitialized(bool focusFirstTabStop) override { m_manager.opened(focusFirstTabStop); }
  std::vector<MenuItem> systemMenu() const override { return m_manager.systemMenu(); }
  void setIcon(HICON icon, bool big) override;
  bool isMinimized() const override { return false; }
  PixelRect clientRect() const override;
  void setEnabled(bool) override {}
  void show() override;
  int runModal() override;
  void endModal(int result) override;
  void systemCommand(UINT) override {}
  DialogUnits units() const override { return m_units; }

  // WebWindow
  void deliver(const WebEvent& e) override;
  void refuse(const WebEvent& e) override;

private:
  void createControls();
  void applyColors();
  // The name and description of a control, from the core's naming rule.
  void applyAccessibleText(int item);
  // What follows a change of a control's text: the names that read it, the results told.
  void textChangedOf(int item);
  void onChange(int item);
  void onKey(int key, int focused);
  void onMenu(int x, int y);
  void onCommand(UINT id);
  void onClose();
  bool isEdit(int item) const;

  const DialogTemplate& m_t;
  WindowEvents& m_events;
  // The page has no dialog manager: clicks and keys go through the core's.
  PortableDialogManager m_manager;
  int m_id = 0;
  DialogUnits m_units;
  std::vector<std::string> m_texts;     // what each control shows (edits: as last accepted)
  std::vector<int> m_checks;
  bool m_shown = false;
  bool m_ended = false;
  int m_result = -1;
};

}  // namespace afx::web
