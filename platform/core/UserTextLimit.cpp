// UserTextLimit: the user's change to an edit's text, cut to the control's limit.
#include "UserTextLimit.h"

#include <algorithm>

namespace afx {

namespace {
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

std::size_t UserInsertion(std::size_t rest, std::u16string_view inserted, std::size_t limit) {
  if (rest + inserted.size() <= limit) return inserted.size();
  std::size_t take = rest < limit ? limit - rest : 0;
  if (take > 0 && IsHighSurrogate(inserted[take - 1])) --take;
  return take;
}

std::optional<UserEdit> FitUserEdit(std::u16string_view before, std::u16string_view after, std::size_t cursor,
                                    std::size_t limit) {
  if (after.size() <= limit) return std::nullopt;
  // The change replaced before[prefix, before.size() - suffix) by the inserted part,
  // after[prefix, after.size() - suffix). What follows the caret is unchanged text, so
  // the insertion ends at the caret where the two texts allow it (with repeated
  // characters the longest common prefix alone could place it elsewhere).
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t suffix = 0;
  while (suffix < shorter && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  if (cursor <= after.size()) suffix = std::min(suffix, after.size() - cursor);
  std::size_t prefix = 0;
  while (prefix < shorter - suffix && before[prefix] == after[prefix]) ++prefix;
  const std::size_t kept = prefix + suffix;
  const std::u16string_view inserted = after.substr(prefix, after.size() - suffix - prefix);
  const std::size_t take = UserInsertion(kept, inserted, limit);
  if (take == inserted.size()) return std::nullopt;
  UserEdit out;
  out.text.reserve(kept + take);
  out.text.append(after.substr(0, prefix)).append(inserted.substr(0, take)).append(after.substr(after.size() - suffix));
  out.cursor = prefix + take;
  return out;
}

}  // namespace afx
