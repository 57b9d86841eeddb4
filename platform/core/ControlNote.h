// ControlNote: what a program says about one of its dialog's controls to assistive
// technologies, where the platform's own naming rule cannot know it (the program's
// annotation of a control), and whether keyboard users reach its radio group by Tab. Texts are UTF-8; "{1013}" in a name or description stands
// for the text that control 1013 shows at the moment it is read.
#pragma once

#include <string>

namespace afx {

struct ControlNote {
  int id = -1;               // the control's identifier
  std::string name{};        // what the control is ("７×６の答え")
  std::string description{}; // what it does, or where it belongs
  int resultOf = 0;          // a control whose text is this control's result (0: none),
                             // told in the words the dialog's notes give for it
  std::string label{};       // the caption of the label that labels it, when that is
                             // not the label right before it
  bool groupTabStop = false; // Tab reaches the radio group of this automatic radio
                             // button, whose template gives it no tab stop
};

}  // namespace afx
