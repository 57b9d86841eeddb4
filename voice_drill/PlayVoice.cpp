// PlayVoice: lookup, load, synchronous playback and release of a "SOUND" resource.
#include "PlayVoice.h"

int g_bSoundWarned = FALSE;

void PlayVoice(int nID) { PlaySoundResource(MAKEINTRESOURCE(nID)); }

void PlaySoundResource(LPCSTR lpszName) {
  BOOL bPlayed = FALSE;
  HRSRC hRes = FindResourceA(AfxGetResourceHandle(), lpszName, "sound");
  if (hRes != nullptr) {
    HGLOBAL hData = LoadResource(AfxGetResourceHandle(), hRes);
    if (hData != nullptr) {
      bPlayed = sndPlaySoundA(static_cast<LPCSTR>(LockResource(hData)), SND_MEMORY | SND_NODEFAULT);
      FreeResource(hData);
    }
  }
  if (!bPlayed && !g_bSoundWarned) {
    AfxMessageBox("音声を再生する事ができません。\nこのﾃﾞﾓはｻｳﾝﾄﾞｶｰﾄﾞを使用して実行する事をお薦めします。", MB_OK, 0);
    g_bSoundWarned = TRUE;
  }
}
