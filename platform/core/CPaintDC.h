// CPaintDC: the device context of one WM_PAINT; what is drawn into it is handed to the
// window when it goes out of scope.
#pragma once

#include "CDC.h"

class CWnd;

class CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

private:
  CWnd* m_pWnd;
};
