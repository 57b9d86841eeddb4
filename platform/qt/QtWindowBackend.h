// QtWindowBackend: the window backend on Qt Widgets. Creates the application object,
// maps the dialog fonts' names to installed fonts, chooses the classic or the themed
// style, and runs dialogs and message boxes.
#pragma once

#include <memory>
#include <string>

#include "AfxTypes.h"
#include "WindowBackend.h"

class QApplication;

class QtWindowBackend : public afx::WindowBackend {
public:
  // Uses the running QApplication, or creates one. The programs take no arguments:
  // Qt is given the program's name alone, never the rest of the command line, so
  // that none of its own options (-platform, -display, -reverse, -style …) can stop
  // a program or change its layout. Qt's configuration by the environment
  // (QT_QPA_PLATFORM, QT_SCALE_FACTOR …) is honoured as usual. Without a display the
  // program ends here, with one line on stderr and a failure code.
  QtWindowBackend(int argc, char** argv);
  ~QtWindowBackend() override;

  std::unique_ptr<afx::NativeWindow> createDialog(const afx::DialogTemplate& t, const afx::DialogManager& rules,
                                                  afx::WindowEvents& events, afx::NativeWindow* owner,
                                                  bool themed) override;
  int messageBox(std::string_view text, std::string_view caption, UINT style) override;
  int systemMetric(int index) const override;
  COLORREF sysColor(int index) const override;
  int runMessageLoop() override;
  void postQuit(int code) override;

  // The font names dialog templates use, mapped to the IPA fonts.
  static void InstallFontSubstitutions();

  // Ends the program with one line on stderr and a failure code when there is no
  // display to open: neither DISPLAY nor WAYLAND_DISPLAY is set and QT_QPA_PLATFORM
  // does not name a platform.
  static void RequireDisplay(const std::string& program);

private:
  void chooseStyle(bool themed);
  // Makes an exit() from inside the event processing end the process before static
  // objects are destroyed (see EndAtExitWhileRunning).
  static void GuardExitPath();
  // QApplication keeps references to its argument count and vector.
  int m_qtArgc = 1;
  char* m_qtArgv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> m_ownedApp;
  bool m_styleChosen = false;
  bool m_quitPosted = false;
  int m_quitCode = 0;
};
