// PageProtocol: the numbers the web backend and its page's script (site/afx-web.js)
// exchange, defined here once. tools/web_protocol.py writes each enumeration into the
// script as the site is built, as PAGE.<name without "Page">.<enumerator>; the script
// names them there and holds no number of its own.
#pragma once

namespace afx::web {

// What the user did, as the page queues it (WebEvent::kind).
enum class PageEvent : int {
  Click = 1,    // a: item
  Change = 2,   // a: item (an edit's text changed by the user)
  Key = 3,      // a: the PageKey; b: the item the key reached or -1
  Arrow = 4,    // a: the item the key reached; b: the PageArrow
  Tab = 5,      // a: the item the key reached or -1; b: 1 forward, 0 backward
  Menu = 6,     // a, b: where the system menu was asked for, in page pixels
  Command = 7,  // a: the system-menu command chosen
  Box = 8,      // a: the message-box button pressed (PageBox)
  Close = 9,    // the window's close box
};

// The keys of a PageEvent::Key, named as the page's key events name them.
enum class PageKey : int { Enter = 1, Escape = 2, F1 = 3 };

// The directions of a PageEvent::Arrow, named as the page's key events name them
// after "Arrow".
enum class PageArrow : int { Left = 1, Right = 2, Up = 3, Down = 4 };

// The buttons of a message box.
enum class PageBox : int { Ok = 1, Cancel = 2 };

// The kinds of control the page builds.
enum class PageControl : int { Button = 0, Check = 1, Group = 2, Edit = 3, Static = 4, Icon = 5 };

// What the backend says of a control as the page builds it: a set of these bits.
enum class PageFlag : int {
  Center = 1,
  Right = 2,
  TabStop = 4,
  Disabled = 8,
  Border = 16,
  ReadOnly = 32,
  Default = 64,
  CheckBox = 128,
  Visible = 256,
  KeepsArrows = 512,  // the control keeps the arrow keys (an edit's caret)
  Face = 1024,        // part of the dialog's face: a right-click there opens the system menu
};

constexpr int operator|(PageFlag a, PageFlag b) { return static_cast<int>(a) | static_cast<int>(b); }
constexpr int operator|(int a, PageFlag b) { return a | static_cast<int>(b); }
constexpr int& operator|=(int& a, PageFlag b) { return a = a | b; }

}  // namespace afx::web
