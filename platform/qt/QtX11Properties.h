// QtX11Properties: window properties written straight to the X server, for the hints
// that Qt has no call for. Does nothing on other window systems.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

struct QtX11Properties {
  static bool Available();
  // A property of 32-bit items whose type is the property's own atom (Motif hints).
  static void SetCardinals(QWidget* w, const char* name, const std::vector<uint32_t>& items);
  static void SetUtf8(QWidget* w, const char* name, const std::string& text);
  // A property of 8-bit items with the type named `type` (STRING, COMPOUND_TEXT …).
  static void SetText(QWidget* w, const char* name, const char* type, const std::string& bytes);
  // The atom names of an ATOM-list property, as the window manager last set them.
  static std::vector<std::string> AtomNames(QWidget* w, const char* name);
};
