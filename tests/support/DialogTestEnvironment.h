// DialogTestEnvironment: what a dialog test needs around the real dialog: the Qt window
// backend on the test's application object (offscreen), the resources embedded in the
// test, and seams for sound, message boxes and process starts.
#pragma once

#include <string>
#include <vector>

#include "MessageBoxApi.h"
#include "RecordingLauncher.h"
#include "RecordingSoundOutput.h"

class QWidget;
class QtDialogWindow;
class CWnd;

class DialogTestEnvironment {
public:
  // Installs everything once per process; later calls reset the recordings.
  static void Install();
  static afx::RecordingSoundOutput& sound();
  static RecordingLauncher& launcher();
  static std::vector<afx::MessageBoxRequest>& messageBoxes();

  // The identifier of the resource whose bytes lie at `address` (-1 if none): tells
  // which recording a playback was given.
  static int ResourceIdAt(const std::byte* address);
  // Identifiers of the recordings played since the last reset, in order.
  static std::vector<int> PlayedIds();

  // The Qt widget of control nID in the dialog window of `dlg`.
  static QWidget* Control(CWnd& dlg, int nID);
  // The top-level Qt widget of that window, and the window itself.
  static QWidget* Window(CWnd& dlg);
  static QtDialogWindow* Dialog(CWnd& dlg);
};
