// Win32DialogWindow: the layer's native window for a dialog that the platform's dialog
// manager builds from a template of the executable's resources. The platform keeps the
// tab order, the control groups, radio exclusivity and Enter/Esc (IsDialogMessage);
// this class carries out the layer's requests on the dialog and reports what the user
// did to the layer's window events, and answers colour requests, the system menu and
// painting while minimised from them.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "WindowBackend.h"

class Win32DialogWindow final : public afx::NativeWindow {
public:
  // nullptr when the platform cannot build the template.
  static std::unique_ptr<Win32DialogWindow> Create(const afx::DialogTemplate& t, afx::WindowEvents& events,
                                                   Win32DialogWindow* owner);
  ~Win32DialogWindow() override;
  Win32DialogWindow(const Win32DialogWindow&) = delete;
  Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

  std::string text(int item) const override;
  void setText(int item, std::string_view utf8) override;
  int check(int item) const override;
  void setCheck(int item, int state) override;
  // The platform's dialog manager moves the focus by the keyboard itself; the layer
  // only sets it.
  void setFocusItem(int item, afx::FocusMove) override;
  int focusItem() const override;
  bool controlAvailable(int item) const override;
  // The platform's dialog manager gave the first tab stop the focus at WM_INITDIALOG,
  // before the program's handler could move it.
  void dialogInitialized(bool) override {}
  // The platform's own system menu, without the program's items.
  std::vector<afx::MenuItem> systemMenu() const override;
  void setIcon(afx::IconHandle icon, bool big) override;
  bool isMinimized() const override;
  afx::PixelRect clientRect() const override;
  void setEnabled(bool enabled) override;
  void show() override;
  int runModal() override;
  void endModal(int result) override;
  void systemCommand(unsigned sc) override;
  afx::DialogUnits units() const override;

private:
  Win32DialogWindow(afx::WindowEvents& events, Win32DialogWindow* owner) : m_events(events), m_owner(owner) {}

  bool create(std::span<const std::byte> dialogTemplate);
  static INT_PTR CALLBACK Proc(HWND h, UINT msg, WPARAM w, LPARAM l);
  void initialise();
  INT_PTR handle(UINT msg, WPARAM w, LPARAM l);
  INT_PTR command(int id, int code, HWND from);
  void syncSystemMenu();
  INT_PTR paintMinimized();
  HBRUSH brush(afx::ColorRef color);
  HWND control(int item) const;
  int indexOf(HWND c) const;

  afx::WindowEvents& m_events;
  Win32DialogWindow* m_owner;
  HWND m_hwnd = nullptr;
  RECT m_workArea{};
  std::vector<HWND> m_items;  // in template order
  std::map<afx::ColorRef, HBRUSH> m_brushes;
  std::vector<HICON> m_icons;
  std::vector<afx::MenuItem> m_appended;  // the program's items, as last appended
  WPARAM m_sysCommand = 0;
  LPARAM m_sysPosition = 0;
  bool m_ready = false;  // events reach the layer once the window exists for it
  bool m_modal = false;
  bool m_ended = false;
  int m_result = -1;
};
