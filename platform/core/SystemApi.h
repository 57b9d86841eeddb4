// The free functions of the layer's public surface: metrics, common controls, sound
// and program start.
#pragma once

#include "AfxTypes.h"
#include "BrushData.h"

int GetSystemMetrics(int nIndex);
void InitCommonControls();
void AfxEnableControlContainer();
BOOL sndPlaySoundA(LPCSTR pszSound, UINT fuSound);
UINT WinExec(LPCSTR lpCmdLine, UINT uCmdShow);

namespace afx {
// True when the program's manifest asks for version 6 of the common controls: its
// windows are then drawn in the desktop's current style, otherwise in the classic one.
bool UsesThemedControls();
}  // namespace afx
