// The drill's notes for assistive technologies: what each control of template 130 is,
// in words a child knows. Captions name the buttons and radio buttons; the notes say
// which line or table they belong to, and name the edits, which have no label. The
// answer of a line tells its verdict.
#include <string>
#include <vector>

#include "ControlNotes.h"

namespace {
using afx::ControlNote;

std::string Wide(int n) { return afx::ControlNotes::FullWidth(n); }

std::string Ref(int id) { return "{" + std::to_string(id) + "}"; }

std::vector<ControlNote> DrillNotes() {
  std::vector<ControlNote> notes{
      {.id = 2, .description = "おわる"},
      {.id = 1263, .description = "答えあわせを する"},
      {.id = 1264, .description = "ぜんぶの 答えを 消す"},
      {.id = 1048, .description = "九九の 練習問題を ひらく"},
  };
  // The table choice is reached by Tab, which the template never gave it: the radio
  // buttons "２" to "９" are one group, "１" another.
  for (int t = 1; t <= 9; ++t)
    notes.push_back({.id = t == 1 ? 1036 : 998 + t, .description = Wide(t) + "のだん", .groupTabStop = true});
  for (int r = 1; r <= 9; ++r) {
    const std::string line = Wide(r) + "ばんめ";
    const int left = 1007 + r, answer = 1025 + r, verdict = 1036 + r;
    // Once a table is chosen, line r is the problem (table) × r.
    const std::string problem = Ref(left) + "×" + Wide(r);
    notes.push_back({.id = left, .name = line + "の だん"});
    notes.push_back({.id = 1016 + r, .name = line + "の かける数"});
    notes.push_back({.id = answer, .name = problem + "の答え", .description = line, .resultOf = verdict});
    notes.push_back({.id = verdict, .name = problem + "の 答えあわせ", .description = line, .resultOf = verdict});
    for (int d = 0; d <= 9; ++d)
      notes.push_back({.id = r == 1 && d == 0 ? 1035 : 1134 + 10 * r + d,
                       .description = line + "の 答えに " + Wide(d) + "を 書く"});
    notes.push_back({.id = 1233 + r, .description = line + "の 答えを 消す"});
    notes.push_back({.id = 1242 + r, .description = line + "の 九九を 聞く"});
    notes.push_back({.id = r <= 5 ? 1251 + r : 1253 + r, .description = line + "の 答えを 聞く"});
  }
  // The numerals, left to right; "４", "７" and "９" have two buttons each.
  const struct {
    int id, numeral;
    const char* which;
  } numerals[] = {{1258, 1, ""},         {1265, 2, ""}, {1266, 3, ""},         {1273, 4, "（ひとつめ）"},
                  {1267, 4, "（ふたつめ）"}, {1268, 5, ""}, {1269, 6, ""},         {1274, 7, "（ひとつめ）"},
                  {1270, 7, "（ふたつめ）"}, {1271, 8, ""}, {1275, 9, "（ひとつめ）"}, {1272, 9, "（ふたつめ）"}};
  for (const auto& n : numerals)
    notes.push_back({.id = n.id, .description = Wide(n.numeral) + "の 読み方を 聞く" + n.which});
  return notes;
}

const afx::ControlNotes g_drillNotes(130, DrillNotes(), {{"正", "せいかい"}, {"誤", "まちがい"}});
}  // namespace
