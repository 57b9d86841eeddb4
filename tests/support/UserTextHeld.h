// UserTextHeld: what an edit holds once `text` was pasted or committed into it while
// empty: the text up to the edit control's limit of 32767 UTF-16 code units, never the
// first half of a surrogate pair at the cut.
#pragma once

#include <QString>

inline QString UserTextHeld(const QString& text) {
  constexpr qsizetype kLimit = 32767;
  if (text.size() <= kLimit) return text;
  return text.left(text.at(kLimit - 1).isHighSurrogate() ? kLimit - 1 : kLimit);
}
