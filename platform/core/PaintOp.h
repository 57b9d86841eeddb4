// PaintOp: one step of the program's own painting (WM_PAINT handlers), recorded by its
// device context for the backend to draw.
#pragma once

#include "BackendTypes.h"

namespace afx {

struct PaintOp {
  enum class Kind { EraseBackground, Icon } kind;
  int x = 0, y = 0;
  IconHandle icon = nullptr;
};

}  // namespace afx
