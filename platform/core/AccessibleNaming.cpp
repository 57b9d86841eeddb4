// AccessibleNaming: names from the program's notes, captions and the label before an
// edit; descriptions from the notes and the results they point at.
#include "AccessibleNaming.h"

#include <algorithm>

#include "AfxConstants.h"

namespace afx {

namespace {
std::string WithoutMnemonics(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    else if (caption[i] == '&') continue;
    out += caption[i];
  }
  return out;
}

// The caption as it reads: a static with SS_NOPREFIX shows its "&" as written.
std::string Caption(const DialogItem& d) {
  if (d.kind() == ControlKind::Static && (d.style & SS_NOPREFIX)) return d.text;
  return WithoutMnemonics(d.text);
}

// Calls f(id, begin, end) for each "{id}" in s.
template <typename F>
void EachReference(const std::string& s, F f) {
  for (size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open + 1)) {
    const size_t close = s.find('}', open);
    if (close == std::string::npos) return;
    const std::string digits = s.substr(open + 1, close - open - 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    f(std::stoi(digits), open, close + 1);
  }
}

void Join(std::string& out, const std::string& part) {
  if (part.empty()) return;
  if (!out.empty()) out += ' ';
  out += part;
}
}  // namespace

AccessibleNaming::AccessibleNaming(const DialogTemplate& t, const ControlNotes* notes)
    : m_t(t), m_notes(notes), m_dependents(t.items.size()), m_isResult(t.items.size(), false) {
  if (m_notes == nullptr) return;
  for (size_t i = 0; i < t.items.size(); ++i) {
    const ControlNote* n = m_notes->of(t.items[i].id);
    if (n == nullptr || t.items[i].id == -1) continue;
    std::vector<int> reads = readsOf(n->name);
    for (int r : readsOf(n->description)) reads.push_back(r);
    if (n->resultOf != 0) {
      const int r = itemOf(n->resultOf);
      reads.push_back(r);
      if (r >= 0) m_isResult[static_cast<size_t>(r)] = true;
    }
    for (int r : reads)
      if (r >= 0) {
        auto& d = m_dependents[static_cast<size_t>(r)];
        if (std::find(d.begin(), d.end(), static_cast<int>(i)) == d.end()) d.push_back(static_cast<int>(i));
      }
  }
}

int AccessibleNaming::itemOf(int controlId) const {
  for (size_t i = 0; i < m_t.items.size(); ++i)
    if (m_t.items[i].id == controlId) return static_cast<int>(i);
  return -1;
}

std::vector<int> AccessibleNaming::readsOf(const std::string& s) const {
  std::vector<int> out;
  EachReference(s, [&](int id, size_t, size_t) { out.push_back(itemOf(id)); });
  return out;
}

std::string AccessibleNaming::expand(const std::string& s, const TextOf& textOf) const {
  std::string out;
  size_t done = 0;
  EachReference(s, [&](int id, size_t begin, size_t end) {
    out.append(s, done, begin - done);
    const int item = itemOf(id);
    if (item >= 0) out += textOf(item);
    done = end;
  });
  out.append(s, done, std::string::npos);
  return out;
}

std::string AccessibleNaming::name(int item, const TextOf& textOf) const {
  if (item < 0 || item >= static_cast<int>(m_t.items.size())) return {};
  const DialogItem& d = m_t.items[static_cast<size_t>(item)];
  if (m_notes != nullptr && d.id != -1)
    if (const ControlNote* n = m_notes->of(d.id); n != nullptr && !n->name.empty()) return expand(n->name, textOf);
  if (!d.text.empty()) return Caption(d);
  if (item > 0) {
    const DialogItem& before = m_t.items[static_cast<size_t>(item - 1)];
    if (before.kind() == ControlKind::Static) return Caption(before);
  }
  return {};
}

std::string AccessibleNaming::announcement(int item, const TextOf& textOf) const {
  if (item < 0 || item >= static_cast<int>(m_t.items.size()) || !isResult(item)) return {};
  const std::string text = textOf(item);
  if (text.empty()) return {};
  std::string out = name(item, textOf);
  Join(out, m_notes->words(text));
  return out;
}

int AccessibleNaming::labelOf(int item) const {
  if (item < 0 || item >= static_cast<int>(m_t.items.size())) return -1;
  const DialogItem& d = m_t.items[static_cast<size_t>(item)];
  if (d.kind() == ControlKind::Static || d.kind() == ControlKind::GroupBox) return -1;
  const ControlNote* n = (m_notes == nullptr || d.id == -1) ? nullptr : m_notes->of(d.id);
  if (n != nullptr) {
    if (n->label.empty()) return -1;
    for (size_t i = 0; i < m_t.items.size(); ++i)
      if (m_t.items[i].kind() == ControlKind::Static && Caption(m_t.items[i]) == n->label) return static_cast<int>(i);
    return -1;
  }
  if (!d.text.empty() || item == 0) return -1;
  return m_t.items[static_cast<size_t>(item - 1)].kind() == ControlKind::Static ? item - 1 : -1;
}

std::string AccessibleNaming::description(int item, const TextOf& textOf) const {
  if (m_notes == nullptr || item < 0 || item >= static_cast<int>(m_t.items.size())) return {};
  const DialogItem& d = m_t.items[static_cast<size_t>(item)];
  const ControlNote* n = d.id == -1 ? nullptr : m_notes->of(d.id);
  if (n == nullptr) return {};
  std::string out = expand(n->description, textOf);
  if (n->resultOf != 0)
    if (const int r = itemOf(n->resultOf); r >= 0) {
      const std::string result = textOf(r);
      if (!result.empty()) Join(out, m_notes->words(result));
    }
  return out;
}

}  // namespace afx
