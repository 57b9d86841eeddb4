// WebDialogWindow: a dialog of the page, built from its template as DOM controls placed
// in pixels from dialog units. It hands each event of the page to the core, one
// function per kind, and carries out what the core decides.
#pragma once

#include <string>
#include <vector>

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
  void setFocusItem(int item) override;
  int focusItem() const override;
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
  void onClick(int item);
  void onChange(int item);
  void onKey(int key, int focused);
  void onArrow(int item, bool forward);
  void onTab(int item, bool forward);
  void onMenu(int x, int y);
  void onCommand(UINT id);
  void onClose();
  bool canFocus(int item) const;
  bool isEdit(int item) const;

  const DialogTemplate& m_t;
  const DialogManager& m_rules;
  WindowEvents& m_events;
  int m_id = 0;
  DialogUnits m_units;
  std::vector<std::string> m_texts;     // what each control shows (edits: as last accepted)
  std::vector<int> m_checks;
  bool m_shown = false;
  bool m_ended = false;
  int m_result = -1;
};

}  // namespace afx::web
