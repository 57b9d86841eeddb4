// ControlNotes: the notes a program keeps for the controls of one of its dialog
// templates, and the words in which results are told ("○" is "せいかい"). A program
// declares one object per template at namespace scope; the dialog of that template
// finds it by the template's identifier.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ControlNote.h"

namespace afx {

class ControlNotes {
public:
  using Words = std::vector<std::pair<std::string, std::string>>;  // text, its words

  ControlNotes(unsigned templateId, std::vector<ControlNote> notes, Words words);
  ControlNotes(const ControlNotes&) = delete;
  ControlNotes& operator=(const ControlNotes&) = delete;
  ~ControlNotes();

  // The notes declared for a template, or nullptr.
  static const ControlNotes* For(unsigned templateId);

  const ControlNote* of(int controlId) const;
  // The words for a result's text; the text itself when none are given.
  std::string words(const std::string& text) const;
  // A number in full-width digits ("１２"), as Japanese captions write it, for notes
  // that speak of a caption.
  static std::string FullWidth(int n);

private:
  unsigned m_templateId;
  std::vector<ControlNote> m_notes;
  Words m_words;
};

}  // namespace afx
