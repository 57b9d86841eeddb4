// WebEvent: one thing the user did on the page, as the page's script queued it (the
// kinds and what a, b and c hold are PageEvent's, PageProtocol.h).
#pragma once

#include "PageProtocol.h"

namespace afx::web {

struct WebEvent {
  PageEvent kind{};
  int window = 0;  // the page's id of the window it happened in
  int a = 0, b = 0, c = 0;
};

}  // namespace afx::web
