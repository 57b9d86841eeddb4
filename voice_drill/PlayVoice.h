// PlayVoice: plays one of the drill's recordings from the program's resources, and
// says once per run when recordings cannot be played.
#pragma once

#include "afxwin.h"

extern int g_bSoundWarned;

void PlayVoice(int nID);
void PlaySoundResource(LPCSTR lpszName);
