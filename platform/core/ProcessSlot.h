// ProcessSlot: the one process-wide place of an installed part (the window backend, the
// sound output, the process launcher, the resource module, the message-box hook), behind
// each Install…/Current… pair of functions. Each part has a type of its own, so each
// type names one slot.
#pragma once

#include <utility>

namespace afx {

template <class T>
T& ProcessSlot() {
  static T slot{};
  return slot;
}

// Puts `next` in the slot and hands back what was there, for a test to put it back.
template <class T>
T ReplaceInProcessSlot(T next) {
  return std::exchange(ProcessSlot<T>(), std::move(next));
}

}  // namespace afx
