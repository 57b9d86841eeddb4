// UserTextLimit: how much text an edit control takes from the user. Typing, pasting,
// dropping and input-method commits stop at the limit; a text that the program writes
// into the control is never cut (and may make the control hold more than the limit).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace afx {

// The edit control's default: the most UTF-16 code units the user may enter.
inline constexpr std::size_t kUserTextLimit = 32767;

// How much of `inserted` the user's change puts into an edit beside the `rest` code
// units of text that the change leaves: all of it while the text stays within the
// limit, else what fits (nothing once the rest is at the limit or beyond it), never the
// first half of a surrogate pair without the second.
std::size_t UserInsertion(std::size_t rest, std::u16string_view inserted, std::size_t limit = kUserTextLimit);

struct UserEdit {
  std::u16string text;
  std::size_t cursor = 0;  // just after what was kept of the insertion
};

// What an edit holds once the user's change has turned `before` into `after`, with the
// caret at `cursor` (just after what the change inserted). A change that leaves the text
// within the limit, or inserts nothing, is taken whole (nullopt). Otherwise what it
// removed stays removed and what it inserted is cut to what fits beside the rest
// (nothing once that rest is at the limit or beyond it), never between the two halves
// of a surrogate pair.
std::optional<UserEdit> FitUserEdit(std::u16string_view before, std::u16string_view after, std::size_t cursor,
                                    std::size_t limit = kUserTextLimit);

}  // namespace afx
