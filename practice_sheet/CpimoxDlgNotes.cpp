// The sheet's notes for assistive technologies: what each control of template 102 is,
// in words a child knows. Each answer names its problem (the label before it would be
// another problem's "７ｘ６＝": a table's labels come before its fields) and tells its
// mark; each mark field says what it marks. No label is related to a field: a screen
// reader would speak the related label in place of the field's name.
#include <string>
#include <vector>

#include "ControlNotes.h"

namespace {
using afx::ControlNote;

std::string Wide(int n) { return afx::ControlNotes::FullWidth(n); }

std::vector<ControlNote> SheetNotes() {
  std::vector<ControlNote> notes{{.id = 2, .description = "おわる"}};
  const int clear[] = {1126, 1127, 1129, 1130, 1132, 1131, 1133, 1134};
  for (int t = 2; t <= 9; ++t) {
    notes.push_back({.id = clear[t - 2], .description = Wide(t) + "のだんを ぜんぶ 消す"});
    for (int m = 1; m <= 9; ++m) {
      const int i = 9 * (t - 2) + (m - 1);
      const int mark = i <= 53 ? 1072 + i : 1081 + i;
      const std::string problem = Wide(t) + "×" + Wide(m);
      notes.push_back({.id = 1000 + i, .name = problem + "の答え", .resultOf = mark});
      notes.push_back({.id = mark, .name = problem + "の まるつけ", .resultOf = mark});
    }
  }
  return notes;
}

const afx::ControlNotes g_sheetNotes(102, SheetNotes(), {{"○", "せいかい"}, {"×", "まちがい"}});
}  // namespace
