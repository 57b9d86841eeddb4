// WebEventQueue: the program's side of the page's event queue. The page queues every
// click, key and edit as it happens; the program takes them one at a time, when the
// handler before has returned, so that what arrives while a handler runs (a recording
// playing) is handled afterwards, in order, each as its own message.
#pragma once

#include "WebEvent.h"

namespace afx::web {

class WebEventQueue {
public:
  // Waits (the page keeps running) until an event is queued, and takes it.
  static WebEvent Next();
};

}  // namespace afx::web
