// WebWindowStack: which window takes the next event.
#include "WebWindowStack.h"

#include <algorithm>
#include <map>

#include "WebEventQueue.h"

namespace afx::web {
namespace {
std::map<int, WebWindow*>& Windows() {
  static std::map<int, WebWindow*> windows;
  return windows;
}
std::vector<int>& ShownOrder() {
  static std::vector<int> order;
  return order;
}
}  // namespace

void WebWindowStack::Add(int id, WebWindow* w) { Windows()[id] = w; }

void WebWindowStack::Remove(int id) {
  Hidden(id);
  Windows().erase(id);
}

void WebWindowStack::Shown(int id) {
  Hidden(id);
  ShownOrder().push_back(id);
}

void WebWindowStack::Hidden(int id) {
  auto& order = ShownOrder();
  order.erase(std::remove(order.begin(), order.end(), id), order.end());
}

int WebWindowStack::Topmost() { return ShownOrder().empty() ? 0 : ShownOrder().back(); }

void WebWindowStack::DispatchNext() {
  const WebEvent e = WebEventQueue::Next();
  const auto it = Windows().find(e.window);
  if (it == Windows().end()) return;  // a window that has gone since
  if (e.window == Topmost())
    it->second->deliver(e);
  else
    it->second->refuse(e);
}

}  // namespace afx::web
