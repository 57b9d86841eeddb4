// MenuItem: one item of a menu (a string with its command, or a separator), as a
// program appends it and a backend shows it.
#pragma once

#include <string>

namespace afx {

struct MenuItem {
  unsigned flags = 0;
  unsigned id = 0;
  std::string text;  // UTF-8; empty for a separator
};

}  // namespace afx
