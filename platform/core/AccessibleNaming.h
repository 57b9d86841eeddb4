// AccessibleNaming: the name and description that assistive technologies give each
// control of a dialog, decided once for every backend. The rule, in order:
//  - what the program noted for the control (ControlNotes: the platform's annotation
//    of a control), where it noted a name;
//  - the control's own caption, without its mnemonic marks ("&&" is a literal "&");
//  - for a control without a caption (an edit), the caption of the label right before
//    it in the template: the platform names an edit by the static text before it;
//  - nothing otherwise. The identifier is never a name.
// The description is the program's note, followed by the words of the result it
// points at. The label of a control is the label whose caption its note gives, and
// for a control without a note and without a caption, the label right before it. Names and descriptions may read other controls' texts: dependents(item)
// are the controls to be told again when the text of `item` changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ControlNotes.h"
#include "DialogTemplate.h"

namespace afx {

class AccessibleNaming {
public:
  using TextOf = std::function<std::string(int item)>;

  AccessibleNaming(const DialogTemplate& t, const ControlNotes* notes);

  std::string name(int item, const TextOf& textOf) const;
  std::string description(int item, const TextOf& textOf) const;
  bool isResult(int item) const { return m_isResult.at(static_cast<size_t>(item)); }
  // What is announced when the result `item` shows its present text ("" for none).
  std::string announcement(int item, const TextOf& textOf) const;
  // The item index of the label that labels `item`, or -1.
  int labelOf(int item) const;
  const std::vector<int>& dependents(int item) const { return m_dependents.at(static_cast<size_t>(item)); }

private:
  // "{1013}" replaced by what control 1013 shows.
  std::string expand(const std::string& s, const TextOf& textOf) const;
  int itemOf(int controlId) const;
  // The controls a text of a note reads, by item index.
  std::vector<int> readsOf(const std::string& s) const;

  const DialogTemplate& m_t;
  const ControlNotes* m_notes;
  std::vector<std::vector<int>> m_dependents;
  std::vector<bool> m_isResult;
};

}  // namespace afx
