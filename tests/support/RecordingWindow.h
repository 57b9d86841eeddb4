// RecordingWindow: a native window for tests of the dialog manager. It writes down what
// the dialog manager does to it and what it reports, in the order it happens
// ("check 1 on", "focus 4 forward", "clicked 1" …).
#pragma once

#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AfxConstants.h"
#include "AfxTypes.h"
#include "WindowBackend.h"

class RecordingWindow final : public afx::NativeWindow, public afx::WindowEvents {
public:
  explicit RecordingWindow(size_t items) : m_checks(items, BST_UNCHECKED) {}
  QStringList log;
  int unavailable = -1;  // a control that is hidden or disabled

  void setChecked(int item) { m_checks.at(static_cast<size_t>(item)) = BST_CHECKED; }

  // NativeWindow
  std::string text(int) const override { return {}; }
  void setText(int, std::string_view) override {}
  int check(int item) const override { return m_checks.at(static_cast<size_t>(item)); }
  void setCheck(int item, int state) override {
    m_checks.at(static_cast<size_t>(item)) = state;
    log << QStringLiteral("check %1 %2").arg(item).arg(state == BST_CHECKED ? "on" : "off");
  }
  void setFocusItem(int item, afx::FocusMove how) override {
    const char* why = how == afx::FocusMove::Set ? "set" : how == afx::FocusMove::Forward ? "forward" : "backward";
    log << QStringLiteral("focus %1 %2").arg(item).arg(why);
  }
  int focusItem() const override { return -1; }
  bool controlAvailable(int item) const override { return item != unavailable; }
  void dialogInitialized(bool) override {}
  std::vector<afx::MenuItem> systemMenu() const override { return {}; }
  void setIcon(HICON, bool) override {}
  bool isMinimized() const override { return false; }
  afx::PixelRect clientRect() const override { return {}; }
  void setEnabled(bool) override {}
  void show() override {}
  int runModal() override { return -1; }
  void endModal(int) override {}
  void systemCommand(UINT) override {}
  afx::DialogUnits units() const override { return {}; }

  // WindowEvents
  void OnControlClicked(int item) override { log << QStringLiteral("clicked %1").arg(item); }
  void OnEditChanged(int item) override { log << QStringLiteral("changed %1").arg(item); }
  void OnDialogCommand(UINT id, int item) override { log << QStringLiteral("command %1 from %2").arg(id).arg(item); }
  void OnHelp() override { log << QStringLiteral("help"); }
  void OnSystemCommand(UINT nID) override { log << QStringLiteral("syscommand %1").arg(nID); }
  std::optional<afx::ControlColors> QueryColors(int) override { return std::nullopt; }
  std::vector<afx::MenuItem> SystemMenuAdditions() override { return {}; }
  std::vector<afx::PaintOp> PaintMinimized() override { return {}; }

private:
  std::vector<int> m_checks;
};
