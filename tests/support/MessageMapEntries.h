// MessageMapEntries: a dialog's own message-map entries for one control notification,
// as a table from control identifier to handler thunk, for tests that hold a
// program's map to the identifiers its resource.h names.
#pragma once

#include <map>
#include <string>

#include "MessageMap.h"

namespace test {

using Handlers = std::map<UINT, afx::MsgThunk>;

// The entries of `map` itself (not its base's) for WM_COMMAND with `code`; an
// identifier bound twice is reported in `twice`.
inline Handlers CommandEntries(const AFX_MSGMAP* map, UINT code, std::string& twice) {
  Handlers out;
  for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e)
    if (e->nMessage == WM_COMMAND && e->nCode == code && !out.emplace(e->nID, e->pfn).second)
      twice += std::to_string(e->nID) + " ";
  return out;
}

// The identifiers where the two tables differ, for a failure message.
inline std::string Differences(const Handlers& actual, const Handlers& expected) {
  std::string out;
  for (const auto& [id, pfn] : expected) {
    const auto it = actual.find(id);
    if (it == actual.end()) out += "missing " + std::to_string(id) + "; ";
    else if (it->second != pfn) out += "other handler at " + std::to_string(id) + "; ";
  }
  for (const auto& [id, pfn] : actual)
    if (!expected.count(id)) out += "unexpected " + std::to_string(id) + "; ";
  return out;
}

}  // namespace test
