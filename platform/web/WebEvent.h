// WebEvent: one thing the user did on the page, as the page's script queued it
// (site/afx-web.js numbers the kinds the same way).
#pragma once

namespace afx::web {

struct WebEvent {
  enum Kind {
    Click = 1,    // a: item
    Change = 2,   // a: item (an edit's text changed by the user)
    Key = 3,      // a: 1 Enter, 2 Esc, 3 F1; b: the item the key reached or -1
    Arrow = 4,    // a: the item the key reached; b: 1 left, 2 right, 3 up, 4 down
    Tab = 5,      // a: the item the key reached or -1; b: 1 forward, 0 backward
    Menu = 6,     // a, b: where the system menu was asked for, in page pixels
    Command = 7,  // a: the system-menu command chosen
    Box = 8,      // a: the message-box button pressed (IDOK, IDCANCEL)
    Close = 9,    // the window's close box
  };
  int kind = 0;
  int window = 0;  // the page's id of the window it happened in
  int a = 0, b = 0, c = 0;
};

}  // namespace afx::web
