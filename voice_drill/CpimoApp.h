// CpimoApp: the voice drill's application object; shows the drill dialog and ends.
#pragma once

#include "afxwin.h"

class CpimoApp : public CWinApp {
public:
  CpimoApp() = default;
  BOOL InitInstance() override;
};

extern CpimoApp theApp;
