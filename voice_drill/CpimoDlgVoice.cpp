// CpimoDlg, the voice buttons: "音声" and "正解" of each line play that line of the
// chosen table, the numeral buttons their numeral.
#include "CpimoDlg.h"
#include "PlayVoice.h"

namespace {
constexpr int kFirstVoice = 300;   // voice recording of line 1 of table 1
constexpr int kFirstAnswer = 309;  // answer recording of line 1 of table 1
}  // namespace

void CpimoDlg::PlayLine(int nLine, int nFirstRecording) {
  UpdateData(TRUE);
  m_nVoiceLine = m_nRight[nLine - 1];
  // Table t owns 18 recordings from 300 + 18·(t − 1): nine voices, then nine answers.
  for (int t = 1; t <= 9; ++t)
    if (m_nTable == t && m_nVoiceLine == nLine) PlayVoice(nFirstRecording + 18 * (t - 1) + (nLine - 1));
}

#define PIMO_DEFINE_LINE_VOICE(N)                              \
  void CpimoDlg::OnVoice##N() { PlayLine(N, kFirstVoice); }    \
  void CpimoDlg::OnCorrect##N() { PlayLine(N, kFirstAnswer); }
PIMO_FOR_EACH_LINE(PIMO_DEFINE_LINE_VOICE)
#undef PIMO_DEFINE_LINE_VOICE

#define PIMO_DEFINE_NUMERAL(K, ID) \
  void CpimoDlg::OnNumeral##K() { PlayVoice(ID); }
PIMO_FOR_EACH_NUMERAL(PIMO_DEFINE_NUMERAL)
#undef PIMO_DEFINE_NUMERAL
