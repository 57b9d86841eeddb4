// ControlNotes: the notes of a template, and the program's notes found by template.
#include "ControlNotes.h"

#include <algorithm>

namespace afx {

namespace {
// Every ControlNotes object alive; a function's static, so that objects of any
// translation unit may register during static initialisation.
std::vector<const ControlNotes*>& Declared() {
  static std::vector<const ControlNotes*> all;
  return all;
}
}  // namespace

ControlNotes::ControlNotes(unsigned templateId, std::vector<ControlNote> notes, Words words)
    : m_templateId(templateId), m_notes(std::move(notes)), m_words(std::move(words)) {
  Declared().push_back(this);
}

ControlNotes::~ControlNotes() { std::erase(Declared(), this); }

const ControlNotes* ControlNotes::For(unsigned templateId) {
  for (const ControlNotes* n : Declared())
    if (n->m_templateId == templateId) return n;
  return nullptr;
}

const ControlNote* ControlNotes::of(int controlId) const {
  const auto it = std::find_if(m_notes.begin(), m_notes.end(), [&](const ControlNote& n) { return n.id == controlId; });
  return it == m_notes.end() ? nullptr : &*it;
}

std::string ControlNotes::words(const std::string& text) const {
  for (const auto& [t, w] : m_words)
    if (t == text) return w;
  return text;
}

std::string ControlNotes::FullWidth(int n) {
  // U+FF10 to U+FF19, three bytes each in UTF-8: EF BC 90 to EF BC 99.
  const std::string digits = std::to_string(n);
  std::string out;
  for (char c : digits) {
    if (c == '-') out += "－";
    else out += {'\xEF', '\xBC', static_cast<char>(0x90 + (c - '0'))};
  }
  return out;
}

}  // namespace afx
