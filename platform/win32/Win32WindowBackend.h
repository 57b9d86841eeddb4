// Win32WindowBackend: the layer's window backend on Windows. Dialogs are the platform's
// own, built by its dialog manager from the executable's templates; the dialog manager
// keeps the keyboard and grouping rules.
#pragma once

#include "WindowBackend.h"

class Win32WindowBackend final : public afx::WindowBackend {
public:
  std::unique_ptr<afx::NativeWindow> createDialog(const afx::DialogTemplate& t, const afx::DialogManager& rules,
                                                  afx::WindowEvents& events, afx::NativeWindow* owner,
                                                  bool themed) override;
  int messageBox(std::string_view text, std::string_view caption, unsigned style) override;
  int systemMetric(int index) const override;
  afx::ColorRef sysColor(int index) const override;
  int runMessageLoop() override;
  void postQuit(int code) override;
};
