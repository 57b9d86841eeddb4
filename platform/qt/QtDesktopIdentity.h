// QtDesktopIdentity: how the desktop knows a program's windows.
//
// The rule: a program's desktop entry is named after its executable (NAME.desktop for
// the executable NAME), so the desktop file name, the Wayland app id and the X11 window class
// are all the executable's name; task bars and docks then show the entry's name and
// icon. Every window shows the program's icon, the application icon (icon resource
// 128), unless the program sets one of its own.
#pragma once

class QWidget;

struct QtDesktopIdentity {
  // Names the application after its executable. Call once the application object exists.
  static void Apply();
  // Makes the application icon of the resource module the default window icon, once.
  static void LoadApplicationIcon();
  // Tells the desktop which entry the native window of `w` belongs to.
  static void ApplyToWindow(QWidget* w);
};
